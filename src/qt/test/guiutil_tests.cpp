// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The interface utilities: payment URIs, HTML escaping and plain-text boxes,
// the tool-tip filter, clipboard copy, the save dialog's suffix rule, the
// connection type for calls into the GUI thread, the obscured test and the
// command-line help.

#include "qttest_util.h"

#include "base58.h"
#include "guiutil.h"
#include "init.h"
#include "main_records.h"
#include "sendcoinsrecipient.h"
#include "tovrikaddressvalidator.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QThread>

namespace {

// The same well-formed address on each call, built from a fixed key hash: twenty bytes of 0x11
// fill the 160 bits of a uint160 exactly, so no wallet or generated key is needed and the tests
// can compare against the text directly.
QString Address()
{
    return QString::fromStdString(CTovrikAddress(CKeyID(uint160(std::vector<unsigned char>(20, 0x11)))).ToString());
}

} // namespace

// Qt Test runs the private slots as the tests. A slot named like another with _data added fills
// that test's table first, and the test then runs once for each row, so the two names have to
// change together.
class GuiUtilTests : public QObject
{
    Q_OBJECT

private slots:
    void parseURI_data();
    void parseURI();
    void parseURIFromUrl();
    void htmlEscape();
    void plainTextMessageBox();
    void toolTipFilter_data();
    void toolTipFilter();
    void copyEntryData();
    void saveFileNameSuffix_data();
    void saveFileNameSuffix();
    void saveFileMissingFolder();
    void blockingConnection();
    void obscured();
    void addressWidgetAndFont();
    void amountWidget();
    void dateTimeText();
    void helpMessage();
    void helpMessageLinesUp();
};

// The column names and types must match the QFETCH lines of parseURI(). Amounts are in base units,
// 100000000 to the coin. Rows that must fail carry empty fillers, which parseURI() does not
// compare.
void GuiUtilTests::parseURI_data()
{
    const QString A = Address();
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("amount");
    QTest::newRow("address only") << "quorvane:" + A << true << A << "" << qint64(0);
    // 12.5 coins are 12.5 * 100000000 = 1250000000 base units. The cast is needed because the
    // column holds a qint64 and a plain int in the row would not match its type.
    QTest::newRow("amount and label") << "quorvane:" + A + "?amount=12.5&label=Shop" << true << A << "Shop"
                                      << qint64(1250000000);
    // Given as a string, the double-slash form yields the same address as the plain form. The QUrl
    // form behaves differently, see parseURIFromUrl().
    QTest::newRow("double slash") << "quorvane://" + A + "?amount=1" << true << A << "" << qint64(100000000);
    QTest::newRow("required amount") << "quorvane:" + A + "?req-amount=1" << true << A << "" << qint64(100000000);
    QTest::newRow("required label") << "quorvane:" + A + "?req-label=Rent" << true << A << "Rent" << qint64(0);
    // A key marked req- that the parser does not know makes it refuse the whole URI; the same key
    // without the mark, in the next row, is skipped.
    QTest::newRow("required unknown") << "quorvane:" + A + "?req-message=x" << false << "" << "" << qint64(0);
    QTest::newRow("unknown ignored") << "quorvane:" + A + "?message=x" << true << A << "" << qint64(0);
    QTest::newRow("nine decimals") << "quorvane:" + A + "?amount=1.123456789" << false << "" << "" << qint64(0);
    QTest::newRow("amount not a number") << "quorvane:" + A + "?amount=abc" << false << "" << "" << qint64(0);
    // An amount with nothing after the equals sign counts as no amount and leaves 0, while text
    // that is not a number, as in the row above, is refused.
    QTest::newRow("empty amount") << "quorvane:" + A + "?amount=" << true << A << "" << qint64(0);
    QTest::newRow("another scheme") << "bitcoin:" + A << false << "" << "" << qint64(0);
    QTest::newRow("no scheme") << A << false << "" << "" << qint64(0);
    // The value abc would be refused if AMOUNT were read as amount, so success here shows that
    // both keys were passed over.
    QTest::newRow("keys are case-sensitive") << "quorvane:" + A + "?Label=x&AMOUNT=abc" << true << A << "" << qint64(0);
    QTest::newRow("later items win") << "quorvane:" + A + "?label=a&amount=1&label=b&amount=2" << true << A << "b"
                                     << qint64(200000000);
    // %C3%A9 is one character in two UTF-8 bytes. %26 is an ampersand that belongs to the label:
    // decoded before the query is split into items, it would cut the label short.
    QTest::newRow("percent escapes") << "quorvane:" + A + "?label=Caf%C3%A9%20%26%20Bar" << true << A
                                     << QString::fromUtf8("Caf\u00E9 & Bar") << qint64(0);
    // The label comes back as raw markup, so whoever shows it in rich text has to escape it first;
    // htmlEscape() follows that path.
    QTest::newRow("markup stays text") << "quorvane:" + A + "?label=%3Cb%3Ex%3C/b%3E" << true << A << "<b>x</b>"
                                       << qint64(0);
    // The money range: all of it, and not a base unit more or less.
    QTest::newRow("money maximum") << "quorvane:" + A + "?amount=26298000" << true << A << "" << qint64(MAX_MONEY);
    // One base unit above the row before. It has only eight decimals, so it is the range and not
    // the number of decimals that refuses it.
    QTest::newRow("above the maximum") << "quorvane:" + A + "?amount=26298000.00000001" << false << "" << ""
                                       << qint64(0);
    QTest::newRow("far above") << "quorvane:" + A + "?amount=9999999999" << false << "" << "" << qint64(0);
    // Minus one base unit, the closest value below zero; the zero row shows that 0 itself is
    // accepted.
    QTest::newRow("negative") << "quorvane:" + A + "?amount=-0.00000001" << false << "" << "" << qint64(0);
    QTest::newRow("required negative") << "quorvane:" + A + "?req-amount=-5" << false << "" << "" << qint64(0);
    QTest::newRow("zero") << "quorvane:" + A + "?amount=0" << true << A << "" << qint64(0);
    QTest::newRow("smallest") << "quorvane:" + A + "?amount=0.00000001" << true << A << "" << qint64(1);
}

