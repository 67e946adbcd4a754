// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Writes a PNG of every window and dialog of the interface into a folder, for a
// person to look at (no pixels are compared):
//
//     QT_QPA_PLATFORM=offscreen qt_screenshots DIR
//     xvfb-run -a qt_screenshots DIR
//
// Each shot makes its window as the program would and shows it with sample
// content. A window that opens modally from a call is shot while it runs. To
// add a window, add a function and a row to the table in Shots().

#include "qttest_util.h"
#include "readability.h"
#include "tls_test_server.h"

#include "aboutdialog.h"
#include "addressbookpage.h"
#include "addresstablemodel.h"
#include "askpassphrasedialog.h"
#include "blockbrowser.h"
#include "charitydialog.h"
#include "clientmodel.h"
#include "coincontroldialog.h"
#include "editaddressdialog.h"
#include "endpoints.h"
#include "guiwallet_fixture.h"
#include "history_fixture.h"
#include "optionsdialog.h"
#include "optionsmodel.h"
#include "rpcconsole.h"
#include "sendcoinsdialog.h"
#include "sendcoinsentry.h"
#include "signverifymessagedialog.h"
#include "statisticspage.h"
#include "tovrikgui.h"
#include "transactiondescdialog.h"
#include "transactiontablemodel.h"
#include "wallet.h"
#include "walletmodel.h"
#include "base58.h"
#include "guistyle.h"
#include "guiutil.h"
#include "main_records.h"
#include "notificator.h"
#include "qvalidatedlineedit.h"
#include "qvaluecombobox.h"
#include "test/chain_fixture.h"
#include "tovrikamountfield.h"
#include "tovrikunits.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QToolBar>
#include <QTreeWidget>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Shot {
    const char* pszName;
    // Makes the window to shoot; or shoots a window that opens modally through
    // GrabModal and returns null, setting *pfFailed when that fails.
    std::function<QWidget*(const QDir&, bool* pfFailed)> make;
};

// Shows w and lets it settle: texts set while it was built, or by the events
// its showing sends, may ask for another layout pass.
void ShowSettled(QWidget* w)
{
    w->show();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
}

// The windows whose buttons are also shot hovered, pressed, focused and
// disabled: every kind of face the style sheet gives a button, on the light
// pages, the dark dialogs and the boxes.
const char* const STATE_SHOTS[] = {"overview_wallet", "mainwindow_send", "mainwindow_charity", "addressbook_pick_receiving",
                                   "coincontroldialog", "optionsdialog_network", "askpassphrasedialog",
                                   "messagebox_noactive", "aboutqt_noactive"};

const ButtonState BUTTON_STATES[] = {ButtonState::Plain, ButtonState::Hovered, ButtonState::Pressed,
                                     ButtonState::Focused, ButtonState::Disabled};

// The lowest contrast of a button's text measured in each state, over all shots.
struct LowestContrast {
    double dRatio = 21;
    QString strWhere;
};
LowestContrast g_lowest[sizeof(BUTTON_STATES) / sizeof(BUTTON_STATES[0])];

// Shoots the buttons of w in each state and checks their texts; false when
// one is unreadable or a picture was not written.
bool SaveButtonStates(QWidget* w, const QDir& dirOut, const QString& name)
{
    bool fOk = true;
    for (size_t i = 0; i < sizeof(BUTTON_STATES) / sizeof(BUTTON_STATES[0]); i++) {
        const ButtonState state = BUTTON_STATES[i];
        double dLowest = 21;
        QString strLowest;
        QImage shot;
        const QStringList faults = ButtonStateFaults(w, state, &dLowest, &strLowest, &shot);
        for (const QString& fault : faults) fprintf(stderr, "UNREADABLE %s: %s\n", qPrintable(name), qPrintable(fault));
        if (!faults.isEmpty()) fOk = false;
        if (!strLowest.isEmpty())
            fprintf(stderr, "lowest %s %s %.2f %s\n", qPrintable(name), qPrintable(ButtonStateName(state)), dLowest,
                    qPrintable(strLowest));
        if (dLowest < g_lowest[i].dRatio) g_lowest[i] = {dLowest, name + QLatin1Char(' ') + strLowest};
        // (No picture of the focus where no button takes it.)
        if (state != ButtonState::Plain && !shot.isNull()) {
            const QString strPath = dirOut.filePath(name + QLatin1Char('_') + ButtonStateName(state) + QStringLiteral(".png"));
            if (!shot.save(strPath, "PNG")) {
                fprintf(stderr, "FAILED %s\n", qPrintable(strPath));
                fOk = false;
            }
        }
    }
    return fOk;
}

// Saves the window's picture, and checks it: false when it was not written or
// a text in it is unreadable or cut.
bool SavePng(QWidget* w, const QDir& dirOut, const QString& name)
{
    const QString strPath = dirOut.filePath(name + QStringLiteral(".png"));
    const QImage grab = w->grab().toImage();
    const bool fSaved = ScreenImage(grab).save(strPath, "PNG");
    fprintf(stderr, "%s %s\n", fSaved ? "wrote" : "FAILED", qPrintable(strPath));
    const QStringList faults = ReadabilityFaults(w, grab);
    for (const QString& fault : faults) fprintf(stderr, "UNREADABLE %s: %s\n", qPrintable(name), qPrintable(fault));
    bool fStates = true;
    for (const char* pszName : STATE_SHOTS)
        if (name == QLatin1String(pszName)) fStates = SaveButtonStates(w, dirOut, name);
    return fSaved && faults.isEmpty() && fStates;
}

// Runs fnOpen, which opens a modal window, and saves that window as it shows.
bool GrabModal(const QDir& dirOut, const QString& name, const std::function<void()>& fnOpen)
{
    bool fSaved = false;
    const bool fOpened = WithModalWidget(fnOpen, [&](QWidget* modal) {
        QApplication::processEvents();
        fSaved = SavePng(modal, dirOut, name);
    });
    if (!fOpened) fprintf(stderr, "FAILED %s: no window opened\n", qPrintable(name));
    return fOpened && fSaved;
}

QString SampleAddress()
{
    return QString::fromStdString(CTovrikAddress(CKeyID(uint160(std::vector<unsigned char>(20, 0x5a)))).ToString());
}

