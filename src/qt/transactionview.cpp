// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "transactionview.h"

#include "addresstablemodel.h"
#include "csvmodelwriter.h"
#include "editaddressdialog.h"
#include "guiutil.h"
#include "optionsmodel.h"
#include "tovrikunits.h"
#include "transactiondescdialog.h"
#include "transactionfilterproxy.h"
#include "transactiontablemodel.h"
#include "walletmodel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QDoubleValidator>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

// Builds a filter row above a sortable transaction table and turns each control's change into a
// setting on one shared proxy model. The constructor creates and connects the widgets, but the
// proxy exists only once setModel gets a wallet model, so the filter slots return early until
// then. From there, date, type, text and amount each go to their own proxy setter, and the table
// shows what the proxy lets through. The CSV export reads the same proxy, so it follows the
// current filters and sorting. Copying, label editing and details work from the table's selection,
// reading record fields through item roles.
TransactionView::TransactionView(QWidget* parent)
    : QWidget(parent), model(nullptr), transactionProxyModel(nullptr), transactionView(nullptr), dateWidget(nullptr),
      typeWidget(nullptr), addressWidget(nullptr), amountWidget(nullptr), contextMenu(nullptr),
      dateRangeWidget(nullptr), dateFrom(nullptr), dateTo(nullptr), fnToday([] { return QDate::currentDate(); })
{
    setContentsMargins(0, 0, 0, 0);

    QHBoxLayout* hlayout = new QHBoxLayout();
    hlayout->setContentsMargins(0, 0, 0, 0);
    hlayout->setSpacing(5);
    hlayout->addSpacing(26);

    dateWidget = new QComboBox(this);
    dateWidget->setFixedWidth(121);
    // Each entry carries its DateEnum as item data. chooseDate reads that data and not the
    // position, so entries can be reordered without changing what they select.
    dateWidget->addItem(tr("All"), All);
    dateWidget->addItem(tr("Today"), Today);
    dateWidget->addItem(tr("This week"), ThisWeek);
    dateWidget->addItem(tr("This month"), ThisMonth);
    dateWidget->addItem(tr("Last month"), LastMonth);
    dateWidget->addItem(tr("This year"), ThisYear);
    dateWidget->addItem(tr("Range..."), Range);
    hlayout->addWidget(dateWidget);

    typeWidget = new QComboBox(this);
    typeWidget->setFixedWidth(121);
    typeWidget->addItem(tr("All"), TransactionFilterProxy::ANY_TYPE);
    // The item data is a mask of record types. Or-ing two bits lets a single entry match both, and
    // chooseType hands the mask to the proxy unchanged.
    typeWidget->addItem(tr("Received with"), TransactionFilterProxy::typeBit(4) | TransactionFilterProxy::typeBit(5));
    typeWidget->addItem(tr("Sent to"), TransactionFilterProxy::typeBit(2) | TransactionFilterProxy::typeBit(3));
    typeWidget->addItem(tr("To yourself"), TransactionFilterProxy::typeBit(6));
    typeWidget->addItem(tr("Mined"), TransactionFilterProxy::typeBit(1));
    typeWidget->addItem(tr("Other"), TransactionFilterProxy::typeBit(0));
    hlayout->addWidget(typeWidget);
    // The boxes are narrow; the lists they drop down show their entries whole.
    for (QComboBox* combo : {dateWidget, typeWidget})
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 2 * combo->view()->frameWidth() + 16);

    addressWidget = new QLineEdit(this);
    addressWidget->setPlaceholderText(tr("Enter address or label to search"));
    hlayout->addWidget(addressWidget);

    amountWidget = new QLineEdit(this);
    amountWidget->setPlaceholderText(tr("Min amount"));
    // Wide enough for its placeholder, in any language, inside the style
    // sheet's border and padding (2 and 7 pixels a side) and the field's own
    // margin (2).
    amountWidget->setFixedWidth(
        std::max(140, amountWidget->fontMetrics().horizontalAdvance(amountWidget->placeholderText()) + 2 * (2 + 7 + 2)));
    // The validator limits typing to non-negative numbers with at most 8 decimals. Unfinished
    // text, an empty field included, still reaches changedAmount, which has to cope with it.
    amountWidget->setValidator(new QDoubleValidator(0, 1e20, 8, this));
    hlayout->addWidget(amountWidget);

    QVBoxLayout* vlayout = new QVBoxLayout(this);
    vlayout->setContentsMargins(0, 0, 0, 0);
    vlayout->setSpacing(0);

    QTableView* view = new QTableView(this);
    vlayout->addLayout(hlayout);
    // This call also sets dateRangeWidget, dateFrom and dateTo, which chooseDate and
    // dateRangeChanged use without a null check. The row sits between the filters and the table
    // and takes no space while hidden.
    vlayout->addWidget(createDateRangeWidget());
    vlayout->addWidget(view);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setTabKeyNavigation(false);
    // With this policy the view emits customContextMenuRequested, which contextualMenu answers,
    // instead of handling the menu event itself.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    transactionView = view;

    // Lines the filter row's right edge up with the table's columns.
    hlayout->addSpacing(view->verticalScrollBar()->sizeHint().width() + 2);

    contextMenu = new QMenu(this);
    contextMenu->addAction(tr("Copy address"), this, &TransactionView::copyAddress);
    contextMenu->addAction(tr("Copy label"), this, &TransactionView::copyLabel);
    contextMenu->addAction(tr("Copy amount"), this, &TransactionView::copyAmount);
    contextMenu->addAction(tr("Copy transaction ID"), this, &TransactionView::copyTxID);
    contextMenu->addAction(tr("Edit label"), this, &TransactionView::editLabel);
    contextMenu->addAction(tr("Show transaction details"), this, &TransactionView::showDetails);

    // The activated signal comes only from the user's choice, and also when the current entry is
    // picked again. Setting the combo's index from code therefore does not change the filter.
    connect(dateWidget, QOverload<int>::of(&QComboBox::activated), this, &TransactionView::chooseDate);
    connect(typeWidget, QOverload<int>::of(&QComboBox::activated), this, &TransactionView::chooseType);
    connect(addressWidget, &QLineEdit::textChanged, this, &TransactionView::changedPrefix);
    connect(amountWidget, &QLineEdit::textChanged, this, &TransactionView::changedAmount);
    // Signal to signal: the view's double click is passed on as this widget's own. The index it
    // carries belongs to the proxy, not to the transaction table model.
    connect(view, &QTableView::doubleClicked, this, &TransactionView::doubleClicked);
    connect(view, &QTableView::customContextMenuRequested, this, &TransactionView::contextualMenu);
}

