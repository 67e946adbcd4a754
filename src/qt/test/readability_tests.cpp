// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The readability check of the screenshot tool on small windows whose answer
// is known: the contrast formula, texts that do and do not stand out from a
// style sheet's background, and labels too narrow for their text.

#include "qttest_util.h"
#include "readability.h"

#include "guiutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

class ReadabilityTests : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio();
    void textOnBackground();
    void textWiderThanLabel();
    void cellWiderThanColumn();
    void cellOnBackground();
    void buttonFace();
    void spinBoxArrows();
    void fieldText();
    void documentColours();
    void comboBoxArrow();
};

namespace {

// The faults of window once it is shown and painted.
QStringList ShownFaults(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    return ReadabilityFaults(&window, window.grab().toImage());
}

} // namespace

void ReadabilityTests::contrastRatio()
{
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(ContrastRatio(QColor("#018457"), QColor("#018457")), 1.0);
    // Just inside and just outside the bound.
    QVERIFY(ContrastRatio(QColor("#767676"), Qt::white) >= MIN_TEXT_CONTRAST);
    QVERIFY(ContrastRatio(QColor("#777777"), Qt::white) < MIN_TEXT_CONTRAST);
}

void ReadabilityTests::textOnBackground()
{
    struct Case {
        const char* pszStyle; // of the window
        const char* pszText;
        bool fReadable;
    };
    const Case vCases[] = {
        {"background: #ffffff; color: #000000;", "plain", true},
        {"background: #bced91; color: #000000;", "black on mint", true},
        {"background: #bced91; color: #000000;", "<b><font color=\"yellow\">risen</font></b>", false},
        {"background: #bced91; color: #ffff00;", "yellow on mint", false},
        {"background: #018457; color: #ffffff;", "white on green", true},
        {"background: #018457; color: #000000;", "<span style=\"color: #ffffff;\">named white</span>", true},
        {"background: #0f5127; color: #000000;", "black on dark green", false},
    };
    for (const Case& c : vCases) {
        QWidget window;
        window.setStyleSheet(QString::fromLatin1(c.pszStyle));
        QVBoxLayout* layout = new QVBoxLayout(&window);
        QLabel* label = new QLabel(QString::fromLatin1(c.pszText));
        label->setMargin(4);
        layout->addWidget(label);
        window.resize(300, 60);
        const QStringList faults = ShownFaults(window);
        QVERIFY2(faults.isEmpty() == c.fReadable, qPrintable(QString::fromLatin1(c.pszText) + ": " + faults.join("; ")));
    }
}

void ReadabilityTests::textWiderThanLabel()
{
    const QString text = QStringLiteral("After Fee: 48.9999 QR");
    for (const bool fRoom : {true, false}) {
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #ffffff; color: #000000;"));
        QLabel* label = new QLabel(text, &window);
        label->setMargin(2);
        const int nText = label->fontMetrics().horizontalAdvance(text);
        label->setGeometry(0, 0, nText + 4 + (fRoom ? 0 : -10), 30);
        window.resize(400, 40);
        const QStringList faults = ShownFaults(window);
        QCOMPARE(faults.filter(QStringLiteral("px wide")).isEmpty(), fRoom);
    }
}

namespace {

// The faults of a shown table of one cell holding text, whose column is
// nExtra pixels wider than the cell needs.
QStringList OneCellTableFaults(const QString& text, int nExtra, Qt::TextElideMode elide, const QString& toolTip,
                               const QString& style = QStringLiteral("background: #ffffff; color: #000000;"),
                               const QBrush& foreground = QBrush(), const QBrush& background = QBrush())
{
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("T")});
    QStandardItem* item = new QStandardItem(text);
    item->setToolTip(toolTip);
    if (foreground.style() != Qt::NoBrush) item->setForeground(foreground);
    if (background.style() != Qt::NoBrush) item->setBackground(background);
    model.setItem(0, 0, item);
    QWidget window;
    window.setStyleSheet(style);
    QTableView* view = new QTableView(&window);
    view->setModel(&model);
    view->setTextElideMode(elide);
    view->setFocusPolicy(Qt::NoFocus);
    view->setGeometry(0, 0, 500, 120);
    window.resize(500, 120);
    window.show();
    QApplication::processEvents();
    view->setColumnWidth(0, static_cast<QAbstractItemView*>(view)->sizeHintForColumn(0) + nExtra);
    QApplication::processEvents();
    return ReadabilityFaults(&window, window.grab().toImage());
}

} // namespace