// A hidden widget under the main window's style sheet: the parent that styles
// a dialog as the main window does in the program.
QWidget* StyledParent()
{
    static QWidget* styledParent = nullptr;
    if (!styledParent) {
        styledParent = new QWidget();
        GUIUtil::applyStyleSheet(styledParent);
    }
    return styledParent;
}

// The main window at the size it takes on a screen with room for it: the
// display-less platform's screen is smaller than those people have. Its first
// show on the smaller ones is ShootFirstShows's.
TovrikGUI* NewMainWindow()
{
    TovrikGUI* window = new TovrikGUI();
    window->resize(window->preferredSize());
    return window;
}

QWidget* MakeAboutDialog(const QDir&, bool*)
{
    return new AboutDialog();
}

// The models the windows are shown with; they read the core's (empty) state.
OptionsModel& SampleOptionsModel()
{
    static OptionsModel* optionsModel = new OptionsModel(qApp);
    return *optionsModel;
}

ClientModel& SampleClientModel()
{
    static ClientModel* clientModel = new ClientModel(&SampleOptionsModel(), qApp);
    return *clientModel;
}

// The fixture chain, loaded for the pages that show it and stopped at the end.
std::unique_ptr<CChainFixtureNode>& SampleChainNode()
{
    static std::unique_ptr<CChainFixtureNode> node;
    return node;
}

void LoadSampleChain()
{
    if (SampleChainNode()) return;
    SampleChainNode() = std::make_unique<CChainFixtureNode>("qt-screenshots");
    std::string strFailure;
    if (!ProcessChainFixtureBlocks(ChainFixtureBlocks(CHAIN_FIXTURE_MAIN), &strFailure))
        fprintf(stderr, "sample chain: %s\n", strFailure.c_str());
}

// The explorer in the main window after a jump to the best block and a look
// at its coinstake.
QWidget* MakeMainWindowExplorer(const QDir&, bool*)
{
    LoadSampleChain();
    TovrikGUI* window = NewMainWindow();
    window->setNumConnections(6);
    BlockBrowser* page = window->findChild<BlockBrowser*>();
    page->setModel(&SampleClientModel());
    page->findChild<QSpinBox*>(QStringLiteral("heightBox"))->setValue(nBestHeight);
    page->blockClicked();
    page->findChild<QLineEdit*>(QStringLiteral("txBox"))
        ->setText(QString::fromStdString(ChainFixtureBlocks(CHAIN_FIXTURE_MAIN).back().vtx[1].GetHash().GetHex()));
    page->txClicked();
    window->gotoBlockBrowser();
    return window;
}

// The statistics in the main window after their first refresh and one tick.
QWidget* MakeMainWindowStatistics(const QDir&, bool*)
{
    LoadSampleChain();
    TovrikGUI* window = NewMainWindow();
    window->setNumConnections(6);
    StatisticsPage* page = window->findChild<StatisticsPage*>();
    page->setModel(&SampleClientModel());
    page->timerCountDown();
    window->gotoStatisticsPage();
    return window;
}

QWidget* MakeAboutDialogWithModel(const QDir&, bool*)
{
    AboutDialog* dialog = new AboutDialog();
    dialog->setModel(&SampleClientModel());
    return dialog;
}

// The main window as the user first sees it: six peers, a locked wallet.
QWidget* MakeMainWindow(const QDir&, bool*)
{
    TovrikGUI* window = NewMainWindow();
    window->setNumConnections(6);
    window->setEncryptionStatus(1);
    return window;
}

// Each menu of the main window as it drops down, its disabled entries grey.
QWidget* ShootMenus(const QDir& dirOut, bool* pfFailed)
{
    std::unique_ptr<TovrikGUI> pWindow(NewMainWindow());
    TovrikGUI& window = *pWindow;
    window.show();
    QApplication::processEvents();
    int n = 0;
    for (QAction* action : window.menuBar()->actions()) {
        QMenu* menu = action->menu();
        if (!menu) continue;
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        if (!SavePng(menu, dirOut, QStringLiteral("menu_%1").arg(++n))) *pfFailed = true;
        menu->hide();
    }
    return nullptr;
}

QWidget* MakeMainWindowTransactions(const QDir&, bool*)
{
    TovrikGUI* window = NewMainWindow();
    window->setNumConnections(0);
    window->setEncryptionStatus(0);
    window->gotoHistoryPage();
    return window;
}

QWidget* MakeOptionsDialogTab(int nTab)
{
    OptionsDialog* dialog = new OptionsDialog();
    dialog->setModel(&SampleOptionsModel());
    dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(nTab);
    return dialog;
}

QWidget* MakeOptionsDialogMain(const QDir&, bool*)
{
    return MakeOptionsDialogTab(0);
}

QWidget* MakeOptionsDialogNetwork(const QDir&, bool*)
{
    return MakeOptionsDialogTab(1);
}

// The network page after a proxy address that is no number, as the field
// loses the focus: the field red, the message under the pages.
QWidget* MakeOptionsDialogNetworkInvalid(const QDir&, bool*)
{
    QWidget* dialog = MakeOptionsDialogTab(1);
    dialog->findChild<QCheckBox*>(QStringLiteral("connectSocks"))->setChecked(true);
    QLineEdit* proxyIp = dialog->findChild<QLineEdit*>(QStringLiteral("proxyIp"));
    proxyIp->setText(QStringLiteral("localhost"));
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(proxyIp, &focusOut);
    return dialog;
}

QWidget* MakeOptionsDialogDisplay(const QDir&, bool*)
{
    return MakeOptionsDialogTab(2);
}

