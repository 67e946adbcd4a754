// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The readability check of the screenshot tool on small windows whose answer
// is known: texts that do and do not stand out from a style sheet's
// background (only where they show), labels too narrow for their text, and
// controls whose states do and do not show.

#include "qttest_util.h"
#include "readability.h"

#include "guistyle.h"
#include "guiutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstring>

class ReadabilityTests : public QObject
{
    Q_OBJECT

private slots:
    void textOnBackground();
    void linkColours();
    void textWiderThanLabel();
    void cellWiderThanColumn();
    void cellOnBackground();
    void buttonFace();
    void spinBoxArrows();
    void fieldText();
    void documentColours();
    void comboBoxArrow();
    void shownPartsOnly();
    void controlStates();
    void fieldsAndBoxes();
    void screenImage();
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

void ReadabilityTests::textOnBackground()
{
    struct Case {
        const char* pszStyle; // of the window
        const char* pszText;
        bool fReadable;
        Qt::TextFormat format;
    };
    const Case vCases[] = {
        {"background: #ffffff; color: #000000;", "plain", true, Qt::AutoText},
        {"background: #bced91; color: #000000;", "black on mint", true, Qt::AutoText},
        {"background: #bced91; color: #000000;", "<b><font color=\"yellow\">risen</font></b>", false, Qt::AutoText},
        {"background: #bced91; color: #ffff00;", "yellow on mint", false, Qt::AutoText},
        {"background: #018457; color: #ffffff;", "white on green", true, Qt::AutoText},
        {"background: #018457; color: #000000;", "<span style=\"color: #ffffff;\">named white</span>", true,
         Qt::AutoText},
        {"background: #0f5127; color: #000000;", "black on dark green", false, Qt::AutoText},
    };
    for (const Case& c : vCases) {
        QWidget window;
        window.setStyleSheet(QString::fromLatin1(c.pszStyle));
        QVBoxLayout* layout = new QVBoxLayout(&window);
        QLabel* label = new QLabel(QString::fromLatin1(c.pszText));
        label->setTextFormat(c.format);
        label->setMargin(4);
        layout->addWidget(label);
        window.resize(300, 60);
        const QStringList faults = ShownFaults(window);
        QVERIFY2(faults.isEmpty() == c.fReadable, qPrintable(QString::fromLatin1(c.pszText) + ": " + faults.join("; ")));
    }

    // A text that fills its label to the edges, as a short Japanese caption
    // does: what lies under it counts, not its own strokes along the edges.
    for (const char* pszColour : {"#000000", "#aaaaaa"}) {
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #ffffff; color: %1;").arg(QLatin1String(pszColour)));
        QLabel* label = new QLabel(QStringLiteral("\u4e88\u5099\u984d"), &window);
        const QFontMetrics metrics = label->fontMetrics();
        label->setGeometry(10, 10, metrics.horizontalAdvance(label->text()), metrics.ascent());
        window.resize(100, 40);
        const QStringList faults = ShownFaults(window);
        QVERIFY2(faults.isEmpty() == (pszColour[1] == '0'), qPrintable(faults.join("; ")));
    }
}

void ReadabilityTests::linkColours()
{
    // A link that names no colour takes the application's link colour when
    // its text is parsed: the toolkit's blue on a dark window does not stand
    // out, the program's light green does; a link of a colour of its own, or
    // a text shown as plain text, does not depend on it.
    const QPalette palette = QApplication::palette();
    struct Case {
        const char* pszLinkColour; // of the application
        const char* pszText;
        Qt::TextFormat format;
        bool fReadable;
    };
    const Case vCases[] = {
        {"#0000ff", "see <a href=\"https://x.invalid/\">here</a>", Qt::AutoText, false},
        {"#4fd998", "see <a href=\"https://x.invalid/\">here</a>", Qt::AutoText, true},
        {"#0000ff", "see <a style=\"color: #ffffff;\" href=\"https://x.invalid/\">here</a>", Qt::AutoText, true},
        {"#0000ff", "see <a href=\"https://x.invalid/\">here</a>", Qt::PlainText, true},
    };
    for (const Case& c : vCases) {
        QPalette links = palette;
        links.setColor(QPalette::Link, QColor(QLatin1String(c.pszLinkColour)));
        QApplication::setPalette(links);
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #153f30; color: #ffffff;"));
        QLabel* label = new QLabel(&window);
        label->setTextFormat(c.format);
        label->setText(QString::fromLatin1(c.pszText));
        label->setGeometry(5, 5, 400, 30);
        window.resize(410, 40);
        const QStringList faults = ShownFaults(window);
        QApplication::setPalette(palette);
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
        edit->setGeometry(5, 5, 300, 44);
        window.resize(310, 54);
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

void ReadabilityTests::shownPartsOnly()
{
    // A black caption on white, over a dark panel that lies where the caption
    // would be if the scroll area showed all it holds, or where a dark panel
    // covers the caption; a yellow one where it shows is still found.
    struct Case {
        const char* pszColour;
        int nCaptionY;     // in the scroll area's contents, whose viewport is 100 high
        int nCover;        // how much of the caption's width an opaque panel stacked above covers, in %
        bool fBareCover;   // the panel stacked above is a bare container, which hides nothing
        bool fReadable;
    };
    const Case vCases[] = {
        {"#000000", 10, 0, false, true},
        {"#ffff00", 10, 0, false, false},
        {"#000000", 140, 0, false, true},  // scrolled out, over the dark panel
        {"#ffff00", 140, 0, false, true},
        {"#000000", 10, 100, false, true}, // covered
        {"#000000", 10, 10, false, true},  // partly covered: the rest shows on white
        {"#ffff00", 10, 10, false, false},
        {"#ffff00", 10, 100, true, false},
    };
    for (const Case& c : vCases) {
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget#dark { background: #0f5127; }"));
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        QScrollArea* scroll = new QScrollArea(&window);
        scroll->setGeometry(0, 0, 300, 100);
        scroll->setFrameShape(QFrame::NoFrame);
        QWidget* contents = new QWidget();
        contents->setFixedSize(300, 200);
        QLabel* caption = new QLabel(QStringLiteral("Amount:"), contents);
        caption->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(c.pszColour)));
        caption->setGeometry(10, c.nCaptionY, 200, 30);
        scroll->setWidget(contents);
        QWidget* below = new QWidget(&window);
        below->setObjectName(QStringLiteral("dark"));
        below->setGeometry(0, 100, 300, 100);
        if (c.nCover) {
            QWidget* cover = new QWidget(&window);
            if (!c.fBareCover) cover->setObjectName(QStringLiteral("dark"));
            cover->setGeometry(10, c.nCaptionY, 200 * c.nCover / 100, 30);
        }
        window.resize(300, 200);
        const QStringList faults = ShownFaults(window);
        QVERIFY2(faults.isEmpty() == c.fReadable,
                 qPrintable(QStringLiteral("%1 at %2, %3% covered: ").arg(QLatin1String(c.pszColour)).arg(c.nCaptionY).arg(c.nCover) +
                            faults.join("; ")));
    }
}

void ReadabilityTests::controlStates()
{
    // A checked state that is only a fill, a ring the style draws in the
    // transparent colours the sheet gives it, and the program's indicators,
    // on the dark and the light green; in a list too.
    const QString fillOnly = QStringLiteral(
        "QCheckBox::indicator, QAbstractItemView::indicator { width: 12px; height: 12px; border: 2px solid #000000; "
        "background: transparent; } QCheckBox::indicator:checked, QAbstractItemView::indicator:checked "
        "{ background: #1ab06c; }");
    struct Case {
        bool fProgramSheet;
        const char* pszBackground;
        const char* pszFault; // expected, or none
    };
    const Case vCases[] = {
        {false, "#a6d5c5", "look alike"},
        {true, "#a6d5c5", nullptr},
        {true, "#153f30", nullptr},
    };
    for (const Case& c : vCases) {
        QWidget window;
        window.setStyleSheet((c.fProgramSheet ? GUIUtil::loadStyleSheet() : fillOnly) +
                             QStringLiteral("QWidget#window { background: %1; } QCheckBox { color: #888888; }")
                                 .arg(QLatin1String(c.pszBackground)));
        window.setObjectName(QStringLiteral("window"));
        window.setAttribute(Qt::WA_StyledBackground);
        QCheckBox* box = new QCheckBox(QStringLiteral("x"), &window);
        box->setGeometry(5, 5, 60, 25);
        QStandardItemModel model(1, 1);
        QStandardItem* item = new QStandardItem(QStringLiteral("10.00"));
        item->setCheckable(true);
        model.setItem(0, 0, item);
        QTableView* view = new QTableView(&window);
        view->setModel(&model);
        view->setGeometry(5, 40, 200, 80);
        window.resize(210, 125);
        const QStringList all = ShownFaults(window);
        const QStringList faults = all.filter(QStringLiteral("indicator")) + all.filter(QStringLiteral("look alike"));
        if (!c.pszFault) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        } else {
            // Both the box and the list's cell.
            QVERIFY2(faults.filter(QLatin1String(c.pszFault)).size() == 2, qPrintable(faults.join("; ")));
        }
    }