QWidget* TransactionView::createDateRangeWidget()
{
    dateRangeWidget = new QFrame(this);
    dateRangeWidget->setFrameStyle(QFrame::NoFrame);
    dateRangeWidget->setContentsMargins(1, 1, 1, 1);
    QHBoxLayout* layout = new QHBoxLayout(dateRangeWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(23);
    layout->addWidget(new QLabel(tr("Range:"), dateRangeWidget));

    const QDate today = QDate::currentDate();
    dateFrom = new QDateTimeEdit(dateRangeWidget);
    dateFrom->setDisplayFormat(QStringLiteral("dd/MM/yy"));
    dateFrom->setCalendarPopup(true);
    dateFrom->setMinimumWidth(100);
    // The custom range starts as the last week with both ends included: opened on 15 March, it
    // reads 8 to 15 March.
    dateFrom->setDate(today.addDays(-7));
    layout->addWidget(dateFrom);
    layout->addWidget(new QLabel(tr("to"), dateRangeWidget));

    dateTo = new QDateTimeEdit(dateRangeWidget);
    dateTo->setDisplayFormat(QStringLiteral("dd/MM/yy"));
    dateTo->setCalendarPopup(true);
    dateTo->setMinimumWidth(100);
    dateTo->setDate(today);
    layout->addWidget(dateTo);
    layout->addStretch();

    dateRangeWidget->setVisible(false);
    // Connected after the starting dates are set, so filling them in does not call the slot.
    connect(dateFrom, &QDateTimeEdit::dateChanged, this, &TransactionView::dateRangeChanged);
    connect(dateTo, &QDateTimeEdit::dateChanged, this, &TransactionView::dateRangeChanged);
    return dateRangeWidget;
}

void TransactionView::setModel(WalletModel* modelIn)
{
    model = modelIn;
    if (!model) return;

    // The proxy is a child of this widget and is deleted with it; the source table stays the
    // wallet model's.
    transactionProxyModel = new TransactionFilterProxy(this);
    transactionProxyModel->setSourceModel(model->getTransactionTableModel());
    transactionProxyModel->setDynamicSortFilter(true);
    transactionProxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    transactionProxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Sorting compares the EditRole values of the cells, not the text they display.
    transactionProxyModel->setSortRole(Qt::EditRole);

    // Setting the model also gives the view its selection model and the header its sections. The
    // column sizing below has to come after it, and editLabel and showDetails check for the
    // selection model because it is missing before.
    transactionView->setModel(transactionProxyModel);
    // Both ends of an address matter to the eye: a narrow column cuts its middle.
    transactionView->setTextElideMode(Qt::ElideMiddle);
    transactionView->setAlternatingRowColors(false);
    transactionView->setSelectionBehavior(QAbstractItemView::SelectRows);
    transactionView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    transactionView->setSortingEnabled(true);
    transactionView->sortByColumn(TransactionTableModel::ColumnDate, Qt::DescendingOrder);
    transactionView->verticalHeader()->hide();

    // The date, type and amount columns are at least as wide as their longest
    // usual texts in the table's font, so that none is cut short.
    const QFontMetrics metrics(transactionView->font());
    const int nPadding = 24;
    QHeaderView* header = transactionView->horizontalHeader();
    header->resizeSection(TransactionTableModel::ColumnStatus, 23);
    // A late date and time serves as the sample text, in the format that dateTimeStr gives it; 120
    // pixels is the floor for small fonts.
    header->resizeSection(TransactionTableModel::ColumnDate,
                          std::max(120, metrics.horizontalAdvance(GUIUtil::dateTimeStr(QDateTime(
                                                                      QDate(2000, 12, 31), QTime(23, 59)))) +
                                            nPadding));
    header->resizeSection(TransactionTableModel::ColumnType,
                          std::max(120, metrics.horizontalAdvance(tr("Payment to yourself")) + nPadding));
    // The address column takes whatever width the other columns leave, so it is the one that grows
    // and shrinks with the window.
    header->setSectionResizeMode(TransactionTableModel::ColumnAddress, QHeaderView::Stretch);
    // The sample has a sign, five whole digits and eight decimals; a longer amount may need the
    // column widened by hand.
    header->resizeSection(TransactionTableModel::ColumnAmount,
                          std::max(100, metrics.horizontalAdvance(QStringLiteral("-00000.00000000")) + nPadding));
}

void TransactionView::setTodaySource(const std::function<QDate()>& fnTodayIn)
{
    // Asked anew at each date choice, so a new source affects the next choice and not the range
    // already set.
    fnToday = fnTodayIn;
}

std::pair<QDateTime, QDateTime> TransactionView::dateRangeFor(DateEnum choice, const QDate& today)
{
    // Open-ended choices run to MAX_DATE and not to the end of today, so a record dated ahead of
    // the local clock is not cut off by the upper end.
    const QDateTime maxDate = TransactionFilterProxy::MAX_DATE;
    const QDate firstOfMonth(today.year(), today.month(), 1);
    switch (choice) {
    case Today:
        return {today.startOfDay(), maxDate};
    case ThisWeek:
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so weeks start on Monday. On Wednesday
        // 15 May 2024 it is 3, two days are taken off, and the range starts on 13 May; on a Monday
        // nothing is taken off.
        return {today.addDays(-(today.dayOfWeek() - 1)).startOfDay(), maxDate};
    case ThisMonth:
        return {firstOfMonth.startOfDay(), maxDate};
    case LastMonth:
        // Going back from the first of the month avoids month-length trouble and crosses the year
        // correctly: in January 2024 the range runs from 1 December 2023 to the start of 1 January
        // 2024.
        return {firstOfMonth.addMonths(-1).startOfDay(), firstOfMonth.startOfDay()};
    case ThisYear:
        return {QDate(today.year(), 1, 1).startOfDay(), maxDate};
    // All has no limits. Range gets the same answer here because its dates come from the two
    // edits, through dateRangeChanged.
    case All:
    case Range:
        break;
    }
    return {TransactionFilterProxy::MIN_DATE, maxDate};
}

void TransactionView::chooseDate(int idx)
{
    if (!transactionProxyModel) return;
    const DateEnum choice = static_cast<DateEnum>(dateWidget->itemData(idx).toInt());
    // Hidden for every choice first, then shown again for Range alone, so leaving Range needs no
    // case of its own.
    dateRangeWidget->setVisible(false);
    if (choice == Range) {
        dateRangeWidget->setStyleSheet(QStringLiteral("color: #000000; background-color: rgb(1,132,87);"));
        dateRangeWidget->setVisible(true);
        // Showing the row changes neither date, so no dateChanged signal comes; without this call
        // the previous choice's range would stay in force.
        dateRangeChanged();
        return;
    }
    // The range is worked out once, at the moment of choosing. If midnight passes, "Today" keeps
    // its old start until an entry is picked again.
    const std::pair<QDateTime, QDateTime> range = dateRangeFor(choice, fnToday());
    transactionProxyModel->setDateRange(range.first, range.second);
}

void TransactionView::dateRangeChanged()
{
    if (!transactionProxyModel) return;
    // The end is the midnight after the last day, so that day counts in full: 1 to 3 March becomes
    // 1 March 00:00 to 4 March 00:00. The two dates are passed as they stand, with no swap if the
    // first is later.
    transactionProxyModel->setDateRange(dateFrom->date().startOfDay(), dateTo->date().addDays(1).startOfDay());
}

void TransactionView::chooseType(int idx)
{
    if (!transactionProxyModel) return;
    transactionProxyModel->setTypeFilter(typeWidget->itemData(idx).toUInt());
}

void TransactionView::changedPrefix(const QString& prefix)
{
    if (!transactionProxyModel) return;
    // Runs at each edit of the text, so the table narrows while the user types; clearing the field
    // passes an empty string.
    transactionProxyModel->setAddressPrefix(prefix);
}

void TransactionView::changedAmount(const QString& amount)
{
    if (!transactionProxyModel) return;
    qint64 amountParsed = 0;
    // The text is read in the display unit set at the time of the edit. Empty or unreadable text
    // counts as a minimum of 0, replacing whatever parse may have left in the variable.
    if (!TovrikUnits::parse(model->getOptionsModel()->getDisplayUnit(), amount, &amountParsed)) amountParsed = 0;
    transactionProxyModel->setMinAmount(amountParsed);
}

void TransactionView::exportClicked()
{
    const QString filename =
        GUIUtil::getSaveFileName(this, tr("Export Transaction Data"), QString(), tr("Comma separated file (*.csv)"));
    // A null name ends the export with no message. The result of exportToFile is not needed here,
    // since that method reports a failure to the user itself.
    if (filename.isNull()) return;
    exportToFile(filename);
}

bool TransactionView::exportToFile(const QString& filename)
{
    CSVModelWriter writer(filename);
    writer.setModel(transactionProxyModel);
    // Most fields are read from column 0 through a role of their own, independent of how the table
    // displays them; only the type is taken from its table column.
    writer.addColumn(tr("Confirmed"), 0, TransactionTableModel::CountedRole);
    writer.addColumn(tr("Date"), 0, TransactionTableModel::RecordDateRole);
    writer.addColumn(tr("Type"), TransactionTableModel::ColumnType, Qt::EditRole);
    writer.addColumn(tr("Label"), 0, TransactionTableModel::RecordLabelRole);
    writer.addColumn(tr("Address"), 0, TransactionTableModel::RecordAddressRole);
    writer.addColumn(tr("Amount"), 0, TransactionTableModel::AmountTextRole);
    writer.addColumn(tr("ID"), 0, TransactionTableModel::TxIdRole);
    if (writer.write()) return true;
    QMessageBox::critical(this, tr("Error exporting"), tr("Could not write to file %1.").arg(filename),
                          QMessageBox::Abort, QMessageBox::Abort);
    return false;
}

void TransactionView::contextualMenu(const QPoint& point)
{
    // A click below the last row hits no index and opens no menu. The point is relative to the
    // view, so the menu is placed by the cursor's screen position instead.
    if (transactionView->indexAt(point).isValid()) contextMenu->exec(QCursor::pos());
}

void TransactionView::copyAddress()
{
    GUIUtil::copyEntryData(transactionView, 0, TransactionTableModel::RecordAddressRole);
}

void TransactionView::copyLabel()
{
    GUIUtil::copyEntryData(transactionView, 0, TransactionTableModel::RecordLabelRole);
}

void TransactionView::copyAmount()
{
    // Uses the same role as the export's amount column, so the copied text and the CSV field
    // agree.
    GUIUtil::copyEntryData(transactionView, 0, TransactionTableModel::AmountTextRole);
}

void TransactionView::copyTxID()
{
    GUIUtil::copyEntryData(transactionView, 0, TransactionTableModel::TxIdRole);
}

void TransactionView::editLabel()
{
    if (!model || !model->getAddressTableModel() || !transactionView->selectionModel()) return;
    const QModelIndexList selection = transactionView->selectionModel()->selectedRows();
    if (selection.isEmpty()) return;
    AddressTableModel* addressBook = model->getAddressTableModel();
    // Only the first of the selected rows is edited, even when several are selected. A record
    // without an address has nothing to label, so the method stops there.
    const QString address = selection.at(0).data(TransactionTableModel::RecordAddressRole).toString();
    if (address.isEmpty()) return;
    const int idx = addressBook->lookupAddress(address);
    if (idx != -1) {
        // Edit the entry of the row found, of its own kind.
        const QModelIndex modelIdx = addressBook->index(idx, 0, QModelIndex());
        // The entry's kind picks the dialog mode, so a receiving address is not opened as a
        // sending one.
        const bool fReceive = modelIdx.data(AddressTableModel::EntryTypeRole).toString() == AddressTableModel::Receive;
        EditAddressDialog dlg(fReceive ? EditAddressDialog::EditReceiving : EditAddressDialog::EditSending, this);
        dlg.setModel(addressBook);
        dlg.loadRow(idx);
        dlg.exec();
    } else {
        // Not in the book yet: a new sending entry with the address filled in.
        EditAddressDialog dlg(EditAddressDialog::NewSending, this);
        dlg.setModel(addressBook);
        dlg.setAddress(address);
        dlg.exec();
    }
}

void TransactionView::showDetails()
{
    if (!transactionView->selectionModel()) return;
    const QModelIndexList selection = transactionView->selectionModel()->selectedRows();
    if (selection.isEmpty()) return;
    // The index comes from the proxy, as the table's selection does, and only the first selected
    // row is shown. The dialog is modal and lives on the stack until it is closed.
    TransactionDescDialog dlg(selection.at(0));
    dlg.exec();
}

void TransactionView::focusTransaction(const QModelIndex& idx)
{
    if (!transactionProxyModel) return;
    // The caller's index belongs to the transaction table model and has to be mapped before the
    // view can use it. For a row the filters hide, the mapped index is invalid: the view does not
    // scroll and is left with no current row, though it still takes the focus.
    const QModelIndex targetIdx = transactionProxyModel->mapFromSource(idx);
    transactionView->scrollTo(targetIdx);
    transactionView->setCurrentIndex(targetIdx);
    transactionView->setFocus();
}
