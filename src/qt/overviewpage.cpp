// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "overviewpage.h"

#include "askpassphrasedialog.h"
#include "endpoints.h"
#include "guiutil.h"
#include "optionsmodel.h"
#include "tovrikunits.h"
#include "transactionfilterproxy.h"
#include "transactiontablemodel.h"
#include "walletmodel.h"

#include <QAbstractItemDelegate>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// DECORATION_SIZE is at once the side of the type icon, the list's icon size and the height of a
// row; NUM_ITEMS is both the limit given to the filter and the number of rows the list makes room
// for. Together they give the list a minimum height of 9 * 58 = 522 pixels, so changing one
// constant moves the row layout and the list's height together.
const int DECORATION_SIZE = 58;
const int NUM_ITEMS = 9;
} // namespace

/** Paints a recent transaction in two bands beside its type icon: date and
 *  amount (bracketed while unconfirmed) above, the label or
 *  address below. */
class TxViewDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit TxViewDelegate(QObject* parent) : QAbstractItemDelegate(parent), displayUnit(TovrikUnits::QRV) {}

    // Works from option.rect, the row's place in the view, and reads its data by role from the one
    // index it is given. The pen is changed on the way, so the painter's state is saved first and
    // restored at the end; a return added in between would have to restore it too.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QRect& rect = option.rect;
        const QRect decorationRect(rect.topLeft(), QSize(DECORATION_SIZE, DECORATION_SIZE));
        const int xspace = DECORATION_SIZE + 8;
        const int ypad = 6;
        // With the row height of 58 from sizeHint this is (58 - 12) / 2 = 23: the upper band
        // starts 6 pixels below the top of the row, the lower one at 29, and 6 pixels stay free at
        // the bottom. Both bands start 66 pixels from the left, clear of the icon by 8.
        const int halfheight = (rect.height() - 2 * ypad) / 2;
        const QRect amountRect(rect.left() + xspace, rect.top() + ypad, rect.width() - xspace, halfheight);
        const QRect addressRect(rect.left() + xspace, rect.top() + ypad + halfheight, rect.width() - xspace, halfheight);
        qvariant_cast<QIcon>(index.data(Qt::DecorationRole)).paint(painter, decorationRect);

        const QDateTime date = index.data(TransactionTableModel::RecordDateRole).toDateTime();
        const QString address = index.data(Qt::DisplayRole).toString();
        const qint64 amount = index.data(TransactionTableModel::NetAmountRole).toLongLong();
        const bool confirmed = index.data(TransactionTableModel::CountedRole).toBool();
        const QVariant value = index.data(Qt::ForegroundRole);
        // The palette's text colour stands unless the model supplies a foreground, which may come
        // as a brush or as a plain colour. It colours the label or address alone; the amount and
        // the date go back to the palette.
        QColor foreground = option.palette.color(QPalette::Text);
        if (value.canConvert<QBrush>()) foreground = qvariant_cast<QBrush>(value).color();
        else if (value.canConvert<QColor>()) foreground = qvariant_cast<QColor>(value);

        painter->setPen(foreground);
        // Text too wide for the band loses its middle, so that both the start and the end of an
        // address stay readable.
        painter->drawText(addressRect, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(address, Qt::ElideMiddle, addressRect.width()));

        QString amountText = TovrikUnits::formatWithUnit(displayUnit, amount, true);
        if (!confirmed) amountText = QStringLiteral("[") + amountText + QStringLiteral("]");
        // The list's text colour: white does not stand out from the page's
        // light background.
        painter->setPen(option.palette.color(QPalette::Text));
        // The amount and the date share the upper band: the amount is set against its right edge,
        // the date against its left.
        painter->drawText(amountRect, Qt::AlignRight | Qt::AlignVCenter, amountText);

        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(amountRect, Qt::AlignLeft | Qt::AlignVCenter, GUIUtil::dateTimeStr(date));
        painter->restore();
    }

    // The height is what matters here, as NUM_ITEMS rows of it make up the list's minimum height.
    // The width is no more than a lower bound, since the list view stretches its rows to its own
    // width and paint takes the real one from option.rect.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(DECORATION_SIZE, DECORATION_SIZE);
    }

    // Written directly by OverviewPage::updateDisplayUnit. Setting it repaints nothing by itself;
    // rows take up the new unit when they are next painted.
    int displayUnit;
};

