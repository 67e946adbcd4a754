// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The debug console: the command-line splitter, the executor's replies and
// error texts, its refusal once the node stops, and the window: log lines,
// the history with its limit, lines that carry secrets (run, never kept or
// shown), the bounded log, the keys, and the stop of the executor's thread.

#include "qttest_util.h"

#include "clientmodel.h"
#include "main.h"
#include "optionsmodel.h"
#include "rpcconsole.h"
#include "sync.h"
#include "util.h"
#include "wallet.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

namespace {

// UseEncryptedWallet encrypts with this text, and the first row of secretsRunButAreNotKept spells
// it out again as the old passphrase, so the two must change together.
const char* const PASSPHRASE = "old secret";

// The brackets make empty words and inner spaces visible: the words a, an empty one and b give
// "[a][][b]".
QString Joined(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& word : words) list << "[" + QString::fromStdString(word) + "]";
    return list.join(QString());
}

// The replies of one request run on the calling thread.
QList<QPair<int, QString>> Run(const QString& command)
{
    // The executor stays on this thread and the lambda is called directly, so the list is complete
    // when request returns and no waiting is needed.
    RPCExecutor executor;
    QList<QPair<int, QString>> replies;
    QObject::connect(&executor, &RPCExecutor::reply,
                     [&](int category, const QString& text) { replies.append(qMakePair(category, text)); });
    executor.request(command);
    return replies;
}

// Found by object name, as are the other widgets here, so renaming a widget breaks the tests at
// run time and not when they are built.
QTextEdit* Log(RPCConsole& console)
{
    return console.findChild<QTextEdit*>(QStringLiteral("messagesWidget"));
}

QLineEdit* Input(RPCConsole& console)
{
    return console.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
}

// Counts the top-level frames of the log document, one for each message, so a reply that spans
// several lines of text still counts once.
int LogLines(RPCConsole& console)
{
    return Log(console)->document()->rootFrame()->childFrames().size();
}

QString LogText(RPCConsole& console)
{
    return Log(console)->toPlainText();
}

// Replaces whatever the command line holds, then presses Return in it, so the line takes the same
// path as one typed by a user.
void Enter(RPCConsole& console, const QString& line)
{
    Input(console)->setText(line);
    QTest::keyClick(Input(console), Qt::Key_Return);
}

} // namespace

// The tests share the globals pwalletMain, fRequestShutdown and nBestHeight with the node code. Qt
// Test runs init before and cleanup after each test function, which takes care of the first two;
// replies puts nBestHeight back itself. A console runs its commands on the executor's thread, so
// tests that need a reply wait for it with the QTRY macros, and tests that only look at the window
// stop the executor first so that nothing runs.
class RPCConsoleTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void splitting();
    void replies();
    void refusedOnceShuttingDown();
    void linesAndReplies();
    void history();
    void secretsRunButAreNotKept();
    void secretsMaskedAsWholeTokens();
    void logIsBounded();
    void keys();
    void escapeCloses();
    void executorStopIsBounded();
    void information();

private:
    // Owns the test wallet; pwalletMain only borrows it. Null in tests that do not call
    // UseEncryptedWallet.
    std::unique_ptr<CWallet> wallet;
    // The node's wallet for the commands: encrypted with PASSPHRASE.
    void UseEncryptedWallet();
    // What pwalletMain was before the test, put back by cleanup.
    CWallet* pwalletSaved = nullptr;
};

// Clears the shutdown flag as well, since with it set every command would be refused.
void RPCConsoleTests::init()
{
    fRequestShutdown = false;
    pwalletSaved = pwalletMain;
}

void RPCConsoleTests::UseEncryptedWallet()
{
    wallet.reset(new CWallet());
    QVERIFY(wallet->EncryptWallet(SecureText(PASSPHRASE)));
    // Published only after the encryption has succeeded, so commands never see a half-prepared
    // wallet.
    pwalletMain = wallet.get();
}

void RPCConsoleTests::cleanup()
{
    // Must come before the reset below, or pwalletMain would point to a deleted wallet.
    pwalletMain = pwalletSaved;
    wallet.reset();
    fRequestShutdown = false;
}

