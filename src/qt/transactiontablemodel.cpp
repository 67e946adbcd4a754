// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "transactiontablemodel.h"

#include "addresstablemodel.h"
#include "guiutil.h"
#include "main.h"
#include "optionsmodel.h"
#include "sync.h"
#include "tovrikunits.h"
#include "transactiondesc.h"
#include "transactionrecord.h"
#include "ui_interface.h"
#include "util.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QColor>
#include <QDateTime>
#include <QIcon>
#include <QTimer>

#include <algorithm>

namespace {

// Interval of the timer that drives updateConfirmations(). All blocks that arrive between two
// ticks are announced together, so a fast chain download causes at most about two rounds of
// repainting a second.
const int MODEL_UPDATE_DELAY_MS = 500;

// One entry per column, read directly with the column number by data() and headerData(). A new
// column needs an entry here as well as a title in the constructor.
const int column_alignments[] = {
    Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
    Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter};

// Dark enough to read on the pages' light green.
const QColor COLOR_UNCONFIRMED(80, 80, 80);
// Used for a negative net amount, and only if the record passed the unconfirmed test in data()
// first.
const QColor COLOR_NEGATIVE(176, 0, 0);
// Used for an address without a label and for payments to oneself.
const QColor COLOR_BAREADDRESS(40, 40, 40);

// Orders records by transaction id alone, so records of one transaction compare as equal and form
// one range. The mixed overloads let the binary searches take a bare id: std::lower_bound calls
// (record, id) and std::upper_bound calls (id, record).
struct TxLessThan {
    bool operator()(const TransactionRecord& a, const TransactionRecord& b) const { return a.hash < b.hash; }
    bool operator()(const TransactionRecord& a, const uint256& b) const { return a.hash < b; }
    bool operator()(const uint256& a, const TransactionRecord& b) const { return a < b.hash; }
};

} // namespace

/** The rows: every record of every shown wallet transaction, ordered by id.
 *  A QList keeps each record in its own allocation, so the pointers that model
 *  indexes carry survive insertions and removals of other rows. */
class TransactionTablePriv
{
public:
    // Not owned. Its mapWallet is read here with cs_main and then cs_walletState held.
    CWallet* wallet;
    // The model whose begin/end row calls must surround each change of cachedWallet once views are
    // attached. These calls are protected in Qt, which is why the model declares this class a
    // friend.
    TransactionTableModel* parent;
    // Sorted by hash, as the binary searches in updateWallet() require. Records of one transaction
    // are adjacent and keep the order in which decomposeTransaction() gave them.
    QList<TransactionRecord> cachedWallet;

    // Only stores the pointers: the model passes itself here while its own constructor is still
    // running.
    TransactionTablePriv(CWallet* walletIn, TransactionTableModel* parentIn) : wallet(walletIn), parent(parentIn) {}

    // Fills the cache from scratch without telling the views, which is fine from the model's
    // constructor because no view can be attached yet. A later call would need a model reset
    // around it, since clear() frees the records that existing indexes point to.
    void refreshWallet()
    {
        OutputDebugStringF("refreshWallet\n");
        cachedWallet.clear();
        HOLD_LOCK(cs_main);
        HOLD_LOCK(wallet->cs_walletState);
        // Nothing is sorted here: the order that updateWallet() searches by comes from mapWallet
        // being iterated in ascending id order.
        for (const auto& item : wallet->mapWallet)
            if (TransactionRecord::showTransaction(item.second))
                cachedWallet.append(TransactionRecord::decomposeTransaction(wallet, item.second));
    }

