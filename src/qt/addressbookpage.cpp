// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "addressbookpage.h"

#include "addresstablemodel.h"
#include "csvmodelwriter.h"
#include "editaddressdialog.h"
#include "endpoints.h"
#include "guiutil.h"
#include "optionsmodel.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The form's title: the page is a window of its own when its window bears it.
const char* const FORM_TITLE = "Address Book";
// Starting width of the address column in pixels; setModel lets the label column stretch over the
// rest.
const int ADDRESS_COLUMN_WIDTH = 320;

QPushButton* NewButton(QWidget* parent, const char* pszName, const char* pszIcon, const QString& text,
                       const QString& toolTip)
{
    QPushButton* button = new QPushButton(parent);
    // The name is functional: connectSlotsByName in setupUi joins a button's clicked signal to the
    // slot called on_<name>_clicked, so renaming one without the other leaves the button dead.
    button->setObjectName(QLatin1String(pszName));
    button->setIcon(QIcon(QLatin1String(pszIcon)));
    button->setText(text);
    if (!toolTip.isEmpty()) button->setToolTip(toolTip);
    return button;
}

} // namespace

// Builds the widgets, fits them to the mode (pick dialog or managed page) and to the tab
// (receiving or sending), then builds the context menu. The models arrive later through setModel
// and setOptionsModel; until then the table has no selection model, which is why the slots test
// for it.
AddressBookPage::AddressBookPage(Mode modeIn, Tabs tabIn, QWidget* parent)
    : QDialog(parent), model(nullptr), optionsModel(nullptr), mode(modeIn), tab(tabIn), proxyModel(nullptr),
      contextMenu(nullptr), deleteAction(nullptr)
{
    // Has to run first: it creates every widget used below, and the menu entries take their texts
    // from its buttons.
    setupUi();
    // These show text only.
    newAddressButton->setIcon(QIcon());
    copyToClipboard->setIcon(QIcon());
    deleteButton->setIcon(QIcon());
    showQRCode->setVisible(false);

    switch (mode) {
    case PickMode: {
        // A double click acts like OK: accept leads to done, which picks up the selected address.
        connect(tableView, &QTableView::doubleClicked, this, &QDialog::accept);
        // Without this a double click could also open the cell's editor while the dialog is
        // closing.
        tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // White on the program's dark green marks the picked row: on the
        // style's light blue it would not stand out. The texts on the green
        // are white: black stands out from it too little.
        tableView->setStyleSheet(QStringLiteral(
            "background-color: rgb(1,132,87); color: #ffffff; selection-background-color: #153f30;"));
        // The buttons take a dark face of their own in every state: the
        // program's black on this green stands out from it by 4.4:1 only. The
        // OK button's own sheet says it again: neither the dialog's nor its
        // button box's reaches it over the program's.
        const QString strButtons = QStringLiteral(
            "QPushButton { color: #ffffff; background-color: #153f30; }"
            " QPushButton:hover { color: #bced91; }"
            " QPushButton:pressed { color: #bced91; background-color: #0f5127; }"
            " QPushButton:disabled { color: #a4a6a5; }");
        // The background rule is bound to this dialog's object name from setupUi, so child widgets
        // do not take it; the label and button rules apply to all labels and buttons below the
        // dialog.
        setStyleSheet(QStringLiteral("QDialog#AddressBookPage { background-color: rgb(1,132,87); }"
                                     " QLabel { color: #ffffff; } ") +
                      strButtons);
        buttonBox->button(QDialogButtonBox::Ok)->setStyleSheet(strButtons);
        tableView->setFocus();
        break;
    }
    case ManageMode:
        buttonBox->setVisible(false);
        break;
    }
    switch (tab) {
    case ShowReceiving:
        // Receiving addresses cannot be deleted here. The sign button is hidden only until
        // selectionChanged sees a first selection on an embedded page.
        deleteButton->setVisible(false);
        signMessageButton->setVisible(false);
        verifyMessageButton->setVisible(false);
        stakeForCharityPushButton->setVisible(false);
        break;
    case ShowSending:
        // The explanation speaks of receiving addresses, so the sending tab does without it.
        labelExplanation->setVisible(false);
        signMessageButton->setVisible(false);
        deleteButton->setVisible(true);
        // They come with the first selection, inside the main window only.
        verifyMessageButton->setVisible(false);
        stakeForCharityPushButton->setVisible(false);
        break;
    }

    // Entries that have a button reuse its text, so that the two read alike. All the actions are
    // children of the page, which destroys them, including those that the tab or mode keeps out of
    // the menu.
    QAction* copyAddressAction = new QAction(copyToClipboard->text(), this);
    QAction* copyLabelAction = new QAction(tr("Copy &Label"), this);
    QAction* editAction = new QAction(tr("&Edit"), this);
    // A member, unlike the other actions, because selectionChanged switches it on and off.
    deleteAction = new QAction(deleteButton->text(), this);
    QAction* showQRCodeAction = new QAction(showQRCode->text(), this);
    QAction* signMessageAction = new QAction(signMessageButton->text(), this);
    QAction* verifyMessageAction = new QAction(verifyMessageButton->text(), this);
    QAction* stakeForCharityAction = new QAction(stakeForCharityPushButton->text(), this);

    contextMenu = new QMenu(this);
    contextMenu->addAction(copyAddressAction);
    contextMenu->addAction(copyLabelAction);
    contextMenu->addAction(editAction);
    if (tab == ShowSending) contextMenu->addAction(deleteAction);
    contextMenu->addSeparator();
    contextMenu->addAction(showQRCodeAction);
    // The hand-overs belong to the main window's pages, not to a pick dialog.
    if (mode == ManageMode) {
        if (tab == ShowReceiving) contextMenu->addAction(signMessageAction);
        if (tab == ShowSending) {
            contextMenu->addAction(verifyMessageAction);
            contextMenu->addAction(stakeForCharityAction);
        }
    }

    // The menu entries call the same slots as the buttons, so both ways behave alike; copying a
    // label and editing have no button and are reached from here only.
    connect(copyAddressAction, &QAction::triggered, this, &AddressBookPage::on_copyToClipboard_clicked);
    connect(copyLabelAction, &QAction::triggered, this, &AddressBookPage::onCopyLabelAction);
    connect(editAction, &QAction::triggered, this, &AddressBookPage::onEditAction);
    connect(deleteAction, &QAction::triggered, this, &AddressBookPage::on_deleteButton_clicked);
    connect(showQRCodeAction, &QAction::triggered, this, &AddressBookPage::on_showQRCode_clicked);
    connect(signMessageAction, &QAction::triggered, this, &AddressBookPage::on_signMessage_clicked);
    connect(verifyMessageAction, &QAction::triggered, this, &AddressBookPage::on_verifyMessage_clicked);
    connect(stakeForCharityAction, &QAction::triggered, this, &AddressBookPage::on_stakeForCharityPushButton_clicked);
    // The table emits this signal only because setupUi gives it the CustomContextMenu policy.
    connect(tableView, &QWidget::customContextMenuRequested, this, &AddressBookPage::contextualMenu);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

// Nothing to delete by hand: widgets, menu, actions and proxy have the page as an ancestor in Qt's
// object tree.
AddressBookPage::~AddressBookPage() = default;

// Creates the widgets and layouts in code. It reads mode for the text colour, so mode must be set
// before the call, as the constructor's initializer list does. Tab-dependent changes are left to
// the constructor.
void AddressBookPage::setupUi()
{
    setObjectName(QStringLiteral("AddressBookPage"));
    resize(927, 380);
    setWindowTitle(tr("Address Book"));
    QVBoxLayout* verticalLayout = new QVBoxLayout(this);

    labelExplanation = new QLabel(this);
    labelExplanation->setObjectName(QStringLiteral("labelExplanation"));
    labelExplanation->setTextFormat(Qt::RichText);
    labelExplanation->setWordWrap(true);
    // Lets Qt open the link itself; no slot handles linkActivated.
    labelExplanation->setOpenExternalLinks(true);
    labelExplanation->setStyleSheet(QStringLiteral("color: #1ab06c;"));
    const QString strLink = QString::fromStdString(GetEndpoint(ENDPOINT_WEBSITE_URL)) + QStringLiteral("verify/");
    // Black on the main window's light page; white on a pick dialog's green,
    // where black stands out by 4.4:1 only.
    const QString strColour = mode == PickMode ? QStringLiteral("#ffffff") : QStringLiteral("#000000");
    // Each arg call works on its own literal before the pieces are joined, so a percent sign in a
    // translated text is never taken for a place marker. The two-argument form fills both %1
    // places and %2 in a single pass, so the link's own text is not searched again. Escaping keeps
    // a quote in the link from ending the href attribute.
    labelExplanation->setText(
        QStringLiteral("<p><span style=\"font-family:'Sans Serif'; font-size:9pt; color:%1;\">").arg(strColour) +
        tr("These are your Quorvane addresses for receiving. You may want to give a different one to each sender or "
           "source so you can keep track of how and from whom you received each transaction. You can visit ") +
        QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline; color:%2;\">%1</span></a>")
            .arg(strLink.toHtmlEscaped(), strColour) +
        tr(" to gain familiarity with receiving Quorvane.") + QStringLiteral("</span></p>"));
    verticalLayout->addWidget(labelExplanation);

    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    tableView->setToolTip(tr("Double-click to edit Quorvane account address or label"));
    // Tab then moves on to the next widget instead of from cell to cell.
    tableView->setTabKeyNavigation(false);
    tableView->setAlternatingRowColors(true);
    // Together with SelectRows this keeps the selection to one whole row at most, which the slots
    // rely on when they take indexes.at(0) or loop over selectedRows.
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setSortingEnabled(true);
    tableView->verticalHeader()->setVisible(false);
    verticalLayout->addWidget(tableView);

    QHBoxLayout* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    newAddressButton = NewButton(this, "newAddressButton", ":/icons/add", tr("&New Address"),
                                 tr("Create a new Quorvane account address"));
    copyToClipboard = NewButton(this, "copyToClipboard", ":/icons/editcopy", tr("&Copy Address"),
                                tr("Copy the currently selected Quorvane account address to the system clipboard"));
    showQRCode = NewButton(this, "showQRCode", ":/icons/qrcode", tr("Show &QR Code"), QString());
    // Here the object name differs from the member's: it is "signMessage", to match
    // on_signMessage_clicked. The verify button follows the same pattern.
    signMessageButton = NewButton(this, "signMessage", ":/icons/edit", tr("Sign &Message"),
                                  tr("Sign a message to prove you own an Quorvane account address"));
    verifyMessageButton =
        NewButton(this, "verifyMessage", ":/icons/transaction_0", tr("&Verify Message"),
                  tr("Verify a message to ensure it was signed with a specified Quorvane account address"));
    stakeForCharityPushButton = NewButton(this, "stakeForCharityPushButton", ":/icons/charity_on",
                                          tr("&Stake For Charity"), tr("Stake for charity"));
    deleteButton = NewButton(this, "deleteButton", ":/icons/remove", tr("&Delete"),
                             tr("Delete the currently selected Quorvane account address from the list"));
    // The list's order is the order on screen, left to right.
    for (QPushButton* button : {newAddressButton, copyToClipboard, showQRCode, signMessageButton,
                                verifyMessageButton, stakeForCharityPushButton, deleteButton})
        horizontalLayout->addWidget(button);
    // The expanding spacer takes the free width and so pushes the OK button to the right edge.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    horizontalLayout->addWidget(buttonBox);
    verticalLayout->addLayout(horizontalLayout);

    // Must stay last: it searches the children that exist at this moment, and a button created or
    // named later would get no slot. on_newAddressButton_clicked, for one, is connected in no
    // other place.
    QMetaObject::connectSlotsByName(this);
}