// The message dialog over a scratch wallet of one key: a message signed on the
// sign tab, a signature that does not decode on the verify tab.
SignVerifyMessageDialog* MakeSignVerifyMessageDialogWithResults()
{
    static CWallet* wallet = nullptr;
    static WalletModel* model = nullptr;
    static QString strAddress;
    if (!wallet) {
        wallet = new CWallet();
        CKey key;
        key.MakeNewKey(true);
        wallet->AddKey(key);
        strAddress = QString::fromStdString(CTovrikAddress(key.GetPubKey().GetID()).ToString());
        model = new WalletModel(wallet, &SampleOptionsModel(), qApp);
    }
    SignVerifyMessageDialog* dialog = new SignVerifyMessageDialog(StyledParent());
    dialog->setModel(model);
    dialog->setAddress_SM(strAddress);
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("messageIn_SM"))->setPlainText(QStringLiteral("I own this address."));
    dialog->findChild<QPushButton*>(QStringLiteral("signMessageButton_SM"))->click();
    dialog->setAddress_VM(strAddress);
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("messageIn_VM"))->setPlainText(QStringLiteral("I own this address."));
    dialog->findChild<QLineEdit*>(QStringLiteral("signatureIn_VM"))->setText(QStringLiteral("not base64!"));
    dialog->findChild<QPushButton*>(QStringLiteral("verifyMessageButton_VM"))->click();
    // As after a click on a button: a field taking the focus would clear the status.
    dialog->findChild<QPushButton*>(QStringLiteral("verifyMessageButton_VM"))->setFocus();
    return dialog;
}

QWidget* MakeSignVerifyMessageDialog(const QDir&, bool*)
{
    SignVerifyMessageDialog* dialog = MakeSignVerifyMessageDialogWithResults();
    dialog->showTab_SM(false);
    dialog->findChild<QPushButton*>(QStringLiteral("signMessageButton_SM"))->setFocus();
    return dialog;
}

QWidget* MakeSignVerifyMessageDialogVerify(const QDir&, bool*)
{
    SignVerifyMessageDialog* dialog = MakeSignVerifyMessageDialogWithResults();
    dialog->showTab_VM(false);
    return dialog;
}

// A wallet with a history of each kind of transaction and an address book:
// payments received (labelled and not), sent, to oneself, pending, mined and
// staked, one with an unsafe note.
struct SampleHistory {
    CFakeChain chain{200};
    CHistoryWallet history;
    std::unique_ptr<WalletModel> walletModel;
    uint256 hashNoted; // the payment with the unsafe note

    SampleHistory()
    {
        const int64_t COIN = UNITS_PER_COIN;
        const CScript scriptSalary = history.OwnScript(), scriptSavings = history.OwnScript();
        const CScript scriptShop = CHistoryWallet::StrangerScript(), scriptFriend = CHistoryWallet::StrangerScript();
        Label(scriptSalary, "Salary");
        Label(scriptSavings, "Savings");
        Label(scriptShop, "Coffee shop");
        Label(scriptFriend, "Alice <alice@example.org>");
        Label(history.OwnScript(), "");
        CWalletTx& wtxSalary = Add(CHistoryWallet::Received(scriptSalary, 1250 * COIN, 1), 150);
        Add(CHistoryWallet::Received(history.OwnScript(), 3 * COIN + 25 * UNITS_PER_CENT, 2), 196);
        CWalletTx& wtxPay = Add(CHistoryWallet::Spend(wtxSalary, 0,
                                                      {CTxOut(1200 * COIN, history.OwnScript()),
                                                       CTxOut(49 * COIN, scriptShop)}),
                                170);
        wtxPay.mapExtras["message"] = "<script>alert('paid')</script>\nfor the beans";
        hashNoted = wtxPay.GetHash();
        CWalletTx& wtxSelf = Add(CHistoryWallet::Spend(wtxPay, 0,
                                                       {CTxOut(500 * COIN, scriptSavings),
                                                        CTxOut(699 * COIN, history.OwnScript())}),
                                 185);
        Add(CHistoryWallet::Coinbase(history.OwnScript(), 150 * COIN, 3), 60);
        Add(CHistoryWallet::Coinstake(wtxSelf, 0, {CTxOut(251 * COIN, history.OwnScript()), CTxOut(251 * COIN, history.OwnScript())}), 199);
        CWalletTx& wtxPending = history.Add(CHistoryWallet::Received(scriptSalary, 10 * COIN, 4), 1400000000 + 12000);
        chain.Pool(wtxPending);
        Add(CHistoryWallet::Spend(wtxSelf, 1, {CTxOut(20 * COIN, scriptFriend), CTxOut(678 * COIN, history.OwnScript())}), 200);
        walletModel.reset(new WalletModel(&history.wallet, &SampleOptionsModel()));
    }
    void Label(const CScript& script, const char* pszLabel)
    {
        CPayDestination dest;
        ExtractDestination(script, dest);
        history.wallet.SetAddressBookName(dest, pszLabel);
    }
    CWalletTx& Add(const CTransaction& tx, int nHeight)
    {
        CWalletTx& wtx = history.Add(tx, 1400000000 + 60 * nHeight);
        chain.Confirm(wtx, nHeight);
        return wtx;
    }
};

SampleHistory& Sample()
{
    static SampleHistory* sample = new SampleHistory;
    return *sample;
}

// The transaction table as the history page lists it, newest first.
QWidget* MakeTransactionList(const QDir&, bool*)
{
    QTableView* view = new QTableView();
    view->setWindowTitle(QStringLiteral("Transactions"));
    QSortFilterProxyModel* proxy = new QSortFilterProxyModel(view);
    proxy->setSourceModel(Sample().walletModel->getTransactionTableModel());
    proxy->setSortRole(Qt::EditRole);
    view->setModel(proxy);
    view->setSortingEnabled(true);
    view->sortByColumn(TransactionTableModel::ColumnStatus, Qt::DescendingOrder);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    view->horizontalHeader()->resizeSection(TransactionTableModel::ColumnStatus, 23);
    view->horizontalHeader()->resizeSection(TransactionTableModel::ColumnDate, 150);
    view->horizontalHeader()->resizeSection(TransactionTableModel::ColumnType, 150);
    view->horizontalHeader()->setSectionResizeMode(TransactionTableModel::ColumnAddress, QHeaderView::Stretch);
    view->horizontalHeader()->resizeSection(TransactionTableModel::ColumnAmount, 120);
    view->resize(860, 320);
    return view;
}