    // Brings the rows of one transaction in line with the wallet. The two bounds give its range in
    // the cache, or the insertion point if it has none. With rows of ids A, B, B, D, the id B
    // gives 1 and 3, so rows 1 to 2 can be removed; the id C gives 3 and 3, so two new records
    // become rows 3 to 4. Both locks are held to the end, so the wallet entry found stays valid
    // while it is decomposed.
    void updateWallet(const uint256& hash, int status)
    {
        OutputDebugStringF("updateWallet %s %i\n", hash.GetHex().c_str(), status);
        HOLD_LOCK(cs_main);
        HOLD_LOCK(wallet->cs_walletState);
        const auto mi = wallet->mapWallet.find(hash);
        const bool inWallet = mi != wallet->mapWallet.end();

        const auto lower = std::lower_bound(cachedWallet.begin(), cachedWallet.end(), hash, TxLessThan());
        const auto upper = std::upper_bound(cachedWallet.begin(), cachedWallet.end(), hash, TxLessThan());
        const int lowerIndex = lower - cachedWallet.begin();
        const int upperIndex = upper - cachedWallet.begin();
        const bool inModel = lower != upper;
        // The inWallet test must come first, as mi may be the end iterator.
        const bool showTransaction = inWallet && TransactionRecord::showTransaction(mi->second);

        // An update can change whether a transaction is shown at all, so it is turned into an
        // insertion or a removal when the wallet and the cache disagree. If both agree, the status
        // stays CT_UPDATED and no row is touched.
        if (status == CT_UPDATED) {
            if (showTransaction && !inModel) status = CT_NEW;
            if (!showTransaction && inModel) status = CT_DELETED;
        }
        OutputDebugStringF("   inWallet=%i inModel=%i Index=%i-%i showTransaction=%i derivedStatus=%i\n", inWallet,
                           inModel, lowerIndex, upperIndex, showTransaction, status);

        switch (status) {
        case CT_NEW: {
            // Inserting again would give duplicate rows for the same id.
            if (inModel) {
                OutputDebugStringF("Warning: updateWallet: Got CT_NEW, but transaction is already in model\n");
                break;
            }
            if (!inWallet) {
                OutputDebugStringF("Warning: updateWallet: Got CT_NEW, but transaction is not in wallet\n");
                break;
            }
            if (!showTransaction) break;
            const QList<TransactionRecord> toInsert = TransactionRecord::decomposeTransaction(wallet, mi->second);
            // A transaction may decompose into no records. Qt expects the last row of an insertion
            // not to lie before the first, so the empty case has to leave before
            // beginInsertRows().
            if (toInsert.isEmpty()) break;
            parent->beginInsertRows(QModelIndex(), lowerIndex, lowerIndex + toInsert.size() - 1);
            int insertIdx = lowerIndex;
            // The growing index keeps the records in decomposition order; inserting each at
            // lowerIndex would reverse them.
            for (const TransactionRecord& rec : toInsert) cachedWallet.insert(insertIdx++, rec);
            parent->endInsertRows();
            break;
        }
        // Needs no wallet entry: the range found in the cache is enough, so this also works after
        // the transaction has left mapWallet.
        case CT_DELETED:
            if (!inModel) {
                OutputDebugStringF("Warning: updateWallet: Got CT_DELETED, but transaction is not in model\n");
                break;
            }
            // Qt takes an inclusive last row, while upperIndex is one past the end.
            parent->beginRemoveRows(QModelIndex(), lowerIndex, upperIndex - 1);
            cachedWallet.erase(lower, upper);
            parent->endRemoveRows();
            break;
        default:
            // CT_UPDATED: the statuses follow lazily, in index().
            break;
        }
    }

    int size() const { return cachedWallet.size(); }

    // Gives the record of a row, or null if the row is out of range, and refreshes its status on
    // the way if the best height has moved. The pointer refers to the cached record itself, so the
    // refreshed status is also seen through indexes made earlier for that row.
    TransactionRecord* index(int idx)
    {
        if (idx < 0 || idx >= cachedWallet.size()) return nullptr;
        TransactionRecord* rec = &cachedWallet[idx];
        if (rec->statusUpdateNeeded()) {
            // The chain thread may hold cs_main for a long block: the row keeps
            // its last status and is refreshed on a later read.
            TRY_HOLD_LOCK(cs_main, lockMain);
            // A record whose status was not computed yet then shows the defaults of RecordStatus:
            // offline and not counted in the balance.
            if (!lockMain) return rec;
            // Same lock order as in the blocking methods, cs_main before cs_walletState. Giving up
            // here also releases cs_main on return.
            TRY_HOLD_LOCK(wallet->cs_walletState, lockWallet);
            if (!lockWallet) return rec;
            const auto mi = wallet->mapWallet.find(rec->hash);
            // If the transaction has already left the wallet, the old status is kept until
            // updateWallet() removes the row.
            if (mi != wallet->mapWallet.end()) rec->updateStatus(mi->second);
        }
        return rec;
    }

