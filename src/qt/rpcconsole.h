// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_RPCCONSOLE_H
#define QUORVANE_QT_RPCCONSOLE_H

// The debug window: figures about the client and the network, and a console
// that runs RPC commands typed as command lines on a thread of its own.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class ClientModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QThread;

/** Splits a command line into words as a shell would: white space separates,
 *  single quotes take everything literally, double quotes take a backslash
 *  before " or \ as an escape, a backslash outside quotes takes the next byte.
 *  Appends to args; false for an open quote or a trailing backslash (the words
 *  completed before stay). Bytes, so UTF-8 passes through. */
bool parseCommandLine(std::vector<std::string>& args, const std::string& strCommand);

/** The positions in words (0 is the method) of the parameters that carry a
 *  passphrase or a private key: such a line runs, but is neither kept in the
 *  history nor shown as typed. Empty for every other command. */
std::vector<size_t> SecretParameters(const std::vector<std::string>& words);

/** Replaces each occurrence of strSecret in strText that stands as a whole
 *  token (bounded by blanks, quotes, brackets, JSON or sentence punctuation or
 *  the text's edges) by the mask. A secret inside a longer word stays, so that
 *  a short passphrase does not garble the reply; the echoed command line is
 *  masked by parameter instead. An empty secret changes nothing. */
void MaskWholeTokens(std::string& strText, const std::string& strSecret);

/** Runs console command lines against the command table, one at a time, on
 *  the thread it was moved to, and answers each with one reply (none for a
 *  blank line). Once refuseRequests was called, or the node began to shut
 *  down, it runs nothing more and says so. */
class RPCExecutor : public QObject
{
    Q_OBJECT

public:
    /** From any thread: no command runs after this returns, except one
     *  already running. */
    void refuseRequests() { fRefusing = true; }

public slots:
    void start();
    void request(const QString& command);

signals:
    void reply(int category, const QString& command);

private:
    std::atomic<bool> fRefusing{false};
};

/** The debug window. Owns the executor's thread: stopExecutorAndWait ends it
 *  before the node shuts down, the destructor otherwise. GUI thread only. */
class RPCConsole : public QDialog
{
    Q_OBJECT

public:
    explicit RPCConsole(QWidget* parent = nullptr);
    ~RPCConsole() override;

    /** The categories of log lines; any other value shows in the general style. */
    enum MessageClass {
        CmdRequest = 2,
        CmdReply = 3,
        CmdError = 4
    };

    /** Entered lines the history keeps, and log lines the console keeps. */
    static const int HISTORY_LIMIT = 50;
    static const int CONSOLE_LINE_LIMIT = 1000;
    /** How long the stop waits for a command still running. */
    static const unsigned long EXECUTOR_STOP_MS = 30000;

    void setClientModel(ClientModel* model);
    /** Refuses further commands, ends the executor's thread and waits for it
     *  at most msTimeout. False when a command was still running then (it is
     *  logged). Idempotent. */
    bool stopExecutorAndWait(unsigned long msTimeout = EXECUTOR_STOP_MS);

    /** The entered lines kept, oldest first. */
    const QStringList& getHistory() const { return history; }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private slots:
    void on_lineEdit_returnPressed();
    void on_tabWidget_currentChanged(int index);
    void on_openDebugLogfileButton_clicked();
    void on_showCLOptionsButton_clicked();

public slots:
    void clear();
    void message(int category, const QString& message, bool html = false);
    void setNumConnections(int count);
    void setNumBlocks(int count, int countOfPeers);
    void browseHistory(int offset);
    void scrollToEnd();

signals:
    void stopExecutor();
    void cmdRequest(const QString& command);

private:
    ClientModel* clientModel;
    QStringList history;
    int historyIndex;
    QPointer<QThread> executorThread;
    RPCExecutor* executor;
    bool fExecutorStopped;
    int nLogLines; // tables in the log

    QTabWidget* tabWidget;
    QLabel* clientName;
    QLabel* clientVersion;
    QLabel* openSSLVersion;
    QLabel* buildDate;
    QLabel* startupTime;
    QLabel* numberOfConnections;
    QCheckBox* isTestNet;
    QLabel* numberOfBlocks;
    QLabel* totalBlocks;
    QLabel* lastBlockTime;
    QTextEdit* messagesWidget;
    QLineEdit* lineEdit;

    void setupUi();
    void startExecutor();
    /** Counts the line just added; drops the oldest beyond CONSOLE_LINE_LIMIT. */
    void trimLog();
};

#endif // QUORVANE_QT_RPCCONSOLE_H
