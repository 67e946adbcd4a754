// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "coincontroldialog.h"
#include "ui_coincontroldialog.h"

#include "addresstablemodel.h"
#include "base58.h"
#include "coincontrol.h"
#include "guiconstants.h"
#include "guistyle.h"
#include "guiutil.h"
#include "main.h"
#include "optionsmodel.h"
#include "tovrikunits.h"
#include "util.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QCursor>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <map>
#include <vector>

// Lists the wallet's coins, grouped by address or flat, lets the user tick those to spend and
// estimates the resulting transaction. updateView fills the tree from the model and restores ticks
// from coinControl; viewItemChanged writes later ticks back to it. updateLabels then reads that
// selection together with payAmounts, has CoinControlEstimate::Compute work out the figures and
// writes them to labels found by name. The selection and the payments are static, so they outlast
// a single dialog. A disabled tree is the signal that many ticks are changing at once and the
// labels must wait.
CCoinControl* CoinControlDialog::coinControl = new CCoinControl();
// One amount for each payment row, read by updateLabels. An empty list makes Compute assume one
// payment and change.
QList<qint64> CoinControlDialog::payAmounts;

namespace {

// The estimate's size of a transaction: one input spending a compressed or an
// unknown key, one spending a known uncompressed key, one output, the rest.
const unsigned int INPUT_BYTES = 148;
// An uncompressed public key takes 65 bytes instead of 33, hence 32 bytes more than INPUT_BYTES.
const unsigned int INPUT_BYTES_UNCOMPRESSED = 180;
const unsigned int OUTPUT_BYTES = 34;
const unsigned int OVERHEAD_BYTES = 10;
// A transaction this large or larger pays the fee per kilobyte.
const unsigned int LARGE_TX_BYTES = 10000;
// The priority at and below which a transaction pays the fee.
const double LOW_PRIORITY = 576000;

const char* const STYLE_RED = STYLE_ATTENTION_COLOURS;
// No colour of its own: the window's text colour, which suits its background
// (white in the dialog, black on the send page).
const char* const STYLE_PLAIN = "";

/** A coinstake output still waiting for maturity: listed, but not spendable. */
bool IsImmatureCoinStake(const CWalletTx& wtx)
{
    // Maturity and depth depend on the best chain, so both are read under one lock. The depth test
    // leaves out a coinstake that is not in the main chain, which is not waiting for maturity.
    HOLD_LOCK(cs_main);
    return wtx.IsCoinStake() && wtx.GetBlocksToMaturity() > 0 && wtx.GetDepthInMainChain() > 0;
}

} // namespace

// Works on plain values without wallet or widgets. Payments are added up before the test for
// inputs, so the payment total and the low-output flag are right even when nothing is selected.
CoinControlEstimate CoinControlEstimate::Compute(const QList<qint64>& payAmounts, const std::vector<Input>& vInputs,
                                                 qint64 nFeePerKb)
{
    CoinControlEstimate estimate;
    // The payees: a stand-in output of each positive amount, for the fee query.
    CTransaction txDummy;
    for (const qint64 amount : payAmounts) {
        estimate.nPayAmount += amount;
        // Zero and negative amounts count in the sum but do not raise the low-output flag or reach
        // the fee query.
        if (amount <= 0) continue;
        if (amount < UNITS_PER_CENT) estimate.fLowOutput = true;
        // 24 bytes and their one-byte push make a script of 25 bytes, the length of a usual
        // payment to a key hash.
        txDummy.vout.emplace_back(amount, CScript() << std::vector<unsigned char>(24, 0));
    }
    if (vInputs.empty()) return estimate;

    double dPriorityInputs = 0;
    unsigned int nBytesInputs = 0;
    for (const Input& input : vInputs) {
        estimate.nQuantity++;
        estimate.nAmount += input.nValue;
        // The depth counts one block more, as it will be once the next block holds the
        // transaction. The conversion to double comes before the product, which could pass 64
        // bits: 10^15 units at depth 10^4 is 10^19.
        dPriorityInputs += static_cast<double>(input.nValue) * (input.nDepth + 1);
        nBytesInputs += input.nBytes;
    }
    // Without rows the payment is taken as one output and change.
    const unsigned int nOutputs = payAmounts.isEmpty() ? 2 : payAmounts.size() + 1;
    // Two compressed inputs and one payment row: 2 * 148 + 2 * 34 + 10 = 374 bytes.
    estimate.nBytes = nBytesInputs + nOutputs * OUTPUT_BYTES + OVERHEAD_BYTES;
    estimate.dPriority = dPriorityInputs / estimate.nBytes;
    // The higher of the user's rate and the minimum fee. The rate counts started kilobytes: 374
    // bytes pay for 1, 1000 bytes for 2. The size is passed to GetMinFee because txDummy has
    // outputs but no inputs.
    estimate.nFee = std::max<qint64>(nFeePerKb * (1 + static_cast<qint64>(estimate.nBytes) / 1000),
                                     txDummy.GetMinFee(1, FEE_MODE_SEND, estimate.nBytes));
    if (estimate.nPayAmount > 0) {
        estimate.nChange = estimate.nAmount - estimate.nFee - estimate.nPayAmount;
        // Change below a cent is given to the fee while the fee itself is below a cent. With
        // inputs of 10 cents, a payment of 9.2 and a fee of 0.1, the change of 0.7 goes to the
        // fee, which becomes 0.8.
        if (estimate.nFee < UNITS_PER_CENT && estimate.nChange > 0 && estimate.nChange < UNITS_PER_CENT) {
            estimate.nFee += estimate.nChange;
            estimate.nChange = 0;
        }
        // Without change its output falls away, so 374 bytes become 340. Fee and priority keep the
        // values worked out from the larger size.
        if (estimate.nChange == 0) estimate.nBytes -= OUTPUT_BYTES;
    }
    // Held at zero when the selected coins do not even cover the fee.
    estimate.nAfterFee = std::max<qint64>(estimate.nAmount - estimate.nFee, 0);
    return estimate;
}