// Parses each URI twice, with a recipient and with a null pointer, and expects the same answer. A
// refused URI must leave the recipient as it was, even when its address part was good.
void GuiUtilTests::parseURI()
{
    QFETCH(QString, uri);
    QFETCH(bool, ok);
    QFETCH(QString, address);
    QFETCH(QString, label);
    QFETCH(qint64, amount);

    // Marker values that no row expects, so that a partial write by a failing parse would show.
    SendCoinsRecipient untouched;
    untouched.address = QStringLiteral("before");
    untouched.label = QStringLiteral("before");
    untouched.amount = 42;
    SendCoinsRecipient rcp = untouched;
    QCOMPARE(GUIUtil::parseTovrikURI(uri, &rcp), ok);
    // A null recipient asks only whether the URI is valid.
    QCOMPARE(GUIUtil::parseTovrikURI(uri, nullptr), ok);
    if (!ok) {
        QCOMPARE(rcp.address, untouched.address);
        QCOMPARE(rcp.label, untouched.label);
        QCOMPARE(rcp.amount, untouched.amount);
        return;
    }
    QCOMPARE(rcp.address, address);
    QCOMPARE(rcp.label, label);
    QCOMPARE(rcp.amount, amount);
}

// Calls the QUrl overload directly, without the handling of the double slash that the string
// overload gives. 0.5 coins are 50000000 base units.
void GuiUtilTests::parseURIFromUrl()
{
    SendCoinsRecipient rcp;
    QVERIFY(GUIUtil::parseTovrikURI(QUrl(QStringLiteral("quorvane:") + Address() + "?amount=0.5"), &rcp));
    QCOMPARE(rcp.amount, qint64(50000000));
    // The URL form takes no rewrite: the double slash makes the address a host.
    QVERIFY(GUIUtil::parseTovrikURI(QUrl(QStringLiteral("quorvane://") + Address()), &rcp));
    // The call succeeds and the address is empty, so a caller of this overload cannot take success
    // to mean that there is an address.
    QCOMPARE(rcp.address, QString());
}

