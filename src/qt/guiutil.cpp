// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "guiutil.h"

#include "init.h"
#include "main_records.h"
#include "sendcoinsrecipient.h"
#include "tovrikaddressvalidator.h"
#include "tovrikunits.h"
#include "util.h"
#include "version.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDoubleValidator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <cstdio>

namespace GUIUtil
{
namespace {

// TransactionTableModel::TxIdRole: the id text there is the hash, "-" and the
// output number.
const int TX_ID_ROLE = Qt::UserRole + 6;
// The hex digits of a 256-bit hash, two for each of its 32 bytes.
const int TX_HASH_LENGTH = 64;

// Used both as the input limit of an address field and to work out its width, so the two stay in
// step.
const int MAX_ADDRESS_LENGTH = 34;
// What a styled field puts beside its text on either side: the style sheet's
// border (2 pixels) and padding (7), and the field's own margin (2).
const int FIELD_TEXT_CHROME = 11;

// Written in lower case because QUrl returns a scheme in lower case, and parseTovrikURI compares
// the two exactly.
const QString URI_SCHEME = QStringLiteral("quorvane");

// True when the topmost widget of this program at point p, given in w's coordinates, belongs to
// window w. Because the comparison is with window(), w must be a top-level window; for a child
// widget the answer is false.
bool IsOnScreenAt(const QPoint& p, const QWidget* w)
{
    const QWidget* atW = QApplication::widgetAt(w->mapToGlobal(p));
    return atW && atW->window() == w;
}

} // namespace

QString dateTimeStr(const QDateTime& date)
{
    // The date follows the user's locale, while the time is a fixed 24-hour form such as 14:05.
    return QLocale().toString(date.date(), QLocale::ShortFormat) + QStringLiteral(" ") +
           date.toString(QStringLiteral("hh:mm"));
}

QString dateTimeStr(qint64 nTime)
{
    // Only the low 32 bits are used, read as unsigned. A time that went through a signed 32-bit
    // type and turned negative, such as -2147483648, is thus read as 2147483648 again.
    return dateTimeStr(QDateTime::fromSecsSinceEpoch(quint32(nTime)));
}

QFont tovrikAddressFont()
{
    QFont font(QStringLiteral("Monospace"));
    // The hint makes Qt choose another fixed-pitch font where no family named Monospace is
    // installed.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void setupAddressWidget(QLineEdit* widget, QWidget* parent)
{
    widget->setMaxLength(MAX_ADDRESS_LENGTH);
    // The parent owns the validator, so it should live at least as long as the field.
    widget->setValidator(new TovrikAddressValidator(parent));
    // The font is set before the width is measured below, since the measurement uses the field's
    // own font.
    widget->setFont(tovrikAddressFont());
    // A whole address fits: one cut short reads like another.
    const int nAddressWidth = QFontMetrics(widget->font()).horizontalAdvance(QString(MAX_ADDRESS_LENGTH, QLatin1Char('W')));
    // The width is that of 34 letters W plus 11 pixels on either side, 22 in all.
    widget->setMinimumWidth(nAddressWidth + 2 * FIELD_TEXT_CHROME);
}

void setupAmountWidget(QLineEdit* widget, QWidget* parent)
{
    QDoubleValidator* amountValidator = new QDoubleValidator(parent);
    // Eight decimals is the finest amount the field accepts, and the lower bound of zero below
    // rules out negative ones. There is no upper bound here; a range check is left to the code
    // that reads the amount.
    amountValidator->setDecimals(8);
    amountValidator->setBottom(0.0);
    widget->setValidator(amountValidator);
    widget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

bool parseTovrikURI(const QUrl& uri, SendCoinsRecipient* pOut)
{
    if (uri.scheme() != URI_SCHEME) return false;

    // The result is collected in a local, so a link refused halfway leaves the caller's recipient
    // untouched.
    SendCoinsRecipient rv;
    // For "quorvane:ADDR?amount=1.5&label=Shop" the path is ADDR. It is taken as it stands, so the
    // caller still has to check that it is a valid address.
    rv.address = uri.path(QUrl::FullyDecoded);
    rv.amount = 0;

    const QList<QPair<QString, QString>> vItems = QUrlQuery(uri).queryItems(QUrl::FullyDecoded);
    // Each item is a copy, because the prefix is cut from its name below. When a name occurs
    // twice, the later value replaces the earlier one.
    for (QPair<QString, QString> item : vItems) {
        bool fRequired = false;
        // The prefix marks a parameter the reader must understand. Thus "req-amount=2" is handled
        // as amount, "req-foo=1" makes the whole link fail, and a plain "foo=1" is ignored.
        if (item.first.startsWith(QStringLiteral("req-"))) {
            item.first.remove(0, 4);
            fRequired = true;
        }
        if (item.first == QStringLiteral("label")) {
            rv.label = item.second;
        } else if (item.first == QStringLiteral("amount")) {
            // An empty amount counts as none given, so the amount stays at its initial 0 instead
            // of failing to parse.
            if (item.second.isEmpty()) continue;
            // A request for a negative amount or more than all the money there is
            // cannot be paid: refuse it here, before it reaches a send form.
            if (!TovrikUnits::parse(TovrikUnits::QRV, item.second, &rv.amount) || !MoneyRange(rv.amount))
                return false;
        } else if (fRequired) {
            return false;
        }
    }
    // A null pOut is allowed, for a caller that only wants to know whether the link parses.
    if (pOut) *pOut = rv;
    return true;
}

bool parseTovrikURI(QString uri, SendCoinsRecipient* pOut)
{
    // "quorvane://" would make the address the URL's host, which URL parsing
    // lower-cases.
    const QString strSlashes = URI_SCHEME + QStringLiteral("://");
    if (uri.startsWith(strSlashes)) uri.replace(0, strSlashes.size(), URI_SCHEME + QStringLiteral(":"));
    return parseTovrikURI(QUrl(uri, QUrl::TolerantMode), pOut);
}

QString HtmlEscape(const QString& str, bool fMultiLine)
{
    QString escaped = str.toHtmlEscaped();
    // Line breaks are replaced after the escaping; done before it, the inserted tags would be
    // escaped too and shown as text.
    if (fMultiLine) escaped = escaped.replace(QStringLiteral("\n"), QStringLiteral("<br>\n"));
    return escaped;
}

QString HtmlEscape(const std::string& str, bool fMultiLine)
{
    return HtmlEscape(QString::fromStdString(str), fMultiLine);
}

QMessageBox::StandardButton showPlainTextMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                    const QString& text, QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // By default the box guesses from the text whether it is markup. Plain text makes it show
    // strings from users or links literally, tags included.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    box.exec();
    // exec blocks in its own event loop until the box closes; the button clicked is then mapped
    // back to its enum value.
    return box.standardButton(box.clickedButton());
}

void copyEntryData(QAbstractItemView* view, int column, int role)
{
    if (!view || !view->selectionModel()) return;
    // selectedRows lists only rows that are selected in full, and gives their index in the wanted
    // column. With several rows selected, only the first in the list is copied; with none, the
    // clipboard keeps its content.
    const QModelIndexList selection = view->selectionModel()->selectedRows(column);
    if (selection.isEmpty()) return;
    QString data = selection.at(0).data(role).toString();
    // The id role yields the hash, a dash and the output number; the first 64 characters are the
    // hash alone.
    if (role == TX_ID_ROLE) data = data.left(TX_HASH_LENGTH);
    QApplication::clipboard()->setText(data);
}

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        QString* pSelectedSuffix)
{
    QString strDir = dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : dir;
    // A folder that does not exist would be proposed as the file's name: start
    // in the nearest folder above it that does.
    while (!strDir.isEmpty() && !QFileInfo(strDir).isDir()) {
        // If only /home/u exists, /home/u/a/b is cut to /home/u/a and then to /home/u. A file name
        // at the end of dir is cut off in the same way, so it does not reach the dialog as a
        // suggestion.
        const QString strParent = QFileInfo(strDir).absolutePath();
        // A root is its own parent; without this stop a root that does not exist, such as a
        // missing drive, would loop forever.
        if (strParent == QFileInfo(strDir).absoluteFilePath()) break;
        strDir = strParent;
    }
    QString strSelectedFilter;
    QString result = QFileDialog::getSaveFileName(parent, caption, strDir, filter, &strSelectedFilter);

    // Takes the suffix out of the chosen filter: "Comma separated file (*.csv)" gives csv. A
    // filter without such a pattern gives an empty suffix, and the name is then left alone.
    static const QRegularExpression reFilter(
        QRegularExpression::anchoredPattern(QStringLiteral(".* \\(\\*\\.(.*)[ \\)]")));
    const QRegularExpressionMatch match = reFilter.match(strSelectedFilter);
    const QString strSuffix = match.hasMatch() ? match.captured(1) : QString();

    if (!result.isEmpty() && QFileInfo(result).suffix().isEmpty() && !strSuffix.isEmpty()) {
        // Both "export" and "export." become "export.csv", while "export.txt" keeps the suffix the
        // user typed. A cancelled dialog returns an empty name, which stays empty.
        if (!result.endsWith(QLatin1Char('.'))) result.append(QLatin1Char('.'));
        result.append(strSuffix);
    }
    if (pSelectedSuffix) *pSelectedSuffix = strSuffix;
    return result;
}

Qt::ConnectionType blockingGUIThreadConnection()
{
    // A blocking queued call made from the GUI thread to itself would deadlock, so that thread
    // gets a direct call. The answer depends on the calling thread, so ask in the thread that will
    // emit the signal.
    return QThread::currentThread() != QCoreApplication::instance()->thread() ? Qt::BlockingQueuedConnection
                                                                             : Qt::DirectConnection;
}

QString loadStyleSheet()
{
    QFile file(QStringLiteral(":/styles/res/styles/style.qss"));
    // An empty sheet leaves the toolkit's default look, so failing to open the resource does not
    // stop the window from being made.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

bool isObscured(QWidget* w)
{
    // The last pixel lies at size minus one. For a window of 200 by 100 the points tested are the
    // corners, up to (199, 99), and the centre (100, 50); one of them covered is enough to count
    // as obscured.
    const int x = w->width() - 1, y = w->height() - 1;
    return !(IsOnScreenAt(QPoint(0, 0), w) && IsOnScreenAt(QPoint(x, 0), w) && IsOnScreenAt(QPoint(0, y), w) &&
             IsOnScreenAt(QPoint(x, y), w) && IsOnScreenAt(QPoint(w->width() / 2, w->height() / 2), w));
}

void openDebugLogfile()
{
    const boost::filesystem::path pathDebug = GetDataDir() / "debug.log";
    // When there is no log file yet, nothing is opened.
    if (boost::filesystem::exists(pathDebug))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pathDebug.string())));
}