void ReadabilityTests::cellWiderThanColumn()
{
    const QString address = QStringLiteral("EX2f454eYSKkhpQTLSpME4YfzXA5XBsWAn");
    struct Case {
        int nExtra;
        Qt::TextElideMode elide;
        bool fToolTip; // the whole text as the cell's tip
        bool fCut;
    };
    const Case vCases[] = {
        {0, Qt::ElideRight, false, false},
        {-1, Qt::ElideRight, false, true},
        {-40, Qt::ElideRight, true, true},
        {-40, Qt::ElideMiddle, false, true},
        {-40, Qt::ElideMiddle, true, false},
    };
    for (const Case& c : vCases) {
        const QStringList faults =
            OneCellTableFaults(address, c.nExtra, c.elide, c.fToolTip ? address : QString());
        QVERIFY2(faults.filter(QStringLiteral("cell 0,0: text")).isEmpty() == !c.fCut,
                 qPrintable(QString::number(c.nExtra) + ": " + faults.join("; ")));
    }

    // A column as wide as its header asks, and one as wide as the bare title,
    // which leaves no room for the section's margins.
    const QString title = QStringLiteral("Confirmations");
    for (const bool fHint : {true, false}) {
        QStandardItemModel model(1, 1);
        model.setHorizontalHeaderLabels({title});
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #ffffff; color: #000000;"));
        QTableView* view = new QTableView(&window);
        view->setModel(&model);
        view->setGeometry(0, 0, 400, 100);
        window.resize(400, 100);
        window.show();
        QApplication::processEvents();
        QFont bold = view->horizontalHeader()->font();
        bold.setBold(true);
        view->setColumnWidth(0, fHint ? view->horizontalHeader()->sectionSizeHint(0)
                                      : QFontMetrics(bold).horizontalAdvance(title));
        QApplication::processEvents();
        const QStringList faults = ReadabilityFaults(&window, window.grab().toImage());
        QCOMPARE(faults.filter(QStringLiteral("title")).isEmpty(), fHint);
    }
}

void ReadabilityTests::cellOnBackground()
{
    struct Case {
        const char* pszStyle; // of the window
        QBrush foreground;    // the cell's, or none
        QBrush background;
        bool fReadable;
    };
    const Case vCases[] = {
        {"background: #ffffff; color: #000000;", QBrush(), QBrush(), true},
        {"background: #ffffff; color: #000000;", QBrush(QColor("#767676")), QBrush(), true},
        {"background: #ffffff; color: #000000;", QBrush(QColor("#777777")), QBrush(), false},
        {"background: #018457; color: #000000;", QBrush(), QBrush(), false},
        {"background: #ffffff; color: #000000;", QBrush(), QBrush(QColor("#0f5127")), false},
        {"background: #ffffff; color: #000000;", QBrush(Qt::white), QBrush(QColor("#0f5127")), true},
    };
    for (const Case& c : vCases) {
        const QStringList faults = OneCellTableFaults(QStringLiteral("49.00"), 40, Qt::ElideRight, QString(),
                                                      QString::fromLatin1(c.pszStyle), c.foreground, c.background);
        QVERIFY2(faults.filter(QStringLiteral("contrast")).isEmpty() == c.fReadable,
                 qPrintable(QString::fromLatin1(c.pszStyle) + ": " + faults.join("; ")));
    }
}

void ReadabilityTests::buttonFace()
{
    // The face is drawn in the style sheet's colour, the margin around it in
    // the window's black, which must not count.
    struct Case {
        const char* pszFace;
        bool fReadable;
    };
    const Case vCases[] = {
        {"#757575", true}, // black on it: 4.56
        {"#747474", false}, // 4.49
        {"#ffffff", true},
    };
    for (const Case& c : vCases) {
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget { background: #000000; } QPushButton { color: #000000; "
                                            "background-color: %1; border: none; padding: 7px; margin: 5px; }")
                                 .arg(QLatin1String(c.pszFace)));
        QPushButton* button = new QPushButton(QStringLiteral("Cancel"), &window);
        button->move(10, 10);
        window.resize(200, 80);
        const QStringList faults = ShownFaults(window);
        QVERIFY2(faults.isEmpty() == c.fReadable, qPrintable(QLatin1String(c.pszFace) + QStringLiteral(": ") + faults.join("; ")));
    }
}