void GuiUtilTests::htmlEscape()
{
    // The ampersands that the escaping itself adds must not be escaped again: a less-than sign
    // becomes &lt; and not &amp;lt;.
    QCOMPARE(GUIUtil::HtmlEscape(QStringLiteral("<a href=\"x\">&</a>")),
             QStringLiteral("&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;"));
    // Line breaks stay as they are unless the second argument asks for <br> tags.
    QCOMPARE(GUIUtil::HtmlEscape(QStringLiteral("a\nb")), QStringLiteral("a\nb"));
    // The added <br> stays a real tag while the <b> of the input is escaped, so the input's own
    // markup cannot pass along with it.
    QCOMPARE(GUIUtil::HtmlEscape(QStringLiteral("a\n<b>"), true), QStringLiteral("a<br>\n&lt;b&gt;"));
    // The std::string overload reads its bytes as UTF-8: C3 A9 becomes one character, not two.
    QCOMPARE(GUIUtil::HtmlEscape(std::string("caf\xC3\xA9 <i>")), QString::fromUtf8("caf\u00E9 &lt;i&gt;"));
    // An escaped label in rich text shows as written.
    SendCoinsRecipient rcp;
    QVERIFY(GUIUtil::parseTovrikURI("quorvane:" + Address() + "?label=%3Cimg%20src=x%3E", &rcp));
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>") + GUIUtil::HtmlEscape(rcp.label) + QStringLiteral("</p>"));
    // Without the escaping the document would take the label for an image tag, and its plain text
    // would not contain the words of the tag.
    QCOMPARE(doc.toPlainText(), QStringLiteral("<img src=x>"));
}

// The call that opens the box blocks until the box closes, so each check hands over two functions:
// one that opens it and one that looks at the open box and may press a button.
void GuiUtilTests::plainTextMessageBox()
{
    // Markup that Qt would show as rich text if the box were left to detect the format by itself.
    const QString strText = QStringLiteral("<b>bold</b> <a href=\"https://example.invalid\">link</a>");
    // Starts as a value that the first call must not return, so NoButton afterwards can only have
    // come from the call.
    QMessageBox::StandardButton result = QMessageBox::Ok;
    QVERIFY(WithModalWidget(
        [&] { result = GUIUtil::showPlainTextMessageBox(nullptr, QMessageBox::Warning, "Title", strText); },
        [&](QWidget* w) {
            QMessageBox* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->text(), strText);
            QCOMPARE(box->windowTitle(), QStringLiteral("Title"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            // Ok is the button offered when the caller names none.
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        }));
    // Closed without a button.
    QCOMPARE(result, QMessageBox::NoButton);

    QVERIFY(WithModalWidget(
        [&] {
            result = GUIUtil::showPlainTextMessageBox(nullptr, QMessageBox::Question, "Q", "?",
                                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        },
        [&](QWidget* w) {
            QMessageBox* box = qobject_cast<QMessageBox*>(w);
            // defaultButton() returns a QPushButton and button() a QAbstractButton; the cast gives
            // QCOMPARE two values of one type.
            QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
            // Yes is pressed while No is the default, so the result shows the button pressed and
            // not the default one.
            box->button(QMessageBox::Yes)->click();
        }));
    QCOMPARE(result, QMessageBox::Yes);
}

// Rows on both sides of the limit of 80 that toolTipFilter() sets: 81 characters are rewritten and
// 80 are not. The last two rows are over the limit, at 94 and 97 characters, but already hold
// markup and stay as written.
void GuiUtilTests::toolTipFilter_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("81 plain") << QString(81, 'x') << true;
    QTest::newRow("80 plain") << QString(80, 'x') << false;
    QTest::newRow("long with <qt>") << QStringLiteral("<qt>") + QString(90, 'x') << false;
    QTest::newRow("long with markup") << QStringLiteral("<b>") + QString(90, 'x') + QStringLiteral("</b>") << false;
}

void GuiUtilTests::toolTipFilter()
{
    QFETCH(QString, tip);
    QFETCH(bool, rewritten);
    GUIUtil::ToolTipToRichTextFilter filter(80);
    QWidget w;
    // The filter has to be in place before the tip is set: setToolTip() sends the change event at
    // once, and a filter installed later would not see it.
    w.installEventFilter(&filter);
    w.setToolTip(tip);
    if (!rewritten) {
        QCOMPARE(w.toolTip(), tip);
        return;
    }
    QCOMPARE(w.toolTip(), QStringLiteral("<qt><nobr>") + tip + QStringLiteral("</ nobr></ br><qt/>"));
}

// Sets the clipboard to a marker first, so that the calls which must copy nothing, with no row
// selected or with no view, can be told from calls that copy an empty text.
void GuiUtilTests::copyEntryData()
{
    const QString strHash = QString(64, 'a');
    QStandardItemModel model(2, 2);
    // The stored id is the 64-character hash followed by -003, 68 characters in all; the last
    // check of this test expects the hash alone.
    model.setData(model.index(0, 0), strHash + QStringLiteral("-003"), Qt::UserRole + 6);
    model.setData(model.index(0, 1), QStringLiteral("first"), Qt::EditRole);
    model.setData(model.index(1, 1), QStringLiteral("second"), Qt::EditRole);
    QTableView view;
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);

    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    GUIUtil::copyEntryData(&view, 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
    GUIUtil::copyEntryData(nullptr, 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));

    view.selectRow(1);
    // No role is given here, and the default one finds the text that was stored under the edit
    // role.
    GUIUtil::copyEntryData(&view, 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("second"));
    view.selectRow(0);
    GUIUtil::copyEntryData(&view, 0, Qt::UserRole + 6);
    QCOMPARE(QApplication::clipboard()->text(), strHash);
}

