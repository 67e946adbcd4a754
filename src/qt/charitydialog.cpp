// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "charitydialog.h"

#include "ui_charitydialog.h"

#include "addressbookpage.h"
#include "addresstablemodel.h"
#include "base58.h"
#include "charitylist.h"
#include "endpoints.h"
#include "guiconstants.h"
#include "main.h"
#include "tovrik.h"
#include "ui_interface.h"
#include "util.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>

#include <limits>

namespace {

// QStringLiteral joins adjacent literals at compile time, so STYLE_ATTENTION_COLOURS has to expand
// to a plain string literal, not to a variable.
const QString STYLE_RED = QStringLiteral("QLabel { " STYLE_ATTENTION_COLOURS " font-weight: 900;}");
const QString STYLE_BLACK = QStringLiteral("QLabel { color: #000000; font-weight: 900;}");
// Differs from STYLE_RED only by a blank before the closing brace, which a style sheet ignores, so
// the two look the same.
const QString STYLE_RED_SPACED = QStringLiteral("QLabel { " STYLE_ATTENTION_COLOURS " font-weight: 900; }");
const QString STYLE_BLACK_SPACED = QStringLiteral("QLabel { color: #000000; font-weight: 900; }");
const QString FIELD_BORDER = QStringLiteral("border: 2px solid #000000;");

// The amounts that mean "no limit": what an empty field saves.
const int64_t CHARITY_NO_MINIMUM = 10000;
// CheckAmount refuses typed amounts of MAX_MONEY or more, so a value the user typed cannot be
// mistaken for this one.
const int64_t CHARITY_NO_MAXIMUM = MAX_MONEY;

// The callers append paths such as "QRVFoundation/" directly, so the configured address has to end
// in a slash.
QString WebSite()
{
    return QString::fromStdString(GetEndpoint(ENDPOINT_WEBSITE_URL));
}

QString SiteName()
{
    return QUrl(WebSite()).host();
}

// The colour depends on the background: white for tooltips, black for the page. The two-argument
// arg() fills both places in one pass, so a percent sign in the address is not taken for another
// place marker.
QString FoundationLink(const QString& strColour)
{
    return QStringLiteral("<a style=\"color: %1;\" href=\"%2\">Quorvane Foundation, Inc.</a>")
        .arg(strColour, (WebSite() + QStringLiteral("QRVFoundation/")).toHtmlEscaped());
}

QString ActiveFoundationAddress()
{
    return QString::fromStdString(GetEndpoint(ENDPOINT_DEVFUND_ADDRESS));
}

// Compares with the main, test and currently configured addresses, so a wallet that saved any of
// the three still shows the Foundation entry in loadSettings.
bool IsFoundationAddress(const QString& strAddress)
{
    const CEndpointSetting& setting = GetEndpointSetting(ENDPOINT_DEVFUND_ADDRESS);
    return strAddress == QLatin1String(setting.pszMain) || strAddress == QLatin1String(setting.pszTest) ||
           strAddress == ActiveFoundationAddress();
}

// Server text made safe, with its links in the page's black.
QString ServerHtml(const QString& strHtml)
{
    // The links are coloured after the sanitizing, so the colour goes into markup that has already
    // been through it.
    return ColourLinks(SanitizeServerHtml(strHtml), QStringLiteral("#000000"));
}

// Free functions have no tr() of their own; going through the class keeps these texts in its
// translation context.
QString ClickEnableText()
{
    return StakeForCharityDialog::tr("<br />Click the 'Enable' button above to save <br />and start Quorvane Brevalune.");
}

// The text of the link to a charity's page.
QString LearnMoreText()
{
    return QStringLiteral("<span style='text-decoration: underline; color:#000000;'>%1</span>")
        .arg(StakeForCharityDialog::tr("Learn More"));
}

} // namespace