void ReadabilityTests::spinBoxArrows()
{
    // A border of the box's own leaves the style's step buttons blank; the
    // program's sheet draws their arrows. At its least value the box's down
    // arrow is drawn off, as it should.
    const QString border = QStringLiteral("QDoubleSpinBox { border: 2px solid #ffffff; background-color: #018457; }");
    struct Case {
        bool fProgramSheet;
        double dValue;
        int nFaults;
    };
    const Case vCases[] = {{false, 5, 2}, {true, 5, 0}, {true, 0, 0}, {false, 0, 1}};
    for (const Case& c : vCases) {
        QWidget window;
        window.setStyleSheet((c.fProgramSheet ? GUIUtil::loadStyleSheet() : QString()) + border);
        QDoubleSpinBox* spin = new QDoubleSpinBox(&window);
        spin->setRange(0, 10);
        spin->setValue(c.dValue);
        spin->setGeometry(5, 5, 200, 30);
        window.resize(210, 40);
        const QStringList faults = ShownFaults(window).filter(QStringLiteral("arrow"));
        QVERIFY2(faults.size() == c.nFaults, qPrintable(faults.join("; ")));
    }
}

void ReadabilityTests::fieldText()
{
    // An invalid field's red, inside the field's black border.
    struct Case {
        const char* pszColour;
        bool fReadable;
    };
    const Case vCases[] = {{"#000000", true}, {"#ffffff", false}};
    for (const Case& c : vCases) {
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget { background: #018457; } QLineEdit { border: 2px solid #000000; "
                                            "padding: 7px; background: #ff0000; color: %1; }")
                                 .arg(QLatin1String(c.pszColour)));
        QLineEdit* edit = new QLineEdit(QStringLiteral("not base64!"), &window);
        edit->setGeometry(5, 5, 300, 40);
        window.resize(310, 50);
        const QStringList faults = ShownFaults(window);
        QVERIFY2(faults.isEmpty() == c.fReadable, qPrintable(faults.join("; ")));
    }
}

void ReadabilityTests::documentColours()
{
    // The colours a document's style sheet gives its classes count, a run's
    // background colour does not.
    struct Case {
        const char* pszStyleSheet;
        const char* pszHtml;
        bool fReadable;
    };
    const Case vCases[] = {
        {"td.request { color: #018457; }", "<table><tr><td class=\"request\">getinfo</td></tr></table>", true},
        {"td.request { color: #1ab06c; }", "<table><tr><td class=\"request\">getinfo</td></tr></table>", false},
        {"", "<span style=\"background-color: #ffffff;\">plain</span>", true},
        {"", "<span style=\"color: #ff0000;\">error</span>", false},
    };
    for (const Case& c : vCases) {
        QWidget window;
        window.setStyleSheet(QStringLiteral("QTextEdit { background: #ffffff; color: #000000; }"));
        QTextEdit* edit = new QTextEdit(&window);
        edit->document()->setDefaultStyleSheet(QString::fromLatin1(c.pszStyleSheet));
        edit->setHtml(QString::fromLatin1(c.pszHtml));
        edit->setGeometry(0, 0, 300, 100);
        window.resize(300, 100);
        const QStringList faults = ShownFaults(window);
        QVERIFY2(faults.isEmpty() == c.fReadable, qPrintable(QLatin1String(c.pszHtml) + QStringLiteral(": ") + faults.join("; ")));
    }
}

void ReadabilityTests::comboBoxArrow()
{
    // On the box's green the style's own light arrow hardly shows; the
    // program's sheet draws it black.
    const QString box = QStringLiteral("QComboBox { border: 2px solid #000000; background-color: #018457; color: #ffffff; }");
    for (const bool fProgramSheet : {false, true}) {
        QWidget window;
        window.setStyleSheet((fProgramSheet ? GUIUtil::loadStyleSheet() : QString()) + box);
        QComboBox* combo = new QComboBox(&window);
        combo->addItem(QStringLiteral("QRV"));
        combo->setGeometry(5, 5, 120, 30);
        window.resize(130, 40);
        const QStringList faults = ShownFaults(window).filter(QStringLiteral("arrow"));
        QVERIFY2(faults.isEmpty() == fProgramSheet, qPrintable(faults.join("; ")));
    }
}

QUORVANE_QT_TEST_MAIN(ReadabilityTests)
#include "readability_tests.moc"