// Checks parseCommandLine alone, with no executor and no window.
void RPCConsoleTests::splitting()
{
    struct Case {
        const char* pszLine;
        bool fOk;
        // The expected words in the form Joined writes; for a refused line, the words that were
        // complete before the error.
        const char* pszWords;
    };
    // The rows fix the quoting rules. Space, tab and newline separate words, a carriage return
    // does not. Outside quotes a backslash takes the next character literally; in double quotes it
    // does so only before a double quote or a backslash, so a\nb keeps its backslash; in single
    // quotes it is an ordinary character. Quotes join with the text around them, and an empty pair
    // makes an empty word. An unclosed quote or a trailing backslash refuses the line and drops
    // the word in progress.
    const std::vector<Case> vCases = {
        {"", true, ""},
        {" \t\n ", true, ""},
        {"getblockcount", true, "[getblockcount]"},
        {"  a   b\tc\nd  ", true, "[a][b][c][d]"},
        {"ab\"c d\"e", true, "[abc de]"},
        {"a '' b", true, "[a][][b]"},
        {"a\\ b", true, "[a b]"},
        {"'a\\b \"c\"'", true, "[a\\b \"c\"]"},
        {"\"a\\\"b\\\\c\"", true, "[a\"b\\c]"},
        {"\"a\\nb\"", true, "[a\\nb]"},
        {"x\ry", true, "[x\ry]"},
        {"\xc3\xa9t\xc3\xa9 'caf\xc3\xa9'", true, "[\xc3\xa9t\xc3\xa9][caf\xc3\xa9]"},
        {"a \"b c", false, "[a]"},
        {"a 'b c", false, "[a]"},
        {"a b\\", false, "[a]"},
        {"\"a\\", false, ""},
    };
    for (const Case& c : vCases) {
        std::vector<std::string> words;
        const bool fOk = parseCommandLine(words, c.pszLine);
        // The input line stands on both sides so that a failure names its case, and one comparison
        // covers both the result and the words.
        QCOMPARE(QString::fromUtf8(c.pszLine) + (fOk ? " ok " : " refused ") + Joined(words),
                 QString::fromUtf8(c.pszLine) + (c.fOk ? " ok " : " refused ") + QString::fromUtf8(c.pszWords));
    }
}

void RPCConsoleTests::replies()
{
    UseEncryptedWallet();
    typedef QPair<int, QString> Reply;
    // Set by hand so that getblockcount has a known answer; the -1 put back below is what
    // executorStopIsBounded waits for later.
    nBestHeight = 41;
    QCOMPARE(Run(QStringLiteral("getblockcount")), QList<Reply>() << Reply(RPCConsole::CmdReply, "41"));
    nBestHeight = -1;
    // A string comes as it is; a null result as an empty line; blank lines get nothing.
    const QList<Reply> help = Run(QStringLiteral("help getblockcount"));
    QCOMPARE(help.size(), 1);
    QVERIFY(help[0].second.startsWith(QStringLiteral("getblockcount")));
    QCOMPARE(Run(QStringLiteral("walletlock")), QList<Reply>() << Reply(RPCConsole::CmdReply, QString()));
    QVERIFY(Run(QStringLiteral("   ")).isEmpty());

    struct Case {
        const char* pszLine;
        int nCategory;
        const char* pszText;
    };
    // The rows show two forms of error. One that carries a code ends in "(code n)"; a plain one
    // starts with "Error: ". For getblockhash, abc is not JSON and fails while the argument is
    // parsed, whereas true parses and then fails on its type. An unclosed quote and a trailing
    // backslash get the same text.
    const std::vector<Case> vCases = {
        {"help a b", RPCConsole::CmdError, "help [command]\nList commands, or get help for a command. (code -1)"},
        {"nosuchcommand", RPCConsole::CmdError, "Method not found (code -32601)"},
        {"getblockhash abc", RPCConsole::CmdError, "Error: Error parsing JSON:abc"},
        {"getblockhash true", RPCConsole::CmdError, "Error: value is type bool, expected int"},
        {"getblockcount \"x", RPCConsole::CmdError, "Parse error: unbalanced ' or \""},
        {"getblockcount x\\", RPCConsole::CmdError, "Parse error: unbalanced ' or \""},
    };
    for (const Case& c : vCases)
        QCOMPARE(Run(QString::fromUtf8(c.pszLine)),
                 QList<Reply>() << Reply(c.nCategory, QString::fromUtf8(c.pszText)));
    // The escaped quote is one character: 12 for "Parse error:", 10 for "unbalanced", 2 for the
    // quotes, 2 for "or" and 4 spaces make 30.
    QCOMPARE(QString("Parse error: unbalanced ' or \"").size(), 30);

    // Objects and arrays are written indented over several lines.
    const QList<Reply> info = Run(QStringLiteral("validateaddress x"));
    // An address that is not valid still gets an ordinary reply, one object, and not an error.
    QCOMPARE(info.size(), 1);
    QCOMPARE(info[0].first, int(RPCConsole::CmdReply));
    QVERIFY2(info[0].second.startsWith(QStringLiteral("{\n")) && info[0].second.contains(QStringLiteral("\"isvalid\"")),
             qPrintable(info[0].second));
}