namespace {

// An amount as the fields take it: digits with a point and an exponent.
const QRegularExpression& AmountPattern()
{
    // Captures the whole part, the fraction and the exponent. A minus sign does not match, which
    // is why CheckAmount strips it first. The exponent is held to four digits, so converting it
    // and adding it to the shift cannot overflow an int.
    static const QRegularExpression reAmount(QStringLiteral("^\\s*\\+?(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d{1,4}))?\\s*$"));
    return reAmount;
}

// Whether strText is written as an amount, whatever its size.
bool IsAmountText(const QString& strText)
{
    const QRegularExpressionMatch match = AmountPattern().match(strText);
    // The pattern alone would also take "." or "e5", which have no digit before the exponent.
    return match.hasMatch() && !(match.captured(1).isEmpty() && match.captured(2).isEmpty());
}

// Kept apart so that checkEntries can give each kind of refusal its own message.
enum class AmountCheck { InBounds, NotANumber, TooLow, TooHigh };

// How a filled minimum or maximum field's text stands to the bounds, with
// *pnAmount its amount when in bounds. A negative amount is too low, one too
// large for 64 bits too high.
AmountCheck CheckAmount(const QString& strText, int64_t* pnAmount)
{
    // The sign is taken off before the pattern is tried, so "-5" is reported as too low and not as
    // junk, while "-" alone or "-abc" is still no number.
    QString strNumber = strText.trimmed();
    const bool fNegative = strNumber.startsWith(QLatin1Char('-'));
    if (fNegative) strNumber.remove(0, 1);
    if (!IsAmountText(strNumber)) return AmountCheck::NotANumber;
    if (fNegative) return AmountCheck::TooLow;
    // The text is known to be well formed here, so a failed parse can only mean that the amount
    // does not fit in 64 bits.
    if (!ParseCharityAmount(strNumber, pnAmount) || *pnAmount >= MAX_MONEY) return AmountCheck::TooHigh;
    // The bound itself is refused: "0.0001" parses to 10000 and is too low, and "0.00010001",
    // which is 10001, is the smallest amount taken.
    if (*pnAmount <= CHARITY_NO_MINIMUM) return AmountCheck::TooLow;
    return AmountCheck::InBounds;
}

} // namespace

// Works on the decimal digits in integers, so no binary rounding creeps in. Digits beyond the
// eighth decimal place are cut off, not rounded. On failure *pnAmount is left untouched.
bool ParseCharityAmount(const QString& strText, int64_t* pnAmount)
{
    const QRegularExpressionMatch match = AmountPattern().match(strText);
    if (!match.hasMatch()) return false;
    const QString strWhole = match.captured(1), strFraction = match.captured(2);
    if (strWhole.isEmpty() && strFraction.isEmpty()) return false;
    // The digits as one integer times 10^nShift base units.
    QString strDigits = strWhole + strFraction;
    // For "1.5" the digits are "15" and the shift is 8 - 1 = 7, giving 150000000. For "2e-3" they
    // are "2" and 8 - 0 - 3 = 5, giving 200000. A missing exponent converts to 0.
    int nShift = 8 - strFraction.size() + match.captured(3).toInt();
    while (strDigits.size() > 1 && strDigits.at(0) == QLatin1Char('0')) strDigits.remove(0, 1);
    // A negative shift means digits below one base unit. "1e-9" has shift -1, loses its only digit
    // and ends as zero in the next test.
    if (nShift < 0) {
        strDigits.chop(std::min(-nShift, strDigits.size()));
        nShift = 0;
    }
    // Zero is settled before the length test, otherwise "0e30" would be refused as too large
    // although its value is 0.
    if (strDigits.isEmpty() || strDigits == QLatin1String("0")) {
        *pnAmount = 0;
        return true;
    }
    // At most 19 digits stay below 10^19, which fits in 64 unsigned bits, so the multiplications
    // below cannot wrap.
    if (strDigits.size() + nShift > 19) return false;
    uint64_t nValue = 0;
    for (QChar c : strDigits) nValue = nValue * 10 + static_cast<uint64_t>(c.digitValue());
    for (int i = 0; i < nShift; i++) nValue *= 10;
    // Nineteen digits can still exceed the signed range, which ends near 9.22 * 10^18, so the
    // result is tested before the cast.
    if (nValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    *pnAmount = static_cast<int64_t>(nValue);
    return true;
}

// Writes an amount in a form that ParseCharityAmount reads back, with a point whatever the locale
// and without trailing zeros; loadSettings fills the limit fields with it.
QString FormatCharityAmount(int64_t nAmount)
{
    const bool fNegative = nAmount < 0;
    // Negating in unsigned arithmetic is defined even for the smallest int64_t, whose positive
    // counterpart does not fit in the signed type.
    const uint64_t nAbs = fNegative ? 0 - static_cast<uint64_t>(nAmount) : static_cast<uint64_t>(nAmount);
    QString strOut = QString::number(nAbs / UNITS_PER_COIN);
    // The remainder is padded to eight digits so that its leading zeros survive: 10001 becomes
    // "00010001" and is shown as "0.00010001". Without the padding it would read as a much larger
    // fraction.
    QString strFraction = QStringLiteral("%1").arg(nAbs % UNITS_PER_COIN, 8, 10, QLatin1Char('0'));
    while (strFraction.endsWith(QLatin1Char('0'))) strFraction.chop(1);
    if (!strFraction.isEmpty()) strOut += QLatin1Char('.') + strFraction;
    return fNegative ? QLatin1Char('-') + strOut : strOut;
}

// Only builds the page. The download and the saved settings wait for setModel, and until then the
// handlers that need the wallet return at once on the null model.
StakeForCharityDialog::StakeForCharityDialog(QWidget* parent)
    : QWidget(parent), ui(new Ui_StakeForCharityDialog), model(nullptr), nListRequests(0), nImageRequests(0)
{
    ui->setupUi(this);
    // The copy button sits at a fixed place in its box, sized for "Copy": a
    // translation's longer text widens it by as much, and the box with it.
    QPushButton* copyButton = ui->copyToClipboard;
    const QFontMetrics metrics(copyButton->font());
    // The ampersand marks the shortcut key and is not drawn, so it must not count towards the
    // width.
    const int nExtra = metrics.horizontalAdvance(copyButton->text().remove(QLatin1Char('&'))) -
                       metrics.horizontalAdvance(QStringLiteral("Copy"));
    if (nExtra > 0) {
        copyButton->resize(copyButton->width() + nExtra, copyButton->height());
        // QRect::right() is the last column inside the button, one less than left plus width,
        // hence the + 1. A button at x = 10 that is 50 wide has right() = 59 and needs a box 60
        // wide.
        ui->groupBox->setMinimumWidth(qMax(ui->groupBox->minimumWidth(), copyButton->geometry().right() + 1));
    }
    const QString strFeature = (WebSite() + QStringLiteral("staking-for-charity/")).toHtmlEscaped();
    ui->label_2->setText(
        tr("Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another "
           "Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition "
           "to the percentage. ") +
        QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline; color:#0000ff;\"><br/></span></a>"
                       "<a href=\"%1\"><span style=\"text-decoration: underline; color:#000000;\">%2%3</span></a>")
            .arg(strFeature, tr("Learn more at "), SiteName().toHtmlEscaped()));
    ui->charityPercentEdit->setPlaceholderText(tr(" % "));
    ui->charityAddressEdit->setPlaceholderText(tr("Enter Quorvane Address"));
    ui->charityMinEdit->setPlaceholderText(tr("(optional)"));
    ui->charityMaxEdit->setPlaceholderText(tr("(optional)"));
    ui->charityChangeAddressEdit->setPlaceholderText(tr("(optional)"));
    ui->label_2->setFocus();
}

