// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "rpcconsole.h"

#include "clientmodel.h"
#include "guiutil.h"
#include "json.h"
#include "tovrikrpc.h"
#include "tovrikrpc_server.h"
#include "util.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QThread>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace {

// Maps the image names used in the log's markup to icon resources. clear() walks the table until
// it meets the null url, so the null row must stay last. Each url has to equal a string returned
// by CategoryClass(), because message() writes that string as the image source.
const struct {
    const char* url;
    const char* source;
} ICON_MAPPING[] = {{"cmd-request", ":/icons/tx_input"},
                    {"cmd-reply", ":/icons/tx_output"},
                    {"cmd-error", ":/icons/tx_output"},
                    {"misc", ":/icons/tx_inout"},
                    {nullptr, nullptr}};

const QSize ICON_SIZE(24, 24);

const char* const SECRET_MASK = "********";
const char* const SHUTTING_DOWN = "Error: Shutting down, the command was not run.";

// The result serves twice in message(): as a style class on the text cell and as the name of the
// icon. A category outside the three listed falls back to "misc", which has an icon but no colour
// rule of its own.
QString CategoryClass(int category)
{
    switch (category) {
    case RPCConsole::CmdRequest: return QStringLiteral("cmd-request");
    case RPCConsole::CmdReply: return QStringLiteral("cmd-reply");
    case RPCConsole::CmdError: return QStringLiteral("cmd-error");
    default: return QStringLiteral("misc");
    }
}

// The line as the log shows it: as typed, or with the parameters that carry
// secrets masked. *pfSecret tells which.
QString ShownCommand(const QString& command, bool* pfSecret)
{
    std::vector<std::string> words;
    // On failure words still holds the arguments completed before the unbalanced part, so the
    // method name is usually known even then.
    const bool fParsed = parseCommandLine(words, command.toStdString());
    *pfSecret = false;
    if (words.empty()) return command;
    // Only the first of the eight copies is read as the method; the others just make the list long
    // enough for every secret index to count as present. For walletpassphrase "abc with no closing
    // quote, words holds the method alone and the line is shown as walletpassphrase ********.
    if (!fParsed) {
        // The part that did not parse may hold any parameter of the method.
        const std::vector<std::string> wordsAny(8, words[0]);
        *pfSecret = !SecretParameters(wordsAny).empty();
        return *pfSecret ? QString::fromStdString(words[0]) + QStringLiteral(" ") + SECRET_MASK : command;
    }
    const std::vector<size_t> vSecret = SecretParameters(words);
    *pfSecret = !vSecret.empty();
    // A line without secrets is returned untouched, with its own quotes and spacing.
    if (!*pfSecret) return command;
    // A line with secrets is rebuilt from the parsed words joined by single spaces, so its quoting
    // is lost: walletpassphrase "a b" 60 becomes walletpassphrase ******** 60.
    QString shown = QString::fromStdString(words[0]);
    for (size_t i = 1; i < words.size(); i++)
        shown += QStringLiteral(" ") + (std::count(vSecret.begin(), vSecret.end(), i)
                                            ? QString::fromLatin1(SECRET_MASK)
                                            : QString::fromStdString(words[i]));
    return shown;
}

// A character that ends a token of a reply: blanks, quotes, brackets and the
// separators of JSON and of error texts.
bool IsTokenDelimiter(char ch)
{
    // The cast is needed because isspace() is undefined for negative char values, which bytes of
    // UTF-8 text can be. strchr() also finds the terminating zero, so a zero byte counts as a
    // delimiter.
    return std::isspace(static_cast<unsigned char>(ch)) || std::strchr("\"'`,:;()[]{}<>=", ch) != nullptr;
}

// The occurrence of strSecret at pos stands as a whole token: nothing but a
// delimiter (or the text's edge) on either side, where a sentence's closing
// mark counts as an edge.
bool IsWholeToken(const std::string& strText, size_t pos, size_t nLength)
{
    if (pos > 0 && !IsTokenDelimiter(strText[pos - 1])) return false;
    size_t end = pos + nLength;
    // Steps over one closing mark before the right-hand test. With the secret abc, "bad key abc."
    // matches because the text ends after the dot, while "abc.def" does not because a letter
    // follows it.
    if (end < strText.size() && std::strchr(".!?", strText[end]) != nullptr) end++;
    return end >= strText.size() || IsTokenDelimiter(strText[end]);
}

} // namespace