// Covers the two ways to be refused: refuseRequests, which concerns one executor, and
// fRequestShutdown, which a newly made executor obeys too.
void RPCConsoleTests::refusedOnceShuttingDown()
{
    UseEncryptedWallet();
    typedef QPair<int, QString> Reply;
    const QList<Reply> refused =
        QList<Reply>() << Reply(RPCConsole::CmdError, "Error: Shutting down, the command was not run.");
    {
        RPCExecutor executor;
        QList<Reply> replies;
        QObject::connect(&executor, &RPCExecutor::reply,
                         [&](int category, const QString& text) { replies.append(qMakePair(category, text)); });
        // Run once before the refusal, to show that the same command is answered until then.
        executor.request(QStringLiteral("walletlock"));
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies[0].first, int(RPCConsole::CmdReply));
        executor.refuseRequests();
        replies.clear();
        executor.request(QStringLiteral("walletlock"));
        QCOMPARE(replies, refused);
    }
    // Global, so it would refuse the commands of later tests as well; cleanup clears it.
    fRequestShutdown = true;
    QCOMPARE(Run(QStringLiteral("walletlock")), refused);
}

void RPCConsoleTests::linesAndReplies()
{
    RPCConsole console;
    // The welcome text is the first message, so a fresh log counts 1.
    QCOMPARE(LogLines(console), 1);
    QVERIFY(LogText(console).contains(QStringLiteral("Welcome to the Quorvane RPC console.")));
    QVERIFY(Log(console)->toHtml().contains(QStringLiteral("Ctrl-L</span>"))); // bold, not escaped

    Enter(console, QString());
    QCOMPARE(LogLines(console), 1);
    QVERIFY(console.getHistory().isEmpty());

    Enter(console, QStringLiteral("help <b>x</b>"));
    QVERIFY(Input(console)->text().isEmpty());
    // Only the entered line so far: the reply comes from the executor's thread and is delivered
    // once events are processed, which the wait below does.
    QCOMPARE(LogLines(console), 2);
    // The tags must survive as text; read as markup they would vanish from the plain text.
    QVERIFY(LogText(console).contains(QStringLiteral("help <b>x</b>")));
    QTRY_COMPARE_WITH_TIMEOUT(LogLines(console), 3, TEST_WAIT_MS);
    QVERIFY(LogText(console).contains(QStringLiteral("help: unknown command: <b>x</b>")));

    // Spaces only: shown and kept, answered by nothing.
    Enter(console, QStringLiteral("   "));
    QCOMPARE(console.getHistory(), QStringList() << "help <b>x</b>" << "   ");
    Enter(console, QStringLiteral("getblockcount"));
    // Three messages from before, the line of spaces, the line getblockcount and its reply make 6.
    QTRY_COMPARE_WITH_TIMEOUT(LogLines(console), 6, TEST_WAIT_MS);

    console.clear();
    // Clearing writes the welcome text again, hence 1 and not 0. The history is kept apart from
    // the log and still has its three lines.
    QCOMPARE(LogLines(console), 1);
    QCOMPARE(console.getHistory().size(), 3);
}

