// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "macdockiconhandler.h"

#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QWidget>

MacDockIconHandler::MacDockIconHandler() : QObject(), mainWindow(nullptr)
{
    // The menu needs a widget parent; the hidden one owns it.
    m_dummyWidget = new QWidget();
    m_dockMenu = new QMenu(m_dummyWidget);
}

MacDockIconHandler::~MacDockIconHandler()
{
    delete m_dummyWidget;
    mainWindow = nullptr;
}

MacDockIconHandler* MacDockIconHandler::instance()
{
    static MacDockIconHandler* s_instance = new MacDockIconHandler();
    return s_instance;
}

bool MacDockIconHandler::isAvailable()
{
    return false;
}

QMenu* MacDockIconHandler::dockMenu()
{
    return m_dockMenu;
}

void MacDockIconHandler::setIcon(const QIcon& icon)
{
    Q_UNUSED(icon);
}

void MacDockIconHandler::setMainWindow(QMainWindow* window)
{
    mainWindow = window;
}

void MacDockIconHandler::handleDockIconClickEvent()
{
    if (mainWindow) {
        mainWindow->activateWindow();
        mainWindow->show();
    }
    emit dockIconClicked();
}