// Puts a sorting and filtering proxy between the address model and the table. From then on the
// table's row numbers are proxy rows, which differ from the model's own and must be mapped before
// use on it. Meant to be called once with a model, since each such call creates a proxy and adds
// connections.
void AddressBookPage::setModel(AddressTableModel* modelIn)
{
    model = modelIn;
    if (!model) return;
    proxyModel = new QSortFilterProxyModel(this);
    proxyModel->setSourceModel(model);
    proxyModel->setDynamicSortFilter(true);
    proxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The filter looks at the entry's type instead of its visible text, so each tab shows its own
    // kind of address out of the one shared model.
    proxyModel->setFilterRole(AddressTableModel::EntryTypeRole);
    proxyModel->setFilterFixedString(tab == ShowSending ? AddressTableModel::Send : AddressTableModel::Receive);
    tableView->setModel(proxyModel);
    // Both ends of an address matter to the eye: a narrow column cuts its middle.
    tableView->setTextElideMode(Qt::ElideMiddle);
    // Sorting is by label at first, ignoring case; with the dynamic filter on, a renamed or added
    // entry moves to its sorted place by itself.
    tableView->sortByColumn(AddressTableModel::LabelColumn, Qt::AscendingOrder);
    tableView->horizontalHeader()->resizeSection(AddressTableModel::AddressColumn, ADDRESS_COLUMN_WIDTH);
    tableView->horizontalHeader()->setSectionResizeMode(AddressTableModel::LabelColumn, QHeaderView::Stretch);

    // The selection model comes into being when the table gets its model, so this cannot be
    // connected any earlier.
    connect(tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AddressBookPage::selectionChanged);
    // Connected after setSourceModel on purpose: slots run in the order of connection, so the
    // proxy has already taken in the new row when selectNewAddress maps it.
    connect(model, &QAbstractItemModel::rowsInserted, this, &AddressBookPage::selectNewAddress);
    // Sets the starting state: nothing is selected yet, so the buttons that need a row are
    // disabled.
    selectionChanged();
}