// The details of the payment with the unsafe note, in the details dialog
// (which opens without a parent, as the history opens it).
QWidget* MakeTransactionDetails(const QDir&, bool* pfFailed)
{
    TransactionTableModel* model = Sample().walletModel->getTransactionTableModel();
    const QString strId = QString::fromStdString(Sample().hashNoted.GetHex());
    QModelIndex index;
    for (int row = 0; row < model->rowCount() && !index.isValid(); row++)
        if (model->index(row, 0).data(TransactionTableModel::TxIdRole).toString().startsWith(strId))
            index = model->index(row, 0);
    if (!index.isValid()) {
        fprintf(stderr, "FAILED transactiondetails: no row of the noted payment\n");
        *pfFailed = true;
    }
    return new TransactionDescDialog(index);
}

// The main window over the sample wallet, in sync with eight peers.
TovrikGUI* MakeWalletWindow()
{
    TovrikGUI* window = NewMainWindow();
    // The sample chain has no index database to weigh the stake in.
    window->setStakeWeightSource([](CWallet&) { return uint64_t(0); });
    window->setWalletModel(Sample().walletModel.get());
    window->setNumConnections(8);
    return window;
}

// The stake-for-charity page in the main window over the sample wallet, with
// the list its wallet model fetches from a loopback server, one of its
// charities chosen (its picture fetched too). Fails when the list is missing.
QWidget* MakeMainWindowCharity(const QDir&, bool* pfFailed)
{
    static const TestTlsIdentity identity = TestTlsIdentity::Make("127.0.0.1");
    identity.TrustAlone();
    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(QColor(0x1a, 0xb0, 0x6c));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    static TestHttpsServer* server = nullptr;
    server = new TestHttpsServer(identity, [png](const QByteArray& path) {
        if (path == "/picture.png") return TestHttpsServer::Reply{200, png};
        QByteArray list = "[{\"charity\":\"Clean Water Fund\",\"QRVaddress\":\"" + SampleAddress().toUtf8() +
                          "\",\"ask\":\"<b>Wells for villages</b><br>Every share of your stake reward digs "
                          "deeper. <a href='https://water.example/'>Read about the wells</a>\",\"thanksOnly\":"
                          "\"Thank you!\",\"img\":\"" + server->Url("/picture.png").toUtf8() +
                          "\",\"url\":\"https://water.example/\"},{\"charity\":\"Seed Library\"}]";
        return TestHttpsServer::Reply{200, list};
    });
    server->setParent(qApp);
    SetEndpoint(ENDPOINT_CHARITY_LIST_URL, server->Url("/charities/charities.json").toStdString());
    TovrikGUI* window = MakeWalletWindow();
    window->gotoCharityPage();
    StakeForCharityDialog* page = window->findChild<StakeForCharityDialog*>();
    QComboBox* combo = page->findChild<QComboBox*>(QStringLiteral("comboBox"));
    // Manual entry, the foundation and the two charities of the list.
    if (combo->count() != 4) {
        fprintf(stderr, "FAILED mainwindow_charity: %d entries in the charity list\n", combo->count());
        *pfFailed = true;
    }
    combo->setCurrentIndex(2);
    page->findChild<QLineEdit*>(QStringLiteral("charityPercentEdit"))->setText(QStringLiteral("10"));
    page->findChild<QLineEdit*>(QStringLiteral("charityMinEdit"))->setText(QStringLiteral("0.5"));
    return window;
}

// The page after Enable with a percentage out of range: the refusal in red.
QWidget* MakeMainWindowCharityRefused(const QDir& dirOut, bool* pfFailed)
{
    QWidget* window = MakeMainWindowCharity(dirOut, pfFailed);
    StakeForCharityDialog* page = window->findChild<StakeForCharityDialog*>();
    page->findChild<QLineEdit*>(QStringLiteral("charityPercentEdit"))->setText(QStringLiteral("250"));
    page->findChild<QPushButton*>(QStringLiteral("enableButton"))->click();
    return window;
}

// The question Enable puts before it saves, over the main window.
QWidget* ShootCharityQuestion(const QDir& dirOut, bool* pfFailed)
{
    std::unique_ptr<QWidget> window(MakeMainWindowCharity(dirOut, pfFailed));
    window->show();
    QApplication::processEvents();
    QPushButton* enable = window->findChild<QPushButton*>(QStringLiteral("enableButton"));
    if (!GrabModal(dirOut, QStringLiteral("charity_question"), [enable] { enable->click(); })) *pfFailed = true;
    return nullptr;
}

QWidget* MakeOverviewWithWallet(const QDir&, bool*)
{
    TovrikGUI* window = MakeWalletWindow();
    window->gotoOverviewPage();
    return window;
}

// The overview at the least size the window takes: its texts must still fit.
QWidget* MakeOverviewSmallest(const QDir&, bool*)
{
    TovrikGUI* window = MakeWalletWindow();
    window->gotoOverviewPage();
    window->resize(1, 1);
    return window;
}

QWidget* MakeHistoryWithWallet(const QDir&, bool*)
{
    TovrikGUI* window = MakeWalletWindow();
    window->gotoHistoryPage();
    return window;
}


// The address book and the receiving addresses, pages of the main window.
QWidget* MakeAddressBookSending(const QDir&, bool*)
{
    TovrikGUI* window = MakeWalletWindow();
    window->gotoAddressBookPage();
    return window;
}

QWidget* MakeAddressBookReceiving(const QDir&, bool*)
{
    TovrikGUI* window = MakeWalletWindow();
    window->gotoReceiveCoinsPage();
    return window;
}

// The address book as a payment row opens it to pick an address.
QWidget* MakeAddressPicker(const QDir&, bool*)
{
    AddressBookPage* page = new AddressBookPage(AddressBookPage::PickMode, AddressBookPage::ShowSending, StyledParent());
    page->setModel(Sample().walletModel->getAddressTableModel());
    page->findChild<QTableView*>()->selectRow(0);
    return page;
}

// The receiving addresses as the charity page's change address and the
// message dialog's sign tab open them to pick one: the explanation shows.
QWidget* MakeAddressPickerReceiving(const QDir&, bool*)
{
    AddressBookPage* page = new AddressBookPage(AddressBookPage::PickMode, AddressBookPage::ShowReceiving, StyledParent());
    page->setModel(Sample().walletModel->getAddressTableModel());
    page->findChild<QTableView*>()->selectRow(0);
    return page;
}