ToolTipToRichTextFilter::ToolTipToRichTextFilter(int size_thresholdIn, QObject* parent)
    : QObject(parent), size_threshold(size_thresholdIn)
{
}

// Rewrites long plain tips as rich text at the moment they are set. It sees the change events of
// the objects it is installed on; installed on the application, it covers the widgets of the whole
// program.
bool ToolTipToRichTextFilter::eventFilter(QObject* obj, QEvent* evt)
{
    QWidget* widget = qobject_cast<QWidget*>(obj);
    if (evt->type() == QEvent::ToolTipChange && widget) {
        const QString tooltip = widget->toolTip();
        // The length is counted in characters and must exceed the threshold: with 80, a tip of 80
        // stays plain and one of 81 is rewritten. Tips that already look like rich text are left
        // as their authors wrote them.
        if (tooltip.size() > size_threshold && !tooltip.startsWith(QStringLiteral("<qt>")) &&
            !Qt::mightBeRichText(tooltip)) {
            // The rewritten tip begins with <qt>, so the change it makes passes.
            widget->setToolTip(QStringLiteral("<qt><nobr>") + HtmlEscape(tooltip, true) +
                               QStringLiteral("</ nobr></ br><qt/>"));
            // setToolTip has already sent a change event for the new text, so the event for the
            // old text ends here.
            return true;
        }
    }
    return QObject::eventFilter(obj, evt);
}