void AddressBookPage::setOptionsModel(OptionsModel* optionsModelIn)
{
    optionsModel = optionsModelIn;
}

void AddressBookPage::on_copyToClipboard_clicked()
{
    GUIUtil::copyEntryData(tableView, AddressTableModel::AddressColumn);
}

void AddressBookPage::onCopyLabelAction()
{
    GUIUtil::copyEntryData(tableView, AddressTableModel::LabelColumn);
}

void AddressBookPage::onEditAction()
{
    if (!tableView->selectionModel()) return;
    const QModelIndexList indexes = tableView->selectionModel()->selectedRows();
    if (indexes.isEmpty()) return;
    EditAddressDialog dlg(tab == ShowSending ? EditAddressDialog::EditSending : EditAddressDialog::EditReceiving);
    dlg.setModel(model);
    // The dialog works on the source model, so the table's row is mapped back: the first row shown
    // may be, say, row 5 of the model once other entries are filtered out and the rest sorted.
    dlg.loadRow(proxyModel->mapToSource(indexes.at(0)).row());
    dlg.exec();
}

// Gives the address of the selected row, or an empty string when no row is selected or no model is
// set; the three hand-over slots below emit it as it is.
QString AddressBookPage::selectedAddressText() const
{
    QString address;
    if (!tableView->selectionModel()) return address;
    for (const QModelIndex& index : tableView->selectionModel()->selectedRows(AddressTableModel::AddressColumn))
        address = index.data().toString();
    return address;
}