StakeForCharityDialog::~StakeForCharityDialog()
{
    // Frees only the structure of pointers; the widgets are children of this page and are deleted
    // by QWidget.
    delete ui;
}

// The path of the refresh button: unlike the first download from setModel, a failure here is shown
// in a message box.
void StakeForCharityDialog::loadCharities()
{
    downloadCharities(false);
}

// Fetches the list and then replaces the charity rows and the parallel arrays behind them. A
// failed fetch returns before either is touched, so the previous list stays usable.
void StakeForCharityDialog::downloadCharities(bool fFirst)
{
    if (fTestNet) qDebug("in loadCharities \n");
    // Each download takes a number, so when two overlap, the result of the one started earlier is
    // dropped.
    const uint64_t nRequest = ++nListRequests;
    QPointer<StakeForCharityDialog> self(this);
    const HttpsFetchResult result = FetchHttps(QUrl(QString::fromStdString(GetEndpoint(ENDPOINT_CHARITY_LIST_URL))),
                                               CHARITY_LIST_LIMITS, QStringLiteral("application/json"));
    // The pointer is tested first because nListRequests is a member and may not be read once the
    // page is gone.
    if (!self || nRequest != nListRequests) return;
    if (!result.fOk) {
        const std::string strMessage = "HTTP Error: " + result.strError.toStdString();
        // A start without a connection is no news worth a box over the
        // window: the first download reports to the log only.
        if (fFirst)
            LogWindowMessage(strMessage, "Quorvane Brevalune");
        else
            uiInterface.ThreadSafeMessageBox(strMessage, "Quorvane Brevalune",
                                             CClientUIInterface::MSG_OK | CClientUIInterface::MSG_WARNING |
                                                 CClientUIInterface::MSG_MODAL);
        return;
    }

    // Rows 0 (manual entry) and 1 (Foundation) are permanent. The count is taken once before the
    // loop and row 2 is removed each time, as the later rows move up: with 7 rows it is removed 5
    // times.
    const int nCount = ui->comboBox->count();
    for (int i = 0; i < nCount - 2; i++) {
        if (fTestNet) qDebug() << "removed " << i + 1 << " of " << nCount;
        ui->comboBox->removeItem(2);
    }
    const std::vector<CharityEntry> vEntries = ParseCharityList(result.body);
    // Entry i goes to row i + 2 of the box and slot i + 1 of the arrays, so a row's slot is its
    // index less one: the first downloaded charity is row 2, slot 1. Slot 0 belongs to the
    // Foundation. loadSettings, the selection handler and the enable handler all rely on this
    // offset.
    for (size_t i = 0; i < vEntries.size(); i++) {
        const CharityEntry& entry = vEntries[i];
        if (fTestNet) qDebug() << entry.strCharity << entry.strAddress << entry.strThanks;
        ui->comboBox->addItem(entry.strCharity);
        charitiesAddress[i + 1] = entry.strAddress;
        charitiesThanks[i + 1] = entry.strThanks;
        charitiesAsk[i + 1] = entry.strAsk;
        // Coloured white for the tooltip here; the raw text kept in charitiesAsk is sanitized
        // again and coloured black when the page shows it.
        ui->comboBox->setItemData(static_cast<int>(i) + 2,
                                  ColourLinks(SanitizeServerHtml(entry.strAsk), QStringLiteral("#ffffff")),
                                  Qt::ToolTipRole);
        // Only the picture's address is kept; the picture itself is fetched when the charity is
        // selected.
        charitiesImage[i + 1] = entry.strImage;
        charitiesURL[i + 1] = entry.strURL;
    }
    ui->comboBox->setItemData(1,
                              tr("Your donation will be used by the %1 <br />under the guidance of the board and "
                                 "community.")
                                  .arg(FoundationLink(QStringLiteral("#ffffff"))),
                              Qt::ToolTipRole);
    ui->comboBox->setItemData(0, tr("You can donate to any Quorvane address you wish."), Qt::ToolTipRole);
}

