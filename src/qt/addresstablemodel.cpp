// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "addresstablemodel.h"

#include "base58.h"
#include "guiutil.h"
#include "sync.h"
#include "ui_interface.h"
#include "util.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QFont>

#include <algorithm>

// Backs a two-column Qt table with a sorted copy of the wallet's address book. The copy is filled
// once, under the wallet lock, when the model is built; after that only updateEntry changes it,
// one notification at a time. Edits take the other direction: setData, addRow and removeRows check
// their input and write to the wallet, leaving the rows as they are until the notification comes
// back. Reads go through an index that carries a pointer to its entry. The binary searches rely on
// the rows staying sorted by address, with one row to an address.
const QString AddressTableModel::Send = QStringLiteral("S");
const QString AddressTableModel::Receive = QStringLiteral("R");

// One row of the table. The address is the sort key and identifies the row; the label and type may
// change in place.
struct AddressTableEntry {
    enum Type {
        Sending,
        Receiving
    };

    Type type;
    QString label;
    QString address;

    AddressTableEntry(Type typeIn, const QString& labelIn, const QString& addressIn)
        : type(typeIn), label(labelIn), address(addressIn)
    {
    }
};

namespace {

// Three overloads because std::sort compares two entries, std::lower_bound an entry with a text,
// and std::upper_bound a text with an entry. All three must give the same order, or the searches
// would miss rows.
struct AddressTableEntryLessThan {
    bool operator()(const AddressTableEntry& a, const AddressTableEntry& b) const { return a.address < b.address; }
    bool operator()(const AddressTableEntry& a, const QString& b) const { return a.address < b; }
    bool operator()(const QString& a, const AddressTableEntry& b) const { return a < b.address; }
};

} // namespace

/** The rows: the book's entries sorted by address text in code-unit order. */
class AddressTablePriv
{
public:
    CWallet* wallet;
    // Kept sorted by address without duplicates. Model indexes point at these elements, so an
    // index must not be used once its row is removed.
    QList<AddressTableEntry> cachedAddressTable;
    AddressTableModel* parent;

    AddressTablePriv(CWallet* walletIn, AddressTableModel* parentIn) : wallet(walletIn), parent(parentIn) {}

    // Rebuilds every row from the book. It emits no model signals, which suits the constructor,
    // where no view is attached yet.
    void refreshAddressTable()
    {
        cachedAddressTable.clear();
        {
            // Held only while the book is read; the sort below works on the copy and needs no
            // lock.
            HOLD_LOCK(wallet->cs_walletState);
            for (const auto& item : wallet->mapAddressBook) {
                const CTovrikAddress address(item.first);
                const bool fMine = IsMine(*wallet, item.first);
                cachedAddressTable.append(AddressTableEntry(
                    fMine ? AddressTableEntry::Receiving : AddressTableEntry::Sending,
                    QString::fromStdString(item.second), QString::fromStdString(address.ToString())));
            }
        }
        // The searches in updateEntry and find need this order, whatever order the book is
        // iterated in.
        std::sort(cachedAddressTable.begin(), cachedAddressTable.end(), AddressTableEntryLessThan());
    }

    // Applies one change to the rows. The two searches give the half-open range of rows holding
    // the address. With rows A, C, E, the address C gives 1 and 2, so it is present at row 1; D
    // gives 2 and 2, so it is absent and belongs at row 2.
    void updateEntry(const QString& address, const QString& label, bool isMine, int status)
    {
        const auto lower = std::lower_bound(cachedAddressTable.begin(), cachedAddressTable.end(), address,
                                            AddressTableEntryLessThan());
        const auto upper = std::upper_bound(cachedAddressTable.begin(), cachedAddressTable.end(), address,
                                            AddressTableEntryLessThan());
        const int lowerIndex = lower - cachedAddressTable.begin();
        const int upperIndex = upper - cachedAddressTable.begin();
        const bool inModel = lower != upper;
        const AddressTableEntry::Type newEntryType = isMine ? AddressTableEntry::Receiving : AddressTableEntry::Sending;

        switch (status) {
        case CT_NEW:
            // A second insert would break the rule of one row to an address.
            if (inModel) {
                OutputDebugStringF("Warning: AddressTablePriv::updateEntry: Got CT_NEW, but entry is already in model\n");
                break;
            }
            // Qt requires the announcement before the list changes and the closing call after it,
            // so that views and proxies can adjust their indexes. Inserting at the lower bound
            // keeps the list sorted.
            parent->beginInsertRows(QModelIndex(), lowerIndex, lowerIndex);
            cachedAddressTable.insert(lowerIndex, AddressTableEntry(newEntryType, label, address));
            parent->endInsertRows();
            break;
        case CT_UPDATED:
            if (!inModel) {
                OutputDebugStringF("Warning: AddressTablePriv::updateEntry: Got CT_UPDATED, but entry is not in model\n");
                break;
            }
            // The address is untouched, so the row keeps its place and no new sort is needed. The
            // type is refreshed along with the label.
            lower->type = newEntryType;
            lower->label = label;
            parent->emitDataChanged(lowerIndex);
            break;
        case CT_DELETED:
            if (!inModel) {
                OutputDebugStringF("Warning: AddressTablePriv::updateEntry: Got CT_DELETED, but entry is not in model\n");
                break;
            }
            // Qt takes an inclusive last row while upperIndex is one past the end: bounds 1 and 2
            // remove rows 1 to 1.
            parent->beginRemoveRows(QModelIndex(), lowerIndex, upperIndex - 1);
            cachedAddressTable.erase(lower, upper);
            parent->endRemoveRows();
            break;
        default:
            break;
        }
    }