void RPCConsoleTests::history()
{
    RPCConsole console;
    console.stopExecutorAndWait(); // the lines need not run
    for (const char* psz : {"one", "two", "three"}) Enter(console, QString::fromLatin1(psz));
    // After an entry the position is one past the last line, here 3. A step of -1 goes to 2,
    // "three"; -5 stops at 0, "one"; 1 goes to 1, "two"; and 5 stops at 3, where the command line
    // is empty.
    console.browseHistory(-1);
    QCOMPARE(Input(console)->text(), QStringLiteral("three"));
    console.browseHistory(-5);
    QCOMPARE(Input(console)->text(), QStringLiteral("one"));
    console.browseHistory(-1);
    QCOMPARE(Input(console)->text(), QStringLiteral("one"));
    console.browseHistory(1);
    QCOMPARE(Input(console)->text(), QStringLiteral("two"));
    console.browseHistory(5);
    QCOMPARE(Input(console)->text(), QString());

    // Entered after browsing back: the entry shown and those after it go.
    console.browseHistory(-2);
    QCOMPARE(Input(console)->text(), QStringLiteral("two"));
    // Position 1 was shown, so "two" and "three" are dropped and the new line is added after the
    // first "one". Equal neighbours are both kept.
    Enter(console, QStringLiteral("one"));
    QCOMPARE(console.getHistory(), QStringList() << "one" << "one");

    // With the two lines already there this fills the history exactly to its limit.
    for (int i = 0; i < RPCConsole::HISTORY_LIMIT - 2; i++) Enter(console, QStringLiteral("line %1").arg(i));
    QCOMPARE(console.getHistory().size(), RPCConsole::HISTORY_LIMIT);
    QCOMPARE(console.getHistory().first(), QStringLiteral("one"));
    Enter(console, QStringLiteral("the 51st"));
    QCOMPARE(console.getHistory().size(), RPCConsole::HISTORY_LIMIT);
    QCOMPARE(console.getHistory().first(), QStringLiteral("one"));
    QCOMPARE(console.getHistory().at(1), QStringLiteral("line 0"));
    QCOMPARE(console.getHistory().last(), QStringLiteral("the 51st"));
}

// Runs the lines through a real window and checks three things: whether each is kept in the
// history, what the log shows for it, and that no secret is left anywhere in the log.
void RPCConsoleTests::secretsRunButAreNotKept()
{
    UseEncryptedWallet();
    RPCConsole console;
    struct Case {
        const char* pszLine;
        bool fKept;
        // Text that must appear in the log: the masked line in most rows, the reply in the others.
        const char* pszShown;
    };
    // The order matters, since the first row really changes the passphrase. In the row with an
    // unquoted key list the splitter removes the double quotes, so the argument becomes
    // [5Kb8kLf9], which is not JSON, and the error that quotes it has to be masked too. An
    // unclosed quote stops a line from running, yet its secret is still hidden. Commands given
    // without their secret are kept like any others.
    const std::vector<Case> vCases = {
        {"walletpassphrasechange 'old secret' \"new secret\"", false, "walletpassphrasechange ******** ********"},
        {"walletpassphrase \"bad secret\" 0", false, "walletpassphrase ******** 0"},
        // A secret that is also part of a word of the reply: only the line is masked.
        {"walletpassphrase 1 0", false, "Error: The wallet passphrase entered was incorrect. (code -14)"},
        {"walletpassphrase", true, "walletpassphrase"},
        {"encryptwallet hunter2", false, "encryptwallet ********"},
        {"importprivkey 5Kb8kLf9zgWQnogidDA76MzPL6TsZZY36hWXMssSzNydYXYB9KF mine", false,
         "importprivkey ******** mine"},
        {"signrawtransaction 00 [] '[\"5Kb8kLf9\"]'", false, "signrawtransaction 00 [] ********"},
        // A mistyped key list: the error that quotes it masks it.
        {"signrawtransaction 00 [] [\"5Kb8kLf9\"]", false, "Error: Error parsing JSON:********"},
        {"signrawtransaction 00 []", true, "signrawtransaction 00 []"},
        {"walletpassphrase \"unclosed secret", false, "walletpassphrase ********"},
        {"getblockcount hunter2", true, "getblockcount hunter2"},
    };
    for (const Case& c : vCases) {
        // The history only grows when the line is kept, so comparing its size before and after
        // tells the two apart.
        const int nKept = console.getHistory().size();
        Enter(console, QString::fromUtf8(c.pszLine));
        QCOMPARE(QString(c.pszLine) + (console.getHistory().size() > nKept ? " kept" : " not kept"),
                 QString(c.pszLine) + (c.fKept ? " kept" : " not kept"));
        QTRY_VERIFY2_WITH_TIMEOUT(LogText(console).contains(QString::fromUtf8(c.pszShown)), c.pszLine, TEST_WAIT_MS);
    }
    // The welcome text plus a line and a reply for each row: 11 rows make 23. Waiting for all of
    // them ensures that the search below also covers the last replies.
    QTRY_COMPARE_WITH_TIMEOUT(LogLines(console), 1 + 2 * int(vCases.size()), TEST_WAIT_MS);
    const QString log = LogText(console);
    for (const char* pszSecret : {"old secret", "new secret", "bad secret", "5Kb8kLf9", "unclosed"})
        QVERIFY2(!log.contains(QString::fromLatin1(pszSecret)), qPrintable(log.mid(log.indexOf(pszSecret) - 100, 200)));
    // hunter2 cannot be in the list above, because "getblockcount hunter2" is no secret and is
    // shown in full; only its use with encryptwallet must be missing.
    QVERIFY(!log.contains(QStringLiteral("encryptwallet hunter2")));
    // They ran: the passphrase was changed.
    QVERIFY(wallet->Unlock(SecureText("new secret")));
}