// The download comes before loadSettings so that a saved address can be matched with a charity of
// the list.
void StakeForCharityDialog::setModel(WalletModel* modelIn)
{
    // The list is fetched once there is a wallet, that is once the node runs:
    // before start-up has chosen the network, nothing of the window may reach
    // the network or the log.
    const bool fFetchList = modelIn && !model;
    model = modelIn;
    charitiesThanks[0] = tr("Thank you for donating to the %1").arg(FoundationLink(QStringLiteral("#000000")));
    if (fFetchList) downloadCharities(true);
    loadSettings();
}

// Brings the form in line with what the wallet has saved. Without a model it leaves the form
// alone.
void StakeForCharityDialog::loadSettings()
{
    if (!model) return;
    int nPercent = 0;
    CTovrikAddress address, changeAddress;
    qint64 nMin = 0, nMax = 0;
    model->getStakeForCharity(nPercent, address, changeAddress, nMin, nMax);
    // No valid payee or a percentage of zero or less means the feature is off: the form goes to
    // manual entry with empty fields.
    if (!address.IsValid() || nPercent <= 0) {
        ui->comboBox->setCurrentIndex(0);
        clearFields();
        return;
    }
    const QString strAddress = QString::fromStdString(address.ToString());

    // Zero stands for manual entry and stays if neither the Foundation nor a listed charity has
    // the saved address.
    int nEntry = 0;
    if (IsFoundationAddress(strAddress)) {
        setMessage(STYLE_BLACK_SPACED, tr("Thank you for giving to The Quorvane Foundation \n\n"));
        nEntry = 1;
    } else {
        // The second condition stops at the rows now in the box, so slots left over from an
        // earlier, longer list are not matched.
        for (int nSlot = 1; nSlot < CHARITY_SLOTS && nSlot + 1 < ui->comboBox->count(); nSlot++) {
            if (charitiesAddress[nSlot] != strAddress) continue;
            if (fTestNet) qDebug() << strAddress;
            setMessage(STYLE_BLACK_SPACED, ServerHtml(charitiesThanks[nSlot]));
            nEntry = nSlot + 1;
            break;
        }
        if (nEntry == 0)
            setMessage(STYLE_BLACK_SPACED, tr("You are sending to manually entered address: ") + strAddress);
    }
    // A change of row runs on_comboBox_currentIndexChanged, which fills the address field for the
    // Foundation and the listed charities.
    ui->comboBox->setCurrentIndex(nEntry);
    // A manual address goes in after the selection, which empties the field.
    if (nEntry == 0) ui->charityAddressEdit->setText(strAddress);
    ui->charityPercentEdit->setText(QString::number(nPercent));
    ui->charityChangeAddressEdit->setText(changeAddress.IsValid() ? QString::fromStdString(changeAddress.ToString())
                                                                  : QString());
    // The "no limit" amounts are shown as an empty field, the same form in which checkEntries
    // accepts them, so saving an unchanged form keeps them.
    ui->charityMinEdit->setText(nMin > 0 && nMin != CHARITY_NO_MINIMUM ? FormatCharityAmount(nMin) : QString());
    ui->charityMaxEdit->setText(nMax > 0 && nMax != CHARITY_NO_MAXIMUM ? FormatCharityAmount(nMax) : QString());

    // Extends the text the label holds at this point, so it has to come after the selection, whose
    // handler replaces that text.
    if (model->getEncryptionStatus() == WalletModel::EncryptedLocked)
        setMessage(STYLE_RED_SPACED, ui->message->text() + QStringLiteral("<br />") +
                                         tr("You must unlock your Quorvane software <br />for Quorvane "
                                            "Brevalune to proceed to: ") +
                                         strAddress);
}