    int size() const { return cachedAddressTable.size(); }

    /** The row of address, or null. */
    const AddressTableEntry* find(const QString& address) const
    {
        const auto lower = std::lower_bound(cachedAddressTable.begin(), cachedAddressTable.end(), address,
                                            AddressTableEntryLessThan());
        // The lower bound is the first row not less than the address, which may be the end or a
        // different address, so both are checked, the end first.
        return lower != cachedAddressTable.end() && lower->address == address ? &*lower : nullptr;
    }

    // Null for a row out of range; the model's index and removeRows both depend on that.
    AddressTableEntry* index(int idx)
    {
        if (idx < 0 || idx >= cachedAddressTable.size()) return nullptr;
        return &cachedAddressTable[idx];
    }
};

AddressTableModel::AddressTableModel(CWallet* walletIn, WalletModel* parent)
    : QAbstractTableModel(parent), walletModel(parent), wallet(walletIn), priv(nullptr), editStatus(EditOk)
{
    columns << tr("Label") << tr("Address");
    priv = new AddressTablePriv(wallet, this);
    priv->refreshAddressTable();
}

AddressTableModel::~AddressTableModel()
{
    // Not a QObject, so no parent deletes it.
    delete priv;
}

int AddressTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: rows have no children.
    return parent.isValid() ? 0 : priv->size();
}

int AddressTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns.size();
}

// The index must come from this model's index(), which stored the entry's pointer in it.
QVariant AddressTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    const AddressTableEntry* rec = static_cast<const AddressTableEntry*>(index.internalPointer());

    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case LabelColumn:
            // The placeholder is for display only: an editor gets the real, empty label, and so
            // cannot save the placeholder as a label.
            if (rec->label.isEmpty() && role == Qt::DisplayRole) return tr("(no label)");
            return rec->label;
        case AddressColumn:
            return rec->address;
        default:
            return QVariant();
        }
    }
    if (role == Qt::FontRole) return index.column() == AddressColumn ? GUIUtil::tovrikAddressFont() : QFont();
    // The views elide a narrow address cell in the middle; the tip shows it all.
    if (role == Qt::ToolTipRole && index.column() == AddressColumn) return rec->address;
    if (role == EntryTypeRole) return rec->type == AddressTableEntry::Sending ? Send : Receive;
    return QVariant();
}

bool AddressTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid()) return false;
    AddressTableEntry* rec = static_cast<AddressTableEntry*>(index.internalPointer());
    // Cleared first, so that a failure left by an earlier edit is not taken for this one's.
    editStatus = EditOk;
    if (role != Qt::EditRole) return false;

    switch (index.column()) {
    case LabelColumn: {
        if (rec->label == value.toString()) {
            editStatus = EditNoChange;
            return false;
        }
        HOLD_LOCK(wallet->cs_walletState);
        wallet->SetAddressBookName(CTovrikAddress(rec->address.toStdString()).GetDestination(),
                                   value.toString().toStdString());
        return true;
    }
    case AddressColumn: {
        const CTovrikAddress oldAddress(rec->address.toStdString());
        const CTovrikAddress newAddress(value.toString().toStdString());
        // Comes before the duplicate check: an address left as it was is already in the book and
        // would otherwise be reported as a duplicate.
        if (oldAddress == newAddress) {
            editStatus = EditNoChange;
            return false;
        }
        if (!walletModel->validateAddress(value.toString())) {
            editStatus = EditInvalidAddress;
            return false;
        }
        // One lock spans the duplicate check and both writes, so no other thread can add the new
        // address or alter the old entry in between.
        HOLD_LOCK(wallet->cs_walletState);
        if (wallet->mapAddressBook.count(newAddress.GetDestination())) {
            editStatus = EditDuplicateAddress;
            return false;
        }
        if (rec->type == AddressTableEntry::Sending) {
            // The book, not rec: a label edit just before this one may not have
            // reached the table yet, and rec goes with the deletion's notification.
            const std::string strLabel = wallet->mapAddressBook[oldAddress.GetDestination()];
            // The address is the book's key, so changing it means removing one entry and adding
            // another that carries the saved label.
            wallet->DelAddressBookName(oldAddress.GetDestination());
            wallet->SetAddressBookName(newAddress.GetDestination(), strLabel);
        }
        return true;
    }
    default:
        return true;
    }
}

