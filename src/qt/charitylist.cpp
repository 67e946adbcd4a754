// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "charitylist.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTimer>

#include <memory>

// Fetches a URL over HTTPS, turns a list body into entries, a picture body into an image and
// server text into restricted rich text. FetchHttps blocks in its own event loop and returns bytes
// or an error text. Those bytes suit ParseCharityList or DecodeCharityImage, neither of which
// touches the network. Texts go through SanitizeServerHtml or HttpsLink first and then
// ColourLinks, which looks for the exact "<a href" both of them write. The arrays are defined
// here, but the functions below neither fill nor read them.
QString charitiesAddress[CHARITY_SLOTS];
QString charitiesAsk[CHARITY_SLOTS];
QString charitiesThanks[CHARITY_SLOTS];
QString charitiesImage[CHARITY_SLOTS];
QString charitiesURL[CHARITY_SLOTS];

namespace {

// A missing key gives an undefined value, for which isString() is false, so absence, null, numbers
// and nested values share one way to the empty text.
QString Member(const QJsonObject& object, const char* pszKey)
{
    const QJsonValue value = object.value(QLatin1String(pszKey));
    return value.isString() ? value.toString() : QString();
}

// Text made safe inside an HTML attribute quoted with either quote.
QString AttributeEscaped(const QString& str)
{
    // toHtmlEscaped leaves the apostrophe alone, and HttpsLink quotes its address with
    // apostrophes. The replacement comes second, or the & of its own &#39; would be escaped again.
    return str.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

bool IsHttpsUrl(const QString& strUrl)
{
    // Strict parsing rejects a malformed address instead of repairing it. QUrl lower-cases the
    // scheme, so "HTTPS" passes as well.
    const QUrl url(strUrl, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// The https address of the href attribute of an <a ...> tag (strTag without
// its angle brackets), or an empty text.
QString LinkTarget(const QString& strTag)
{
    // For the tag text a href='U' the steps are: href at 2, the equals sign at 6, the quote at 7,
    // its partner at 9, so mid(8, 1) gives U, which must still pass IsHttpsUrl.
    const int nHref = strTag.indexOf(QLatin1String("href"), 0, Qt::CaseInsensitive);
    if (nHref < 0) return QString();
    int nPos = nHref + 4;
    while (nPos < strTag.size() && strTag.at(nPos).isSpace()) nPos++;
    if (nPos >= strTag.size() || strTag.at(nPos) != QLatin1Char('=')) return QString();
    nPos++;
    while (nPos < strTag.size() && strTag.at(nPos).isSpace()) nPos++;
    if (nPos >= strTag.size()) return QString();
    const QChar quote = strTag.at(nPos);
    if (quote != QLatin1Char('"') && quote != QLatin1Char('\'')) return QString();
    // The value ends at the same kind of quote that opened it, so the other kind may occur inside.
    const int nEnd = strTag.indexOf(quote, nPos + 1);
    if (nEnd < 0) return QString();
    const QString strUrl = strTag.mid(nPos + 1, nEnd - nPos - 1).trimmed();
    return IsHttpsUrl(strUrl) ? strUrl : QString();
}

} // namespace

std::vector<CharityEntry> ParseCharityList(const QByteArray& body)
{
    const int nZero = body.indexOf('\0');
    // Decoding and encoding again replaces invalid bytes, so one bad character spoils one text and
    // does not make the JSON parser refuse the whole list.
    const QString strText = QString::fromUtf8(nZero < 0 ? body : body.left(nZero));
    const QJsonDocument document = QJsonDocument::fromJson(strText.toUtf8());
    std::vector<CharityEntry> vEntries;
    if (!document.isArray()) return vEntries;
    for (const QJsonValue& element : document.array()) {
        if (static_cast<int>(vEntries.size()) == MAX_CHARITY_ENTRIES) break;
        // An element that is no object turns into an empty object here and is still appended, so
        // later entries keep their position and with it their array slot.
        const QJsonObject object = element.toObject();
        CharityEntry entry;
        entry.strCharity = Member(object, "charity");
        entry.strAddress = Member(object, "QRVaddress");
        entry.strThanks = Member(object, "thanksOnly");
        entry.strAsk = Member(object, "ask");
        entry.strImage = Member(object, "img");
        entry.strURL = Member(object, "url");
        vEntries.push_back(entry);
    }
    return vEntries;
}

QString ColourLinks(QString text, const QString& strColour)
{
    return text.replace(QLatin1String("<a href"), QStringLiteral("<a style='color: %1;' href").arg(strColour));
}

QString SanitizeServerHtml(const QString& strHtml)
{
    // One pass from left to right. A "<" without a later ">" and other plain characters are
    // handled by the first branch. An ampersand is copied as it is, so entities in the text keep
    // working.
    QString strOut;
    int nOpenLinks = 0;
    int nPos = 0;
    while (nPos < strHtml.size()) {
        const QChar c = strHtml.at(nPos);
        const int nClose = c == QLatin1Char('<') ? strHtml.indexOf(QLatin1Char('>'), nPos) : -1;
        if (nClose < 0) {
            if (c == QLatin1Char('<'))
                strOut += QLatin1String("&lt;");
            else if (c == QLatin1Char('>'))
                strOut += QLatin1String("&gt;");
            else
                strOut += c;
            nPos++;
            continue;
        }
        const QString strTag = strHtml.mid(nPos + 1, nClose - nPos - 1).trimmed();
        // The name ends at the first space or slash: "br/" gives "br", while "/b" gives an empty
        // name, which is why closing tags are compared as whole text.
        const QString strName = strTag.section(QRegularExpression(QStringLiteral("[\\s/]")), 0, 0).toLower();
        QString strKept;
        if (strName == QLatin1String("br") && (strTag.size() == 2 || strTag.endsWith(QLatin1Char('/'))))
            strKept = QStringLiteral("<br />");
        else if (strTag.compare(QLatin1String("b"), Qt::CaseInsensitive) == 0)
            strKept = QStringLiteral("<b>");
        else if (strTag.compare(QLatin1String("/b"), Qt::CaseInsensitive) == 0)
            strKept = QStringLiteral("</b>");
        else if (strName == QLatin1String("a") && !LinkTarget(strTag).isEmpty()) {
            // The tag is rebuilt from the address alone. The count of open links lets a stray </a>
            // show as text and closes leftover links at the end.
            strKept = QStringLiteral("<a href=\"%1\">").arg(AttributeEscaped(LinkTarget(strTag)));
            nOpenLinks++;
        } else if (strTag.compare(QLatin1String("/a"), Qt::CaseInsensitive) == 0 && nOpenLinks > 0) {
            strKept = QStringLiteral("</a>");
            nOpenLinks--;
        }
        if (strKept.isEmpty()) {
            // Not on the list: the tag shows as the text it is.
            strOut += QLatin1String("&lt;");
            // Advances by one character, not past the ">", so a permitted tag inside is still
            // found: "<i <b>" becomes "&lt;i <b>".
            nPos++;
            continue;
        }
        strOut += strKept;
        nPos = nClose + 1;
    }
    while (nOpenLinks-- > 0) strOut += QLatin1String("</a>");
    return strOut;
}

QString HttpsLink(const QString& strUrl, const QString& strInnerHtml)
{
    if (!IsHttpsUrl(strUrl.trimmed())) return strInnerHtml;
    // Both values go into one arg() call. With two chained calls, a percent sequence in the
    // address could be taken for a place marker.
    return QStringLiteral("<a href='%1'>%2</a>").arg(AttributeEscaped(strUrl.trimmed()), strInnerHtml);
}

HttpsFetchResult FetchHttps(const QUrl& url, const HttpsFetchLimits& limits, const QString& strAccept)
{
    HttpsFetchResult result;
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        result.strError = QObject::tr("not an https address: %1").arg(url.toString());
        return result;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    QNetworkRequest request(url);
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!strAccept.isEmpty()) request.setRawHeader("Accept", strAccept.toUtf8());

    // Declared before the reply, so the reply is destroyed first; the manager is its parent and
    // would otherwise delete it a second time.
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool fTimedOut = false, fTooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, reply.get(), [&] {
        // The flag is set before abort(), because abort() ends the reply, which quits the loop and
        // leaves a cancel error that does not tell the cause.
        fTimedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 nReceived, qint64 nTotal) {
        // nTotal is -1 while the length is unknown, which passes; the received count then decides.
        if (fTooLarge || (nReceived <= limits.nMaxBytes && nTotal <= limits.nMaxBytes)) return;
        fTooLarge = true;
        reply->abort();
    });
    timer.start(limits.nTimeoutMs);
    // If the reply had already finished, exec() would wait for a signal that has gone by.
    if (!reply->isFinished()) loop.exec();
    timer.stop();

    if (fTimedOut)
        result.strError = QObject::tr("no reply within %1 seconds").arg(limits.nTimeoutMs / 1000.0);
    else if (fTooLarge)
        result.strError = QObject::tr("reply larger than %1 bytes").arg(limits.nMaxBytes);
    else if (reply->error() != QNetworkReply::NoError)
        result.strError = reply->errorString();
    else {
        // The size is checked once more on the whole body, independent of the progress reports.
        result.body = reply->readAll();
        result.fOk = result.body.size() <= limits.nMaxBytes;
        if (!result.fOk) {
            result.strError = QObject::tr("reply larger than %1 bytes").arg(limits.nMaxBytes);
            result.body.clear();
        }
    }
    return result;
}

bool DecodeCharityImage(const QByteArray& body, QImage* pimage)
{
    QByteArray bytes(body);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "gif") return false;
    // The size comes from the header, before pixels are decoded, so a small body cannot claim huge
    // memory: 4096 x 4096 at 4 bytes is 64 MiB at most.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MAX_CHARITY_IMAGE_SIDE || size.height() > MAX_CHARITY_IMAGE_SIDE)
        return false;
    // Decoded into a local image, so that a failure halfway leaves *pimage as it was.
    QImage image;
    if (!reader.read(&image) || image.isNull()) return false;
    *pimage = image;
    return true;
}