void StakeForCharityDialog::clearFields()
{
    for (QLineEdit* field : {ui->charityAddressEdit, ui->charityChangeAddressEdit, ui->charityMaxEdit,
                             ui->charityMinEdit, ui->charityPercentEdit})
        field->clear();
}

// An empty style keeps the present colours; the selection handler uses this to change only the
// words.
void StakeForCharityDialog::setMessage(const QString& strStyle, const QString& strText)
{
    if (!strStyle.isEmpty()) ui->message->setStyleSheet(strStyle);
    ui->message->setText(strText);
}

// Only manual entry lets the user type a payee or open the address book for it; for the other rows
// the address is filled in by the program.
void StakeForCharityDialog::setAddressFieldEditable(bool fEditable)
{
    ui->charityAddressEdit->setEnabled(fEditable);
    ui->charityAddressEdit->setReadOnly(!fEditable);
    ui->charityAddressEdit->setStyleSheet(fEditable ? FIELD_BORDER : QStringLiteral("border: 0px;"));
    ui->addressBookButton->setEnabled(fEditable);
}

// Connected by its name through setupUi, so renaming it or the combo box would silently cut the
// connection. It runs for changes made by code as well as by the user, which is why callers that
// set the address or the message do so after selecting a row.
void StakeForCharityDialog::on_comboBox_currentIndexChanged(int index)
{
    // Qt reports -1 when the box has no current row.
    if (index < 0) return;
    ui->charityAddressEdit->clear();
    if (index == 0) {
        setAddressFieldEditable(true);
        setMessage(QString(), tr("Please enter the Quorvane address <br />or select from the drop-down "
                                 "<br />and then click 'Enable'"));
        ui->charityAddressEdit->setFocus();
        ui->label_IMG->setPixmap(QPixmap(QStringLiteral(":/images/power-up")));
        ui->label_HREF->setText(
            QStringLiteral("<span style='text-decoration: none; color: #000000'>%1</span>").arg(tr("Manual Address Entry")));
        return;
    }
    setAddressFieldEditable(false);
    if (index == 1) {
        ui->charityAddressEdit->setText(ActiveFoundationAddress());
        setMessage(QString(), tr("Your donation will be used by the %1 <br />under the guidance of the board and "
                                 "community.")
                                      .arg(FoundationLink(QStringLiteral("#000000"))) +
                                  QStringLiteral(" ") + ClickEnableText());
        ui->label_IMG->setPixmap(QPixmap(QStringLiteral(":/images/foundation")));
        ui->label_HREF->setText(HttpsLink(WebSite() + QStringLiteral("QRVFoundation/"),
                                          LearnMoreText()));
        return;
    }
    const int nSlot = index - 1;
    // Keeps a row beyond the arrays from indexing past their end.
    if (nSlot >= CHARITY_SLOTS) return;
    ui->charityAddressEdit->setText(charitiesAddress[nSlot]);
    setMessage(QString(), ServerHtml(charitiesAsk[nSlot]) + ClickEnableText());
    ui->label_HREF->setText(HttpsLink(
        charitiesURL[nSlot], LearnMoreText()));
    // While on_btnRefreshCharities_clicked keeps its button disabled, the rows are being rebuilt
    // and the saved row reselected; no picture is fetched for those changes.
    if (!ui->btnRefreshCharities->isEnabled()) return;

    // The number lets a newer picture request overrule one still on its way. A failed fetch leaves
    // the present picture, while data that cannot be decoded clears it.
    const uint64_t nRequest = ++nImageRequests;
    QPointer<StakeForCharityDialog> self(this);
    const HttpsFetchResult result = FetchHttps(QUrl(charitiesImage[nSlot]), CHARITY_IMAGE_LIMITS);
    // The page may be gone, or another entry chosen while the picture came.
    if (!self || nRequest != nImageRequests || !result.fOk) return;
    QImage image;
    if (DecodeCharityImage(result.body, &image))
        ui->label_IMG->setPixmap(QPixmap::fromImage(image));
    else
        ui->label_IMG->clear();
}

