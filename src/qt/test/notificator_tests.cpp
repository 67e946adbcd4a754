// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Desktop notifications on a desktop without the platform's services, the
// Growl script builder and the dock's null layer.

#include "qttest_util.h"

#include "macdockiconhandler.h"
#include "macnotificationhandler.h"
#include "notificator.h"

#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

// Checks what Notificator and the dock icon handler do on a desktop that lacks the native
// notification services. The script cases only compare the text that growlScript returns; no
// script is run. The message cases call notify inside WithModalWidget, whose second lambda
// inspects the box while it is open. The dock case works on a shared instance, so it detaches its
// window again at the end.
class NotificatorTests : public QObject
{
    Q_OBJECT

private slots:
    void growlScript();
    void growlScriptEscapes_data();
    void growlScriptEscapes();
    void withoutServicesOnlyCriticalShows();
    void criticalBoxIsPlainText();
    void dockNullLayer();
};

void NotificatorTests::growlScript()
{
    QCOMPARE(Notificator::growlScript(QStringLiteral("Quorvane-Qt"), QStringLiteral("Title"), QStringLiteral("Text"),
                                      QStringLiteral("/tmp/pic.png"), true),
             QStringLiteral(
                 "tell application \"Growl\"\n"
                 "  set the allNotificationsList to {\"Notification\"}\n"
                 "  set the enabledNotificationsList to {\"Notification\"}\n"
                 "  register as application \"Quorvane-Qt\" all notifications allNotificationsList default "
                 "notifications enabledNotificationsList\n"
                 "  notify with name \"Notification\" title \"Title\" description \"Text\" application name "
                 "\"Quorvane-Qt\" image from location \"file:///tmp/pic.png\"\n"
                 "end tell"));
    // The older program, no picture, and no name.
    const QString strOld = Notificator::growlScript(QString(), QStringLiteral("T"), QStringLiteral("X"), QString(), false);
    // The last argument picks the program addressed: true gives "Growl", false gives
    // "GrowlHelperApp".
    QVERIFY(strOld.startsWith(QStringLiteral("tell application \"GrowlHelperApp\"\n")));
    QVERIFY(strOld.contains(QStringLiteral("register as application \"Application\" all")));
    // With an empty picture path the image clause is left out altogether, so the newline follows
    // the application name directly.
    QVERIFY(strOld.contains(QStringLiteral("description \"X\" application name \"Application\"\nend tell")));
    QVERIFY(!strOld.endsWith(QLatin1Char('\n')));
}

void NotificatorTests::growlScriptEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("quote") << "say \"hi\"" << "\"say \\\"hi\\\"\"";
    QTest::newRow("trailing backslash") << "C:\\" << "\"C:\\\\\"";
    // The two characters \" must become \\\" inside the quotes. Backslashes have to be doubled
    // before quotes are escaped: the other order gives four backslashes and then a bare quote,
    // which ends the literal early.
    QTest::newRow("backslash before quote") << "\\\"" << "\"\\\\\\\"\"";
    // Text put in for one placeholder is never read as another.
    QTest::newRow("placeholders") << "%1 %2 %5" << "\"%1 %2 %5\"";
}

void NotificatorTests::growlScriptEscapes()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    // The same text goes in as title and as description, so that one row checks both places, and a
    // "%2" inside the title would show if it were filled in later.
    const QString strScript = Notificator::growlScript(QStringLiteral("App"), text, text, QString(), true);
    QVERIFY2(strScript.contains(QStringLiteral("title ") + literal + QStringLiteral(" description ") + literal +
                                QStringLiteral(" application name \"App\"\n")),
             qPrintable(strScript));
}

void NotificatorTests::withoutServicesOnlyCriticalShows()
{
    // A precondition of this case: with the notification centre present, a message could go there
    // instead of to a box.
    QVERIFY(!MacNotificationHandler::instance()->hasUserNotificationCenterSupport());
    QWidget parent;
    // The main window makes no tray icon here.
    Notificator notificator(QStringLiteral("Quorvane-Qt"), nullptr, &parent);
    for (Notificator::Class cls : {Notificator::Information, Notificator::Warning}) {
        notificator.notify(cls, QStringLiteral("Title"), QStringLiteral("Text"));
        // Lesser messages are dropped without a box; a modal one would interrupt the user for mere
        // information.
        QVERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY(WithModalWidget([&] { notificator.notify(Notificator::Critical, "Title", "Text"); },
                            [&](QWidget* w) {
                                QMessageBox* box = qobject_cast<QMessageBox*>(w);
                                // A failing check inside the lambda returns from the lambda only,
                                // but it stops the null pointer from being used below.
                                QVERIFY(box);
                                QCOMPARE(box->parentWidget(), &parent);
                                QCOMPARE(box->icon(), QMessageBox::Critical);
                                // defaultButton() returns a QPushButton and button() a
                                // QAbstractButton; the cast gives QCOMPARE the same type on both
                                // sides.
                                QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Ok));
                            }));
}

void NotificatorTests::criticalBoxIsPlainText()
{
    // An alert's text comes from outside: its markup must show as typed.
    const QString strAlert = QStringLiteral("<img src=\"x\"><a href=\"https://example.invalid\">update</a>");
    Notificator notificator(QStringLiteral("Quorvane-Qt"));
    QVERIFY(WithModalWidget([&] { notificator.notify(Notificator::Critical, QStringLiteral("Network Alert"), strAlert); },
                            [&](QWidget* w) {
                                QMessageBox* box = qobject_cast<QMessageBox*>(w);
                                // The default format of a message box, Qt::AutoText, would render
                                // this text as rich text. Comparing text() alone could not tell,
                                // since it returns the string as it was set.
                                QCOMPARE(box->textFormat(), Qt::PlainText);
                                QCOMPARE(box->text(), strAlert);
                                QCOMPARE(box->windowTitle(), QStringLiteral("Network Alert"));
                            }));
}

void NotificatorTests::dockNullLayer()
{
    MacDockIconHandler* dock = MacDockIconHandler::instance();
    QCOMPARE(MacDockIconHandler::instance(), dock);
    QVERIFY(!MacDockIconHandler::isAvailable());
    QVERIFY(dock->dockMenu());
    dock->setIcon(QIcon(QStringLiteral(":icons/quorvane_testnet")));

    QSignalSpy spy(dock, &MacDockIconHandler::dockIconClicked);
    // With no main window set, a click still emits the signal, and there is nothing to bring up.
    dock->handleDockIconClickEvent();
    QCOMPARE(spy.count(), 1);

    QMainWindow window;
    dock->setMainWindow(&window);
    // With a window set, one click does both: it shows the hidden window and emits the signal a
    // second time.
    dock->handleDockIconClickEvent();
    QVERIFY(window.isVisible());
    QCOMPARE(spy.count(), 2);
    // The handler outlives the local window, so it must let go of it before the window is
    // destroyed.
    dock->setMainWindow(nullptr);
}

QUORVANE_QT_TEST_MAIN(NotificatorTests)
#include "notificator_tests.moc"
