// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The readability check of the screenshot tool on small windows whose answer
// is known: the contrast formula, texts that do and do not stand out from a
// style sheet's background, and labels too narrow for their text.

#include "qttest_util.h"
#include "readability.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

class ReadabilityTests : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio();
    void textOnBackground();
    void textWiderThanLabel();
};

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
        window.show();
        QApplication::processEvents();
        const QStringList faults = ReadabilityFaults(&window, window.grab().toImage());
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
        window.show();
        QApplication::processEvents();
        const QStringList faults = ReadabilityFaults(&window, window.grab().toImage());
        QCOMPARE(faults.filter(QStringLiteral("px wide")).isEmpty(), fRoom);
    }
}

QUORVANE_QT_TEST_MAIN(ReadabilityTests)
#include "readability_tests.moc"