// Nothing to do: on_comboBox_currentIndexChanged already handles the user's choice.
void StakeForCharityDialog::on_comboBox_activated(int) {}

// Tests the fields one after another and stops at the first fault, with its message shown and,
// where a field is to blame, the focus on it. The output values may be used only after a return of
// true. The model must not be null; on_enableButton_clicked sees to that.
bool StakeForCharityDialog::checkEntries(int& nPercent, CTovrikAddress& address, CTovrikAddress& changeAddress,
                                         int64_t& nMin, int64_t& nMax)
{
    // Returns false so that a test can report and leave in one statement.
    const auto refuse = [this](const QString& strStyle, const QString& strText, QWidget* focus) {
        setMessage(strStyle, strText);
        if (focus) focus->setFocus();
        return false;
    };
    if (model->getEncryptionStatus() == WalletModel::EncryptedLocked)
        return refuse(STYLE_RED, tr("Please unlock your Quorvane software for sending (not staking only) "
                                    "<br /> for Quorvane Brevalune to proceed."),
                      nullptr);
    // A wallet unlocked only for staking is not reported as locked by the test above, so it needs
    // a test of its own.
    if (fWalletUnlockStakingOnly)
        return refuse(STYLE_RED, tr("Please unlock your Quorvane software for spending, not staking only, "
                                    "<br />for Quorvane Brevalune to proceed."),
                      nullptr);

    const QString strAddress = ui->charityAddressEdit->text();
    address = CTovrikAddress(strAddress.toStdString());
    // The label shows rich text, so what the user typed is escaped before it goes into the
    // message.
    if (!address.IsValid())
        return refuse(STYLE_RED_SPACED,
                      tr("The entered address:<br /> ") + QLatin1Char('"') + strAddress.toHtmlEscaped() +
                          QLatin1Char('"') +
                          tr(" is invalid. <br />Please check the address and try again <br />or select from the "
                             "drop-down menu."),
                      ui->charityAddressEdit);
    if (model->isMine(address))
        return refuse(STYLE_RED,
                      tr("The entered address: <br /> ") + strAddress.toHtmlEscaped() +
                          tr(" <br />is your own. <br />Please check the address and try again <br />or select from "
                             "the drop-down menu."),
                      ui->charityAddressEdit);

    bool fPercentOk = false;
    nPercent = ui->charityPercentEdit->text().toInt(&fPercentOk, 10);
    // toInt takes whole numbers only, so "", "5.5" and "10%" are refused along with 0 and 101.
    if (!fPercentOk || nPercent < 1 || nPercent > 100)
        return refuse(STYLE_RED_SPACED, tr("Please enter whole numbers, 1 through 100, for percentage") + " \n\n\n",
                      ui->charityPercentEdit);

    // Each refusal says what is wrong with the amount: junk is no number, and
    // an amount past either bound is told which one it passed.
    const auto checkField = [&](QLineEdit* edit, int64_t* pnAmount, const QString& strNotANumber,
                                const QString& strTooLow, const QString& strTooHigh) {
        // An empty field leaves *pnAmount alone, so the caller must have stored the "no limit"
        // amount there beforehand.
        if (edit->text().isEmpty()) return true;
        switch (CheckAmount(edit->text(), pnAmount)) {
        case AmountCheck::InBounds: return true;
        case AmountCheck::NotANumber: return refuse(STYLE_RED_SPACED, strNotANumber + " \n\n\n", edit);
        case AmountCheck::TooLow: return refuse(STYLE_RED_SPACED, strTooLow + " \n\n\n", edit);
        case AmountCheck::TooHigh: return refuse(STYLE_RED_SPACED, strTooHigh + " \n\n\n", edit);
        }
        return false;
    };
    nMin = CHARITY_NO_MINIMUM;
    if (!checkField(ui->charityMinEdit, &nMin, tr("Min Amount is not a number, please re-enter."),
                    tr("Min Amount is too low, please re-enter."), tr("Min Amount is too high, please re-enter.")))
        return false;
    nMax = CHARITY_NO_MAXIMUM;
    if (!checkField(ui->charityMaxEdit, &nMax, tr("Max Amount is not a number, please re-enter."),
                    tr("Max Amount is too low, please re-enter."), tr("Max Amount is too high, please re-enter.")))
        return false;
    // Equal limits are refused too. With one field empty this cannot trigger, because CheckAmount
    // keeps a typed amount strictly between the two "no limit" values.
    if (nMin >= nMax)
        return refuse(STYLE_RED, tr("Min Amount more than Max Amount, please re-enter.") + " \n\n\n",
                      ui->charityMinEdit);

    // Change addresses are optional: with an empty field the caller gets a default-built address,
    // and loadSettings shows an invalid one as an empty field again.
    changeAddress = CTovrikAddress();
    const QString strChange = ui->charityChangeAddressEdit->text();
    if (strChange.isEmpty()) return true;
    changeAddress = CTovrikAddress(strChange.toStdString());
    if (!changeAddress.IsValid())
        return refuse(STYLE_RED,
                      tr("The entered change address:<br />\"%1\" <br />is invalid. <br />Please check the "
                         "address and try again.")
                          .arg(strChange.toHtmlEscaped()),
                      ui->charityChangeAddressEdit);
    // The opposite of the payee's test: the payee must not belong to this wallet, the change
    // address must.
    if (!model->isMine(changeAddress))
        return refuse(STYLE_RED,
                      tr("The entered change address:<br />\"%1\"<br />is not your own. <br />Please check the "
                         "address and try again.")
                          .arg(strChange.toHtmlEscaped()),
                      ui->charityChangeAddressEdit);
    return true;
}

