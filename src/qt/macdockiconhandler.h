// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_MACDOCKICONHANDLER_H
#define QUORVANE_QT_MACDOCKICONHANDLER_H

#include <QObject>

class QIcon;
class QMainWindow;
class QMenu;
class QWidget;

/** The dock: its icon, its menu and the click on it that brings the main window
 *  back. This platform has no dock, so this is its null layer: the menu exists
 *  but is shown nowhere, the icon is not set and no click arrives. Windows that
 *  rely on the dock to come back must check isAvailable. One per process, GUI
 *  thread. */
class MacDockIconHandler : public QObject
{
    Q_OBJECT

public:
    /** The one handler, made without parent at first use; lives until exit. */
    static MacDockIconHandler* instance();
    /** Whether the desktop has a dock that can bring a closed window back: false here. */
    static bool isAvailable();

    ~MacDockIconHandler() override;

    /** The dock menu, owned by the handler, for the main window to fill. */
    QMenu* dockMenu();
    /** Replaces the dock image; nothing here. */
    void setIcon(const QIcon& icon);
    /** The window a dock click shows (not owned; null for none). */
    void setMainWindow(QMainWindow* window);
    /** A click on the dock icon: shows the main window when one is set, then
     *  emits dockIconClicked. */
    void handleDockIconClickEvent();

signals:
    void dockIconClicked();

private:
    MacDockIconHandler();

    QWidget* m_dummyWidget;
    QMenu* m_dockMenu;
    QMainWindow* mainWindow;
};

#endif // QUORVANE_QT_MACDOCKICONHANDLER_H
