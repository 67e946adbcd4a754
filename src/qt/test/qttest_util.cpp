// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "qttest_util.h"

#include "endpoints.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <ctime>
#include <stdexcept>

namespace {

void SetDefaultEnv(const char* pszName, const QByteArray& value)
{
    if (qEnvironmentVariableIsEmpty(pszName)) qputenv(pszName, value);
}

// What a desktop session sets that changes the look of a window: the
// toolkit's theme (its fonts and palette), a forced style, and scaling.
const char* const DESKTOP_LOOK_VARIABLES[] = {
    "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
    "GNOME_DESKTOP_SESSION_ID", "QT_FONT_DPI", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
};

} // namespace

QtTestEnvironment::QtTestEnvironment(int& argc, char** argv, bool fDisplayAllowed)
{
    if (!tempDir.isValid()) throw std::runtime_error("QtTestEnvironment: no temporary folder");
    if (!fDisplayAllowed || qEnvironmentVariableIsEmpty("DISPLAY")) SetDefaultEnv("QT_QPA_PLATFORM", "offscreen");
    SetDefaultEnv("TZ", "UTC");
    SetDefaultEnv("LC_ALL", "C.UTF-8");
    tzset();
    // The tests' own fonts, so that a window is laid out alike on any machine.
    SetDefaultEnv("FONTCONFIG_FILE", QUORVANE_TEST_FONTCONFIG);
    for (const char* pszName : DESKTOP_LOOK_VARIABLES) qunsetenv(pszName);
    qputenv("HOME", tempDir.path().toLocal8Bit());
    // Qt wants a private runtime folder and warns without one.
    const QString strRuntime = tempDir.path() + QStringLiteral("/runtime");
    QDir().mkpath(strRuntime);
    QFile::setPermissions(strRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", strRuntime.toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, tempDir.path() + QStringLiteral("/settings-user"));
        QSettings::setPath(format, QSettings::SystemScope, tempDir.path() + QStringLiteral("/settings-system"));
    }

    // The charity page downloads its list when the main window is built: in a
    // test it asks a closed loopback port, so nothing leaves the machine.
    SetEndpoint(ENDPOINT_CHARITY_LIST_URL, "https://127.0.0.1:1/charities/charities.json");

    Q_INIT_RESOURCE(tovrik);
    app.reset(new QApplication(argc, argv));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationName(QStringLiteral("Quorvane-Qt-test"));
}

QtTestEnvironment::~QtTestEnvironment()
{
    app.reset();
}

bool WithModalWidget(const std::function<void()>& fnOpen, const std::function<void(QWidget*)>& fnInspect)
{
    bool fSeen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || fSeen) return;
        fSeen = true;
        fnInspect(modal);
        if (!modal->isVisible()) return; // fnInspect closed it
        if (QDialog* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [&]() {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    poll.start();
    timeout.start(TEST_WAIT_MS);
    fnOpen();
    return fSeen;
}