// Works in place and compares bytes exactly. An occurrence inside a longer word is left alone, so
// a short secret does not garble the rest of a message.
void MaskWholeTokens(std::string& strText, const std::string& strSecret)
{
    // An argument typed as "" is empty, and an empty string is found at every position: masks
    // would be inserted between neighbouring delimiters.
    if (strSecret.empty()) return;
    for (size_t pos = 0; (pos = strText.find(strSecret, pos)) != std::string::npos;) {
        if (IsWholeToken(strText, pos, strSecret.size())) {
            strText.replace(pos, strSecret.size(), SECRET_MASK);
            // Continues behind the mask. A secret that is itself eight asterisks would otherwise
            // be found again in its own replacement, without end.
            pos += std::strlen(SECRET_MASK);
        } else {
            // Advances by one character, not by the secret's length, so overlapping occurrences
            // are tested too. For the secret "a a" in "xa a a", the match at 1 fails because of
            // the x, and the one at 3 is masked.
            pos++;
        }
    }
}

bool parseCommandLine(std::vector<std::string>& args, const std::string& strCommand)
{
    enum CmdParseState {
        STATE_EATING_SPACES,
        STATE_ARGUMENT,
        STATE_SINGLEQUOTED,
        STATE_DOUBLEQUOTED,
        STATE_ESCAPE_OUTER,
        STATE_ESCAPE_DOUBLEQUOTED
    } state = STATE_EATING_SPACES;
    std::string curarg;
    for (char ch : strCommand) {
        switch (state) {
        case STATE_ARGUMENT:
        case STATE_EATING_SPACES:
            // Both states treat a character alike except for blanks, which end a word only if one
            // has begun.
            switch (ch) {
            case '"': state = STATE_DOUBLEQUOTED; break;
            case '\'': state = STATE_SINGLEQUOTED; break;
            case '\\': state = STATE_ESCAPE_OUTER; break;
            case ' ':
            case '\n':
            case '\t':
                // A run of blanks therefore yields no empty words. An empty pair of quotes does
                // yield one, since the closing quote leaves the state at STATE_ARGUMENT with
                // nothing in curarg.
                if (state == STATE_ARGUMENT) {
                    args.push_back(curarg);
                    curarg.clear();
                }
                state = STATE_EATING_SPACES;
                break;
            default:
                curarg += ch;
                state = STATE_ARGUMENT;
            }
            break;
        // Between single quotes a backslash is an ordinary character, so a single quote cannot be
        // escaped there.
        case STATE_SINGLEQUOTED:
            if (ch == '\'')
                state = STATE_ARGUMENT;
            else
                curarg += ch;
            break;
        case STATE_DOUBLEQUOTED:
            if (ch == '"')
                state = STATE_ARGUMENT;
            else if (ch == '\\')
                state = STATE_ESCAPE_DOUBLEQUOTED;
            else
                curarg += ch;
            break;
        // Outside quotes the character after a backslash is taken literally, whether blank, quote
        // or backslash.
        case STATE_ESCAPE_OUTER:
            curarg += ch;
            state = STATE_ARGUMENT;
            break;
        case STATE_ESCAPE_DOUBLEQUOTED:
            // Within double quotes a backslash escapes only a double quote or another backslash.
            // Before any other character it is kept, so a backslash followed by n stays as two
            // characters.
            if (ch != '"' && ch != '\\') curarg += '\\';
            curarg += ch;
            state = STATE_DOUBLEQUOTED;
            break;
        }
    }
    switch (state) {
    case STATE_EATING_SPACES: return true;
    // The last word has no blank after it to push it, so it is added here.
    case STATE_ARGUMENT: args.push_back(curarg); return true;
    default: return false;
    }
}