// The view starts with the largest amount on top. There is no model yet; setModel fills the tree.
// The context menu has no parent, so the destructor must delete it, while the actions belong to
// the dialog.
CoinControlDialog::CoinControlDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::CoinControlDialog), model(nullptr), sortColumn(COLUMN_AMOUNT_INT64),
      sortOrder(Qt::DescendingOrder), contextMenu(new QMenu()), contextMenuItem(nullptr),
      copyTransactionHashAction(nullptr)
{
    ui->setupUi(this);

    QAction* copyAddressAction = new QAction(tr("Copy address"), this);
    QAction* copyLabelAction = new QAction(tr("Copy label"), this);
    QAction* copyAmountAction = new QAction(tr("Copy amount"), this);
    copyTransactionHashAction = new QAction(tr("Copy transaction ID"), this);
    contextMenu->addAction(copyAddressAction);
    contextMenu->addAction(copyLabelAction);
    contextMenu->addAction(copyAmountAction);
    contextMenu->addAction(copyTransactionHashAction);
    connect(ui->treeWidget, &QWidget::customContextMenuRequested, this, &CoinControlDialog::showMenu);
    connect(copyAddressAction, &QAction::triggered, this, &CoinControlDialog::copyAddress);
    connect(copyLabelAction, &QAction::triggered, this, &CoinControlDialog::copyLabel);
    connect(copyAmountAction, &QAction::triggered, this, &CoinControlDialog::copyAmount);
    connect(copyTransactionHashAction, &QAction::triggered, this, &CoinControlDialog::copyTransactionHash);

    // One row for each summary label. QT_TR_NOOP only marks the text for translation; the loop
    // below looks it up with tr() in the current language.
    const struct {
        const char* pszText;
        QLabel* label;
        void (CoinControlDialog::*slot)();
    } clipboardActions[] = {
        {QT_TR_NOOP("Copy quantity"), ui->labelCoinControlQuantity, &CoinControlDialog::clipboardQuantity},
        {QT_TR_NOOP("Copy amount"), ui->labelCoinControlAmount, &CoinControlDialog::clipboardAmount},
        {QT_TR_NOOP("Copy fee"), ui->labelCoinControlFee, &CoinControlDialog::clipboardFee},
        {QT_TR_NOOP("Copy after fee"), ui->labelCoinControlAfterFee, &CoinControlDialog::clipboardAfterFee},
        {QT_TR_NOOP("Copy bytes"), ui->labelCoinControlBytes, &CoinControlDialog::clipboardBytes},
        {QT_TR_NOOP("Copy priority"), ui->labelCoinControlPriority, &CoinControlDialog::clipboardPriority},
        {QT_TR_NOOP("Copy low output"), ui->labelCoinControlLowOutput, &CoinControlDialog::clipboardLowOutput},
        {QT_TR_NOOP("Copy change"), ui->labelCoinControlChange, &CoinControlDialog::clipboardChange},
    };
    for (const auto& entry : clipboardActions) {
        QAction* action = new QAction(tr(entry.pszText), this);
        entry.label->addAction(action);
        connect(action, &QAction::triggered, this, entry.slot);
    }

    connect(ui->radioTreeMode, &QRadioButton::toggled, this, &CoinControlDialog::radioTreeMode);
    connect(ui->radioListMode, &QRadioButton::toggled, this, &CoinControlDialog::radioListMode);
    connect(ui->treeWidget, &QTreeWidget::itemChanged, this, &CoinControlDialog::viewItemChanged);
    ui->treeWidget->header()->setSectionsClickable(true);
    // The clicks go to a slot of the dialog because amount and priority are sorted by hidden
    // columns, not by the ones clicked.
    connect(ui->treeWidget->header(), &QHeaderView::sectionClicked, this, &CoinControlDialog::headerSectionClicked);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &CoinControlDialog::buttonBoxClicked);
    connect(ui->pushButtonSelectAll, &QPushButton::clicked, this, &CoinControlDialog::buttonSelectAllClicked);

    // Indexed by column number, so a new column up to COLUMN_PRIORITY needs its width here too.
    // fitColumns takes these widths as minimums.
    const int columnWidths[] = {84, 100, 170, 290, 110, 100, 100};
    for (int column = COLUMN_CHECKBOX; column <= COLUMN_PRIORITY; column++)
        ui->treeWidget->setColumnWidth(column, columnWidths[column]);
    // These columns hold data for the code, not for the reader: viewItemChanged, for one, reads
    // the transaction id back from its cell.
    for (int column = COLUMN_TXHASH; column <= COLUMN_PRIORITY_INT64; column++)
        ui->treeWidget->setColumnHidden(column, true);

    // Both ends of an address matter to the eye: a narrow column cuts its
    // middle, and the cell's tip shows it whole.
    ui->treeWidget->setTextElideMode(Qt::ElideMiddle);

    sortView(sortColumn, sortOrder);
    GUIUtil::applyStyleSheet(this);
    // Comes after the style sheet, which can change the font and padding that the measuring
    // depends on.
    fitColumns();
}