    // The style's own radio button under a sheet that makes its colours
    // transparent shows no ring when unchosen.
    for (const bool fProgramSheet : {false, true}) {
        QWidget window;
        window.setStyleSheet((fProgramSheet ? GUIUtil::loadStyleSheet() : QString()) +
                             QStringLiteral("QRadioButton { color: #ffffff; background: transparent; }"
                                            " QWidget#window { background: #153f30; }"));
        window.setObjectName(QStringLiteral("window"));
        window.setAttribute(Qt::WA_StyledBackground);
        QRadioButton* radio = new QRadioButton(QStringLiteral("List mode"), &window);
        radio->setGeometry(5, 5, 150, 25);
        window.resize(160, 35);
        const QStringList faults = ShownFaults(window).filter(QStringLiteral("no unchecked indicator"));
        QVERIFY2(faults.isEmpty() == fProgramSheet, qPrintable(faults.join("; ")));
    }
}

void ReadabilityTests::fieldsAndBoxes()
{
    // A placeholder in the typed text's colour, a password's bullets and a
    // combo box's chosen entry, each in a colour that does and one that does
    // not stand out.
    struct Case {
        const char* pszStyle;
        const char* pszKind;
        const char* pszFault; // expected, or none
    };
    const Case vCases[] = {
        {"QLineEdit { background: #a6d5c5; color: #000000; }", "placeholder", "like typed text"},
        {"", "placeholder", nullptr}, // the program's look
        {"QLineEdit { background: #153f30; color: #000000; }", "password", "contrast"},
        {"QLineEdit { background: #153f30; color: #ffffff; }", "password", nullptr},
        {"QComboBox { background: #a6d5c5; color: #ffffff; }", "combo", "contrast"},
        {"QComboBox { background: #a6d5c5; color: #000000; }", "combo", nullptr},
        // Squeezed below the height its padded text needs, and too narrow for
        // its placeholder or for the text typed into it.
        {"QLineEdit { background: #a6d5c5; color: #000000; padding: 12px; }", "placeholder", "px high"},
        {"QLineEdit { background: #a6d5c5; color: #000000; padding: 0px 150px; }", "placeholder", "px wide"},
        {"QLineEdit { background: #a6d5c5; color: #000000; padding: 0px 150px; }", "typed", "px wide"},
        {"", "typed", nullptr},
        {"QLineEdit { background: #a6d5c5; color: #000000; padding: 0px 150px; }", "long", nullptr}, // it scrolls
        {"QLineEdit { background: #153f30; color: #ffffff; padding: 0px 150px; }", "password", nullptr}, // so do bullets
    };
    for (const Case& c : vCases) {
        QWidget window;
        if (*c.pszStyle)
            window.setStyleSheet(QString::fromLatin1(c.pszStyle));
        else
            GUIUtil::applyStyleSheet(&window);
        QWidget* w = nullptr;
        if (!strcmp(c.pszKind, "combo")) {
            QComboBox* combo = new QComboBox(&window);
            combo->addItem(QStringLiteral("Clean Water Fund"));
            w = combo;
        } else {
            QLineEdit* edit = new QLineEdit(&window);
            if (!strcmp(c.pszKind, "password")) {
                edit->setEchoMode(QLineEdit::Password);
                edit->setMaxLength(1024); // as the passphrase fields
                edit->setText(QStringLiteral("secret"));
            } else if (!strcmp(c.pszKind, "long")) {
                edit->setText(QStringLiteral("Savings account"));
            } else if (!strcmp(c.pszKind, "typed")) {
                edit->setMaxLength(20);
                edit->setText(QStringLiteral("Savings account"));
            } else {
                edit->setPlaceholderText(QStringLiteral("Enter a label"));
            }
            w = edit;
        }
        w->setGeometry(5, 5, 250, 44);
        window.resize(260, 54);
        const QStringList faults = ShownFaults(window);
        const QString strCase = QString::fromLatin1(c.pszKind) + QStringLiteral(" ") + QLatin1String(c.pszStyle) +
                                QStringLiteral(": ") + faults.join("; ");
        if (!c.pszFault)
            QVERIFY2(faults.isEmpty(), qPrintable(strCase));
        else
            QVERIFY2(!faults.filter(QLatin1String(c.pszFault)).isEmpty(), qPrintable(strCase));
    }
}

