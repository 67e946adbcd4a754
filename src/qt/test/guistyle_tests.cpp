// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The program's look beyond its style sheet: the contrast formula, the
// placeholder colour chosen beside a field's text, the filter that gives the
// fields the program styles their placeholders, and the links' colour.

#include "qttest_util.h"

#include "guiconstants.h"
#include "guistyle.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

class GuiStyleTests : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio();
    void placeholderColour();
    void styledWindowsGetTheirRoles();
};

using GUIUtil::MIN_TEXT_CONTRAST;

void GuiStyleTests::contrastRatio()
{
    QCOMPARE(GUIUtil::contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(GUIUtil::contrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(GUIUtil::contrastRatio(QColor("#018457"), QColor("#018457")), 1.0);
    // Just inside and just outside the bound.
    QVERIFY(GUIUtil::contrastRatio(QColor("#767676"), Qt::white) >= MIN_TEXT_CONTRAST);
    QVERIFY(GUIUtil::contrastRatio(QColor("#777777"), Qt::white) < MIN_TEXT_CONTRAST);
}

void GuiStyleTests::placeholderColour()
{
    // Where the field shows what lies behind it: the fixed greys.
    QCOMPARE(GUIUtil::placeholderColour(Qt::black, QBrush(Qt::transparent)), QColor("#35473c"));
    QCOMPARE(GUIUtil::placeholderColour(Qt::white, QBrush(QColor(1, 132, 87, 50))), QColor("#a4a6a5"));
    QCOMPARE(GUIUtil::placeholderColour(QColor("#1ab06c"), QBrush(Qt::NoBrush)), QColor("#35473c"));

    // On a face of its own, the text moved toward it while it stays readable:
    // apart from the text, unless no shade between the two is readable.
    struct Case {
        QColor text, base;
        bool fApart;
    };
    const Case vCases[] = {
        {Qt::black, Qt::white, true},
        {Qt::white, QColor("#153f30"), true},
        {Qt::black, QColor("#f0fff0"), true},
        {Qt::black, QColor("#ff0000"), false}, // an invalid field's red
    };
    for (const Case& c : vCases) {
        const QColor colour = GUIUtil::placeholderColour(c.text, QBrush(c.base));
        const QString strCase = c.text.name() + QStringLiteral(" on ") + c.base.name() + QStringLiteral(": ") + colour.name();
        QVERIFY2(GUIUtil::contrastRatio(colour, c.base) >= MIN_TEXT_CONTRAST, qPrintable(strCase));
        QVERIFY2((GUIUtil::contrastRatio(colour, c.text) >= 1.5) == c.fApart, qPrintable(strCase));
    }
    // A text that is itself unreadable on the face stays as it is.
    QCOMPARE(GUIUtil::placeholderColour(QColor("#eeeeee"), QBrush(Qt::white)), QColor("#eeeeee"));
}

void GuiStyleTests::styledWindowsGetTheirRoles()
{
    QWidget window;
    GUIUtil::applyStyleSheet(&window);
    QVBoxLayout* layout = new QVBoxLayout(&window);
    QLineEdit* edit = new QLineEdit(&window);
    edit->setPlaceholderText(QStringLiteral("Enter a label"));
    layout->addWidget(edit);
    window.show();
    QApplication::processEvents();

    // The sheet's black text, on the field's transparent face.
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(edit->palette().color(QPalette::PlaceholderText), QColor("#35473c"));

    // A link that names no colour is parsed in the application's link colour:
    // light green, readable on the program's dark windows.
    QTextDocument document;
    document.setHtml(QStringLiteral("see <a href=\"https://example.invalid/\">here</a>"));
    QTextCursor cursor(&document);
    cursor.setPosition(5);
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(QLatin1String(GUIUtil::LINK_COLOUR)));
    QVERIFY(GUIUtil::contrastRatio(QColor(QLatin1String(GUIUtil::LINK_COLOUR)), QColor("#153f30")) >= MIN_TEXT_CONTRAST);

    // A later style sheet of the field's own, the invalid look: the
    // placeholder follows its red face.
    edit->setStyleSheet(QLatin1String(STYLE_INVALID));
    QApplication::processEvents();
    const QColor placeholder = edit->palette().color(QPalette::PlaceholderText);
    QVERIFY2(GUIUtil::contrastRatio(placeholder, QColor("#ff0000")) >= MIN_TEXT_CONTRAST, qPrintable(placeholder.name()));
    QVERIFY(placeholder != QColor("#35473c"));
}

QUORVANE_QT_TEST_MAIN(GuiStyleTests)
#include "guistyle_tests.moc"
