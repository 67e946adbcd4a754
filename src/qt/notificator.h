// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_NOTIFICATOR_H
#define QUORVANE_QT_NOTIFICATOR_H

#include "guiconstants.h"

#include <QIcon>
#include <QObject>
#include <QString>

class QSystemTrayIcon;
class QWidget;

/** Desktop notifications, shown the best way the desktop offers, chosen once at
 *  construction: the user notification centre, Growl through AppleScript, tray
 *  balloon messages, or else none, where a critical notification becomes a modal
 *  box and the others are dropped. Without the platform's notification services
 *  and without a tray icon (this platform's main window makes none), the mode is
 *  none. GUI thread only. */
class Notificator : public QObject
{
    Q_OBJECT

public:
    /** The tray icon is not owned and may be null; parent owns the fallback box. */
    Notificator(const QString& programName = QString(), QSystemTrayIcon* trayIcon = nullptr,
                QWidget* parent = nullptr);

    enum Class {
        Information,
        Warning,
        Critical
    };

    /** The AppleScript that registers appName (or "Application" when it is empty)
     *  with Growl and shows title and text, escaped for AppleScript strings, with
     *  the picture at imagePath when that is not empty. fNewGrowl addresses
     *  "Growl", else the older "GrowlHelperApp". Pure: builds text only. */
    static QString growlScript(const QString& appName, const QString& title, const QString& text,
                               const QString& imagePath, bool fNewGrowl);

public slots:
    /** Shows one notification in the chosen mode; a mode may leave out the icon or
     *  the time-out. */
    void notify(Class cls, const QString& title, const QString& text, const QIcon& icon = QIcon(),
                int millisTimeout = NOTIFICATION_TIMEOUT_MS);

private:
    enum Mode {
        None,
        QSystemTray,
        Growl12,
        Growl13,
        UserNotificationCenter
    };

    void notifySystray(Class cls, const QString& title, const QString& text, int millisTimeout);
    void notifyGrowl(Class cls, const QString& title, const QString& text, const QIcon& icon);
    void notifyMacUserNotificationCenter(const QString& title, const QString& text);

    QWidget* parent;
    QString programName;
    Mode mode;
    QSystemTrayIcon* trayIcon;
};

#endif // QUORVANE_QT_NOTIFICATOR_H