void RPCConsoleTests::secretsMaskedAsWholeTokens()
{
    // A match counts only when no letter or digit adjoins it: the secret 1 is masked in "1 of" and
    // in "1." but not in 10, 21 or -14. A secret may contain spaces or punctuation itself, and an
    // empty one changes nothing.
    const struct {
        const char* pszText;
        const char* pszSecret;
        const char* pszMasked;
    } vCases[] = {
        {"Error: wrong (code -14)", "1", "Error: wrong (code -14)"},
        {"1 of 10, 21 and 1.", "1", "******** of 10, 21 and ********."},
        {"Error parsing JSON:[\"k\"]", "[\"k\"]", "Error parsing JSON:********"},
        {"key \"abc\" refused", "abc", "key \"********\" refused"},
        {"abcd abc", "abc", "abcd ********"},
        {"old secret, old secrets", "old secret", "********, old secrets"},
        {"nothing", "", "nothing"},
    };
    for (const auto& c : vCases) {
        // A copy, since MaskWholeTokens changes the string in place.
        std::string strText = c.pszText;
        MaskWholeTokens(strText, c.pszSecret);
        QCOMPARE(QString::fromStdString(strText), QString::fromLatin1(c.pszMasked));
    }
}

void RPCConsoleTests::logIsBounded()
{
    RPCConsole console;
    console.stopExecutorAndWait();
    for (int i = 0; i < RPCConsole::CONSOLE_LINE_LIMIT + 5; i++)
        console.message(RPCConsole::CmdReply, QStringLiteral("line %1").arg(i));
    QCOMPARE(LogLines(console), RPCConsole::CONSOLE_LINE_LIMIT);
    const QString log = LogText(console);
    QVERIFY(!log.contains(QStringLiteral("Welcome")));
    QVERIFY(!log.contains(QStringLiteral("line 4\n")));
    QVERIFY(log.startsWith(QStringLiteral("line 5")) || log.contains(QStringLiteral("line 5\n")));
    QVERIFY(log.contains(QStringLiteral("line %1").arg(RPCConsole::CONSOLE_LINE_LIMIT + 4)));
    // Just inside the limit nothing goes.
    console.clear();
    // The welcome text written by clear takes one place, so one message fewer than the limit fills
    // the log exactly.
    for (int i = 0; i < RPCConsole::CONSOLE_LINE_LIMIT - 1; i++) console.message(RPCConsole::CmdReply, QString());
    QCOMPARE(LogLines(console), RPCConsole::CONSOLE_LINE_LIMIT);
    QVERIFY(LogText(console).contains(QStringLiteral("Welcome")));
    // Other categories take the general style.
    console.message(7, QStringLiteral("<i>"));
    // The escaped form in the HTML shows that the message was inserted as text and not as markup.
    QVERIFY(Log(console)->toHtml().contains(QStringLiteral("&lt;i&gt;")));
}