    // Unlike index(), this waits for both locks, because there is no cached text to fall back on.
    // It runs when DescriptionRole is asked for, not for ordinary painting. The result is empty if
    // the transaction is no longer in the wallet.
    QString describe(const TransactionRecord* rec)
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(wallet->cs_walletState);
        const auto mi = wallet->mapWallet.find(rec->hash);
        if (mi == wallet->mapWallet.end()) return QString();
        return TransactionDesc::toHTML(wallet, mi->second);
    }
};

// The cache is filled before the timer and the signal are connected, so the first announcement
// already finds the rows. heightSeen starts at 0, so the first tick with any other best height
// announces the columns once.
TransactionTableModel::TransactionTableModel(CWallet* walletIn, WalletModel* parent)
    : QAbstractTableModel(parent), wallet(walletIn), walletModel(parent), priv(new TransactionTablePriv(walletIn, this)),
      heightSeen(0)
{
    // The order must match ColumnIndex. The length of this list is also the column count and the
    // bound that index() and headerData() check against.
    columns << QString() << tr("Date") << tr("Type") << tr("Address") << tr("Amount");
    priv->refreshWallet();

    // A child of the model, so Qt deletes it together with the model.
    QTimer* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TransactionTableModel::updateConfirmations);
    timer->start(MODEL_UPDATE_DELAY_MS);

    connect(walletModel->getOptionsModel(), &OptionsModel::displayUnitChanged, this,
            &TransactionTableModel::updateDisplayUnit);
}

TransactionTableModel::~TransactionTableModel()
{
    // Frees the cached records, so no index of this model may be used afterwards.
    delete priv;
}

// Turns the hex id back into a number and leaves the rest to updateWallet(), which may change the
// given status after comparing the wallet with the cache.
void TransactionTableModel::updateTransaction(const QString& hash, int status)
{
    uint256 updated;
    updated.SetHex(hash.toStdString());
    priv->updateWallet(updated, status);
}

// Building the two corner indexes goes through priv->index(), so the first and last rows may have
// their status refreshed here already; the other rows wait until they are read.
void TransactionTableModel::emitColumnChanged(int column)
{
    // An empty table has no cells to announce.
    if (priv->size() == 0) return;
    emit dataChanged(index(0, column), index(priv->size() - 1, column));
}

void TransactionTableModel::updateConfirmations()
{
    const int nHeight = nBestHeight.load();
    // Without this test each tick would make the views read their rows again even though nothing
    // had changed.
    if (nHeight == heightSeen) return;
    heightSeen = nHeight;
    // Statuses are computed again when the view reads the visible rows.
    emitColumnChanged(ColumnStatus);
    emitColumnChanged(ColumnAddress);
}

void TransactionTableModel::updateDisplayUnit()
{
    // Amounts are formatted with the current unit at each read, so no cached value has to change.
    emitColumnChanged(ColumnAmount);
}

int TransactionTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: rows have no children.
    return parent.isValid() ? 0 : priv->size();
}

int TransactionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns.length();
}