// The filter's suffix is added to a name that has none, and a point at the end is not doubled:
// export. becomes export.csv. A suffix the user typed stays, even when it differs from the
// filter's.
void GuiUtilTests::saveFileNameSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("no suffix") << "export" << "export.csv";
    QTest::newRow("a point at the end") << "export." << "export.csv";
    QTest::newRow("own suffix") << "export.txt" << "export.txt";
}

void GuiUtilTests::saveFileNameSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QTemporaryDir dir;
    // A marker, so that csv below must have been written by the call.
    QString strSuffix = QStringLiteral("unset");
    QString strName;
    QVERIFY(WithModalWidget(
        [&] {
            strName = GUIUtil::getSaveFileName(nullptr, QStringLiteral("Export"), dir.path(),
                                               QStringLiteral("Comma separated file (*.csv)"), &strSuffix);
        },
        [&](QWidget* w) {
            QFileDialog* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            // Typed into the name field: selectFile() leaves a focused field alone, and the
            // field of a second dialog in one process starts focused.
            QLineEdit* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(typed);
            // accept() is protected in QFileDialog, but it is a slot and can be called by name
            // through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }));
    // This is the suffix of the chosen filter and not of the name: in the row with export.txt it
    // is csv as well.
    QCOMPARE(strSuffix, QStringLiteral("csv"));
    QCOMPARE(QFileInfo(strName).fileName(), result);

    // Cancelled: an empty name and no filter chosen.
    strSuffix.clear();
    QVERIFY(WithModalWidget(
        [&] {
            strName = GUIUtil::getSaveFileName(nullptr, QString(), dir.path(),
                                               QStringLiteral("Comma separated file (*.csv)"), &strSuffix);
        },
        [](QWidget*) {}));
    QCOMPARE(strName, QString());
    QCOMPARE(strSuffix, QString());
}

// A starting folder that does not exist (a desktop without a documents
// folder) is not proposed as the file's name: the dialog starts above it.
void GuiUtilTests::saveFileMissingFolder()
{
    // The folder Documents is never created inside this one, so the proposed path does not exist
    // while its parent does.
    QTemporaryDir dir;
    QVERIFY(WithModalWidget(
        [&] {
            GUIUtil::getSaveFileName(nullptr, QStringLiteral("Backup Quorvane"), dir.filePath(QStringLiteral("Documents")),
                                     QStringLiteral("Wallet Data (*.dat)"));
        },
        [&](QWidget* w) {
            QFileDialog* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            // Both sides are resolved to canonical paths, because the temporary folder may be
            // reached through a symbolic link and then has two spellings.
            QCOMPARE(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(),
                     QFileInfo(dir.path()).canonicalFilePath());
            QLineEdit* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            QCOMPARE(edit->text(), QString());
        }));
}

// The answer depends on the calling thread. A blocking queued call from the GUI thread to itself
// would wait for ever, so there the connection is direct; another thread has to queue the call and
// wait.
void GuiUtilTests::blockingConnection()
{
    QCOMPARE(GUIUtil::blockingGUIThreadConnection(), Qt::DirectConnection);
    // Neither of the two expected answers, so a thread that never ran its function would be
    // noticed.
    Qt::ConnectionType type = Qt::AutoConnection;
    QThread* thread = QThread::create([&] { type = GUIUtil::blockingGUIThreadConnection(); });
    thread->start();
    // The wait also orders the two threads: type is read only after the thread that writes it has
    // ended.
    QVERIFY(thread->wait(5000));
    // QThread::create() leaves the object to the caller, and a QThread may be deleted only when it
    // is no longer running.
    delete thread;
    QCOMPARE(type, Qt::BlockingQueuedConnection);
}

// Tries four states in turn: hidden, fully visible, partly off the screen and partly covered. Each
// move or raise is followed by a round of events, so that it has taken effect before the next
// check.
void GuiUtilTests::obscured()
{
    QWidget w;
    w.setGeometry(50, 50, 200, 150);
    QVERIFY(GUIUtil::isObscured(&w)); // hidden
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, TEST_WAIT_MS));
    QVERIFY(!GUIUtil::isObscured(&w));

    // Partly off the screen.
    const QRect screen = QApplication::primaryScreen()->geometry();
    // The window is 200 pixels wide and now starts 100 pixels before the screen's right edge, so
    // about half of it lies outside.
    w.move(screen.right() - 100, 50);
    QApplication::processEvents();
    QVERIFY(GUIUtil::isObscured(&w));

    // Covered by another window.
    w.move(50, 50);
    QWidget cover;
    // The cover spans 40 to 139 both ways and the window starts at 50, so only a corner of about
    // 90 by 90 pixels is hidden; that is enough to count as obscured.
    cover.setGeometry(40, 40, 100, 100);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover, TEST_WAIT_MS));
    cover.raise();
    QApplication::processEvents();
    QVERIFY(GUIUtil::isObscured(&w));
}