// Widens columns where the translated texts or the font need it and does not narrow them; the
// window then grows by the sum of the additions.
void CoinControlDialog::fitColumns()
{
    QTreeWidget* tree = ui->treeWidget;
    const QFontMetrics fm(tree->font());
    // The width a cell of the view takes to show text, margins included.
    const auto CellWidth = [tree, &fm](const QString& text) {
        // The style itself is asked for the cell size, so margins and padding from a style sheet
        // are included, which a bare text width would miss.
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.font = tree->font();
        option.fontMetrics = fm;
        option.text = text;
        option.features = QStyleOptionViewItem::HasDisplay;
        return tree->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), tree).width();
    };
    // In many fonts the digits differ in width, so the samples use the widest one: if that is 8,
    // the date sample becomes 88-88-88 88:88.
    QChar chWidestDigit = QLatin1Char('0');
    for (char c = '1'; c <= '9'; c++)
        if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(chWidestDigit)) chWidestDigit = QLatin1Char(c);
    QString strDate = QStringLiteral("00-00-00 00:00");
    strDate.replace(QLatin1Char('0'), chWidestDigit);
    QStringList priorities;
    // One value from each class of getPriorityLabel, from "highest" for 1e10 down to "lowest" for
    // 0. A class added there needs a value here.
    for (double dPriority : {1e10, 1e9, 1e8, 1e6, 1e4, 100.0, 0.0}) priorities << getPriorityLabel(dPriority);

    // Every column holds its title (with the sort arrow) and the fixed texts
    // it shows, in the language shown; addresses and labels of the user's are
    // elided as they must.
    const struct {
        // A column without sample values is held wide enough for its title and its preset width.
        int column;
        QStringList values;
    } columns[] = {
        {COLUMN_CHECKBOX, {}},
        {COLUMN_AMOUNT, {}},
        {COLUMN_LABEL, {tr("(no label)"), tr("(change)")}},
        {COLUMN_ADDRESS, {}},
        {COLUMN_DATE, {strDate}},
        {COLUMN_CONFIRMATIONS, {QString(8, chWidestDigit)}},
        {COLUMN_PRIORITY, priorities},
    };
    int nGrowth = 0;
    for (const auto& entry : columns) {
        int nWidth = std::max(tree->columnWidth(entry.column), tree->header()->sectionSizeHint(entry.column));
        for (const QString& value : entry.values) nWidth = std::max(nWidth, CellWidth(value));
        nGrowth += nWidth - tree->columnWidth(entry.column);
        tree->setColumnWidth(entry.column, nWidth);
    }
    resize(width() + nGrowth, height());
}

CoinControlDialog::~CoinControlDialog()
{
    // The menu has no parent to delete it. coinControl is left alone, so the ticks are still there
    // for the next dialog.
    delete contextMenu;
    delete ui;
}

void CoinControlDialog::setModel(WalletModel* modelIn)
{
    model = modelIn;
    // updateView uses the address table without a test of its own, so the tree is filled only once
    // both sub-models exist.
    if (model && model->getOptionsModel() && model->getAddressTableModel()) {
        updateView();
        updateLabels(model, this);
    }
}

