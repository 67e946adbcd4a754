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
#include "tls_test_server.h"

#include "aboutdialog.h"
#include "askpassphrasedialog.h"
#include "blockbrowser.h"
#include "charitydialog.h"
#include "endpoints.h"
#include "clientmodel.h"
#include "optionsdialog.h"
#include "optionsmodel.h"
#include "rpcconsole.h"
#include "signverifymessagedialog.h"
#include "statisticspage.h"
#include "tovrikgui.h"
#include "wallet.h"
#include "walletmodel.h"
#include "base58.h"
#include "guiutil.h"
#include "main_records.h"
#include "notificator.h"
#include "qvalidatedlineedit.h"
#include "qvaluecombobox.h"
#include "test/chain_fixture.h"
#include "tovrikamountfield.h"
#include "tovrikunits.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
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

bool SavePng(QWidget* w, const QDir& dirOut, const QString& name)
{
    const QString strPath = dirOut.filePath(name + QStringLiteral(".png"));
    const bool fSaved = w->grab().save(strPath, "PNG");
    fprintf(stderr, "%s %s\n", fSaved ? "wrote" : "FAILED", qPrintable(strPath));
    return fSaved;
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
    TovrikGUI* window = new TovrikGUI();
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

// The stake-for-charity page in the main window with a list from a loopback
// server, one of its charities chosen (its picture fetched too).
QWidget* MakeMainWindowCharity(const QDir&, bool*)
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
    TovrikGUI* window = new TovrikGUI();
    window->setNumConnections(6);
    window->gotoCharityPage();
    StakeForCharityDialog* page = window->findChild<StakeForCharityDialog*>();
    page->findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(2);
    page->findChild<QLineEdit*>(QStringLiteral("charityPercentEdit"))->setText(QStringLiteral("10"));
    page->findChild<QLineEdit*>(QStringLiteral("charityMinEdit"))->setText(QStringLiteral("0.5"));
    return window;
}

// The statistics in the main window after their first refresh and one tick.
QWidget* MakeMainWindowStatistics(const QDir&, bool*)
{
    LoadSampleChain();
    TovrikGUI* window = new TovrikGUI();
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
    TovrikGUI* window = new TovrikGUI();
    window->setNumConnections(6);
    window->setEncryptionStatus(1);
    return window;
}

QWidget* MakeMainWindowTransactions(const QDir&, bool*)
{
    TovrikGUI* window = new TovrikGUI();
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

QWidget* MakeOptionsDialogDisplay(const QDir&, bool*)
{
    return MakeOptionsDialogTab(2);
}

// A hidden widget under the main window's style sheet: the parent that styles
// a dialog as the main window does in the program.
QWidget* StyledParent()
{
    static QWidget* styledParent = nullptr;
    if (!styledParent) {
        styledParent = new QWidget();
        styledParent->setStyleSheet(GUIUtil::loadStyleSheet());
    }
    return styledParent;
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

QWidget* MakeDebugWindow(const QDir&, bool*)
{
    RPCConsole* console = new RPCConsole();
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

QWidget* MakePassphraseDialogChange(const QDir&, bool*)
{
    return MakePassphraseDialogMode(AskPassphraseDialog::ModeChangePassphrase);
}

// The shared input widgets as a form of the program shows them, under the
// program's style sheet: the amount field in each unit and in its invalid look,
// the validated line edit and the value combo box.
QWidget* MakeInputWidgets(const QDir&, bool*)
{
    QWidget* form = new QWidget();
    form->setWindowTitle(QStringLiteral("Input widgets"));
    form->setStyleSheet(GUIUtil::loadStyleSheet());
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
        Notificator notificator(QStringLiteral("Quorvane-Qt"));
        notificator.notify(Notificator::Critical, QStringLiteral("Network Alert"),
                           QStringLiteral("<b>Upgrade</b> required: see <a href=\"https://example.invalid\">here</a>"));
    });
    return nullptr;
}

std::vector<Shot> Shots()
{
    return {
        {"aboutdialog", MakeAboutDialog},
        {"aboutdialog_model", MakeAboutDialogWithModel},
        {"mainwindow", MakeMainWindow},
        {"mainwindow_transactions", MakeMainWindowTransactions},
        {"optionsdialog_main", MakeOptionsDialogMain},
        {"optionsdialog_network", MakeOptionsDialogNetwork},
        {"optionsdialog_display", MakeOptionsDialogDisplay},
        {"signverifymessagedialog", MakeSignVerifyMessageDialog},
        {"signverifymessagedialog_verify", MakeSignVerifyMessageDialogVerify},
        {"debugwindow", MakeDebugWindow},
        {"askpassphrasedialog", MakePassphraseDialog},
        {"askpassphrasedialog_encrypt", MakePassphraseDialogEncrypt},
        {"askpassphrasedialog_change", MakePassphraseDialogChange},
        {"inputwidgets", MakeInputWidgets},
        {"artwork", MakeArtwork},
        {"mainwindow_explorer", MakeMainWindowExplorer},
        {"mainwindow_statistics", MakeMainWindowStatistics},
        {"mainwindow_charity", MakeMainWindowCharity},
        {"helpmessagebox", ShootHelpMessageBox},
        {"notification_critical", ShootCriticalNotification},
    };
}

} // namespace

int main(int argc, char** argv)
{
    QtTestEnvironment environment(argc, argv, true);
    if (argc != 2) {
        fprintf(stderr, "usage: qt_screenshots DIR\n");
        return 2;
    }
    QDir dirOut(QString::fromLocal8Bit(argv[1]));
    if (!dirOut.mkpath(QStringLiteral("."))) {
        fprintf(stderr, "qt_screenshots: cannot make %s\n", argv[1]);
        return 1;
    }
    int nFailed = 0;
    for (const Shot& shot : Shots()) {
        bool fFailed = false;
        std::unique_ptr<QWidget> w(shot.make(dirOut, &fFailed));
        if (fFailed) nFailed++;
        if (!w) continue;
        w->show();
        QApplication::processEvents();
        if (!SavePng(w.get(), dirOut, QString::fromLatin1(shot.pszName))) nFailed++;
    }
    SampleChainNode().reset();
    return nFailed == 0 ? 0 : 1;
}