// Returns positions in words, where 0 is the method name and 1 its first parameter. Method names
// are compared exactly, including case. Both the echo of a command and the masking of its replies
// depend on this list, so a method that takes a secret has to be entered here.
std::vector<size_t> SecretParameters(const std::vector<std::string>& words)
{
    if (words.empty()) return {};
    const std::string& strMethod = words[0];
    std::vector<size_t> vSecret;
    if (strMethod == "walletpassphrase" || strMethod == "encryptwallet" || strMethod == "importprivkey")
        vSecret = {1};
    else if (strMethod == "walletpassphrasechange")
        vSecret = {1, 2};
    else if (strMethod == "signrawtransaction")
        vSecret = {3}; // the private keys
    // Keeps only positions that exist, so callers may index words with the result unchecked. For
    // walletpassphrasechange with one parameter, {1, 2} shrinks to {1}.
    std::vector<size_t> vPresent;
    for (size_t n : vSecret)
        if (n < words.size()) vPresent.push_back(n);
    return vPresent;
}

void RPCExecutor::start()
{
    // Nothing to prepare: the thread's event loop delivers the requests.
}

// Runs in the executor's thread, so a slow command does not block the window. Every outcome is
// reported through reply(), except for a line with no words, which gets no answer.
void RPCExecutor::request(const QString& command)
{
    // Tested as each request is delivered, so commands that queued up behind a long one are
    // refused once a stop has begun.
    if (fRefusing || fShutdown || fRequestShutdown) {
        emit reply(RPCConsole::CmdError, QString::fromLatin1(SHUTTING_DOWN));
        return;
    }
    std::vector<std::string> args;
    if (!parseCommandLine(args, command.toStdString())) {
        emit reply(RPCConsole::CmdError, QStringLiteral("Parse error: unbalanced ' or \""));
        return;
    }
    if (args.empty()) return;
    // Error texts may quote a parameter: a secret one is masked there too.
    const std::vector<size_t> vSecret = SecretParameters(args);
    // All text produced from here on goes through this function, results as well as errors, so
    // that masking cannot be bypassed by one of the branches.
    auto answer = [&](int category, std::string strText) {
        for (size_t n : vSecret) MaskWholeTokens(strText, args[n]);
        emit reply(category, QString::fromStdString(strText));
    };
    try {
        const std::string strMethod = args[0];
        const json::Array params = RPCConvertValues(strMethod, std::vector<std::string>(args.begin() + 1, args.end()));
        const json::Value result = tableRPC.execute(strMethod, params);
        // A null result still gives a reply, an empty one, which shows that the command finished.
        // Strings are printed without JSON quotes, and other values as formatted JSON.
        if (result.type() == json::null_type)
            answer(RPCConsole::CmdReply, std::string());
        else if (result.type() == json::str_type)
            answer(RPCConsole::CmdReply, result.get_str());
        else
            answer(RPCConsole::CmdReply, json::write_string(result, true));
    } catch (const json::Object& objError) {
        // The usual error object has an integer code and a string message: code -1 with message
        // "x" is shown as "x (code -1)". A field of another type makes the getter throw, which
        // leads to the fallback.
        try {
            const int code = json::find_value(objError, "code").get_int();
            const std::string message = json::find_value(objError, "message").get_str();
            answer(RPCConsole::CmdError, message + " (code " + std::to_string(code) + ")");
        } catch (const std::runtime_error&) {
            // Not the usual form: show the whole object.
            answer(RPCConsole::CmdError, json::write_string(json::Value(objError), false));
        }
    } catch (const std::exception& e) {
        answer(RPCConsole::CmdError, std::string("Error: ") + e.what());
    }
}

// setupUi() must come first, since the filters, the version label and clear() all use widgets it
// creates. clear() also writes the welcome text.
RPCConsole::RPCConsole(QWidget* parent)
    : QDialog(parent), clientModel(nullptr), historyIndex(0), executor(nullptr), fExecutorStopped(false),
      nLogLines(0)
{
    setupUi();
    lineEdit->installEventFilter(this);
    messagesWidget->installEventFilter(this);
    openSSLVersion->setText(QString::fromLatin1(SSLeay_version(SSLEAY_VERSION)));
    startExecutor();
    clear();
}

// The executor's thread is stopped while the dialog still exists, because its replies are
// delivered to this object.
RPCConsole::~RPCConsole()
{
    stopExecutorAndWait();
}