void GuiUtilTests::addressWidgetAndFont()
{
    QWidget parent;
    // Declared after its parent, so it is destroyed first. The other way round, the parent would
    // try to delete an object on the stack.
    QLineEdit edit(&parent);
    GUIUtil::setupAddressWidget(&edit, &parent);
    QCOMPARE(edit.maxLength(), 34);
    QVERIFY(qobject_cast<const TovrikAddressValidator*>(edit.validator()));
    // The validator belongs to the widget passed as parent and is deleted with it.
    QCOMPARE(edit.validator()->parent(), &parent);
    QCOMPARE(edit.font().family(), GUIUtil::tovrikAddressFont().family());
    QCOMPARE(GUIUtil::tovrikAddressFont().family(), QStringLiteral("Monospace"));
    QCOMPARE(GUIUtil::tovrikAddressFont().styleHint(), QFont::TypeWriter);

    // Neither 0 nor a space is in the Base58 alphabet. The x is, so a check of the characters
    // alone would let it through.
    QTest::keyClicks(&edit, Address() + QStringLiteral("0 x"));
    QCOMPARE(edit.text(), Address());
}

void GuiUtilTests::amountWidget()
{
    QWidget parent;
    QLineEdit edit(&parent);
    GUIUtil::setupAmountWidget(&edit, &parent);
    const QDoubleValidator* validator = qobject_cast<const QDoubleValidator*>(edit.validator());
    QVERIFY(validator);
    QCOMPARE(validator->parent(), &parent);
    // Eight decimals reach down to one base unit, 0.00000001 of a coin.
    QCOMPARE(validator->decimals(), 8);
    QCOMPARE(validator->bottom(), 0.0);
    QCOMPARE(edit.alignment(), Qt::AlignRight | Qt::AlignVCenter);

    // Typed keys: a minus sign and a ninth decimal are refused.
    QTest::keyClicks(&edit, QStringLiteral("-1.123456789"));
    QCOMPARE(edit.text(), QStringLiteral("1.12345678"));
}