// Pads on the left so that numbers sort correctly as text: padded to three, "  9" comes before "
// 10", while plain "9" would come after "10". Longer text is returned unchanged. The fill must not
// be empty, or the loop would not end.
QString CoinControlDialog::strPad(QString text, int nLength, const QString& fill)
{
    while (text.length() < nLength) text = fill + text;
    return text;
}

// With fAmountOnly the text is cut at its first space, so "12.5 QRV" is copied as "12.5"; text
// without a space is copied whole.
void CoinControlDialog::copyToClipboard(const QString& text, bool fAmountOnly)
{
    const int nSpace = text.indexOf(QLatin1Char(' '));
    QApplication::clipboard()->setText(fAmountOnly && nSpace >= 0 ? text.left(nSpace) : text, QClipboard::Clipboard);
}

// The table runs from high to low and the first limit exceeded wins, so its order matters. The
// comparison is strict: exactly 576000 is "low-medium", which agrees with the red colour
// updateLabels gives at LOW_PRIORITY and below.
QString CoinControlDialog::getPriorityLabel(double dPriority)
{
    static const struct {
        double dAbove;
        const char* pszLabel;
    } classes[] = {
        {5760000000.0, QT_TR_NOOP("highest")}, {576000000.0, QT_TR_NOOP("high")}, {57600000.0, QT_TR_NOOP("medium-high")},
        {576000.0, QT_TR_NOOP("medium")},      {5760.0, QT_TR_NOOP("low-medium")}, {58.0, QT_TR_NOOP("low")},
    };
    for (const auto& entry : classes)
        if (dPriority > entry.dAbove) return tr(entry.pszLabel);
    return tr("lowest");
}

unsigned int CoinControlDialog::inputBytes(WalletModel* model, const CTxOut& txout)
{
    CPayDestination address;
    if (!ExtractDestination(txout.scriptPubKey, address)) return INPUT_BYTES;
    // The pointer form of get returns null for another kind of destination instead of throwing;
    // such an output, or a key the wallet does not know, counts with the compressed size.
    const CKeyID* keyID = boost::get<CKeyID>(&address);
    CPubKey pubkey;
    if (keyID && model->getPubKey(*keyID, pubkey) && !pubkey.IsCompressed())
        return INPUT_BYTES_UNCOMPRESSED;
    return INPUT_BYTES;
}