// Builds the widgets in code. The object names matter: connectSlotsByName() uses them to find the
// on_..._... slots, so renaming a widget silently disconnects its slot.
void RPCConsole::setupUi()
{
    setObjectName(QStringLiteral("RPCConsole"));
    resize(740, 491);
    setWindowTitle(tr("Quorvane - Debug window"));
    QVBoxLayout* verticalLayout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    verticalLayout->addWidget(tabWidget);

    QWidget* tabInfo = new QWidget();
    tabInfo->setObjectName(QStringLiteral("tab_info"));
    QGridLayout* grid = new QGridLayout(tabInfo);
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(1, 1);
    // The next free grid row, shared by both helpers through capture by reference. Code that adds
    // widgets directly has to advance it as well.
    int row = 0;
    auto heading = [&](const QString& text) {
        QLabel* label = new QLabel(QStringLiteral("<b>") + text + QStringLiteral("</b>"), tabInfo);
        grid->addWidget(label, row++, 0);
    };
    // Adds a caption and its value label on one row and moves to the next only after the second.
    // The label reads N/A until a caller sets it.
    auto value = [&](const QString& text, const char* pszName, int nIndent = 0) {
        QLabel* name = new QLabel(text, tabInfo);
        name->setIndent(nIndent);
        grid->addWidget(name, row, 0);
        QLabel* label = new QLabel(tr("N/A"), tabInfo);
        label->setObjectName(QLatin1String(pszName));
        // Values are shown literally, so markup characters in them are not interpreted.
        label->setTextFormat(Qt::PlainText);
        label->setCursor(Qt::IBeamCursor);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByKeyboard |
                                       Qt::TextSelectableByMouse);
        grid->addWidget(label, row++, 1);
        return label;
    };
    heading(tr("Quorvane Core Wallet"));
    clientName = value(tr("Client name"), "clientName");
    clientVersion = value(tr("Client version"), "clientVersion");
    openSSLVersion = value(tr("Using OpenSSL version"), "openSSLVersion", 10);
    buildDate = value(tr("Build date"), "buildDate");
    startupTime = value(tr("Startup time"), "startupTime");
    heading(tr("Network"));
    numberOfConnections = value(tr("Number of connections"), "numberOfConnections");
    grid->addWidget(new QLabel(tr("On testnet"), tabInfo), row, 0);
    isTestNet = new QCheckBox(tabInfo);
    isTestNet->setObjectName(QStringLiteral("isTestNet"));
    // Disabled because the box only displays a state and is not a setting.
    isTestNet->setEnabled(false);
    isTestNet->setStyleSheet(QStringLiteral("background-color: transparent;"));
    grid->addWidget(isTestNet, row++, 1);
    heading(tr("Block chain"));
    numberOfBlocks = value(tr("Current number of blocks"), "numberOfBlocks");
    totalBlocks = value(tr("Estimated total blocks"), "totalBlocks");
    lastBlockTime = value(tr("Last block time"), "lastBlockTime");
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), row++, 0);
    heading(tr("Debug log file"));
    QPushButton* openDebugLogfileButton = new QPushButton(tr("&Open"), tabInfo);
    openDebugLogfileButton->setObjectName(QStringLiteral("openDebugLogfileButton"));
    openDebugLogfileButton->setToolTip(tr("Open the Quorvane debug log file from the current data directory. This "
                                          "can take a few seconds for large log files."));
    // Buttons in a QDialog are auto-default, so Enter in the command line could press one of them.
    // Each button here turns that off.
    openDebugLogfileButton->setAutoDefault(false);
    grid->addWidget(openDebugLogfileButton, row++, 0);
    heading(tr("Command-line options"));
    QPushButton* showCLOptionsButton = new QPushButton(tr("&Show"), tabInfo);
    showCLOptionsButton->setObjectName(QStringLiteral("showCLOptionsButton"));
    showCLOptionsButton->setToolTip(
        tr("Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options."));
    showCLOptionsButton->setAutoDefault(false);
    grid->addWidget(showCLOptionsButton, row++, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row++, 0);
    tabWidget->addTab(tabInfo, tr(" &Information "));

    QWidget* tabConsole = new QWidget();
    tabConsole->setObjectName(QStringLiteral("tab_console"));
    QVBoxLayout* consoleLayout = new QVBoxLayout(tabConsole);
    consoleLayout->setSpacing(3);
    messagesWidget = new QTextEdit(tabConsole);
    messagesWidget->setObjectName(QStringLiteral("messagesWidget"));
    messagesWidget->setMinimumHeight(100);
    messagesWidget->setReadOnly(true);
    consoleLayout->addWidget(messagesWidget);
    QHBoxLayout* lineLayout = new QHBoxLayout();
    lineLayout->setSpacing(3);
    lineLayout->addWidget(new QLabel(QStringLiteral(">"), tabConsole));
    lineEdit = new QLineEdit(tabConsole);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineLayout->addWidget(lineEdit);
    QPushButton* clearButton = new QPushButton(tabConsole);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    clearButton->setToolTip(tr("Clear console"));
    clearButton->setIcon(QIcon(QStringLiteral(":/icons/remove")));
    clearButton->setMaximumSize(24, 24);
    clearButton->setAutoDefault(false);
    connect(clearButton, &QPushButton::clicked, this, &RPCConsole::clear);
    // Not the button's own shortcut: that clicks it a moment later, and wipes
    // what was typed meanwhile.
    QShortcut* clearShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), this);
    connect(clearShortcut, &QShortcut::activated, this, &RPCConsole::clear);
    lineLayout->addWidget(clearButton);
    consoleLayout->addLayout(lineLayout);
    tabWidget->addTab(tabConsole, tr("&Console"));
    tabWidget->setCurrentIndex(0);

    // Has to run after the named widgets exist. As the tabs are already in place, adding them does
    // not trigger on_tabWidget_currentChanged().
    QMetaObject::connectSlotsByName(this);
}