void RPCConsoleTests::keys()
{
    RPCConsole console;
    console.show();
    // The focus checks below need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&console, TEST_WAIT_MS));
    console.stopExecutorAndWait();
    QTest::keyClick(Log(console), Qt::Key_A);
    // A character typed in the log is passed on to the command line, and the focus follows it.
    QTRY_COMPARE_WITH_TIMEOUT(Input(console)->text(), QStringLiteral("a"), TEST_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(Input(console)->hasFocus(), TEST_WAIT_MS);
    // The key before moved the focus away, so it is set back before trying keys that must not be
    // passed on.
    Log(console)->setFocus();
    QTest::keyClick(Log(console), Qt::Key_Tab);
    QTest::keyClick(Log(console), Qt::Key_Shift);
    // Lets a key that was passed on by way of the event queue arrive before the text is compared.
    QApplication::processEvents();
    QCOMPARE(Input(console)->text(), QStringLiteral("a"));
    Input(console)->clear();
    Enter(console, QStringLiteral("up"));
    QTest::keyClick(Input(console), Qt::Key_Up);
    QCOMPARE(Input(console)->text(), QStringLiteral("up"));
    QTest::keyClick(Input(console), Qt::Key_Down);
    QCOMPARE(Input(console)->text(), QString());

    // Control with L clears at once: what is typed right after it stays.
    console.message(RPCConsole::CmdReply, QStringLiteral("old reply"));
    Input(console)->setText(QStringLiteral("typed before"));
    QTest::keyClick(Input(console), Qt::Key_L, Qt::ControlModifier);
    // Checked without waiting: the log and the command line must both be empty as soon as the key
    // press returns.
    QCOMPARE(LogLines(console), 1);
    QCOMPARE(Input(console)->text(), QString());
    QTest::keyClicks(Input(console), QStringLiteral("getinfo"));
    QAbstractButton* clearButton = console.findChild<QAbstractButton*>(QStringLiteral("clearButton"));
    // The button may still be shown pressed after the shortcut. Waiting until it is up again would
    // expose a second, late clear, which would wipe out "getinfo".
    QTRY_VERIFY_WITH_TIMEOUT(!clearButton->isDown(), TEST_WAIT_MS);
    QApplication::processEvents();
    QCOMPARE(Input(console)->text(), QStringLiteral("getinfo"));
    QCOMPARE(console.getHistory(), QStringList() << "up");
}

// Escape closes the window, from the command line, the log and the tabs.
void RPCConsoleTests::escapeCloses()
{
    RPCConsole console;
    console.stopExecutorAndWait();
    QTabWidget* tabs = console.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    // The casts give the list one element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Input(console)), static_cast<QWidget*>(Log(console)),
                       static_cast<QWidget*>(tabs->tabBar())}) {
        // Shown again in each round, because the round before closed it.
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console, TEST_WAIT_MS));
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!console.isVisible(), TEST_WAIT_MS);
    }
}

void RPCConsoleTests::executorStopIsBounded()
{
    RPCConsole console;
    {
        // A command waits for the chain: the stop waits only so long, and the
        // command still finishes afterwards.
        CLockedElsewhere busy(cs_main);
        Enter(console, QStringLiteral("getblockcount"));
        // Gives the executor's thread time to take up the command, so that it is already waiting
        // for cs_main when the stop is asked for.
        QTest::qWait(50);
        // False means that the thread was still busy after the 100 ms.
        QVERIFY(!console.stopExecutorAndWait(100));
    }
    // The lock is free once the block above ends, so the command finishes and its reply, the
    // height -1, still reaches the window.
    QTRY_VERIFY_WITH_TIMEOUT(LogText(console).contains(QStringLiteral("-1")), TEST_WAIT_MS);
    QVERIFY(console.stopExecutorAndWait(TEST_WAIT_MS));

    // Stopped: later lines are shown and refused, nothing runs.
    Enter(console, QStringLiteral("walletlock"));
    // Checked without waiting, since the refusal does not come from the stopped thread.
    QVERIFY(LogText(console).contains(QStringLiteral("Error: Shutting down, the command was not run.")));

    RPCConsole idle;
    QVERIFY(idle.stopExecutorAndWait(TEST_WAIT_MS));
    // Stopping again is allowed, and with the thread already finished even a wait of 0 succeeds.
    QVERIFY(idle.stopExecutorAndWait(0));
}

void RPCConsoleTests::information()
{
    // The models are declared before the console so that they are destroyed after it.
    OptionsModel optionsModel;
    ClientModel clientModel(&optionsModel);
    RPCConsole console;
    for (const char* pszName : {"clientName", "numberOfConnections", "totalBlocks", "lastBlockTime"})
        QCOMPARE(console.findChild<QLabel*>(QLatin1String(pszName))->text(), QStringLiteral("N/A"));
    QVERIFY(console.findChild<QLabel*>(QStringLiteral("openSSLVersion"))->text().startsWith(QStringLiteral("OpenSSL")));
    console.setClientModel(&clientModel);
    QCOMPARE(console.findChild<QLabel*>(QStringLiteral("clientName"))->text(), QStringLiteral("Quorvane"));
    QCOMPARE(console.findChild<QLabel*>(QStringLiteral("numberOfConnections"))->text(), QStringLiteral("0"));
    // Setting the model does not fill in this label, unlike the two above.
    QCOMPARE(console.findChild<QLabel*>(QStringLiteral("totalBlocks"))->text(), QStringLiteral("N/A"));
    console.setNumBlocks(12, 30);
    // Only the first argument is checked here, the 12 and not the 30.
    QCOMPARE(console.findChild<QLabel*>(QStringLiteral("numberOfBlocks"))->text(), QStringLiteral("12"));
}

QUORVANE_QT_TEST_MAIN(RPCConsoleTests)
#include "rpcconsole_tests.moc"