// The meaning of openValue depends on the state: a time for StateOpenUntilTime, a number of blocks
// for StateOpenForBlocks. Qt replaces %n with the number given to tr(), while %1 and %2 are filled
// by arg() afterwards. An unknown state gives an empty text.
QString TransactionTableModel::formatTxStatus(const TransactionRecord* wtx) const
{
    switch (wtx->status.state) {
    case RecordStatus::StateConfirmed:
        return tr("Confirmed (%n confirmations)", "", wtx->status.depth);
    case RecordStatus::StateOpenUntilTime:
        return tr("Open until %1").arg(GUIUtil::dateTimeStr(wtx->status.openValue));
    case RecordStatus::StateOpenForBlocks:
        return tr("Open for %n more block(s)", "", int(wtx->status.openValue));
    case RecordStatus::StateOffline:
        return tr("Offline");
    case RecordStatus::StateUnconfirmed:
        return tr("Unconfirmed");
    case RecordStatus::StateConfirming:
        // With a depth of 3 this reads "Confirming (3 of 7 recommended confirmations)".
        return tr("Confirming (%1 of %2 recommended confirmations)")
            .arg(wtx->status.depth)
            .arg(TransactionRecord::RecommendedConfirmations);
    case RecordStatus::StateConflicted:
        return tr("Conflicted");
    case RecordStatus::StateImmature:
        // The second number is the total depth needed, not the blocks still missing: depth 20 with
        // 100 blocks to go gives "20 confirmations, will be available after 120".
        return tr("Immature (%n confirmations, will be available after %1)", "", wtx->status.depth)
            .arg(wtx->status.depth + wtx->status.blocksUntilMature);
    case RecordStatus::StateMinedUnseen:
        return tr("This block was not received by any other nodes and will probably not be accepted!");
    case RecordStatus::StateNotAccepted:
        return tr("Generated but not accepted");
    default:
        return QString();
    }
}

QString TransactionTableModel::formatTxDate(const TransactionRecord* wtx) const
{
    // A time of 0 counts as unknown and shows as an empty cell; the sort key in data() is still 0.
    return wtx->time ? GUIUtil::dateTimeStr(wtx->time) : QString();
}

// Builds the text from the address-book label and the address in parentheses, for example "Shop
// (abc)". Without a label the address is shown whatever the display option says, so the cell can
// still be identified. With tooltip set, the address is included too, even if the option hides it.
QString TransactionTableModel::lookupAddress(const std::string& address, bool tooltip) const
{
    const QString strAddress = QString::fromStdString(address);
    const QString label = walletModel->getAddressTableModel()->labelForAddress(strAddress);
    QString description;
    if (!label.isEmpty()) description += label + QStringLiteral(" ");
    if (label.isEmpty() || walletModel->getOptionsModel()->getDisplayAddresses() || tooltip)
        description += QStringLiteral("(") + strAddress + QStringLiteral(")");
    return description;
}

QString TransactionTableModel::formatTxType(const TransactionRecord* wtx) const
{
    switch (wtx->type) {
    case TransactionRecord::TxMined: return tr("Mined");
    // Both kinds of sending share one text, so they also sort together, as this text is the sort
    // key of the type column.
    case TransactionRecord::TxSentToAddress:
    case TransactionRecord::TxSentToOther: return tr("Sent to");
    case TransactionRecord::TxReceivedWithAddress: return tr("Received with");
    case TransactionRecord::TxReceivedFromOther: return tr("Received from");
    case TransactionRecord::TxPaymentToSelf: return tr("Payment to yourself");
    default: return QString();
    }
}

QVariant TransactionTableModel::txAddressDecoration(const TransactionRecord* wtx) const
{
    switch (wtx->type) {
    case TransactionRecord::TxMined: return QIcon(QStringLiteral(":/icons/tx_mined"));
    case TransactionRecord::TxReceivedWithAddress:
    case TransactionRecord::TxReceivedFromOther: return QIcon(QStringLiteral(":/icons/tx_input"));
    case TransactionRecord::TxSentToAddress:
    case TransactionRecord::TxSentToOther: return QIcon(QStringLiteral(":/icons/tx_output"));
    default: return QIcon(QStringLiteral(":/icons/tx_inout"));
    }
}

// Types that may have an address-book entry go through lookupAddress(); the two "other" types show
// the stored string as it is, with no label lookup. The rest, such as payments to oneself, have no
// single address to show.
QString TransactionTableModel::formatTxToAddress(const TransactionRecord* wtx, bool tooltip) const
{
    switch (wtx->type) {
    case TransactionRecord::TxMined:
    case TransactionRecord::TxSentToAddress:
    case TransactionRecord::TxReceivedWithAddress: return lookupAddress(wtx->address, tooltip);
    case TransactionRecord::TxSentToOther:
    case TransactionRecord::TxReceivedFromOther: return QString::fromStdString(wtx->address);
    default: return tr("(n/a)");
    }
}

