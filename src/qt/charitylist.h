// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_CHARITYLIST_H
#define QUORVANE_QT_CHARITYLIST_H

// The stake-for-charity list the maker publishes, its five process-wide
// arrays, and the blocking HTTPS fetch the charity page uses for the list and
// for a charity's picture. Everything here runs on the GUI thread.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <vector>

class QImage;

/** Slots of each charity array. Slot 0 belongs to the page's fixed entries, so
 *  a list fills at most CHARITY_SLOTS - 1 of them; list entry i sits in slot i + 1. */
static const int CHARITY_SLOTS = 100;
static const int MAX_CHARITY_ENTRIES = CHARITY_SLOTS - 1;

extern QString charitiesAddress[CHARITY_SLOTS];
extern QString charitiesAsk[CHARITY_SLOTS];
extern QString charitiesThanks[CHARITY_SLOTS];
extern QString charitiesImage[CHARITY_SLOTS];
extern QString charitiesURL[CHARITY_SLOTS];

/** One element of the list document; missing and non-string members are empty. */
struct CharityEntry {
    QString strCharity;
    QString strAddress;
    QString strThanks;
    QString strAsk;
    QString strImage;
    QString strURL;
};

/** The entries of a list body, in document order: the body is cut at its first
 *  zero byte and read as UTF-8 JSON. A body that does not parse or is not an
 *  array gives none; an element that is not an object gives an empty entry.
 *  Entries past MAX_CHARITY_ENTRIES are dropped, so the arrays never overflow. */
std::vector<CharityEntry> ParseCharityList(const QByteArray& body);

/** text with every "<a href" (case-sensitive) given the inline colour style
 *  "color: COLOUR;", as the page and its tooltips show server links. */
QString ColourLinks(QString text, const QString& strColour);

/** Server-provided rich text made safe to show in a label: every tag but <br>,
 *  <b> and </b>, and <a href="https://..."> with its </a>, is shown as text; a
 *  link keeps only its escaped https address (no other attribute). */
QString SanitizeServerHtml(const QString& strHtml);

/** A link to strUrl around the (already safe) strInnerHtml, or strInnerHtml
 *  alone when strUrl is not an https address; the address is escaped. */
QString HttpsLink(const QString& strUrl, const QString& strInnerHtml);

/** What a fetch waits for and takes at most. */
struct HttpsFetchLimits {
    int nTimeoutMs;
    qint64 nMaxBytes;
};

/** The list: JSON of 99 entries fits easily; a silent server is given up after 15 s. */
static const HttpsFetchLimits CHARITY_LIST_LIMITS = {15000, 1024 * 1024};
/** A charity's picture: at most 2 MB, 15 s. */
static const HttpsFetchLimits CHARITY_IMAGE_LIMITS = {15000, 2 * 1024 * 1024};

struct HttpsFetchResult {
    bool fOk = false;
    QString strError;  // the reply's error text when !fOk
    QByteArray body;   // the whole body when fOk
};

/** GETs url over TLS 1.2 or later with the toolkit's default configuration
 *  (certificate and host checks on; TLS errors are never ignored), always from
 *  the network. Processes the GUI thread's events while it waits, so callers
 *  must expect their object to be gone or their request stale on return.
 *  Fails, with a reason in strError, for an address that is not https, on any
 *  network or HTTP error, when no whole reply came within nTimeoutMs, and when
 *  the body grows past nMaxBytes. strAccept, when not empty, is sent as the
 *  Accept header. */
HttpsFetchResult FetchHttps(const QUrl& url, const HttpsFetchLimits& limits, const QString& strAccept = QString());

/** Largest width and height of a charity picture that is decoded. */
static const int MAX_CHARITY_IMAGE_SIDE = 4096;

/** Decodes body as a PNG, JPEG or GIF picture into *pimage after checking its
 *  format and size from the header; false, *pimage untouched, for anything
 *  else, a side above MAX_CHARITY_IMAGE_SIDE or a body that does not decode. */
bool DecodeCharityImage(const QByteArray& body, QImage* pimage);

#endif // QUORVANE_QT_CHARITYLIST_H