QWidget* MakeEditAddressDialog(const QDir&, bool*)
{
    AddressTableModel* model = Sample().walletModel->getAddressTableModel();
    // As the history opens it, from a page of the main window.
    EditAddressDialog* dialog = new EditAddressDialog(EditAddressDialog::EditSending, StyledParent());
    dialog->setModel(model);
    for (int row = 0; row < model->rowCount(); row++)
        if (model->index(row, 0).data(AddressTableModel::EntryTypeRole).toString() == AddressTableModel::Send)
            dialog->loadRow(row);
    return dialog;
}

// The console after a few commands and their replies; the main window is its
// parent, whose style sheet it takes.
QWidget* MakeDebugConsole(const QDir&, bool*)
{
    RPCConsole* console = new RPCConsole(StyledParent());
    console->setClientModel(&SampleClientModel());
    console->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    QLineEdit* input = console->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    for (const char* pszLine : {"getblockcount", "help getblockhash", "walletpassphrase 'my secret' 60",
                                "getblockhash \"unclosed", "nosuchcommand"}) {
        input->setText(QString::fromLatin1(pszLine));
        QTest::keyClick(input, Qt::Key_Return);
    }
    QElapsedTimer timer;
    timer.start();
    const QTextEdit* log = console->findChild<QTextEdit*>(QStringLiteral("messagesWidget"));
    // Replies come in the order of the lines: the last one's ends the wait.
    while (timer.elapsed() < 5000 && !log->toPlainText().contains(QStringLiteral("Method not found")))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return console;
}

QWidget* MakeDebugWindow(const QDir&, bool*)
{
    RPCConsole* console = new RPCConsole(StyledParent());
    console->setClientModel(&SampleClientModel());
    return console;
}

// The passphrase dialog as its parent, the main window, styles it.
QWidget* MakePassphraseDialogMode(AskPassphraseDialog::Mode mode)
{
    return new AskPassphraseDialog(mode, StyledParent());
}

QWidget* MakePassphraseDialog(const QDir&, bool*)
{
    return MakePassphraseDialogMode(AskPassphraseDialog::ModeUnlockStakingOnly);
}

QWidget* MakePassphraseDialogEncrypt(const QDir&, bool*)
{
    return MakePassphraseDialogMode(AskPassphraseDialog::ModeEncrypt);
}

// With the passwords typed in, which show as bullets.
QWidget* MakePassphraseDialogChange(const QDir&, bool*)
{
    QWidget* dialog = MakePassphraseDialogMode(AskPassphraseDialog::ModeChangePassphrase);
    for (const char* pszName : {"passEdit1", "passEdit2", "passEdit3"})
        dialog->findChild<QLineEdit*>(QLatin1String(pszName))->setText(QStringLiteral("correct horse"));
    return dialog;
}

// The shared input widgets as a form of the program shows them, under the
// program's style sheet: the amount field in each unit and in its invalid look,
// the validated line edit and the value combo box.
QWidget* MakeInputWidgets(const QDir&, bool*)
{
    QWidget* form = new QWidget();
    form->setWindowTitle(QStringLiteral("Input widgets"));
    GUIUtil::applyStyleSheet(form);
    QFormLayout* layout = new QFormLayout(form);
    for (TovrikUnits::Unit unit : TovrikUnits::availableUnits()) {
        TovrikAmountField* field = new TovrikAmountField(form);
        field->setDisplayUnit(unit);
        field->setValue(MAX_MONEY);
        layout->addRow(QStringLiteral("Money maximum in ") + TovrikUnits::name(unit), field);
    }
    TovrikAmountField* invalidAmount = new TovrikAmountField(form);
    invalidAmount->validate();
    layout->addRow(QStringLiteral("Empty amount, validated"), invalidAmount);

    QValidatedLineEdit* address = new QValidatedLineEdit(form);
    GUIUtil::setupAddressWidget(address, form);
    address->setText(SampleAddress());
    layout->addRow(QStringLiteral("Address"), address);
    QValidatedLineEdit* invalidAddress = new QValidatedLineEdit(form);
    GUIUtil::setupAddressWidget(invalidAddress, form);
    invalidAddress->setText(SampleAddress().left(20));
    invalidAddress->setValid(false);
    layout->addRow(QStringLiteral("Address, invalid"), invalidAddress);

    QValueComboBox* combo = new QValueComboBox(form);
    combo->setModel(new TovrikUnits(combo));
    combo->setValue(TovrikUnits::uQRV);
    layout->addRow(QStringLiteral("Unit chooser"), combo);

    // The states of the controls: each must show. (The radio buttons, white
    // for the dark coin control dialog, show there.)
    QHBoxLayout* checks = new QHBoxLayout();
    for (const Qt::CheckState state : {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked}) {
        QCheckBox* box = new QCheckBox(QStringLiteral("Option"), form);
        box->setTristate(state == Qt::PartiallyChecked);
        box->setCheckState(state);
        checks->addWidget(box);
    }
    QCheckBox* boxOff = new QCheckBox(QStringLiteral("Disabled"), form);
    boxOff->setChecked(true);
    boxOff->setEnabled(false);
    checks->addWidget(boxOff);
    layout->addRow(QStringLiteral("Check boxes"), checks);
    QHBoxLayout* buttons = new QHBoxLayout();
    QPushButton* pressed = new QPushButton(QStringLiteral("Pressed"), form);
    pressed->setDown(true);
    buttons->addWidget(pressed);
    QPushButton* disabled = new QPushButton(QStringLiteral("Disabled"), form);
    disabled->setEnabled(false);
    buttons->addWidget(disabled);
    QToolButton* checked = new QToolButton(form);
    checked->setText(QStringLiteral("Checked"));
    checked->setToolButtonStyle(Qt::ToolButtonTextOnly);
    checked->setCheckable(true);
    checked->setChecked(true);
    buttons->addWidget(checked);
    layout->addRow(QStringLiteral("Buttons"), buttons);
    form->resize(680, form->sizeHint().height());
    return form;
}