// An invalid QVariant leaves the colour to the view. The label is looked up at each call, so a
// label added later changes the colour at the next read.
QVariant TransactionTableModel::addressColor(const TransactionRecord* wtx) const
{
    switch (wtx->type) {
    case TransactionRecord::TxMined:
    case TransactionRecord::TxSentToAddress:
    case TransactionRecord::TxReceivedWithAddress: {
        const QString label =
            walletModel->getAddressTableModel()->labelForAddress(QString::fromStdString(wtx->address));
        if (label.isEmpty()) return COLOR_BAREADDRESS;
        return QVariant();
    }
    case TransactionRecord::TxPaymentToSelf: return COLOR_BAREADDRESS;
    default: return QVariant();
    }
}

// Square brackets mark an amount that does not count in the balance. The table cell asks for them;
// AmountTextRole passes false and gets the plain amount, with CountedRole carrying the same fact
// separately.
QString TransactionTableModel::formatTxAmount(const TransactionRecord* wtx, bool showUnconfirmed) const
{
    QString str = TovrikUnits::format(walletModel->getOptionsModel()->getDisplayUnit(), wtx->netAmount());
    if (showUnconfirmed && !wtx->status.countedInBalance) str = QStringLiteral("[") + str + QStringLiteral("]");
    return str;
}

// The decoration role takes either an icon or a plain colour, so states without an icon of their
// own return a QColor.
QVariant TransactionTableModel::txStatusDecoration(const TransactionRecord* wtx) const
{
    switch (wtx->status.state) {
    case RecordStatus::StateConfirmed: return QIcon(QStringLiteral(":/icons/transaction_confirmed"));
    case RecordStatus::StateOpenUntilTime:
    case RecordStatus::StateOpenForBlocks: return QColor(64, 64, 255);
    case RecordStatus::StateOffline: return QColor(192, 192, 192);
    case RecordStatus::StateUnconfirmed: return QIcon(QStringLiteral(":/icons/transaction_0"));
    case RecordStatus::StateConfirming:
        switch (wtx->status.depth) {
        case 1: return QIcon(QStringLiteral(":/icons/transaction_1"));
        case 2: return QIcon(QStringLiteral(":/icons/transaction_2"));
        case 3: return QIcon(QStringLiteral(":/icons/transaction_3"));
        case 4: return QIcon(QStringLiteral(":/icons/transaction_4"));
        // Depths without a case of their own, such as 5 and 6, share this icon until the record
        // counts as confirmed.
        default: return QIcon(QStringLiteral(":/icons/transaction_5"));
        }
    case RecordStatus::StateConflicted: return QIcon(QStringLiteral(":/icons/transaction_conflicted"));
    case RecordStatus::StateImmature: {
        const int64_t nTotal = wtx->status.depth + wtx->status.blocksUntilMature;
        // Five steps of maturity; a depth of 0 (never in a block) draws the first.
        const int64_t part = nTotal > 0 ? wtx->status.depth * 4 / nTotal + 1 : 1;
        return QIcon(QStringLiteral(":/icons/transaction_%1").arg(part));
    }
    case RecordStatus::StateMinedUnseen:
    case RecordStatus::StateNotAccepted: return QIcon(QStringLiteral(":/icons/transaction_0"));
    default: return QColor(0, 0, 0);
    }
}

// The first line is the status, the second the type, followed by the address for sent and received
// records. Mined records and payments to oneself stop after the type.
QString TransactionTableModel::formatTooltip(const TransactionRecord* rec) const
{
    QString tooltip = formatTxStatus(rec) + QStringLiteral("\n") + formatTxType(rec);
    if (rec->type == TransactionRecord::TxSentToAddress || rec->type == TransactionRecord::TxSentToOther ||
        rec->type == TransactionRecord::TxReceivedWithAddress || rec->type == TransactionRecord::TxReceivedFromOther)
        tooltip += QStringLiteral(" ") + formatTxToAddress(rec, true);
    return tooltip;
}

