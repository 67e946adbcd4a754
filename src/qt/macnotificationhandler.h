// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_MACNOTIFICATIONHANDLER_H
#define QUORVANE_QT_MACNOTIFICATIONHANDLER_H

#include <QObject>
#include <QString>

/** The platform's notification services: the user notification centre and
 *  AppleScript. This platform has neither, so this is their null layer: no
 *  centre is reported and both calls do nothing. One per process, GUI thread. */
class MacNotificationHandler : public QObject
{
    Q_OBJECT

public:
    /** The one handler, made without parent at first use; lives until exit. */
    static MacNotificationHandler* instance();

    /** Whether the platform has a user notification centre: false here. */
    bool hasUserNotificationCenterSupport() const;
    /** Hands a notification to the centre; nothing here. */
    void showNotification(const QString& title, const QString& text);
    /** Runs an AppleScript; nothing here. */
    void sendAppleScript(const QString& script);

private:
    MacNotificationHandler() = default;
};

#endif // QUORVANE_QT_MACNOTIFICATIONHANDLER_H