QVariant AddressTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns.size())
        return columns[section];
    return QVariant();
}

Qt::ItemFlags AddressTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const AddressTableEntry* rec = static_cast<const AddressTableEntry*>(index.internalPointer());
    Qt::ItemFlags retval = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A receiving entry's address belongs to its key: only the label changes.
    if (rec->type == AddressTableEntry::Sending || index.column() == LabelColumn) retval |= Qt::ItemIsEditable;
    return retval;
}

// Invalid for any child of a row, since the table is flat, and for a row or column out of range.
QModelIndex AddressTableModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid()) return QModelIndex();
    AddressTableEntry* data = priv->index(row);
    if (!data || column < 0 || column >= columns.size()) return QModelIndex();
    return createIndex(row, column, data);
}

void AddressTableModel::updateEntry(const QString& address, const QString& label, bool isMine, int status)
{
    priv->updateEntry(address, label, isMine, status);
}

// Settles the address first, by type, then stores it with its label in a step common to both
// types. An unknown type stores nothing and returns empty text with the status still EditOk.
QString AddressTableModel::addRow(const QString& type, const QString& label, const QString& address)
{
    std::string strAddress = address.toStdString();
    editStatus = EditOk;

    if (type == Send) {
        if (!walletModel->validateAddress(address)) {
            editStatus = EditInvalidAddress;
            return QString();
        }
        HOLD_LOCK(wallet->cs_walletState);
        if (wallet->mapAddressBook.count(CTovrikAddress(strAddress).GetDestination())) {
            editStatus = EditDuplicateAddress;
            return QString();
        }
    } else if (type == Receive) {
        // The wallet lock is not held here, as the passphrase dialog may wait for the user. The
        // context lives to the end of this branch and so spans the key draw.
        WalletModel::UnlockContext ctx(walletModel->requestUnlock());
        if (!ctx.isUsable()) {
            editStatus = EditUnlockFailed;
            return QString();
        }
        CPubKey newKey;
        if (!wallet->GetKeyFromPool(newKey, true)) {
            editStatus = EditKeyGenFailed;
            return QString();
        }
        // Replaces the caller's text: the address argument is not used for a receiving entry.
        strAddress = CTovrikAddress(newKey.GetID()).ToString();
    } else {
        return QString();
    }

    {
        HOLD_LOCK(wallet->cs_walletState);
        wallet->SetAddressBookName(CTovrikAddress(strAddress).GetDestination(), label.toStdString());
    }
    return QString::fromStdString(strAddress);
}

// Takes one row at a time. No removal is announced here, because updateEntry does that when the
// deletion's notification arrives; announcing it twice would upset the views.
bool AddressTableModel::removeRows(int row, int count, const QModelIndex&)
{
    const AddressTableEntry* rec = priv->index(row);
    if (count != 1 || !rec || rec->type == AddressTableEntry::Receiving) return false;
    HOLD_LOCK(wallet->cs_walletState);
    wallet->DelAddressBookName(CTovrikAddress(rec->address.toStdString()).GetDestination());
    return true;
}

// The address is parsed first, and the fallback searches for its re-encoded text, the same form in
// which refreshAddressTable wrote the rows.
QString AddressTableModel::labelForAddress(const QString& address) const
{
    const CTovrikAddress addressParsed(address.toStdString());
    if (!addressParsed.IsValid()) return QString();
    TRY_HOLD_LOCK(wallet->cs_walletState, lockWallet);
    if (!lockWallet) {
        // A long command holds the wallet: the rows mirror the book, and the
        // history is painted from them rather than waiting.
        const AddressTableEntry* entry = priv->find(QString::fromStdString(addressParsed.ToString()));
        return entry ? entry->label : QString();
    }
    // Uses find because operator[] would add an empty entry for an unknown address.
    const auto mi = wallet->mapAddressBook.find(addressParsed.GetDestination());
    return mi != wallet->mapAddressBook.end() ? QString::fromStdString(mi->second) : QString();
}

// Scans from row 0 and stops at the first hit. In an empty table the start index is invalid,
// nothing matches and the result is -1.
int AddressTableModel::lookupAddress(const QString& address) const
{
    const QModelIndexList lst = match(index(0, AddressColumn, QModelIndex()), Qt::EditRole, address, 1,
                                      Qt::MatchExactly);
    return lst.isEmpty() ? -1 : lst.at(0).row();
}

void AddressTableModel::emitDataChanged(int idx)
{
    // The range runs from the first column to the last, here 0 to 1, so both cells of the row are
    // repainted.
    emit dataChanged(index(idx, 0, QModelIndex()), index(idx, columns.length() - 1, QModelIndex()));
}
