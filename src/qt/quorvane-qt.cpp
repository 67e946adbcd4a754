// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The windowed program: the same node start-up and stop as quorvaned, with the
// main window and its models around the event loop, all on the first thread.

#include "clientmodel.h"
#include "guiutil.h"
#include "init.h"
#include "languages.h"
#include "optionsmodel.h"
#include "qtipcserver.h"
#include "tovrik.h"
#include "tovrikgui.h"
#include "util.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSplashScreen>
#include <QTranslator>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sys/stat.h>

namespace {

// Logs the exception, tells the user and ends the process; Shutdown is not run.
[[noreturn]] void handleRunawayException(const std::exception* e)
{
    PrintExceptionContinue(e, "Runaway exception");
    QMessageBox::critical(nullptr, QCoreApplication::translate("TovrikGUI", "Runaway exception"),
                          QCoreApplication::translate("TovrikGUI", "A fatal error occurred. Quorvane can no longer "
                                                                   "continue safely and will quit.") +
                              QStringLiteral("\n\n") + QString::fromStdString(GetMiscWarning()));
    std::exit(1);
}

// From the window's creation to its destruction: start-up, the event loop and
// the orderly stop. The exit status.
int RunWindow(int argc, char* argv[], OptionsModel& optionsModel, QSplashScreen& splash, bool fSplash)
{
    TovrikGUI window;
    SetGuiRef(&window);
    if (!AppInit2()) {
        // A failed start-up has already stopped what it had begun.
        SetGuiRef(nullptr);
        return 1;
    }
    if (fRequestShutdown) {
        // Stopped while loading: no wallet to show.
        SetGuiRef(nullptr);
        Shutdown(nullptr);
        return ShutdownForFailure() ? 1 : 0;
    }
    optionsModel.Upgrade();
    if (fSplash) splash.finish(&window);
    {
        ClientModel clientModel(&optionsModel);
        WalletModel walletModel(pwalletMain, &optionsModel);
        window.setClientModel(&clientModel);
        // Shown before the wallet model arrives, with which the charity page
        // fetches its list: the window is up while the download waits.
        if (GetBoolArg("-min"))
            window.showMinimized();
        else
            window.show();
        window.setWalletModel(&walletModel);
        ipcInit(argc, argv);
        if (!ShutdownQueued()) QApplication::exec();

        // No console command may still run when Shutdown deletes the wallet.
        window.prepareForShutdown();
        window.hide();
        window.setClientModel(nullptr);
        window.setWalletModel(nullptr);
        // From here the core's messages go to the log, and no node thread
        // waits for the window any more.
        SetGuiRef(nullptr);
    }
    Shutdown(nullptr);
    return ShutdownForFailure() ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    SetUpProcessDefaults();

    ipcScanRelay(argc, argv);
    Q_INIT_RESOURCE(tovrik);
    QApplication app(argc, argv);
    app.installEventFilter(new GUIUtil::ToolTipToRichTextFilter(80, &app));

    // Options, the data directory and the configuration file; a missing data
    // directory is reported before anything else, untranslated. Help needs
    // neither the data directory nor a readable configuration file.
    ParseParameters(argc, argv);
    const bool fHelpRequested = mapArgs.count("-?") || mapArgs.count("--help");
    std::string strError;
    if (!fHelpRequested && !LoadOptionsAndDataDir(argc, argv, strError)) {
        QMessageBox::critical(nullptr, QStringLiteral("Quorvane"), QString::fromStdString(strError));
        return 1;
    }

    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationName(GetBoolArg("-testnet") ? QStringLiteral("Quorvane-Qt-testnet")
                                                             : QStringLiteral("Quorvane-Qt"));
    // Before the translations: it soft-sets -lang from the settings.
    OptionsModel optionsModel;
    QTranslator translators[5];
    InstallTranslators(translators, QString::fromStdString(GetArg("-lang", QLocale::system().name().toStdString())),
                       QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    ConnectBridges();

    if (fHelpRequested) {
        GUIUtil::HelpMessageBox help;
        help.showOrPrint();
        return 1;
    }

    QSplashScreen splash(QPixmap(GetBoolArg("-testnet") ? QStringLiteral(":/images/splash_testnet")
                                                        : QStringLiteral(":/images/splash")));
    const bool fSplash = GetBoolArg("-splash", true) && !GetBoolArg("-min");
    if (fSplash) {
        splash.show();
        splash.setAutoFillBackground(false);
        SetSplashRef(&splash);
    }
    QApplication::processEvents();
    QApplication::setQuitOnLastWindowClosed(false);
    if (GUIUtil::GetStartOnSystemStartup()) GUIUtil::SetStartOnSystemStartup(true);

    try {
        return RunWindow(argc, argv, optionsModel, splash, fSplash);
    } catch (const std::exception& e) {
        handleRunawayException(&e);
    } catch (...) {
        handleRunawayException(nullptr);
    }
}