// The labels are looked up by object name in the dialog passed in, so another window with the same
// names can show the same estimate. Apart from the insufficient-funds label they are used without
// a null test and must exist.
void CoinControlDialog::updateLabels(WalletModel* model, QDialog* dialog)
{
    if (!model) return;

    std::vector<COutPoint> vOutpoints;
    coinControl->ListSelectedOutputs(vOutpoints);
    std::vector<COutput> vOutputs;
    model->getOutputs(vOutpoints, vOutputs);
    std::vector<CoinControlEstimate::Input> vInputs;
    for (const COutput& out : vOutputs)
        vInputs.push_back({out.Value(), out.nDepth, inputBytes(model, out.pwtx->vout[out.nOut])});
    // nTransactionFee serves as the rate per kilobyte, not as the fee of the whole transaction.
    const CoinControlEstimate estimate = CoinControlEstimate::Compute(payAmounts, vInputs, nTransactionFee);

    const OptionsModel* options = model->getOptionsModel();
    const int nDisplayUnit = options ? options->getDisplayUnit() : TovrikUnits::QRV;

    const auto label = [dialog](const char* pszName) { return dialog->findChild<QLabel*>(pszName); };
    QLabel* labelQuantity = label("labelCoinControlQuantity");
    QLabel* labelAmount = label("labelCoinControlAmount");
    QLabel* labelFee = label("labelCoinControlFee");
    QLabel* labelAfterFee = label("labelCoinControlAfterFee");
    QLabel* labelBytes = label("labelCoinControlBytes");
    QLabel* labelPriority = label("labelCoinControlPriority");
    QLabel* labelLowOutput = label("labelCoinControlLowOutput");
    QLabel* labelChange = label("labelCoinControlChange");

    // Low output and change mean nothing without a payment, so their captions and values are
    // greyed out then.
    const bool fPayments = estimate.nPayAmount > 0;
    for (QLabel* l : {label("labelCoinControlLowOutputText"), labelLowOutput, label("labelCoinControlChangeText"),
                      labelChange})
        l->setEnabled(fPayments);

    labelQuantity->setText(QString::number(estimate.nQuantity));
    labelAmount->setText(TovrikUnits::formatWithUnit(nDisplayUnit, estimate.nAmount));
    labelFee->setText(TovrikUnits::formatWithUnit(nDisplayUnit, estimate.nFee));
    labelAfterFee->setText(TovrikUnits::formatWithUnit(nDisplayUnit, estimate.nAfterFee));
    // The tilde marks the size as an estimate, since the real size of a signed input varies
    // slightly.
    labelBytes->setText(estimate.nBytes > 0 ? QStringLiteral("~") + QString::number(estimate.nBytes)
                                            : QStringLiteral("0"));
    labelPriority->setText(estimate.nQuantity > 0 ? getPriorityLabel(estimate.dPriority) : QString());
    labelLowOutput->setText(estimate.fLowOutput ? tr("yes") : tr("no"));
    // Inputs short of the payments leave no change: the shortfall is told by
    // the insufficient-funds label, not by a change below zero.
    labelChange->setText(TovrikUnits::formatWithUnit(nDisplayUnit, std::max<qint64>(estimate.nChange, 0)));

    labelBytes->setStyleSheet(estimate.nBytes >= LARGE_TX_BYTES ? STYLE_RED : STYLE_PLAIN);
    labelPriority->setStyleSheet(estimate.dPriority <= LOW_PRIORITY ? STYLE_RED : STYLE_PLAIN);
    labelLowOutput->setStyleSheet(estimate.fLowOutput ? STYLE_RED : STYLE_PLAIN);
    // Such small change remains only if the fee is a cent or more; below that, Compute has already
    // added it to the fee.
    labelChange->setStyleSheet(estimate.nChange > 0 && estimate.nChange < UNITS_PER_CENT ? STYLE_RED : STYLE_PLAIN);

    const QString strCent = TovrikUnits::formatWithUnit(nDisplayUnit, UNITS_PER_CENT);
    labelBytes->setToolTip(tr("This label turns red, if the transaction size is bigger than 10000 bytes.\n\n This "
                              "means a fee of at least %1 per kb is required.\n\n Can vary +/- 1 Byte per input.")
                               .arg(strCent));
    labelPriority->setToolTip(tr("Transactions with higher priority get more likely into a block.\n\nThis label turns "
                                 "red, if the priority is smaller than \"medium\".\n\n This means a fee of at least "
                                 "%1 per kb is required.")
                                  .arg(strCent));
    labelLowOutput->setToolTip(tr("This label turns red, if any recipient receives an amount smaller than %1.\n\n "
                                  "This means a fee of at least %2 is required. \n\n Amounts below 0.546 times the "
                                  "minimum relay fee are shown as DUST.")
                                   .arg(strCent)
                                   .arg(strCent));
    labelChange->setToolTip(
        tr("This label turns red, if the change is smaller than %1.\n\n This means a fee of at least %2 is required.")
            .arg(strCent)
            .arg(strCent));
    // The captions get the same tips as their values, so pointing at either one explains the
    // figure.
    label("labelCoinControlBytesText")->setToolTip(labelBytes->toolTip());
    label("labelCoinControlPriorityText")->setToolTip(labelPriority->toolTip());
    label("labelCoinControlLowOutputText")->setToolTip(labelLowOutput->toolTip());
    label("labelCoinControlChangeText")->setToolTip(labelChange->toolTip());

    // Tests the real change, not the one shown, which stops at zero: paying 6 coins from inputs of
    // 5 shows a change of 0 together with this label. A dialog may lack the label.
    if (QLabel* labelInsuffFunds = label("labelCoinControlInsuffFunds")) labelInsuffFunds->setVisible(estimate.nChange < 0);
}

