// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "macnotificationhandler.h"

MacNotificationHandler* MacNotificationHandler::instance()
{
    static MacNotificationHandler* s_instance = new MacNotificationHandler();
    return s_instance;
}

bool MacNotificationHandler::hasUserNotificationCenterSupport() const
{
    return false;
}

void MacNotificationHandler::showNotification(const QString& title, const QString& text)
{
    Q_UNUSED(title);
    Q_UNUSED(text);
}

void MacNotificationHandler::sendAppleScript(const QString& script)
{
    Q_UNUSED(script);
}