void AddressBookPage::on_signMessage_clicked()
{
    emit signMessage(selectedAddressText());
}

void AddressBookPage::on_verifyMessage_clicked()
{
    emit verifyMessage(selectedAddressText());
}

void AddressBookPage::on_stakeForCharityPushButton_clicked()
{
    emit stakeForCharitySignal(selectedAddressText());
}

void AddressBookPage::on_newAddressButton_clicked()
{
    if (!model) return;
    EditAddressDialog dlg(tab == ShowSending ? EditAddressDialog::NewSending : EditAddressDialog::NewReceiving, this);
    dlg.setModel(model);
    // Remembered only if the dialog was accepted. selectNewAddress compares later insertions with
    // it and selects the matching row.
    if (dlg.exec()) newAddressToSelect = dlg.getAddress();
}

void AddressBookPage::on_deleteButton_clicked()
{
    if (!tableView->selectionModel()) return;
    const QModelIndexList indexes = tableView->selectionModel()->selectedRows();
    // Unlike onEditAction this needs no mapping: the table's model is the proxy, which takes its
    // own row number and passes the removal on to the source.
    if (!indexes.isEmpty()) tableView->model()->removeRow(indexes.at(0).row());
}

void AddressBookPage::on_showQRCode_clicked()
{
    // The button is always hidden; the context menu's entry comes here.
}

// For an embedded page, window() is the enclosing top-level window; for a page shown as its own
// dialog, it is the page itself.
bool AddressBookPage::standsAlone() const
{
    return window()->windowTitle() == QLatin1String(FORM_TITLE);
}