namespace {

// Makes a label for an amount, with a text that can be selected by mouse or keyboard and so
// copied. The zero is a first text that setBalance replaces. The parent owns the label.
QLabel* ValueLabel(QWidget* parent, const char* pszName, const QString& toolTip)
{
    QLabel* label = new QLabel(QStringLiteral("0 QRV"), parent);
    label->setObjectName(QLatin1String(pszName));
    label->setToolTip(toolTip);
    label->setCursor(Qt::IBeamCursor);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByKeyboard |
                                   Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

// Makes the caption that stands beside a value label, aligned like it so that the two line up in a
// form row. Its text cannot be selected, unlike the value's.
QLabel* CaptionLabel(QWidget* parent, const char* pszName, const QString& text, const QString& toolTip)
{
    QLabel* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(pszName));
    label->setToolTip(toolTip);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

// Makes a status label without a text: the constructor writes it once both frames exist, and
// showOutOfSyncWarning shows or hides it. The alignment passed in is the horizontal part; the
// vertical centring is added here.
QLabel* OutOfSyncLabel(QWidget* parent, const char* pszName, const QString& toolTip, Qt::Alignment alignment)
{
    QLabel* label = new QLabel(parent);
    label->setObjectName(QLatin1String(pszName));
    // A darker red than the named one, which is too light on the page.
    label->setStyleSheet(QStringLiteral("QLabel {color: #b00000;}"));
    label->setToolTip(toolTip);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// Both frames set this font on themselves, and their child widgets inherit it unless they set
// their own. Labels that need another size or weight mostly start from a copy of it, to keep the
// kerning and smoothing settings.
QFont PanelFont()
{
    QFont font;
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

// Builds the whole page without a wallet: balances on the left, transactions and the lock button
// on the right. A cached balance of -1 means that no balance has arrived yet, which
// updateDisplayUnit tests. The delegate is made in the initialiser list because
// createTransactionsFrame, called from the body, already hands it to the list.
OverviewPage::OverviewPage(QWidget* parent)
    : QWidget(parent), walletModel(nullptr), cachedBalance(-1), cachedStake(0), cachedUnconfirmed(-1),
      cachedImmature(-1), nPeers(0), txDelegate(new TxViewDelegate(this)), recentFilter(nullptr)
{
    setObjectName(QStringLiteral("OverviewPage"));
    QHBoxLayout* horizontalLayout = new QHBoxLayout(this);

    QVBoxLayout* left = new QVBoxLayout();
    left->setSizeConstraint(QLayout::SetMinimumSize);
    left->addWidget(createBalanceFrame());
    left->addStretch();
    QLabel* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("label_2"));
    logo->setPixmap(QPixmap(QStringLiteral(":/images/Wallet_Logo")));
    logo->setAlignment(Qt::AlignCenter);
    left->addWidget(logo);
    const QString strSite = QString::fromStdString(GetEndpoint(ENDPOINT_WEBSITE_URL));
    QLabel* site = new QLabel(this);
    site->setObjectName(QStringLiteral("label_7"));
    // The link leads to the full address while the visible text is its host alone; both are
    // escaped because the label reads them as rich text. The two values go into one arg call,
    // which fills both places in a single pass: with chained calls, a %2F inside the address would
    // be read as the place marker %2.
    site->setText(QStringLiteral("<a href=\"%1\" style=\"text-decoration: none; color:#000000;\">%2</a>")
                      .arg(strSite.toHtmlEscaped(), QUrl(strSite).host().toHtmlEscaped()));
    site->setAlignment(Qt::AlignCenter);
    site->setOpenExternalLinks(true);
    left->addWidget(site);
    left->addStretch();
    horizontalLayout->addLayout(left);

    QVBoxLayout* right = new QVBoxLayout();
    right->setSizeConstraint(QLayout::SetMinimumSize);
    right->addWidget(createTransactionsFrame());
    // This text is never seen: showOutOfSyncWarning(true) at the end of the constructor replaces
    // it.
    unlockWalletButton = new QPushButton(QStringLiteral("wallet unlock button"), this);
    unlockWalletButton->setObjectName(QStringLiteral("unlockWalletButton"));
    QFont bold;
    bold.setBold(true);
    unlockWalletButton->setFont(bold);
    unlockWalletButton->setMinimumSize(300, 40);
    unlockWalletButton->setDefault(true);
    unlockWalletButton->setAutoDefault(false);
    right->addWidget(unlockWalletButton);
    horizontalLayout->addLayout(right);

    // The list and the two status labels used from here on are created by the frame functions, so
    // these lines must stay below both calls.
    connect(listTransactions, &QListView::clicked, this, &OverviewPage::handleTransactionClicked);
    labelWalletStatus->setText(QStringLiteral("(") + tr("out of sync") + QStringLiteral(")"));
    labelTransactionsStatus->setText(QStringLiteral("(") + tr("out of sync") + QStringLiteral(")"));
    // Starts the page in the waiting state, with both status labels on and the button disabled,
    // until a caller reports that the node has caught up.
    showOutOfSyncWarning(true);
}

// Creates the labels that setBalance and showOutOfSyncWarning write to and stores them in members,
// so it must run before either is called. All widgets belong to the frame, which belongs to the
// page; the caller has only to place the returned frame in a layout.
QFrame* OverviewPage::createBalanceFrame()
{
    QFrame* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setFont(PanelFont());
    QVBoxLayout* layout = new QVBoxLayout(frame);

    QHBoxLayout* heading = new QHBoxLayout();
    QLabel* title = new QLabel(tr("<html><head/><body><p>Your Quorvane Balance</p></body></html>"), frame);
    title->setObjectName(QStringLiteral("label_5"));
    title->setMinimumWidth(150);
    QFont titleFont(QStringLiteral("Sans Serif"), 12);
    titleFont.setBold(true);
    title->setFont(titleFont);
    // The theme's green, darkened to stand out from the page's light green.
    title->setStyleSheet(QStringLiteral("color: rgb(0, 96, 63);"));
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    heading->addWidget(title);
    labelWalletStatus = OutOfSyncLabel(
        frame, "labelWalletStatus",
        tr("The displayed information may be out of date.<br /> Your software automatically synchronizes with the "
           "Quorvane network,<br /> but this process has not completed yet. Please be patient while it does."),
        Qt::AlignLeft);
    heading->addWidget(labelWalletStatus);
    heading->addStretch();
    layout->addLayout(heading);

    QFormLayout* form = new QFormLayout();
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(12);
    const QString strBalanceTip = tr("Your current spendable Quorvane balance");
    const QString strStakeTip = tr("Total of Quorvane that are presently locked earning network rewards \n and do not "
                                   "yet count toward your spendable balance");
    const QString strImmatureTip =
        tr("Mined balance that has not yet matured \n and do not count towards your spendable balance");
    labelBalance = ValueLabel(frame, "labelBalance", strBalanceTip);
    labelStake = ValueLabel(frame, "labelStake", strStakeTip);
    labelUnconfirmed = ValueLabel(frame, "labelUnconfirmed",
                                  tr("Total of transactions that have yet to be confirmed \n and do not yet count "
                                     "toward the spendable balance"));
    labelImmature = ValueLabel(frame, "labelImmature", strImmatureTip);
    // This caption is kept in a member, unlike the others that do not change, because setBalance
    // hides it together with its value.
    labelImmatureText = CaptionLabel(frame, "labelImmatureText", tr("Immature:"), strImmatureTip);
    labelTotal = ValueLabel(frame, "labelTotal", tr("Your current total Quorvane balance"));
    form->addRow(CaptionLabel(frame, "label", tr("Spendable:"), strBalanceTip), labelBalance);
    form->addRow(CaptionLabel(frame, "label_6", tr("Stake:"), strStakeTip), labelStake);
    form->addRow(CaptionLabel(frame, "label_3", tr("Unconfirmed:"),
                              tr("Total of transactions that have yet to be confirmed  \n and do not yet count toward "
                                 "the spendable balance")),
                 labelUnconfirmed);
    form->addRow(labelImmatureText, labelImmature);
    QFrame* line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    line->setLineWidth(1);
    line->setMidLineWidth(1);
    line->setMaximumWidth(250);
    // A row given a single widget spans both columns, so the line runs under captions and values
    // alike.
    form->addRow(line);
    QLabel* totalText = CaptionLabel(frame, "labelTotalText", tr("Total:"), tr("Your current total Quorvane balance"));
    // The total's caption and value share one font, so that they keep the same size and baseline
    // in their row.
    QFont totalFont = PanelFont();
    totalFont.setPointSize(12);
    totalFont.setBold(true);
    totalText->setFont(totalFont);
    labelTotal->setFont(totalFont);
    form->addRow(totalText, labelTotal);
    layout->addLayout(form);
    return frame;
}

// Creates the list and its status label and stores them in members. The list has no model yet;
// setModel attaches one once there is a wallet.
QFrame* OverviewPage::createTransactionsFrame()
{
    QFrame* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_2"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setFont(PanelFont());
    QVBoxLayout* layout = new QVBoxLayout(frame);
    QHBoxLayout* heading = new QHBoxLayout();
    QLabel* title = new QLabel(tr("<html><head/><body><p>Your Recent Transactions</p></body></html>"), frame);
    title->setObjectName(QStringLiteral("label_4"));
    QFont bold = PanelFont();
    bold.setBold(true);
    title->setFont(bold);
    title->setMinimumHeight(30);
    heading->addWidget(title);
    labelTransactionsStatus = OutOfSyncLabel(
        frame, "labelTransactionsStatus",
        tr("The displayed information may be out of date.<br />Your software automatically synchronizes with the "
           "Quorvane network after a connection is established,<br /> but this process has not completed yet. "
           "Please be patient while it does."),
        Qt::AlignRight);
    heading->addWidget(labelTransactionsStatus);
    heading->addStretch();
    layout->addLayout(heading);

    listTransactions = new QListView(frame);
    listTransactions->setObjectName(QStringLiteral("listTransactions"));
    listTransactions->setStyleSheet(QStringLiteral("QListView { background: transparent;}"));
    listTransactions->setFrameShape(QFrame::NoFrame);
    // No scroll bars are needed because the minimum height set below holds as many rows as the
    // filter's limit: 9 rows of 58 pixels.
    listTransactions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listTransactions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows cannot be selected, but the view still emits clicked for them, which is what
    // handleTransactionClicked relies on.
    listTransactions->setSelectionMode(QAbstractItemView::NoSelection);
    // A view does not take ownership of its delegate; this one belongs to the page, which also
    // keeps the pointer to change its unit.
    listTransactions->setItemDelegate(txDelegate);
    listTransactions->setIconSize(QSize(DECORATION_SIZE, DECORATION_SIZE));
    listTransactions->setMinimumHeight(NUM_ITEMS * DECORATION_SIZE);
    listTransactions->setAttribute(Qt::WA_MacShowFocusRect, false);
    layout->addWidget(listTransactions);
    return frame;
}

// Connects the page to a wallet, which it does not own. Call it once with a wallet: each such call
// makes a new filter and adds its connections to the earlier ones. With null, or without an
// options model, nothing is connected and the button stays disabled.
void OverviewPage::setModel(WalletModel* model)
{
    walletModel = model;
    if (model && model->getOptionsModel()) {
        // The filter stands between the wallet's transaction table and the list, so the indexes
        // the list reports are the filter's own and must be mapped back before they leave the
        // page.
        recentFilter = new TransactionFilterProxy(this);
        recentFilter->setSourceModel(model->getTransactionTableModel());
        recentFilter->setLimit(NUM_ITEMS);
        recentFilter->setDynamicSortFilter(true);
        // Rows are ordered by the status column's edit value rather than by the text shown for it,
        // and with dynamic sorting on they are placed again when the source data changes.
        recentFilter->setSortRole(Qt::EditRole);
        recentFilter->setShowInactive(false);
        recentFilter->sort(TransactionTableModel::ColumnStatus, Qt::DescendingOrder);
        listTransactions->setModel(recentFilter);
        // A list view shows one column, so the delegate receives indexes of the address column.
        // The date, the amount and the confirmed state come from that same index through the table
        // model's own roles.
        listTransactions->setModelColumn(TransactionTableModel::ColumnAddress);

        // The present balances are fetched once by hand, because balanceChanged tells only of
        // changes made after it is connected.
        setBalance(model->getBalance(), model->getStake(), model->getUnconfirmedBalance(),
                   model->getImmatureBalance());
        connect(model, &WalletModel::balanceChanged, this, &OverviewPage::setBalance);
        connect(model->getOptionsModel(), &OptionsModel::displayUnitChanged, this, &OverviewPage::updateDisplayUnit);

        if (model->getEncryptionStatus() != WalletModel::NotEncrypted)
            updateButton();
        else
            applyEncryptionState(false);
        connect(unlockWalletButton, &QPushButton::clicked, this, &OverviewPage::unlockWallet);
        connect(model, &WalletModel::walletLockChanged, this, &OverviewPage::updateButton);
    }
    // Hands the chosen unit to the delegate, which starts out with QRV, and writes the balances
    // again in that unit.
    updateDisplayUnit();
    // Begins with no peers, so the button set above is disabled again until a peer count above 4,
    // a lock change or the end of syncing sets it anew.
    peerCountSafety(0);
}

// Shows the four amounts and their sum, and keeps the raw values so that updateDisplayUnit can
// format them again without waiting for a new balance. For 100 spendable, 20 staked, 5 unconfirmed
// and 0 immature the total is 125 and the immature row is hidden.
void OverviewPage::setBalance(qint64 balance, qint64 stake, qint64 unconfirmedBalance, qint64 immatureBalance)
{
    // Without a wallet or its options the amounts are shown in QRV. The cast gives both branches
    // the type int.
    const int unit = walletModel && walletModel->getOptionsModel() ? walletModel->getOptionsModel()->getDisplayUnit()
                                                                    : int(TovrikUnits::QRV);
    cachedBalance = balance;
    cachedStake = stake;
    cachedUnconfirmed = unconfirmedBalance;
    cachedImmature = immatureBalance;
    labelBalance->setText(TovrikUnits::formatWithUnit(unit, balance, false));
    labelStake->setText(TovrikUnits::formatWithUnit(unit, stake, false));
    labelUnconfirmed->setText(TovrikUnits::formatWithUnit(unit, unconfirmedBalance, false));
    labelImmature->setText(TovrikUnits::formatWithUnit(unit, immatureBalance, false));
    labelTotal->setText(
        TovrikUnits::formatWithUnit(unit, balance + stake + unconfirmedBalance + immatureBalance, false));
    // Caption and value are switched together, and come back as soon as an immature amount
    // appears.
    const bool showImmature = immatureBalance != 0;
    labelImmature->setVisible(showImmature);
    labelImmatureText->setVisible(showImmature);
}

void OverviewPage::updateDisplayUnit()
{
    if (!walletModel || !walletModel->getOptionsModel()) return;
    // Before the first setBalance the cache still holds -1, which must not be shown as an amount.
    // The stake is read from the wallet again, while the other three amounts come from the cache.
    if (cachedBalance != -1) setBalance(cachedBalance, walletModel->getStake(), cachedUnconfirmed, cachedImmature);
    txDelegate->displayUnit = walletModel->getOptionsModel()->getDisplayUnit();
    listTransactions->update();
}

// Sets the button's three properties together, so that no state keeps the text or tool tip of the
// one before it.
void OverviewPage::setButton(bool fEnabled, const QString& text, const QString& toolTip)
{
    unlockWalletButton->setEnabled(fEnabled);
    unlockWalletButton->setText(text);
    unlockWalletButton->setToolTip(toolTip);
}

// Makes the button offer what can be done next: a locked wallet gets "Unlock", an unlocked one
// "Lock", and one without encryption a disabled button that points to the menu. The flag chooses
// the wording of the tool tip and nothing else. walletModel is used unchecked, so callers must
// make sure that it is set.
void OverviewPage::applyEncryptionState(bool fOnBecomingInSync)
{
    switch (walletModel->getEncryptionStatus()) {
    case WalletModel::NotEncrypted:
        setButton(false, tr("Quorvane not encrypted"),
                  tr("Click 'Settings' then 'Encrypt your Quorvane' in the menu bar to encrypt."));
        break;
    case WalletModel::EncryptedLocked:
        setButton(true, tr("Unlock your Quorvane"),
                  fOnBecomingInSync
                      ? tr("Unlock and send transactions will automatically be signed without again "
                           "prompting for your password until locked or closed. <br />You will be mining "
                           "to earn network rewards if you have any mature balance. <br />Automatic "
                           "donation of network rewards will be possible, if enabled under 'Charity'.")
                      : tr("Unlock and send transactions will automatically be signed without again "
                           "prompting for your password until locked or closed. <br />You will be mining "
                           "to earn network rewards if you have any mature balance. <br />Brevalune "
                           "donations of network rewards will be possible, if enabled under 'Charity.'"));
        break;
    case WalletModel::EncryptedUnlocked:
        setButton(true, tr("Lock your Quorvane"),
                  fOnBecomingInSync
                      ? tr("Lock and send transactions will prompt you for your passowrd. <br />You will "
                           "not earn network rewards while locked and can not automatically donate them.")
                      : tr("Lock and send transactions will prompt you for your passowrd. <br />You will "
                           "not earn network rewards while locked and can not automatically donate them "
                           "with Brevalune."));
        break;
    }
}

// The form of applyEncryptionState that can be called at any time: before setModel there is no
// wallet to ask, and the button is left as it is.
void OverviewPage::updateButton()
{
    if (walletModel) applyEncryptionState(false);
}

// Takes the current number of connections. The limit is exclusive: with 4 peers the button is
// disabled with a request to wait, with 5 it shows the wallet's lock state.
void OverviewPage::peerCountSafety(int nConnections)
{
    nPeers = nConnections;
    if (nConnections > 4)
        updateButton();
    else
        setButton(false, tr("Please wait and allow more peers to connect"),
                  tr("Please wait and allow a stronger connection to the Quorvane network."));
}

void OverviewPage::showOutOfSyncWarning(bool fShow)
{
    // This test must come before setVisible, as it detects the change from shown to hidden. Later
    // calls with false find the label hidden and leave the button alone, so they do not wipe out
    // the message about too few peers. isVisible is true only while the page itself is shown too.
    if (labelWalletStatus->isVisible() && !fShow && walletModel) applyEncryptionState(true);
    labelWalletStatus->setVisible(fShow);
    labelTransactionsStatus->setVisible(fShow);
    if (fShow)
        setButton(false, tr("Please wait and allow full sync"),
                  tr("Full network synchronization can take a long time. <br />Please allow this software "
                     "to run as often as possible and finish the process."));
}

// One button serves both directions, so the wallet's state is read at the time of the click and
// not taken from the button's text. A wallet without encryption does not get here by a click,
// because its button is disabled.
void OverviewPage::unlockWallet()
{
    if (!walletModel) return;
    if (walletModel->getEncryptionStatus() == WalletModel::EncryptedLocked) {
        AskPassphraseDialog dlg(AskPassphraseDialog::ModeUnlockStakingOnly, this);
        // The dialog needs the wallet before exec, which blocks until the user closes it. When it
        // is cancelled the button keeps its present state.
        dlg.setModel(walletModel);
        if (dlg.exec() == QDialog::Accepted) updateButton();
    } else {
        walletModel->setWalletLocked(true, SecureText());
        updateButton();
    }
}

// The click carries an index of the filter, whose row numbers differ from the table's: the first
// row in the list can be any row of the transaction table. It is mapped back so that receivers get
// an index of the table model. Before setModel there is no filter, and nothing is emitted.
void OverviewPage::handleTransactionClicked(const QModelIndex& index)
{
    if (recentFilter) emit transactionClicked(recentFilter->mapToSource(index));
}

#include "overviewpage.moc"