// Reads the record through the pointer that index() stored, without locking or refreshing anything
// itself: a status is as fresh as the last index() call for that row. DescriptionRole is the
// exception, as describe() takes both locks.
QVariant TransactionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    const TransactionRecord* rec = static_cast<const TransactionRecord*>(index.internalPointer());

    switch (role) {
    case Qt::DecorationRole:
        if (index.column() == ColumnStatus) return txStatusDecoration(rec);
        if (index.column() == ColumnAddress) return txAddressDecoration(rec);
        return QVariant();
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColumnDate: return formatTxDate(rec);
        case ColumnType: return formatTxType(rec);
        case ColumnAddress: return formatTxToAddress(rec, false);
        case ColumnAmount: return formatTxAmount(rec, true);
        default: return QVariant();
        }
    case Qt::EditRole:
        // The sort keys of the proxies.
        switch (index.column()) {
        case ColumnStatus: return QString::fromStdString(rec->status.orderKey);
        // Dates and amounts go out as numbers so that the proxies compare values; as text, "10"
        // would sort before "9".
        case ColumnDate: return qint64(rec->time);
        case ColumnType: return formatTxType(rec);
        case ColumnAddress: return formatTxToAddress(rec, true);
        case ColumnAmount: return qint64(rec->netAmount());
        default: return QVariant();
        }
    case Qt::ToolTipRole: return formatTooltip(rec);
    case Qt::TextAlignmentRole: return column_alignments[index.column()];
    // The order of the tests sets the priority: the grey of a record that does not count wins over
    // the address colour and over the red of a negative amount, in each column.
    case Qt::ForegroundRole:
        // An immature reward does not count yet but is not greyed: it will.
        if (!rec->status.countedInBalance && rec->status.state != RecordStatus::StateImmature)
            return COLOR_UNCONFIRMED;
        if (index.column() == ColumnAddress) return addressColor(rec);
        if (index.column() == ColumnAmount && rec->netAmount() < 0) return COLOR_NEGATIVE;
        return QVariant();
    case RecordTypeRole: return rec->type;
    case RecordDateRole: return QDateTime::fromSecsSinceEpoch(static_cast<uint32_t>(rec->time));
    case DescriptionRole: return priv->describe(rec);
    case RecordAddressRole: return QString::fromStdString(rec->address);
    case RecordLabelRole:
        return walletModel->getAddressTableModel()->labelForAddress(QString::fromStdString(rec->address));
    case NetAmountRole: return qint64(rec->netAmount());
    case TxIdRole: return rec->getTxID();
    case CountedRole: return rec->status.countedInBalance;
    case AmountTextRole: return formatTxAmount(rec, false);
    case RecordStateRole: return rec->status.state;
    default: return QVariant();
    }
}

// The range check protects both array reads below, the titles and the alignments. Vertical headers
// get nothing from here.
QVariant TransactionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns.size()) return QVariant();
    switch (role) {
    case Qt::DisplayRole: return columns[section];
    case Qt::TextAlignmentRole: return column_alignments[section];
    case Qt::ToolTipRole:
        switch (section) {
        case ColumnStatus: return tr("Transaction status. Hover over this field to show number of confirmations.");
        case ColumnDate: return tr("Date and time that the transaction was received.");
        case ColumnType: return tr("Type of transaction.");
        case ColumnAddress: return tr("Destination address of transaction.");
        case ColumnAmount: return tr("Amount removed from or added to balance.");
        default: return QVariant();
        }
    default: return QVariant();
    }
}

// Views must get their indexes here, since data() relies on the record pointer stored inside. The
// lookup also refreshes the row's status if needed, which is how rows catch up after
// updateConfirmations() announces a new height. A child position, or a row or column out of range,
// gives an invalid index, for which data() returns an empty value.
QModelIndex TransactionTableModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid()) return QModelIndex();
    TransactionRecord* data = priv->index(row);
    if (!data || column < 0 || column >= columns.size()) return QModelIndex();
    return createIndex(row, column, data);
}