// Returning true consumes the key, and the watched widget never sees it. Other events and keys go
// on to the base class.
bool RPCConsole::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(obj, event);
    QKeyEvent* keyevt = static_cast<QKeyEvent*>(event);
    const int key = keyevt->key();
    const Qt::KeyboardModifiers mod = keyevt->modifiers();
    if (obj == lineEdit) {
        switch (key) {
        case Qt::Key_Up: browseHistory(-1); return true;
        case Qt::Key_Down: browseHistory(1); return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The paging keys scroll the log while the focus stays in the command line.
            // postEvent() takes ownership and delivers later, so it needs a heap copy and not the
            // caller's event.
            QApplication::postEvent(messagesWidget, new QKeyEvent(*keyevt));
            return true;
        default: break;
        }
    } else if (obj == messagesWidget) {
        // Typing or pasting while the log has the focus goes to the command line.
        if ((mod == Qt::NoModifier && !keyevt->text().isEmpty() && key != Qt::Key_Tab) ||
            ((mod & Qt::ControlModifier) && key == Qt::Key_V) || ((mod & Qt::ShiftModifier) && key == Qt::Key_Insert)) {
            // The focus moves first, then the same key is posted again, so the keystroke that
            // caused the switch is not lost.
            lineEdit->setFocus();
            QApplication::postEvent(lineEdit, new QKeyEvent(*keyevt));
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

// Accepts null, which leaves the labels as they are and makes setNumBlocks() stop after its two
// counts.
void RPCConsole::setClientModel(ClientModel* model)
{
    clientModel = model;
    if (!model) return;
    connect(model, &ClientModel::numConnectionsChanged, this, &RPCConsole::setNumConnections);
    connect(model, &ClientModel::numBlocksChanged, this, &RPCConsole::setNumBlocks);
    clientVersion->setText(model->formatFullVersion());
    clientName->setText(model->clientName());
    buildDate->setText(model->formatBuildDate());
    startupTime->setText(model->formatClientStartupTime());
    // The signals report only later changes, so the current values are fetched once here.
    setNumConnections(model->getNumConnections());
    isTestNet->setChecked(model->isTestNet());
    setNumBlocks(model->getNumBlocks(), model->getNumBlocksOfPeers());
}

void RPCConsole::clear()
{
    messagesWidget->clear();
    // The count has to follow the document, as trimLog() relies on it. The welcome message below
    // brings it to one.
    nLogLines = 0;
    lineEdit->clear();
    lineEdit->setFocus();
    // Registers the scaled icons under the names that the log's image tags refer to. Scaling them
    // beforehand gives smooth icons at ICON_SIZE.
    for (int i = 0; ICON_MAPPING[i].url; ++i)
        messagesWidget->document()->addResource(
            QTextDocument::ImageResource, QUrl(QString::fromLatin1(ICON_MAPPING[i].url)),
            QImage(QString::fromLatin1(ICON_MAPPING[i].source))
                .scaled(ICON_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The console is dark green under the main window's style sheet: its
    // times are the program's light grey, commands and bold words a light
    // green and errors a light red, which stand out from it (the plain grey,
    // green and red do not).
    messagesWidget->document()->setDefaultStyleSheet(QStringLiteral(
        "table { }td.time { color: #a4a6a5; padding-top: 3px; } td.message { font-family: Monospace; font-size: "
        "12px; } td.cmd-request { color: #4fd998; } td.cmd-error { color: #ff8080; } b { color: #4fd998; } "));
    // Comes after the style sheet, which applies only to HTML inserted later. The text holds its
    // own markup, hence the true for html.
    message(CmdReply,
            tr("Welcome to the Quorvane RPC console.") + QStringLiteral("<br>") +
                tr("Use up and down arrows to navigate history, and <b>Ctrl-L</b> to clear screen.") +
                QStringLiteral("<br>") + tr("Type <b>help</b> for an overview of available commands."),
            true);
}

// Appends exactly one table per call, which is the unit trimLog() counts and removes.
void RPCConsole::message(int category, const QString& message, bool html)
{
    const QString timeString = QTime::currentTime().toString();
    const QString strClass = CategoryClass(category);
    QString out;
    out += QStringLiteral("<table><tr><td class=\"time\" width=\"65\" style=\"white-space: nowrap\">") + timeString + QStringLiteral("</td>");
    out += QStringLiteral("<td class=\"icon\" width=\"32\"><img src=\"") + strClass + QStringLiteral("\"></td>");
    out += QStringLiteral("<td class=\"message ") + strClass + QStringLiteral("\" valign=\"middle\">");
    // Plain text is escaped so that angle brackets in commands and replies appear as typed. Only a
    // caller that supplies its own markup may pass html as true.
    out += html ? message : GUIUtil::HtmlEscape(message, true);
    out += QStringLiteral("</td></tr></table>");
    messagesWidget->append(out);
    trimLog();
}

void RPCConsole::trimLog()
{
    // Counts the line just added, and up to the limit nothing more is done.
    if (++nLogLines <= CONSOLE_LINE_LIMIT) return;
    // Each line is one table at the top level of the document: drop the first.
    QTextDocument* doc = messagesWidget->document();
    // The root frame yields plain blocks as well as tables. currentFrame() is null for a block,
    // and those are skipped until the first table is found.
    for (QTextFrame::iterator it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        QTextFrame* frame = it.currentFrame();
        if (!frame) continue;
        QTextCursor cursor(doc);
        cursor.setPosition(0);
        // Selects from the start of the document to just past the table's last position, so blank
        // blocks ahead of the table go with it.
        cursor.setPosition(frame->lastPosition() + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // One line came in and one went out, which puts the count back at the limit.
        nLogLines--;
        return;
    }
}

void RPCConsole::setNumConnections(int count)
{
    numberOfConnections->setText(QString::number(count));
}

// The passed estimate stays on display only while no model is set. With a model, its own figure
// replaces it, and zero is shown as N/A.
void RPCConsole::setNumBlocks(int count, int countOfPeers)
{
    numberOfBlocks->setText(QString::number(count));
    totalBlocks->setText(QString::number(countOfPeers));
    if (!clientModel) return;
    const int nPeers = clientModel->getNumBlocksOfPeers();
    totalBlocks->setText(nPeers == 0 ? tr("N/A") : QString::number(nPeers));
    lastBlockTime->setText(GUIUtil::dateTimeStr(clientModel->getLastBlockDate()));
}

void RPCConsole::on_lineEdit_returnPressed()
{
    const QString cmd = lineEdit->text();
    lineEdit->clear();
    if (cmd.isEmpty()) return;
    bool fSecret = false;
    const QString shown = ShownCommand(cmd, &fSecret);
    // Echoes the masked form, while the executor receives the line as typed. Writing it first
    // keeps the command above its answer, also when the refusal below is written at once.
    message(CmdRequest, shown);
    // After the stop no event loop is left to take the request, so the refusal is given here.
    if (fExecutorStopped)
        message(CmdError, QString::fromLatin1(SHUTTING_DOWN));
    else
        emit cmdRequest(cmd);
    // A line with a passphrase or a key runs but is not kept to be shown again.
    if (!fSecret) {
        while (history.size() > historyIndex) history.removeLast();
        // Entries from the browsing position onward have just been dropped: with five entries and
        // historyIndex 2, the last three go and the new command becomes entry 2 of three.
        history.append(cmd);
        while (history.size() > HISTORY_LIMIT) history.removeFirst();
    }
    // Points one past the newest entry, so the first Up key shows the latest command. This also
    // ends browsing after a line that was not kept.
    historyIndex = history.size();
    scrollToEnd();
}

void RPCConsole::browseHistory(int offset)
{
    // Runs from 0 to history.size() inclusive. The upper end is no entry but the empty line below
    // the newest one.
    historyIndex = qBound(0, historyIndex + offset, history.size());
    lineEdit->setText(historyIndex < history.size() ? history.at(historyIndex) : QString());
}

void RPCConsole::startExecutor()
{
    // Neither object gets a parent: one with a parent cannot be moved to another thread, and both
    // are deleted through the connections below.
    QThread* thread = new QThread();
    executor = new RPCExecutor();
    executor->moveToThread(thread);
    connect(thread, &QThread::started, executor, &RPCExecutor::start);
    // Naming this as the context makes the lambda run in the window's thread, where widgets may be
    // touched, although reply() is emitted in the executor's.
    connect(executor, &RPCExecutor::reply, this, [this](int category, const QString& command) { message(category, command); });
    // The executor lives in the other thread, so requests are queued there and run one at a time
    // in the order entered.
    connect(this, &RPCConsole::cmdRequest, executor, &RPCExecutor::request);
    connect(this, &RPCConsole::stopExecutor, executor, &QObject::deleteLater);
    connect(this, &RPCConsole::stopExecutor, thread, &QThread::quit);
    // A stop that arrives while a command runs ends the thread's loop before
    // the queued deletion is delivered: the thread's end deletes it then.
    connect(thread, &QThread::finished, executor, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Started only after the connections are made, so that started() is not missed.
    thread->start(QThread::InheritPriority);
    executorThread = thread;
}

// May be called again: the first call requests the stop and later ones only wait. Returns false if
// the thread is still running after msTimeout, in which case nothing is deleted and a further call
// can wait again.
bool RPCConsole::stopExecutorAndWait(unsigned long msTimeout)
{
    if (!fExecutorStopped) {
        fExecutorStopped = true;
        // Called directly, because a queued call would be delivered only after the running command
        // and the requests ahead of it.
        executor->refuseRequests();
        emit stopExecutor();
    }
    if (!executorThread) return true;
    if (!executorThread->wait(msTimeout)) {
        OutputDebugStringF("RPCConsole: a console command still runs at shutdown\n");
        return false;
    }
    // Finished: no event loop may be left to run its deferred deletion.
    delete executorThread.data();
    return true;
}

void RPCConsole::scrollToEnd()
{
    QScrollBar* scrollbar = messagesWidget->verticalScrollBar();
    scrollbar->setValue(scrollbar->maximum());
}

void RPCConsole::on_tabWidget_currentChanged(int index)
{
    // Recognises the tab by its object name and not its index, so the order of the tabs can
    // change.
    if (tabWidget->widget(index)->objectName() == QLatin1String("tab_console")) lineEdit->setFocus();
}

void RPCConsole::on_openDebugLogfileButton_clicked()
{
    GUIUtil::openDebugLogfile();
}

void RPCConsole::on_showCLOptionsButton_clicked()
{
    GUIUtil::HelpMessageBox help;
    // Modal: the slot returns once the box is closed, and the box on the stack is destroyed then.
    help.exec();
}