void ReadabilityTests::screenImage()
{
    // A translucent window background shows over black, as a window system
    // without an alpha channel for the window draws it.
    QImage grab(4, 4, QImage::Format_ARGB32_Premultiplied);
    grab.fill(QColor(255, 255, 255, 128));
    grab.setDevicePixelRatio(2);
    const QImage screen = ScreenImage(grab);
    QCOMPARE(screen.devicePixelRatio(), 2.0);
    QCOMPARE(QColor(screen.pixel(1, 1)).lightness(), QColor(128, 128, 128).lightness());
    QCOMPARE(qAlpha(screen.pixel(1, 1)), 255);

    // A white caption on such a window stands out; a black one does not.
    for (const bool fWhite : {true, false}) {
        QWidget window;
        window.setAttribute(Qt::WA_StyledBackground);
        window.setObjectName(QStringLiteral("window"));
        window.setStyleSheet(QStringLiteral("QWidget#window { background: rgba(1, 132, 87, 50); } QLabel { color: %1; }")
                                 .arg(fWhite ? QLatin1String("#ffffff") : QLatin1String("#000000")));
        QLabel* label = new QLabel(QStringLiteral("Upgrade required"), &window);
        label->setGeometry(5, 5, 200, 30);
        window.resize(210, 40);
        const QStringList faults = ShownFaults(window);
        QVERIFY2(faults.isEmpty() == fWhite, qPrintable(faults.join("; ")));
    }
}

QUORVANE_QT_TEST_MAIN(ReadabilityTests)
#include "readability_tests.moc"