// Every icon of the resource tree at the sizes the status bar and the tool bar
// draw them, with its name, and the pictures beside.
QWidget* MakeArtwork(const QDir&, bool*)
{
    QWidget* sheet = new QWidget();
    sheet->setWindowTitle(QStringLiteral("Artwork"));
    QHBoxLayout* columns = new QHBoxLayout(sheet);
    QGridLayout* icons = new QGridLayout();
    columns->addLayout(icons);
    QDirIterator it(QStringLiteral(":/icons"), QDirIterator::Subdirectories);
    QStringList vPaths;
    while (it.hasNext()) {
        const QString strPath = it.next();
        if (QFileInfo(strPath).isFile()) vPaths << strPath;
    }
    vPaths.sort();
    const int nRows = (vPaths.size() + 2) / 3;
    for (int i = 0; i < vPaths.size(); i++) {
        const QIcon icon(vPaths.at(i));
        QLabel* small = new QLabel(sheet);
        small->setPixmap(icon.pixmap(16, 16));
        QLabel* big = new QLabel(sheet);
        big->setPixmap(icon.pixmap(32, 32));
        QLabel* name = new QLabel(vPaths.at(i).mid(8), sheet);
        const int row = i % nRows, col = 3 * (i / nRows);
        icons->addWidget(small, row, col);
        icons->addWidget(big, row, col + 1);
        icons->addWidget(name, row, col + 2);
    }
    for (const char* pszImage : {":/images/splash", ":/images/splash_testnet", ":/images/about"}) {
        QLabel* picture = new QLabel(sheet);
        picture->setPixmap(QPixmap(QLatin1String(pszImage)));
        picture->setAlignment(Qt::AlignTop);
        columns->addWidget(picture);
    }
    return sheet;
}

// The payment windows over the fixture chain's wallet (test network), with a
// few outputs of its own under labels; made last, as it switches the network.
std::unique_ptr<CGuiWalletFixture> pSampleWallet;

CGuiWalletFixture& SampleWallet()
{
    if (!pSampleWallet) {
        pSampleWallet.reset(new CGuiWalletFixture("qt_screenshots"));
        CGuiWalletFixture& f = *pSampleWallet;
        const CKeyID keySavings = f.NewKey("Savings"), keyRent = f.NewKey("Rent <flat 2>");
        f.Pay({{keySavings, 9 * UNITS_PER_COIN}, {keySavings, 10 * UNITS_PER_COIN}, {keyRent, 125 * UNITS_PER_CENT}});
    }
    return *pSampleWallet;
}

// Tree mode with one group partly chosen, so that it opens.
QWidget* MakeCoinControlDialog(const QDir&, bool*)
{
    CGuiWalletFixture& f = SampleWallet();
    CGuiWalletFixture::ResetCoinControl();
    CoinControlDialog::payAmounts = {5 * UNITS_PER_COIN};
    CoinControlDialog* dialog = new CoinControlDialog();
    dialog->setModel(f.Model());
    QTreeWidget* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    for (int i = 0; i < tree->topLevelItemCount(); i++)
        if (tree->topLevelItem(i)->text(CoinControlDialog::COLUMN_LABEL) == QStringLiteral("Savings"))
            tree->topLevelItem(i)->child(0)->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
    for (int i = 0; i < tree->topLevelItemCount(); i++) tree->topLevelItem(i)->setExpanded(true);
    return dialog;
}

// A payment of less than a cent: the estimate's warning in red.
QWidget* MakeCoinControlDialogWarnings(const QDir& dirOut, bool* pfFailed)
{
    QWidget* dialog = MakeCoinControlDialog(dirOut, pfFailed);
    CoinControlDialog::payAmounts = {UNITS_PER_CENT / 2};
    CoinControlDialog::updateLabels(SampleWallet().Model(), static_cast<QDialog*>(dialog));
    return dialog;
}

QWidget* MakeCoinControlDialogList(const QDir& dirOut, bool* pfFailed)
{
    QWidget* dialog = MakeCoinControlDialog(dirOut, pfFailed);
    dialog->findChild<QRadioButton*>(QStringLiteral("radioListMode"))->setChecked(true);
    return dialog;
}

// The send page with coin control on: one output chosen, two payments and a
// custom change address of the wallet's own.
QWidget* MakeSendCoinsPage(const QDir&, bool*)
{
    CGuiWalletFixture& f = SampleWallet();
    CGuiWalletFixture::ResetCoinControl();
    f.Options()->setData(f.Options()->index(OptionsModel::RowCoinControlFeatures), true);
    std::vector<COutput> vCoins = f.Available();
    const COutput& coin = *std::max_element(vCoins.begin(), vCoins.end(),
                                            [](const COutput& a, const COutput& b) { return a.Value() < b.Value(); });
    CoinControlDialog::coinControl->SelectOutput(COutPoint(coin.pwtx->GetHash(), coin.nOut));
    SendCoinsDialog* page = new SendCoinsDialog();
    GUIUtil::applyStyleSheet(page);
    page->setModel(f.Model());
    SendCoinsRecipient rcp;
    rcp.address = SampleAddress();
    rcp.label = QStringLiteral("Grocer");
    rcp.amount = 12 * UNITS_PER_COIN + 50 * UNITS_PER_CENT;
    page->pasteEntry(rcp);
    rcp.address = QString::fromStdString(CTovrikAddress(CKeyID(uint160(std::vector<unsigned char>(20, 0x33)))).ToString());
    rcp.label.clear();
    rcp.amount = 3 * UNITS_PER_COIN;
    page->pasteEntry(rcp);
    page->findChild<QCheckBox*>(QStringLiteral("checkBoxCoinControlChange"))->setChecked(true);
    QLineEdit* change = page->findChild<QLineEdit*>(QStringLiteral("lineEditCoinControlChange"));
    change->setText(QString::fromStdString(CTovrikAddress(f.NewKey()).ToString()));
    QMetaObject::invokeMethod(page, "coinControlChangeEdited", Q_ARG(QString, change->text()));
    page->resize(950, 620);
    return page;
}

