// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The about dialog: its form, its texts and its closing.

#include "qttest_util.h"

#include "aboutdialog.h"
#include "clientmodel.h"
#include "optionsmodel.h"
#include "endpoints.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

// Checks the about dialog from outside, finding its widgets by object name and comparing their
// texts, sizes and flags with fixed values. Qt Test runs each private slot as a test of its own,
// and each builds a fresh dialog on the stack, so no state passes between them and their order
// doesn't matter. The dialog is tested both without a model, when it shows the form's own version
// text, and with one, when the client's version replaces it.
class AboutDialogTests : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void supportLink();
    void okCloses();
    void versionFromModel();
};

void AboutDialogTests::form()
{
    AboutDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("AboutDialog"));
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("About Quorvane\u00AE Qt Wallet"));
    QCOMPARE(dialog.size(), QSize(600, 470));
    QCOMPARE(dialog.styleSheet(), QStringLiteral("background-color: #153f30"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(), QStringLiteral("0.1.1.2-beta"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
             QString::fromUtf8("<b>Quorvane\u00AE Core - Wallet</b> version"));
    QLabel* picture = dialog.findChild<QLabel*>(QStringLiteral("label_4"));
    // ReturnByValue selects the overload that returns a pixmap and not a pointer, so a label
    // without a picture gives a size of 0 by 0 and fails the comparison.
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(78, 440));
    for (const char* pszLabel : {"label", "versionLabel", "copyrightLabel"}) {
        QLabel* label = dialog.findChild<QLabel*>(QLatin1String(pszLabel));
        QCOMPARE(label->styleSheet(), QStringLiteral("color: white;"));
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
}

void AboutDialogTests::supportLink()
{
    AboutDialog dialog;
    QLabel* copyright = dialog.findChild<QLabel*>(QStringLiteral("copyrightLabel"));
    // The expected link is built from the same endpoint setting, so a changed website doesn't
    // break the test. "support/" is appended directly, so the setting has to end in a slash.
    const QString strSupport = QString::fromStdString(GetEndpoint(ENDPOINT_WEBSITE_URL)) + QStringLiteral("support/");
    QVERIFY(copyright->text().contains(QStringLiteral("<a href=\"") + strSupport + QStringLiteral("\">")));
    // A remaining %1 would mean that the link was never filled in.
    QVERIFY(!copyright->text().contains(QStringLiteral("%1")));
    QVERIFY(copyright->openExternalLinks());
    QVERIFY(copyright->text().contains(QStringLiteral("This is experimental software.")));
    QVERIFY(copyright->text().contains(QStringLiteral("COPYING")));
}

void AboutDialogTests::okCloses()
{
    AboutDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, TEST_WAIT_MS));
    QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void AboutDialogTests::versionFromModel()
{
    AboutDialog dialog;
    // A null model must be accepted and leave the form's version text in place.
    dialog.setModel(nullptr);
    QLabel* version = dialog.findChild<QLabel*>(QStringLiteral("versionLabel"));
    QCOMPARE(version->text(), QStringLiteral("0.1.1.2-beta"));
    // Declared before the client model that gets its pointer, so it is destroyed after it.
    OptionsModel optionsModel;
    ClientModel clientModel(&optionsModel);
    dialog.setModel(&clientModel);
    QCOMPARE(version->text(), QStringLiteral("v1.9.5.2: QUOR (beta)"));
}

QUORVANE_QT_TEST_MAIN(AboutDialogTests)
#include "aboutdialog_tests.moc"