// Rebuilds the whole tree in the chosen mode. The model must be set. Ticks are taken from
// coinControl again, which is why a switch between tree and list keeps them.
void CoinControlDialog::updateView()
{
    const bool fTreeMode = ui->radioTreeMode->isChecked();
    ui->treeWidget->clear();
    // Disabled, the check boxes set while filling change the selection only.
    ui->treeWidget->setEnabled(false);
    ui->treeWidget->setAlternatingRowColors(!fTreeMode);
    const Qt::ItemFlags flgCheckbox = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    // An automatic tristate row shows the combined state of its outputs, and a tick on it is
    // passed down to them.
    const Qt::ItemFlags flgTristate = flgCheckbox | Qt::ItemIsAutoTristate;
    const int nDisplayUnit = model->getOptionsModel() ? model->getOptionsModel()->getDisplayUnit() : TovrikUnits::QRV;

    std::map<QString, std::vector<COutput>> mapCoins;
    model->listCoins(mapCoins);
    for (const auto& coins : mapCoins) {
        const QString& sWalletAddress = coins.first;
        QString sWalletLabel = model->getAddressTableModel()->labelForAddress(sWalletAddress);
        if (sWalletLabel.isEmpty()) sWalletLabel = tr("(no label)");

        QTreeWidgetItem* itemWalletAddress = nullptr;
        if (fTreeMode) {
            itemWalletAddress = new QTreeWidgetItem();
            ui->treeWidget->addTopLevelItem(itemWalletAddress);
            itemWalletAddress->setFlags(flgTristate);
            itemWalletAddress->setCheckState(COLUMN_CHECKBOX, Qt::Unchecked);
            for (int column = 0; column < ui->treeWidget->columnCount(); column++)
                itemWalletAddress->setBackground(column, QColor(248, 247, 246));
            itemWalletAddress->setText(COLUMN_LABEL, sWalletLabel);
            itemWalletAddress->setText(COLUMN_ADDRESS, sWalletAddress);
            itemWalletAddress->setToolTip(COLUMN_ADDRESS, sWalletAddress);
        }

        qint64 nSum = 0;
        double dPrioritySum = 0;
        unsigned int nInputSum = 0;
        for (const COutput& out : coins.second) {
            const qint64 nValue = out.Value();
            nSum += nValue;
            QTreeWidgetItem* itemOutput =
                fTreeMode ? new QTreeWidgetItem(itemWalletAddress) : new QTreeWidgetItem(ui->treeWidget);
            itemOutput->setFlags(flgCheckbox);
            // Set while the row has no transaction id yet, so viewItemChanged ignores it. After
            // the id is filled in, this line would remove the output from the stored selection.
            itemOutput->setCheckState(COLUMN_CHECKBOX, Qt::Unchecked);

            QString sAddress;
            CPayDestination outputAddress;
            if (ExtractDestination(out.pwtx->vout[out.nOut].scriptPubKey, outputAddress)) {
                sAddress = QString::fromStdString(CTovrikAddress(outputAddress).ToString());
                // In tree mode the address is left out where it repeats the group's; copyAddress
                // depends on that empty cell and asks the parent row.
                if (!fTreeMode || sAddress != sWalletAddress) {
                    itemOutput->setText(COLUMN_ADDRESS, sAddress);
                    itemOutput->setToolTip(COLUMN_ADDRESS, sAddress);
                }
            }
            const unsigned int nInputSize = inputBytes(model, out.pwtx->vout[out.nOut]);

            // An output in this group under a different address is labelled as change, and its tip
            // names the address it is grouped with.
            if (sAddress != sWalletAddress) {
                itemOutput->setText(COLUMN_LABEL, tr("(change)"));
                itemOutput->setToolTip(COLUMN_LABEL, tr("change from %1 (%2)").arg(sWalletLabel, sWalletAddress));
            } else if (!fTreeMode) {
                const QString sLabel = model->getAddressTableModel()->labelForAddress(sAddress);
                itemOutput->setText(COLUMN_LABEL, sLabel.isEmpty() ? tr("(no label)") : sLabel);
            }

            itemOutput->setText(COLUMN_AMOUNT, TovrikUnits::format(nDisplayUnit, nValue));
            // The tree compares cells as text, so the raw amount is padded to equal length in a
            // hidden column. The visible amount would sort 10 before 9.
            itemOutput->setText(COLUMN_AMOUNT_INT64, strPad(QString::number(nValue), 15, QStringLiteral(" ")));
            // Year first and in UTC, so that sorting by text also sorts by time.
            itemOutput->setText(COLUMN_DATE, QDateTime::fromSecsSinceEpoch(static_cast<uint32_t>(out.pwtx->GetTxTime()))
                                                 .toUTC()
                                                 .toString(QStringLiteral("yy-MM-dd hh:mm")));

            if (IsImmatureCoinStake(*out.pwtx)) {
                itemOutput->setBackground(COLUMN_CONFIRMATIONS, Qt::red);
                // viewItemChanged takes back a tick on a disabled row. The flag must therefore be
                // cleared before the stored selection is restored below.
                itemOutput->setFlags(itemOutput->flags() & ~Qt::ItemIsEnabled);
            }

            itemOutput->setText(COLUMN_CONFIRMATIONS, strPad(QString::number(out.nDepth), 8, QStringLiteral(" ")));
            // 78 bytes are two outputs and the overhead, 2 * 34 + 10, as if this coin were spent
            // alone. 10^8 units at depth 143 with a 148-byte input give 10^8 / 226 * 144, about
            // 63.7 million: "medium-high".
            const double dPriority = (static_cast<double>(nValue) / (nInputSize + 78)) * (out.nDepth + 1);
            itemOutput->setText(COLUMN_PRIORITY, getPriorityLabel(dPriority));
            itemOutput->setText(COLUMN_PRIORITY_INT64,
                                strPad(QString::number(static_cast<qint64>(dPriority)), 20, QStringLiteral(" ")));
            dPrioritySum += static_cast<double>(nValue) * (out.nDepth + 1);
            nInputSum += nInputSize;

            const uint256 txhash = out.pwtx->GetHash();
            itemOutput->setText(COLUMN_TXHASH, QString::fromStdString(txhash.GetHex()));
            itemOutput->setText(COLUMN_VOUT_INDEX, QString::number(out.nOut));

            // Needs the id and index set above, because the tick calls viewItemChanged at once.
            // For an immature coinstake that call unticks the row again and drops it from the
            // selection.
            if (coinControl->IsOutputSelected(txhash, out.nOut)) itemOutput->setCheckState(COLUMN_CHECKBOX, Qt::Checked);
        }

        if (fTreeMode) {
            // The group's priority is that of one transaction spending all its outputs together,
            // so the 78 bytes are counted once.
            dPrioritySum = dPrioritySum / (nInputSum + 78);
            itemWalletAddress->setText(COLUMN_CHECKBOX, QStringLiteral("(") + QString::number(coins.second.size()) +
                                                            QStringLiteral(")"));
            itemWalletAddress->setText(COLUMN_AMOUNT, TovrikUnits::format(nDisplayUnit, nSum));
            itemWalletAddress->setText(COLUMN_AMOUNT_INT64, strPad(QString::number(nSum), 15, QStringLiteral(" ")));
            itemWalletAddress->setText(COLUMN_PRIORITY, getPriorityLabel(dPrioritySum));
            itemWalletAddress->setText(COLUMN_PRIORITY_INT64,
                                       strPad(QString::number(static_cast<qint64>(dPrioritySum)), 20, QStringLiteral(" ")));
        }
    }

    // Groups with some but not all outputs ticked are opened, so the user sees which ones; fully
    // ticked groups stay closed.
    if (fTreeMode)
        for (int i = 0; i < ui->treeWidget->topLevelItemCount(); i++)
            if (ui->treeWidget->topLevelItem(i)->checkState(COLUMN_CHECKBOX) == Qt::PartiallyChecked)
                ui->treeWidget->topLevelItem(i)->setExpanded(true);

    sortView(sortColumn, sortOrder);
    // Enabled again only after filling and sorting, so that from here on a tick by the user
    // updates the labels.
    ui->treeWidget->setEnabled(true);
}