// The send page with coin control's warnings: a payment of less than a cent
// and one beyond the chosen output (too little money), and a change address
// that is no address.
QWidget* MakeSendCoinsPageWarnings(const QDir& dirOut, bool* pfFailed)
{
    SendCoinsDialog* page = static_cast<SendCoinsDialog*>(MakeSendCoinsPage(dirOut, pfFailed));
    SendCoinsRecipient rcp;
    rcp.address = SampleAddress();
    rcp.amount = UNITS_PER_CENT / 2;
    page->pasteEntry(rcp);
    rcp.amount = 500 * UNITS_PER_COIN;
    page->pasteEntry(rcp);
    QLineEdit* change = page->findChild<QLineEdit*>(QStringLiteral("lineEditCoinControlChange"));
    change->setText(QStringLiteral("no address"));
    QMetaObject::invokeMethod(page, "coinControlChangeEdited", Q_ARG(QString, change->text()));
    return page;
}

// The send page where the user meets it, in the main window.
QWidget* MakeMainWindowSend(const QDir&, bool*)
{
    CGuiWalletFixture& f = SampleWallet();
    CGuiWalletFixture::ResetCoinControl();
    f.Options()->setData(f.Options()->index(OptionsModel::RowCoinControlFeatures), true);
    TovrikGUI* window = NewMainWindow();
    window->setNumConnections(6);
    window->setWalletModel(f.Model());
    window->gotoSendCoinsPage();
    return window;
}

struct GroupShot {
    const char* pszName;
    QWidget* (*make)(const QDir&, bool*);
};

// Shoots windows that share a chain or wallet made for them alone.
void ShootGroup(const QDir& dirOut, bool* pfFailed, std::initializer_list<GroupShot> shots)
{
    for (const GroupShot& shot : shots) {
        std::unique_ptr<QWidget> w(shot.make(dirOut, pfFailed));
        ShowSettled(w.get());
        if (!SavePng(w.get(), dirOut, QString::fromLatin1(shot.pszName))) *pfFailed = true;
    }
}

// The four windows above, then the sample wallet goes: its chain state must be
// gone before the next chain is made.
QWidget* ShootPaymentWindows(const QDir& dirOut, bool* pfFailed)
{
    ShootGroup(dirOut, pfFailed,
               {{"coincontroldialog", MakeCoinControlDialog},
                {"coincontroldialog_list", MakeCoinControlDialogList},
                {"sendcoinsdialog_coincontrol", MakeSendCoinsPage},
                {"coincontroldialog_warnings", MakeCoinControlDialogWarnings},
                {"sendcoinsdialog_warnings", MakeSendCoinsPageWarnings},
                {"mainwindow_send", MakeMainWindowSend}});
    pSampleWallet.reset();
    return nullptr;
}

// The pages that read the fixture chain, then the chain goes, before the
// history's sample chain is made.
QWidget* ShootChainPages(const QDir& dirOut, bool* pfFailed)
{
    ShootGroup(dirOut, pfFailed,
               {{"mainwindow_explorer", MakeMainWindowExplorer},
                {"mainwindow_statistics", MakeMainWindowStatistics}});
    SampleChainNode().reset();
    return nullptr;
}

QWidget* ShootHelpMessageBox(const QDir& dirOut, bool* pfFailed)
{
    *pfFailed = !GrabModal(dirOut, QStringLiteral("helpmessagebox"), [] {
        GUIUtil::HelpMessageBox box;
        box.exec();
    });
    return nullptr;
}

QWidget* ShootCriticalNotification(const QDir& dirOut, bool* pfFailed)
{
    *pfFailed = !GrabModal(dirOut, QStringLiteral("notification_critical"), [] {
        // The main window's notificator, without a tray: a box over the window.
        Notificator notificator(QStringLiteral("Quorvane-Qt"), nullptr, StyledParent());
        notificator.notify(Notificator::Critical, QStringLiteral("Network Alert"),
                           QStringLiteral("<b>Upgrade</b> required: see <a href=\"https://example.invalid\">here</a>"));
    });
    return nullptr;
}

// The toolkit's box that the Help menu opens over the main window.
QWidget* ShootAboutQt(const QDir& dirOut, bool* pfFailed)
{
    *pfFailed = !GrabModal(dirOut, QStringLiteral("aboutqt"), [] { QMessageBox::aboutQt(StyledParent()); });
    return nullptr;
}

// The boxes the program opens while none of its windows is active, such as
// About Qt from a menu whose window lost the focus, or an error at start-up:
// they have no parent to take a style from.
QWidget* ShootAboutQtNoActiveWindow(const QDir& dirOut, bool* pfFailed)
{
    StyledParent();
    *pfFailed = !GrabModal(dirOut, QStringLiteral("aboutqt_noactive"), [] {
        QApplication::setActiveWindow(nullptr);
        QApplication::aboutQt();
    });
    return nullptr;
}

QWidget* ShootMessageBoxNoActiveWindow(const QDir& dirOut, bool* pfFailed)
{
    StyledParent();
    *pfFailed = !GrabModal(dirOut, QStringLiteral("messagebox_noactive"), [] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Quorvane"),
                        QStringLiteral("<b>Error</b>: see <a href=\"https://example.invalid\">the help page</a>."),
                        QMessageBox::Ok | QMessageBox::Cancel, nullptr);
        box.exec();
    });
    return nullptr;
}

