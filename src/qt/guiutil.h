// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_GUIUTIL_H
#define QUORVANE_QT_GUIUTIL_H

// Free functions shared by the windows, pages and models of the interface, and
// the payment URI: "quorvane:" ADDRESS ["?" ITEM ("&" ITEM)*], where the items
// "label" and "amount" (whole QRV, "." as the point, at most 8 decimals) are
// read, a "req-" prefix marks an item the reader must understand, and all else
// is ignored. Unless a function says otherwise, it runs on the GUI thread.

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <string>

class QAbstractItemView;
class QDateTime;
class QFont;
class QLineEdit;
class QUrl;
class QWidget;
struct SendCoinsRecipient;

namespace GUIUtil
{
/** The date in the default locale's short format (the language shown, see
 *  InstallTranslators), a space and the time "hh:mm". */
QString dateTimeStr(const QDateTime& datetime);
/** The same for a Unix time, taken as an unsigned 32-bit count of seconds. */
QString dateTimeStr(qint64 nTime);

/** The fixed-pitch font that addresses are shown in. */
QFont tovrikAddressFont();

/** Makes widget an address input: at most 34 characters, the address validator
 *  (owned by parent), the address font and room for a whole address. */
void setupAddressWidget(QLineEdit* widget, QWidget* parent);
/** Makes widget an amount input: a validator (owned by parent) of non-negative
 *  numbers with up to 8 decimals, the text aligned right. */
void setupAmountWidget(QLineEdit* widget, QWidget* parent);

/** Reads a payment URI. True, and *pOut filled when given, for the scheme
 *  "quorvane" with an amount (when present and not empty) that parses in QRV and
 *  lies in the money range, and no required item other than label and amount.
 *  Later items override earlier ones. The address is not checked here. A refused
 *  URI returns false and leaves *pOut untouched. */
bool parseTovrikURI(const QUrl& uri, SendCoinsRecipient* pOut);
/** The same for text, where a leading "quorvane://" is read as "quorvane:". */
bool parseTovrikURI(QString uri, SendCoinsRecipient* pOut);

/** The text with <, >, & and " as HTML entities, so that outside text shows as
 *  itself in rich text; with fMultiLine each line feed also becomes "<br>\n". */
QString HtmlEscape(const QString& str, bool fMultiLine = false);
/** The same for UTF-8 bytes. */
QString HtmlEscape(const std::string& str, bool fMultiLine = false);

/** Runs a modal message box whose text is plain text whatever it holds, for
 *  texts from outside (alerts, labels, notes, messages of the core). Returns the
 *  button pressed. */
QMessageBox::StandardButton showPlainTextMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                    const QString& text,
                                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

/** Copies to the clipboard the data in role of the column of the first selected
 *  row; for the transaction id role only the 64 characters of the hash. Nothing
 *  happens without a view, a selection model or a selected row. */
void copyEntryData(QAbstractItemView* view, int column, int role = Qt::EditRole);

/** Runs the save dialog (starting in the documents folder when dir is empty,
 *  and in the nearest existing folder above dir when dir does not exist) and
 *  returns the chosen name, empty when cancelled. A name without a suffix gets
 *  the suffix of the chosen filter, such as "csv" of "Comma separated file
 *  (*.csv)", which *pSelectedSuffix receives when given. */
QString getSaveFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                        const QString& dir = QString(), const QString& filter = QString(),
                        QString* pSelectedSuffix = nullptr);

/** A direct connection on the application's thread, a blocking queued one on any
 *  other: calls into the GUI from the core's threads use it. Callable from any
 *  thread while the application object exists. */
Qt::ConnectionType blockingGUIThreadConnection();

/** A snapshot of a single-word core global that node threads write under a
 *  lock the GUI does not take (the tip, the main wallet),
 *  read as one word. */
template <typename T>
T AtomicRead(const T& word)
{
    return __atomic_load_n(&word, __ATOMIC_RELAXED);
}

/** The program's style sheet from the resources; empty when it cannot be read. */
QString loadStyleSheet();

/** True unless the widget is shown on screen at its four corners and its centre. */
bool isObscured(QWidget* w);

/** Opens debug.log of the network's data directory with the desktop's program
 *  for it; nothing happens when the file does not exist. */
void openDebugLogfile();

/** Event filter that turns a plain tool tip longer than the threshold (in
 *  characters) into rich text, so that the tool tip shows escaped as written. */
class ToolTipToRichTextFilter : public QObject
{
    Q_OBJECT

public:
    explicit ToolTipToRichTextFilter(int size_threshold, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* obj, QEvent* evt) override;

private:
    int size_threshold;
};

/** Starting at login is not offered on this platform: false, and setting it does
 *  nothing and returns false. */
bool GetStartOnSystemStartup();
bool SetStartOnSystemStartup(bool fAutoStart);

/** The command-line help: the usage header, the core's options and the
 *  interface's own options, as a box or on standard output. */
class HelpMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit HelpMessageBox(QWidget* parent = nullptr);

    /** Writes the help to standard output as UTF-8. */
    void printToConsole();
    /** The help requested on the command line: printed to the console. */
    void showOrPrint();

private:
    QString header;
    QString coreOptions;
    QString uiOptions;
};

} // namespace GUIUtil

#endif // QUORVANE_QT_GUIUTIL_H