// The arrow belongs on the visible column; on the hidden sort column nobody would see it.
int CoinControlDialog::indicatorColumn(int column)
{
    if (column == COLUMN_AMOUNT_INT64) return COLUMN_AMOUNT;
    if (column == COLUMN_PRIORITY_INT64) return COLUMN_PRIORITY;
    return column;
}

// The one place that sorts and places the arrow. It stores column and order, so updateView can
// restore them after a refill.
void CoinControlDialog::sortView(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    ui->treeWidget->sortItems(column, order);
    ui->treeWidget->header()->setSortIndicator(indicatorColumn(column), order);
}

void CoinControlDialog::headerSectionClicked(int logicalIndex)
{
    if (logicalIndex == COLUMN_CHECKBOX) {
        // The header has already moved its arrow to the clicked column, so it is put back where
        // the sorting really is.
        ui->treeWidget->header()->setSortIndicator(indicatorColumn(sortColumn), sortOrder);
        return;
    }
    if (logicalIndex == COLUMN_AMOUNT) logicalIndex = COLUMN_AMOUNT_INT64;
    if (logicalIndex == COLUMN_PRIORITY) logicalIndex = COLUMN_PRIORITY_INT64;

    // A second click on the same column turns the order round. As the view starts by descending
    // amount, a first click on Amount gives ascending. A new column starts ascending for label and
    // address, descending otherwise.
    if (logicalIndex == sortColumn) {
        sortOrder = sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        sortColumn = logicalIndex;
        sortOrder = (logicalIndex == COLUMN_LABEL || logicalIndex == COLUMN_ADDRESS) ? Qt::AscendingOrder
                                                                                   : Qt::DescendingOrder;
    }
    sortView(sortColumn, sortOrder);
}

void CoinControlDialog::viewItemChanged(QTreeWidgetItem* item, int column)
{
    // Address rows have no transaction id; their outputs arrive here one by one.
    if (column != COLUMN_CHECKBOX || item->text(COLUMN_TXHASH).length() != 64) return;
    // The hidden cells hold the id as 64 hex digits and the output index, enough to name the coin
    // without a pointer into the wallet.
    const COutPoint outpoint(uint256(item->text(COLUMN_TXHASH).toStdString()), item->text(COLUMN_VOUT_INDEX).toUInt());
    // Unticking a disabled row in the second branch calls this method again, and that inner call
    // takes the first branch and removes the output from the selection.
    if (item->checkState(COLUMN_CHECKBOX) == Qt::Unchecked)
        coinControl->UnselectOutput(outpoint);
    else if (!(item->flags() & Qt::ItemIsEnabled))
        item->setCheckState(COLUMN_CHECKBOX, Qt::Unchecked);
    else
        coinControl->SelectOutput(outpoint);
    // While the tree is disabled, many rows change in turn; the labels are then left to the caller
    // instead of being worked out for each row.
    if (ui->treeWidget->isEnabled()) updateLabels(model, this);
}