// Checks the form, asks the user, saves through the model and only then switches the feature on.
// The wallet and the flag stay as they were if any step before that stops.
void StakeForCharityDialog::on_enableButton_clicked()
{
    if (!model) return;
    int nPercent = 0;
    CTovrikAddress address, changeAddress;
    int64_t nMin = 0, nMax = 0;
    if (!checkEntries(nPercent, address, changeAddress, nMin, nMax)) return;
    const QString strAddress = QString::fromStdString(address.ToString());

    // The payee may have come from the network: the user sees it before it is saved.
    QPointer<StakeForCharityDialog> self(this);
    // Cancel is the default button, so pressing Enter by habit does not save.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Confirm stake for charity"),
        tr("Send %1% of every stake reward to this address?\n\n%2").arg(nPercent).arg(strAddress),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    // The box runs its own event loop, in which the page may be destroyed; no member may be
    // touched before this test.
    if (!self) return;
    if (answer != QMessageBox::Yes) {
        setMessage(STYLE_BLACK, tr("Nothing was saved."));
        return;
    }
    // qint64 and int64_t can be different types of the same width, so the values are copied into
    // the type that loadSettings also uses with the model.
    qint64 nMinSave = nMin, nMaxSave = nMax;
    if (!model->setStakeForCharity(true, nPercent, address, changeAddress, nMinSave, nMaxSave)) {
        setMessage(STYLE_RED, tr("The settings could not be saved in the wallet file."));
        return;
    }
    // Set only after the save succeeded, so staking does not follow settings the wallet file
    // lacks.
    fGlobalStakeForCharity = true;
    QString strMessage = tr("Quorvane Brevalune enabled to:<br /> %1 at a rate of %2%").arg(strAddress).arg(nPercent);
    const int nEntry = ui->comboBox->currentIndex();
    // Row 0 has no thanks text. The Foundation's text was built by setModel and is only
    // recoloured; a charity's text came from the server and goes through ServerHtml.
    if (nEntry >= 1 && nEntry - 1 < CHARITY_SLOTS)
        strMessage += QStringLiteral("<br />") +
                      (nEntry == 1 ? ColourLinks(charitiesThanks[0], QStringLiteral("#000000"))
                                   : ServerHtml(charitiesThanks[nEntry - 1]));
    setMessage(STYLE_BLACK, strMessage);
    ui->comboBox->repaint();
}

