// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "blockbrowser.h"

#include "ui_blockbrowser.h"

#include "endpoints.h"
#include "explorerqueries.h"
#include "main.h"
#include "sync.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <optional>

namespace {

// Hex digits of a block or transaction hash.
const int HASH_DIGITS = 64;

QString CoinsText(const std::optional<double>& dCoins, const QString& strMissing)
{
    return dCoins ? QString::number(*dCoins, 'f', 6) + QStringLiteral(" Quorvane") : strMissing;
}

} // namespace

BlockBrowser::BlockBrowser(QWidget* parent) : QWidget(parent), ui(new Ui_BlockBrowser), model(nullptr)
{
    ui->setupUi(this);
    const QString strAccounting = QString::fromStdString(GetEndpoint(ENDPOINT_WEBSITE_URL)) + QStringLiteral("accounting/");
    ui->label->setText(tr("For more detailed information,<br />please visit <a href=\"%1\"><span style=\"text-decoration: "
                          "underline; color:#000000;\">%2</span></a>")
                           .arg(strAccounting.toHtmlEscaped(), strAccounting.toHtmlEscaped()));
    // The value column holds a whole hash from the start and the columns share
    // the width by fixed parts, so that no look-up moves them; a hash ends as
    // far from the right edge as the fields start from the left.
    const QFontMetrics metrics(ui->hashBox->font());
    int nDigit = 0;
    for (const QChar c : QStringLiteral("0123456789abcdef")) nDigit = std::max(nDigit, metrics.horizontalAdvance(c));
    for (QLabel* label : {ui->hashBox, ui->txID}) label->setMinimumWidth(HASH_DIGITS * nDigit);
    ui->gridLayout_3->setColumnStretch(0, 1);
    ui->gridLayout_3->setColumnStretch(1, 1);
    QMargins margins = ui->gridLayout->contentsMargins();
    margins.setRight(margins.left());
    ui->gridLayout->setContentsMargins(margins);
    connect(ui->blockButton, &QPushButton::pressed, this, &BlockBrowser::blockClicked);
    connect(ui->txButton, &QPushButton::pressed, this, &BlockBrowser::txClicked);
}

BlockBrowser::~BlockBrowser()
{
    delete ui;
}

void BlockBrowser::setModel(ClientModel* modelIn)
{
    model = modelIn;
}

void BlockBrowser::blockClicked()
{
    updateExplorer(true);
}

void BlockBrowser::txClicked()
{
    updateExplorer(false);
}

void BlockBrowser::updateExplorer(bool fBlock)
{
    if (fBlock) {
        int nHeight = ui->heightBox->value();
        {
            HOLD_LOCK(cs_main);
            if (!pindexBest) return;
            if (nHeight > pindexBest->nHeight) {
                nHeight = pindexBest->nHeight;
                ui->heightBox->setValue(nHeight);
            }
        }
        const QString strHash = QString::fromStdString(getBlockHash(nHeight));
        ui->heightLabel->setText(QString::number(nHeight));
        ui->hashBox->setText(strHash);
        ui->txBox->setText(strHash);
        ui->merkleBox->setText(QString::fromStdString(getBlockMerkle(nHeight)));
        ui->bitsBox->setText(QString::number(getBlocknBits(nHeight)));
        ui->nonceBox->setText(QString::number(getBlockNonce(nHeight)));
        ui->timeBox->setText(QString::number(getBlockTime(nHeight)));
        ui->hardBox->setText(QString::number(getBlockHardness(nHeight), 'f', 6));
        ui->pawBox->setText(QString::number(getBlockHashrate(nHeight) / 1000000.0, 'f', 3) + QStringLiteral(" MH/s"));
        return;
    }
    // Only an id is echoed: any other text, however long, would run past the
    // page's edge as if it were one.
    const QString strTyped = ui->txBox->text().trimmed();
    const std::string strTxid = strTyped.toStdString();
    const bool fId = strTxid.size() == 64 && IsHex(strTxid);
    const std::optional<double> dValue = fId ? getTxTotalValue(strTxid) : std::nullopt;
    ui->txID->setText(fId ? strTyped : tr("Not a transaction ID"));
    ui->valueBox->setText(CoinsText(dValue, tr("No such transaction")));
    ui->feesBox->setText(dValue ? CoinsText(getTxFees(strTxid), tr("Unknown: an input's transaction is not found"))
                                : tr("No such transaction"));
}