void CoinControlDialog::buttonSelectAllClicked()
{
    // Ticks everything only if nothing is ticked. A single ticked or partly ticked top row turns
    // the button into "untick all".
    Qt::CheckState state = Qt::Checked;
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); i++)
        if (ui->treeWidget->topLevelItem(i)->checkState(COLUMN_CHECKBOX) != Qt::Unchecked) {
            state = Qt::Unchecked;
            break;
        }
    // Holds back the label update for each row; one call at the end covers them all. In tree mode
    // the groups pass their new state on to their outputs.
    ui->treeWidget->setEnabled(false);
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); i++)
        if (ui->treeWidget->topLevelItem(i)->checkState(COLUMN_CHECKBOX) != state)
            ui->treeWidget->topLevelItem(i)->setCheckState(COLUMN_CHECKBOX, state);
    ui->treeWidget->setEnabled(true);
    updateLabels(model, this);
}

// Changing the mode toggles both radio buttons. Reacting to the one being checked fills the tree
// once, and the model test covers toggles before setModel.
void CoinControlDialog::radioTreeMode(bool checked)
{
    if (checked && model) updateView();
}

void CoinControlDialog::radioListMode(bool checked)
{
    if (checked && model) updateView();
}

void CoinControlDialog::buttonBoxClicked(QAbstractButton* button)
{
    // Ticks are stored as they are made, so closing has nothing left to save.
    if (ui->buttonBox->buttonRole(button) == QDialogButtonBox::AcceptRole) done(QDialog::Accepted);
}

void CoinControlDialog::showMenu(const QPoint& point)
{
    QTreeWidgetItem* item = ui->treeWidget->itemAt(point);
    if (!item) return;
    // The copy slots take no argument and read the row from here. It is set before exec(), which
    // returns after the menu has closed.
    contextMenuItem = item;
    // Group rows have no transaction id, so this entry is greyed out for them.
    copyTransactionHashAction->setEnabled(item->text(COLUMN_TXHASH).length() == 64);
    contextMenu->exec(QCursor::pos());
}

void CoinControlDialog::copyAmount()
{
    // This cell is written without a unit, so nothing needs to be cut off.
    copyToClipboard(contextMenuItem->text(COLUMN_AMOUNT));
}

void CoinControlDialog::copyLabel()
{
    // In tree mode an ordinary output has no label text of its own and takes its group's; a change
    // output copies "(change)".
    const bool fFromGroup = ui->radioTreeMode->isChecked() && contextMenuItem->text(COLUMN_LABEL).isEmpty() &&
                            contextMenuItem->parent();
    copyToClipboard((fFromGroup ? contextMenuItem->parent() : contextMenuItem)->text(COLUMN_LABEL));
}

void CoinControlDialog::copyAddress()
{
    // An output that repeats its group's address has an empty cell and copies the parent's; a
    // change output copies its own address.
    const bool fFromGroup = ui->radioTreeMode->isChecked() && contextMenuItem->text(COLUMN_ADDRESS).isEmpty() &&
                            contextMenuItem->parent();
    copyToClipboard((fFromGroup ? contextMenuItem->parent() : contextMenuItem)->text(COLUMN_ADDRESS));
}

void CoinControlDialog::copyTransactionHash()
{
    copyToClipboard(contextMenuItem->text(COLUMN_TXHASH));
}

void CoinControlDialog::clipboardQuantity()
{
    copyToClipboard(ui->labelCoinControlQuantity->text());
}

void CoinControlDialog::clipboardAmount()
{
    // The label shows the amount with its unit; the flag drops the unit so that the number can be
    // pasted into an amount field.
    copyToClipboard(ui->labelCoinControlAmount->text(), true);
}

void CoinControlDialog::clipboardFee()
{
    copyToClipboard(ui->labelCoinControlFee->text(), true);
}

void CoinControlDialog::clipboardAfterFee()
{
    copyToClipboard(ui->labelCoinControlAfterFee->text(), true);
}

void CoinControlDialog::clipboardBytes()
{
    // Copies the text as shown, including the leading tilde of an estimate.
    copyToClipboard(ui->labelCoinControlBytes->text());
}

void CoinControlDialog::clipboardPriority()
{
    copyToClipboard(ui->labelCoinControlPriority->text());
}

void CoinControlDialog::clipboardLowOutput()
{
    copyToClipboard(ui->labelCoinControlLowOutput->text());
}

void CoinControlDialog::clipboardChange()
{
    // Takes the shown text, so with too few coins selected this copies zero and not the shortfall.
    copyToClipboard(ui->labelCoinControlChange->text(), true);
}