void StakeForCharityDialog::on_disableButton_clicked()
{
    if (!model) return;
    // Switched off before the save, the reverse of enabling: even if the file cannot be written,
    // the feature stops for this session.
    fGlobalStakeForCharity = false;
    int nPercent = 0;
    CTovrikAddress address, changeAddress;
    qint64 nMin = CHARITY_NO_MINIMUM, nMax = CHARITY_NO_MAXIMUM;
    const bool fSaved = model->setStakeForCharity(false, nPercent, address, changeAddress, nMin, nMax);
    clearFields();
    // Comes before the messages below, because a change of row writes its own prompt into the same
    // label.
    ui->comboBox->setCurrentIndex(0);
    if (fSaved)
        setMessage(STYLE_BLACK, tr("Quorvane Brevalune is now off and saved off."));
    else
        setMessage(STYLE_RED, tr("Quorvane Brevalune is now off, but the wallet file could not be written."));
}

// Runs the address book as a modal picker on the given tab. An empty string means no model, no
// address table or a cancelled dialog, and the callers then leave the form as it is.
QString StakeForCharityDialog::pickAddress(int tab)
{
    if (!model || !model->getAddressTableModel()) return QString();
    AddressBookPage book(AddressBookPage::PickMode, static_cast<AddressBookPage::Tabs>(tab), this);
    book.setModel(model->getAddressTableModel());
    if (book.exec() != QDialog::Accepted) return QString();
    return book.selectedAddress();
}

void StakeForCharityDialog::on_addressBookButton_clicked()
{
    const QString strPicked = pickAddress(AddressBookPage::ShowSending);
    if (!strPicked.isEmpty()) setAddress(strPicked, ui->charityAddressEdit);
}

void StakeForCharityDialog::on_changeAddressBookButton_clicked()
{
    // The receiving tab, since checkEntries accepts only an address of this wallet for change; the
    // payee is picked from the sending tab.
    const QString strPicked = pickAddress(AddressBookPage::ShowReceiving);
    if (!strPicked.isEmpty()) setAddress(strPicked, ui->charityChangeAddressEdit);
}

void StakeForCharityDialog::setAddress(const QString& address)
{
    setAddress(address, ui->charityAddressEdit);
}

// Row 0 is selected before the text goes in, because a change of row empties the payee field, and
// only row 0 leaves that field editable.
void StakeForCharityDialog::setAddress(const QString& address, QLineEdit* field)
{
    ui->comboBox->setCurrentIndex(0);
    field->setText(address);
    field->setFocus();
}

void StakeForCharityDialog::on_btnRefreshCharities_clicked()
{
    ui->btnRefreshCharities->setText(tr("Downloading..."));
    // Stops a second click during the download and also tells the selection handler to skip
    // pictures until the button is enabled again.
    ui->btnRefreshCharities->setEnabled(false);
    QPointer<StakeForCharityDialog> self(this);
    loadCharities();
    // The page may have been destroyed during the download, and everything below uses its widgets.
    if (!self) return;
    // Show what is saved, not a blank form that would look switched off.
    loadSettings();
    // Written after loadSettings, which puts its own text into the label.
    setMessage(STYLE_BLACK, tr("Data refreshed from ") +
                                QStringLiteral("<a style=\"color: #000000;\" href=\"%1\">%2</a>")
                                    .arg(WebSite().toHtmlEscaped(), SiteName().toHtmlEscaped()) +
                                tr("<br />Select a cause you find charitable<br />and click the 'Enable' button to "
                                   "apply changes."));
    ui->btnRefreshCharities->setEnabled(true);
    ui->btnRefreshCharities->setText(tr("Refresh Charities"));
    ui->charityAddressEdit->setFocus();
}

void StakeForCharityDialog::on_copyToClipboard_clicked()
{
    QApplication::clipboard()->setText(ui->charityAddressEdit->text(), QClipboard::Clipboard);
}

// Changes only the colour and keeps the text. Red stands for the same two wallet states in which
// checkEntries refuses to enable: locked, or unlocked for staking only.
void StakeForCharityDialog::updateMessageColor()
{
    if (!model) return;
    const bool fRed = model->getEncryptionStatus() == WalletModel::EncryptedLocked || fWalletUnlockStakingOnly;
    ui->message->setStyleSheet(fRed ? STYLE_RED : STYLE_BLACK);
}
