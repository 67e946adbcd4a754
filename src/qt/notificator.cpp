// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "notificator.h"

#include "guiutil.h"
#include "macnotificationhandler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTemporaryFile>

namespace {

const int GROWL_ICON_SIZE = 48;

// Escapes text for a double-quoted AppleScript string; backslashes first, so
// that the ones put before quotes are not doubled again.
QString AppleScriptString(QString str)
{
    return str.replace(QStringLiteral("\\"), QStringLiteral("\\\\")).replace(QStringLiteral("\""), QStringLiteral("\\\""));
}

QStyle::StandardPixmap MessageBoxPixmap(Notificator::Class cls)
{
    switch (cls) {
    case Notificator::Information: return QStyle::SP_MessageBoxInformation;
    case Notificator::Warning: return QStyle::SP_MessageBoxWarning;
    case Notificator::Critical: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxQuestion;
    }
}

} // namespace

Notificator::Notificator(const QString& programNameIn, QSystemTrayIcon* trayIconIn, QWidget* parentIn)
    : QObject(parentIn), parent(parentIn), programName(programNameIn), mode(None), trayIcon(trayIconIn)
{
    if (trayIcon && trayIcon->supportsMessages()) mode = QSystemTray;
    // Growl is found through the launch services of the platform that has it;
    // where there are none, as here, it is never chosen.
    if (MacNotificationHandler::instance()->hasUserNotificationCenterSupport()) mode = UserNotificationCenter;
}

QString Notificator::growlScript(const QString& appName, const QString& title, const QString& text,
                                 const QString& imagePath, bool fNewGrowl)
{
    const QString strScript = QStringLiteral(
        "tell application \"%5\"\n"
        "  set the allNotificationsList to {\"Notification\"}\n"
        "  set the enabledNotificationsList to {\"Notification\"}\n"
        "  register as application \"%1\" all notifications allNotificationsList default notifications enabledNotificationsList\n"
        "  notify with name \"Notification\" title \"%2\" description \"%3\" application name \"%1\"%4\n"
        "end tell");
    const QString strApp = appName.isEmpty() ? QStringLiteral("Application") : appName;
    const QString strImage =
        imagePath.isEmpty() ? QString() : QStringLiteral(" image from location \"file://%1\"").arg(imagePath);
    const QString strTarget = fNewGrowl ? QStringLiteral("Growl") : QStringLiteral("GrowlHelperApp");
    // One pass over all five, so text put in for one is never read as another.
    return strScript.arg(strApp, AppleScriptString(title), AppleScriptString(text), strImage, strTarget);
}

void Notificator::notifySystray(Class cls, const QString& title, const QString& text, int millisTimeout)
{
    QSystemTrayIcon::MessageIcon sicon = QSystemTrayIcon::NoIcon;
    switch (cls) {
    case Information: sicon = QSystemTrayIcon::Information; break;
    case Warning: sicon = QSystemTrayIcon::Warning; break;
    case Critical: sicon = QSystemTrayIcon::Critical; break;
    }
    trayIcon->showMessage(title, text, sicon, millisTimeout);
}

void Notificator::notifyGrowl(Class cls, const QString& title, const QString& text, const QIcon& icon)
{
    QPixmap picture;
    if (icon.isNull())
        picture = QApplication::style()->standardPixmap(MessageBoxPixmap(cls));
    else
        picture = icon.pixmap(icon.actualSize(QSize(GROWL_ICON_SIZE, GROWL_ICON_SIZE)));

    // The file must outlive the script that shows it.
    QTemporaryFile pictureFile;
    QString strImagePath;
    if (!picture.isNull() && pictureFile.open() && picture.save(&pictureFile, "PNG"))
        strImagePath = pictureFile.fileName();

    MacNotificationHandler::instance()->sendAppleScript(
        growlScript(QApplication::applicationName(), title, text, strImagePath, mode == Growl13));
}

void Notificator::notifyMacUserNotificationCenter(const QString& title, const QString& text)
{
    MacNotificationHandler::instance()->showNotification(title, text);
}

void Notificator::notify(Class cls, const QString& title, const QString& text, const QIcon& icon, int millisTimeout)
{
    switch (mode) {
    case QSystemTray: notifySystray(cls, title, text, millisTimeout); break;
    case Growl12:
    case Growl13: notifyGrowl(cls, title, text, icon); break;
    case UserNotificationCenter: notifyMacUserNotificationCenter(title, text); break;
    case None:
        // Alerts and messages of the core arrive here: plain text, never markup.
        if (cls == Critical)
            GUIUtil::showPlainTextMessageBox(parent, QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::Ok);
        break;
    }
}