// Fits the buttons to the selection; runs on each change of it and once from setModel. Visibility
// is changed only when a row is selected, so a button shown by a first selection stays on screen,
// greyed out, after the selection is cleared.
void AddressBookPage::selectionChanged()
{
    if (!tableView->selectionModel()) return;
    // The new-address button is left out of the list because it needs no selected row.
    if (!tableView->selectionModel()->hasSelection()) {
        for (QPushButton* button :
             {deleteButton, showQRCode, copyToClipboard, signMessageButton, verifyMessageButton, stakeForCharityPushButton})
            button->setEnabled(false);
        return;
    }
    switch (tab) {
    case ShowReceiving:
        deleteButton->setEnabled(false);
        deleteButton->setVisible(false);
        deleteAction->setEnabled(false);
        // Signing is offered on an embedded page only, where the enclosing window can take up the
        // signal; verifying and staking below follow the same test.
        if (!standsAlone()) {
            signMessageButton->setEnabled(true);
            signMessageButton->setVisible(true);
        }
        verifyMessageButton->setEnabled(false);
        verifyMessageButton->setVisible(false);
        stakeForCharityPushButton->setEnabled(false);
        stakeForCharityPushButton->setVisible(false);
        break;
    case ShowSending:
        deleteButton->setEnabled(true);
        deleteButton->setVisible(true);
        deleteAction->setEnabled(true);
        signMessageButton->setEnabled(false);
        signMessageButton->setVisible(false);
        if (!standsAlone()) {
            verifyMessageButton->setEnabled(true);
            verifyMessageButton->setVisible(true);
            stakeForCharityPushButton->setEnabled(true);
            stakeForCharityPushButton->setVisible(true);
        }
        break;
    }
    copyToClipboard->setEnabled(true);
    // Enabled but still hidden: the constructor hides this button and nothing here shows it.
    showQRCode->setEnabled(true);
}

// QDialog's accept and reject both end here, so OK, a double click and Escape all pass through. In
// pick mode the selected address is put in returnValue before the dialog closes. Escape with a row
// selected fills it too, yet the result stays Rejected, so the result has to be checked before the
// address is used.
void AddressBookPage::done(int retval)
{
    if (!tableView->selectionModel() || !tableView->model()) return;
    // The page inside the main window is not closed by Escape.
    if (mode == ManageMode) return;
    for (const QModelIndex& index : tableView->selectionModel()->selectedRows(AddressTableModel::AddressColumn))
        returnValue = index.data().toString();
    // OK without a selected row thus counts as a cancel, and Accepted comes only with an address.
    if (returnValue.isEmpty()) retval = Rejected;
    QDialog::done(retval);
}

void AddressBookPage::contextualMenu(const QPoint& point)
{
    // The point is in the table's viewport coordinates, as indexAt expects, while exec needs a
    // screen position, hence the cursor's. A click on the empty area below the rows opens no menu.
    if (tableView->indexAt(point).isValid()) contextMenu->exec(QCursor::pos());
}

// Answers the source model's rowsInserted signal, so begin is a source row and is mapped to the
// proxy before the table can use it. Only the first row of an inserted range is looked at.
void AddressBookPage::selectNewAddress(const QModelIndex& parent, int begin, int)
{
    const QModelIndex idx = proxyModel->mapFromSource(model->index(begin, AddressTableModel::AddressColumn, parent));
    // The mapped index is invalid when the filter hides the new row, for example a sending address
    // added while this page shows receiving ones.
    if (idx.isValid() && idx.data(Qt::EditRole).toString() == newAddressToSelect) {
        tableView->setFocus();
        tableView->selectRow(idx.row());
        // Forgotten once found, so that a later insertion does not move the user's selection.
        newAddressToSelect.clear();
    }
}

void AddressBookPage::exportClicked()
{
    const QString filename = GUIUtil::getSaveFileName(this, tr("Export Address Book Data"), QString(),
                                                      tr("Comma separated file (*.csv)"));
    // An empty name means the user cancelled the file dialog; nothing is written then.
    if (filename.isEmpty()) return;
    CSVModelWriter writer(filename);
    // The shown entries in the shown order; empty labels stay empty.
    writer.setModel(proxyModel);
    // EditRole asks for the stored value where DisplayRole could give a text made for the screen.
    writer.addColumn(QStringLiteral("Label"), AddressTableModel::LabelColumn, Qt::EditRole);
    writer.addColumn(QStringLiteral("Address"), AddressTableModel::AddressColumn, Qt::EditRole);
    // A failed write is reported with the file's name, and the page stays open for another try.
    if (!writer.write())
        QMessageBox::critical(this, tr("Error exporting"), tr("Could not write to file %1.").arg(filename),
                              QMessageBox::Abort, QMessageBox::Abort);
}