bool GetStartOnSystemStartup()
{
    return false;
}

bool SetStartOnSystemStartup(bool fAutoStart)
{
    Q_UNUSED(fAutoStart);
    return false;
}

HelpMessageBox::HelpMessageBox(QWidget* parent) : QMessageBox(parent)
{
    // The usage text is kept in three members, so that the box and printToConsole work from the
    // same strings.
    header = tr("Quorvane-Qt") + " " + tr("version") + " " + QString::fromStdString(FormatFullVersion()) + "\n\n" +
             tr("Usage:") + "\n" + "  Quorvane-Qt [" + tr("command-line options") + "]                     " + "\n";

    coreOptions = QString::fromStdString(HelpMessage());

    const int nOptionColumn = 25;
    uiOptions = tr("UI options") + ":\n" +
                QStringLiteral("  -lang=<lang>").leftJustified(nOptionColumn) +
                tr("Set language, for example \"de_DE\" (default: system locale)") + "\n" +
                QStringLiteral("  -min").leftJustified(nOptionColumn) + tr("Start minimized") + "\n" +
                QStringLiteral("  -splash").leftJustified(nOptionColumn) +
                tr("Show splash screen on startup (default: 1)") + "\n";

    setWindowTitle(tr("Quorvane-Qt"));
    setTextFormat(Qt::PlainText);
    // The em spaces widen the box, which otherwise wraps the header too early.
    setText(header + QString(50, QChar(0x2003)));
    // This call creates the text edit that findChild looks for below, so it has to come first.
    setDetailedText(coreOptions + "\n" + uiOptions);
    // The details are a table of options and their descriptions: a
    // fixed-pitch font keeps its columns, and a row is not wrapped; the box
    // is as wide as the widest row, as far as the screen allows.
    if (QTextEdit* details = findChild<QTextEdit*>()) {
        details->setFont(tovrikAddressFont()); // the interface's fixed-pitch font
        details->setLineWrapMode(QTextEdit::NoWrap);
        // Measured after the fixed-pitch font is set; the widths of the former font would not fit
        // the rows.
        const QFontMetrics metrics(details->font());
        int nWidest = 0;
        for (const QString& strLine : details->toPlainText().split(QLatin1Char('\n')))
            nWidest = std::max(nWidest, metrics.horizontalAdvance(strLine));
        // What the text edit needs around its text: frame and document margin on both sides, plus
        // room for the vertical scroll bar, so that it does not cover the ends of the rows.
        const int nFrame = 2 * (details->frameWidth() + int(details->document()->documentMargin())) +
                           details->verticalScrollBar()->sizeHint().width();
        // Twenty rows show at once, where the toolkit shows a few.
        const int nRows = 20 * metrics.lineSpacing() + nFrame;
        const QScreen* screen = QGuiApplication::primaryScreen();
        // With no primary screen the wanted size is used, so that the limits below still have
        // figures to work from.
        const QSize available = screen ? screen->availableGeometry().size() : QSize(nWidest + nFrame, nRows);
        // At most nine tenths of the available width: 1728 pixels of 1920. The multiplication
        // comes first because 9 / 10 in integers is 0. The height below stops at half the screen,
        // 540 of 1080.
        details->setMinimumWidth(std::min(nWidest + nFrame, available.width() * 9 / 10));
        details->setFixedHeight(std::min(nRows, available.height() / 2));
    }
}

void HelpMessageBox::printToConsole()
{
    const QString strUsage = header + "\n" + coreOptions + "\n" + uiOptions;
    // The text goes out as UTF-8 so that translated options keep their characters. The temporary
    // byte array lives until the call ends, which keeps the pointer valid.
    fputs(strUsage.toUtf8().constData(), stdout);
}

void HelpMessageBox::showOrPrint()
{
    printToConsole();
}

} // namespace GUIUtil