void GuiUtilTests::dateTimeText()
{
    // The default locale's short date, in UTC (the test's time zone).
    const QDateTime when(QDate(2014, 2, 24), QTime(6, 0), Qt::UTC);
    // The date is formatted with the same locale the program uses, so the test holds whatever the
    // locale; only the form of the time is fixed.
    const QString strExpected = QLocale().toString(when.toLocalTime().date(), QLocale::ShortFormat) + " 06:00";
    QCOMPARE(GUIUtil::dateTimeStr(when.toLocalTime()), strExpected);
    // The same moment as a count of seconds: 16125 days of 86400 seconds and then 21600 seconds,
    // which is six hours.
    QCOMPARE(GUIUtil::dateTimeStr(qint64(1393221600)), strExpected);
    // The time is taken as an unsigned 32-bit count.
    QCOMPARE(GUIUtil::dateTimeStr(qint64(1393221600) + (qint64(1) << 32)), strExpected);
}

void GuiUtilTests::helpMessage()
{
    GUIUtil::HelpMessageBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Quorvane-Qt"));
    QCOMPARE(box.textFormat(), Qt::PlainText);
    // Fixes the name, the version line and the usage line down to its trailing spaces, so a change
    // of version has to be made here too.
    QVERIFY(box.text().startsWith(QStringLiteral("Quorvane-Qt version v1.9.5.2: QUOR\n\nUsage:\n"
                                                 "  Quorvane-Qt [command-line options]                     \n")));
    QVERIFY(box.text().endsWith(QString(50, QChar(0x2003))));
    const QString strUi = QStringLiteral(
        "UI options:\n"
        "  -lang=<lang>           Set language, for example \"de_DE\" (default: system locale)\n"
        "  -min                   Start minimized\n"
        "  -splash                Show splash screen on startup (default: 1)\n");
    // The details hold the general options from HelpMessage() first and the interface options
    // last, with a line break between them.
    QVERIFY(box.detailedText().endsWith(QStringLiteral("\n") + strUi));
    QVERIFY(box.detailedText().startsWith(QString::fromStdString(HelpMessage())));
}

// Shown, the options form a table: every description of a group starts at
// the same place, whatever the option's length, and no row wraps.
void GuiUtilTests::helpMessageLinesUp()
{
    GUIUtil::HelpMessageBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, TEST_WAIT_MS));

    // The details pane stays hidden until its button is pressed. QMessageBox adds that button by
    // itself, and its role is what tells it from the others.
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == QMessageBox::ActionRole) button->click();
    QTextEdit* details = box.findChild<QTextEdit*>();
    QVERIFY(details && details->isVisible());
    QTextDocument* document = details->document();
    QMap<int, QSet<int>> mapColumns; // description column -> the x positions it starts at
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Matches two spaces, the option and the spaces after it, so the length of the match is
        // the column where the description starts. For -lang=<lang> that is 2 + 12 + 11 = 25.
        static const QRegularExpression reOption(QStringLiteral("^  -\\S+ +"));
        const QString strLine = block.text();
        const QRegularExpressionMatch option = reOption.match(strLine);
        // Headings and other lines that do not start with an option have no description to
        // measure.
        if (!option.hasMatch()) continue;
        const int nDescription = option.capturedLength();
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + nDescription);
        // The set keeps one entry for each different pixel position, so rows that line up leave a
        // single one.
        mapColumns[nDescription] << details->cursorRect(cursor).left();
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(QStringLiteral("wrapped: ") + strLine));
    }
    // Makes sure the loop found the interface options; with an empty map the check below would
    // pass without testing anything.
    QVERIFY(mapColumns.contains(25));
    for (auto it = mapColumns.begin(); it != mapColumns.end(); ++it)
        QVERIFY2(it.value().size() == 1, qPrintable(QStringLiteral("descriptions at column %1 start at %2 places")
                                                        .arg(it.key())
                                                        .arg(it.value().size())));
}

// The test class is declared in this source file, so the moc output has to be included here as
// well, after the class.
QUORVANE_QT_TEST_MAIN(GuiUtilTests)
#include "guiutil_tests.moc"