std::vector<Shot> Shots()
{
    return {
        // First: their chains cannot share the process with the sample
        // history's chain, which stays until the end.
        {"payments", ShootPaymentWindows},
        {"chainpages", ShootChainPages},
        {"aboutdialog", MakeAboutDialog},
        {"aboutdialog_model", MakeAboutDialogWithModel},
        {"mainwindow", MakeMainWindow},
        {"menus", ShootMenus},
        {"mainwindow_transactions", MakeMainWindowTransactions},
        {"overview_wallet", MakeOverviewWithWallet},
        {"overview_smallest", MakeOverviewSmallest},
        {"history_wallet", MakeHistoryWithWallet},
        {"mainwindow_charity", MakeMainWindowCharity},
        {"mainwindow_charity_refused", MakeMainWindowCharityRefused},
        {"charity_question", ShootCharityQuestion},
        {"optionsdialog_main", MakeOptionsDialogMain},
        {"optionsdialog_network", MakeOptionsDialogNetwork},
        {"optionsdialog_network_invalid", MakeOptionsDialogNetworkInvalid},
        {"optionsdialog_display", MakeOptionsDialogDisplay},
        {"signverifymessagedialog", MakeSignVerifyMessageDialog},
        {"signverifymessagedialog_verify", MakeSignVerifyMessageDialogVerify},
        {"debugwindow", MakeDebugWindow},
        {"debugwindow_console", MakeDebugConsole},
        {"transactionlist", MakeTransactionList},
        {"transactiondetails", MakeTransactionDetails},
        {"addressbook_sending", MakeAddressBookSending},
        {"addressbook_receiving", MakeAddressBookReceiving},
        {"addressbook_pick", MakeAddressPicker},
        {"addressbook_pick_receiving", MakeAddressPickerReceiving},
        {"editaddressdialog", MakeEditAddressDialog},
        {"askpassphrasedialog", MakePassphraseDialog},
        {"askpassphrasedialog_encrypt", MakePassphraseDialogEncrypt},
        {"askpassphrasedialog_change", MakePassphraseDialogChange},
        {"inputwidgets", MakeInputWidgets},
        {"artwork", MakeArtwork},
        {"helpmessagebox", ShootHelpMessageBox},
        {"notification_critical", ShootCriticalNotification},
        {"aboutqt", ShootAboutQt},
        {"aboutqt_noactive", ShootAboutQtNoActiveWindow},
        {"messagebox_noactive", ShootMessageBoxNoActiveWindow},
    };
}

// Installs the translation of lang (none for English) and the toolkit's own,
// in place of those installed before; false when lang has none.
bool InstallLanguage(const QString& lang)
{
    static QTranslator translator, translatorQt;
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&translatorQt);
    if (lang.isEmpty() || lang == QLatin1String("en")) return true;
    if (!translator.load(lang, QStringLiteral(":/translations/"))) return false;
    if (translatorQt.load(QStringLiteral("qt_") + lang, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translatorQt);
    QCoreApplication::installTranslator(&translator);
    return true;
}

// The least screen the window must fit at its least size.
const QSize SMALLEST_SCREEN(1024, 768);

// The main window's first show on the screen the tool runs on (a virtual X
// server of the size to try), in English and each maintained language: it
// must lie on the screen whole, its tool bar's buttons all showing, and its
// least size fit the smallest screen. Shoots each and checks its texts.
int ShootFirstShows(const QDir& dirOut)
{
    int nFailed = 0;
    const QStringList vLanguages = QString::fromLatin1("en " QUORVANE_SHIPPED_LANGUAGES).split(QLatin1Char(' '));
    for (const QString& lang : vLanguages) {
        if (!InstallLanguage(lang)) {
            fprintf(stderr, "FAILED firstshow %s: no translation\n", qPrintable(lang));
            nFailed++;
            continue;
        }
        std::unique_ptr<TovrikGUI> window(new TovrikGUI());
        window->setNumConnections(6);
        window->setEncryptionStatus(1);
        ShowSettled(window.get());
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        QStringList faults;
        if (!screen.contains(frame))
            faults << QStringLiteral("window %1x%2+%3+%4 off the screen %5x%6")
                          .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                          .arg(screen.width()).arg(screen.height());
        if (least.width() > SMALLEST_SCREEN.width() || least.height() > SMALLEST_SCREEN.height())
            faults << QStringLiteral("least size %1x%2 beyond %3x%4")
                          .arg(least.width()).arg(least.height())
                          .arg(SMALLEST_SCREEN.width()).arg(SMALLEST_SCREEN.height());
        for (QToolBar* toolbar : window->findChildren<QToolBar*>()) {
            for (QAction* action : toolbar->actions()) {
                const QWidget* button = toolbar->widgetForAction(action);
                const QRect rect = button ? QRect(button->mapTo(window.get(), QPoint(0, 0)), button->size()) : QRect();
                if (!button || !button->isVisible() || !window->rect().contains(rect))
                    faults << QStringLiteral("tool button %1 not shown").arg(action->text());
            }
        }
        fprintf(stderr, "firstshow %s: window %dx%d+%d+%d, least %dx%d, screen %dx%d\n", qPrintable(lang),
                frame.width(), frame.height(), frame.x(), frame.y(), least.width(), least.height(), screen.width(),
                screen.height());
        for (const QString& fault : faults) fprintf(stderr, "OFFSCREEN firstshow %s: %s\n", qPrintable(lang), qPrintable(fault));
        if (!SavePng(window.get(), dirOut, QStringLiteral("firstshow_") + lang) || !faults.isEmpty()) nFailed++;
    }
    return nFailed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QtTestEnvironment environment(argc, argv, true);
    const bool fFirstShows = argc == 3 && strcmp(argv[1], "--first-show") == 0;
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: qt_screenshots DIR [LANGUAGE]\n       qt_screenshots --first-show DIR\n");
        return 2;
    }
    QDir dirOut(QString::fromLocal8Bit(argv[fFirstShows ? 2 : 1]));
    if (!dirOut.mkpath(QStringLiteral("."))) {
        fprintf(stderr, "qt_screenshots: cannot make %s\n", qPrintable(dirOut.path()));
        return 1;
    }
    if (fFirstShows) return ShootFirstShows(dirOut);
    // With a language (de, fr, ...), the windows are shot in its translation,
    // the toolkit's own texts (standard buttons, its dialogs) in the toolkit's.
    if (argc == 3 && !InstallLanguage(QString::fromLatin1(argv[2]))) {
        fprintf(stderr, "qt_screenshots: no translation %s\n", argv[2]);
        return 2;
    }
    int nFailed = 0;
    for (const Shot& shot : Shots()) {
        bool fFailed = false;
        std::unique_ptr<QWidget> w(shot.make(dirOut, &fFailed));
        if (fFailed) nFailed++;
        if (!w) continue;
        ShowSettled(w.get());
        if (!SavePng(w.get(), dirOut, QString::fromLatin1(shot.pszName))) nFailed++;
    }
    for (size_t i = 0; i < sizeof(BUTTON_STATES) / sizeof(BUTTON_STATES[0]); i++)
        fprintf(stderr, "LOWEST %s %.2f %s\n", qPrintable(ButtonStateName(BUTTON_STATES[i])), g_lowest[i].dRatio,
                qPrintable(g_lowest[i].strWhere));
    return nFailed == 0 ? 0 : 1;
}
