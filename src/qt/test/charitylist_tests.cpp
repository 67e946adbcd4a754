// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The charity list's document reader, the safe form of the server's texts, the
// picture check and the blocking HTTPS fetch against a loopback server with a
// certificate made here.

#include "qttest_util.h"
#include "tls_test_server.h"

#include "charitylist.h"

#include <QBuffer>
#include <QImage>

// Checks how a server's charity document becomes entries, displayable text and pictures, and how
// it is fetched over HTTPS. The parsing, text and picture tests are pure input-to-output checks
// and need no network. The fetch tests each start their own loopback server and share one
// certificate identity, which has to be trusted before any of them runs. Refusals are checked as
// closely as successes: a refused input must give an empty list, escaped text, a bare label, an
// untouched picture or an error with an empty body.
class CharityListTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so renaming one of the two breaks the link.
    void parseList_data();
    void parseList();
    void parseListKeepsAtMost99();
    void sanitizeServerHtml_data();
    void sanitizeServerHtml();
    void colourLinks();
    void httpsLink();
    void decodeImage();
    void fetchTrusted();
    void fetchRefusals();
    void fetchSizeCap();

private:
    // Set once in initTestCase and then only read; fetchTrusted, fetchRefusals and fetchSizeCap
    // hand it to their servers.
    TestTlsIdentity identity;
};

// Qt Test runs this slot by its name before all the others, so the trust set up here is already in
// force for the fetch tests. fetchRefusals relies on a second certificate, made the same way but
// not trusted, being turned down.
void CharityListTests::initTestCase()
{
    identity = TestTlsIdentity::Make("127.0.0.1");
    identity.TrustAlone();
}

void CharityListTests::parseList_data()
{
    // Column names and types must match the QFETCH lines in parseList. Bodies are wrapped in
    // QByteArray because a bare literal would be stored as a QString.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("charities");  // "charity" of each entry
    QTest::addColumn<QStringList>("addresses");  // "QRVaddress" of each entry

    QTest::newRow("empty list") << QByteArray("[]") << QStringList() << QStringList();
    QTest::newRow("object") << QByteArray("{\"charity\":\"x\"}") << QStringList() << QStringList();
    // Broken JSON gives no entries at all, the same result as an empty array or a top-level
    // object.
    QTest::newRow("not json") << QByteArray("[{\"charity\":") << QStringList() << QStringList();
    // An array element that is not an object still yields an entry, with empty fields, so entries
    // stay in step with the array's positions.
    QTest::newRow("string element") << QByteArray("[\"Alms\"]") << QStringList{QString()} << QStringList{QString()};
    // A number where text is expected reads as empty, as does a missing key, and the address
    // beside it is kept.
    QTest::newRow("non-string charity")
        << QByteArray("[{\"charity\":5,\"QRVaddress\":\"EAddr\"},{\"QRVaddress\":\"EOther\"}]")
        << QStringList{QString(), QString()} << QStringList{"EAddr", "EOther"};
    QTest::newRow("three in order")
        << QByteArray("[{\"charity\":\"A\",\"QRVaddress\":\"1\"},{\"charity\":\"B\",\"QRVaddress\":\"2\"},"
                      "{\"charity\":\"C\",\"QRVaddress\":\"3\",\"extra\":true}]")
        << QStringList{"A", "B", "C"} << QStringList{"1", "2", "3"};
    // The JSON takes 17 bytes, the zero byte one and "garbage" seven, hence 25. The length must be
    // given, since a QByteArray built from the literal alone would stop at the zero byte and the
    // row would test nothing.
    QTest::newRow("cut at zero byte") << QByteArray("[{\"charity\":\"Z\"}]\0garbage", 25) << QStringList{"Z"}
                                      << QStringList{QString()};
    QTest::newRow("utf-8") << QByteArray("[{\"charity\":\"Caf\xc3\xa9\"}]") << QStringList{QString::fromUtf8("Caf\xc3\xa9")}
                           << QStringList{QString()};
}

void CharityListTests::parseList()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, charities);
    QFETCH(QStringList, addresses);
    const std::vector<CharityEntry> vEntries = ParseCharityList(body);
    QStringList vCharities, vAddresses;
    for (const CharityEntry& entry : vEntries) {
        vCharities << entry.strCharity;
        vAddresses << entry.strAddress;
    }
    QCOMPARE(vCharities, charities);
    QCOMPARE(vAddresses, addresses);
}

// 150 elements numbered from c0 go in; the last one kept must be c98, so the first 99 survive in
// order and the surplus is dropped rather than the whole list refused.
void CharityListTests::parseListKeepsAtMost99()
{
    QStringList vElements;
    for (int i = 0; i < 150; i++)
        vElements << QStringLiteral("{\"charity\":\"c%1\",\"thanksOnly\":\"t\",\"ask\":\"a\",\"img\":\"i\",\"url\":\"u\"}")
                         .arg(i);
    const QByteArray body = "[" + vElements.join(',').toUtf8() + "]";
    const std::vector<CharityEntry> vEntries = ParseCharityList(body);
    QCOMPARE(static_cast<int>(vEntries.size()), MAX_CHARITY_ENTRIES);
    QCOMPARE(vEntries.back().strCharity, QStringLiteral("c98"));
    QCOMPARE(vEntries.back().strThanks, QStringLiteral("t"));
    QCOMPARE(vEntries.back().strURL, QStringLiteral("u"));

    // A list exactly at the limit must come through whole, which catches an off-by-one in the cut.
    vElements = vElements.mid(0, MAX_CHARITY_ENTRIES);
    QCOMPARE(static_cast<int>(ParseCharityList("[" + vElements.join(',').toUtf8() + "]").size()), MAX_CHARITY_ENTRIES);
}

void CharityListTests::sanitizeServerHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("shown");

    // An ampersand in running text passes unchanged, whereas the https link row expects it escaped
    // inside an address.
    QTest::newRow("plain") << "Feed the hungry & more" << "Feed the hungry & more";
    QTest::newRow("line breaks") << "a<br>b<BR/>c<br />d" << "a<br />b<br />c<br />d";
    QTest::newRow("bold") << "<b>Big</B>" << "<b>Big</b>";
    QTest::newRow("https link, attributes dropped")
        << "<a style='x' href=\"https://c.example/p?a=1&b=2\" onclick=\"e()\">go</a>"
        << "<a href=\"https://c.example/p?a=1&amp;b=2\">go</a>";
    QTest::newRow("single quotes") << "<a href='https://c.example/'>go</a>" << "<a href=\"https://c.example/\">go</a>";
    // When the opening tag is refused, its closing tag becomes text too, so no unmatched end tag
    // reaches the output.
    QTest::newRow("http link shown as text") << "<a href=\"http://c.example/\">go</a>"
                                             << "&lt;a href=\"http://c.example/\"&gt;go&lt;/a&gt;";
    QTest::newRow("script link") << "<a href=\"javascript:alert(1)\">x</a>" << "&lt;a href=\"javascript:alert(1)\"&gt;x&lt;/a&gt;";
    QTest::newRow("image tag") << "<img src=\"https://t.example/pixel\">" << "&lt;img src=\"https://t.example/pixel\"&gt;";
    QTest::newRow("script") << "<script>x</script>" << "&lt;script&gt;x&lt;/script&gt;";
    QTest::newRow("stray brackets") << "1 < 2 > 0" << "1 &lt; 2 &gt; 0";
    QTest::newRow("unclosed link closed") << "<a href='https://c.example/'>go" << "<a href=\"https://c.example/\">go</a>";
    QTest::newRow("quotes in address") << "<a href=\"https://c.example/x'y\">go</a>"
                                       << "<a href=\"https://c.example/x&#39;y\">go</a>";
    // The address holds a double quote and angle brackets. Accepted links are written with double
    // quotes, so copying this one would end the attribute early and let a bold tag through; the
    // whole link is shown as text instead.
    QTest::newRow("quote breaks out") << "<a href='https://c.example/\"><b'>go</a>"
                                      << "&lt;a href='https://c.example/\"&gt;&lt;b'&gt;go&lt;/a&gt;";
}

void CharityListTests::sanitizeServerHtml()
{
    QFETCH(QString, html);
    QFETCH(QString, shown);
    QCOMPARE(SanitizeServerHtml(html), shown);
}

void CharityListTests::colourLinks()
{
    // The first two links have the single-quoted form that HttpsLink produces. The third is in
    // capitals and must come back unchanged, because the match is case-sensitive.
    const QString strAsk = QStringLiteral("<a href='https://a.example/'>a</a> and <a href='https://b.example/'>b</a>"
                                          " but <A HREF='https://c.example/'>c</A>");
    QCOMPARE(ColourLinks(strAsk, QStringLiteral("#ffffff")),
             QStringLiteral("<a style='color: #ffffff;' href='https://a.example/'>a</a> and "
                            "<a style='color: #ffffff;' href='https://b.example/'>b</a>"
                            " but <A HREF='https://c.example/'>c</A>"));
}

void CharityListTests::httpsLink()
{
    // The leading space is trimmed and the address is escaped, but the label goes in as markup,
    // its span intact. Callers must therefore escape any label that is plain text.
    QCOMPARE(HttpsLink(QStringLiteral(" https://c.example/a'b?x=1&y=2"), QStringLiteral("<span>Learn</span>")),
             QStringLiteral("<a href='https://c.example/a&#39;b?x=1&amp;y=2'><span>Learn</span></a>"));
    // An address that cannot be used costs only the link: the label comes back by itself.
    QCOMPARE(HttpsLink(QStringLiteral("https://c.example/a<b"), QStringLiteral("Learn")), QStringLiteral("Learn"));
    QCOMPARE(HttpsLink(QStringLiteral("http://c.example/"), QStringLiteral("Learn")), QStringLiteral("Learn"));
    QCOMPARE(HttpsLink(QStringLiteral("javascript:x()"), QStringLiteral("Learn")), QStringLiteral("Learn"));
}

namespace {

// Makes a picture file in memory, so the tests need no image files on disk. The fill matters
// because a new QImage has uninitialised pixels.
QByteArray Encoded(int nWidth, int nHeight, const char* pszFormat)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, pszFormat);
    return bytes;
}

} // namespace

void CharityListTests::decodeImage()
{
    QImage image;
    // The side limit is inclusive: a picture exactly at the maximum is accepted, and the refusals
    // below go one pixel over, first in width and then in height.
    QVERIFY(DecodeCharityImage(Encoded(MAX_CHARITY_IMAGE_SIDE, 2, "PNG"), &image));
    QCOMPARE(image.size(), QSize(MAX_CHARITY_IMAGE_SIDE, 2));
    QVERIFY(DecodeCharityImage(Encoded(3, 4, "JPG"), &image));
    QCOMPARE(image.size(), QSize(3, 4));

    // Cleared so that the last check can show that none of the failed calls wrote to the output
    // image.
    image = QImage();
    QVERIFY(!DecodeCharityImage(Encoded(MAX_CHARITY_IMAGE_SIDE + 1, 2, "PNG"), &image));
    QVERIFY(!DecodeCharityImage(Encoded(2, MAX_CHARITY_IMAGE_SIDE + 1, "PNG"), &image));
    QVERIFY(!DecodeCharityImage(Encoded(4, 4, "BMP"), &image));
    QVERIFY(!DecodeCharityImage(QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"), &image));
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes still carry a readable size
    // but no complete pixel data. The refusal must come from decoding, not from the size check.
    QVERIFY(!DecodeCharityImage(Encoded(8, 8, "PNG").left(40), &image));
    QVERIFY(image.isNull());
}

void CharityListTests::fetchTrusted()
{
    // Echoing the path in the body shows that the request reached the server with its path intact.
    TestHttpsServer server(identity, [](const QByteArray& path) {
        return TestHttpsServer::Reply{200, "body of " + path};
    });
    const HttpsFetchResult result =
        FetchHttps(QUrl(server.Url("/charities/charities.json")), CHARITY_LIST_LIMITS, "application/json");
    QVERIFY2(result.fOk, qPrintable(result.strError));
    QCOMPARE(result.body, QByteArray("body of /charities/charities.json"));
    QVERIFY(server.lastHead.startsWith("GET /charities/charities.json HTTP/1.1"));
    QVERIFY(server.lastHead.contains("Accept: application/json"));

    // Always asked again, never answered from a cache.
    QVERIFY(FetchHttps(QUrl(server.Url("/charities/charities.json")), CHARITY_LIST_LIMITS).fOk);
    QCOMPARE(server.nRequests, 2);
}

void CharityListTests::fetchRefusals()
{
    // Made for the same address as the trusted identity, so the host name fits and only the
    // missing trust can cause the refusal. The count of zero requests shows that the connection
    // fails before any request is sent.
    const TestTlsIdentity stranger = TestTlsIdentity::Make("127.0.0.1");
    TestHttpsServer untrusted(stranger, [](const QByteArray&) { return TestHttpsServer::Reply{200, "[]"}; });
    HttpsFetchResult result = FetchHttps(QUrl(untrusted.Url("/")), CHARITY_LIST_LIMITS);
    QVERIFY(!result.fOk);
    QVERIFY(!result.strError.isEmpty());
    QVERIFY(result.body.isEmpty());
    QCOMPARE(untrusted.nRequests, 0);

    TestHttpsServer server(identity, [](const QByteArray& path) {
        // Status 0 makes the test server leave the request unanswered, so that the fetch runs into
        // its deadline.
        if (path == "/stall") return TestHttpsServer::Reply{0, {}};
        return TestHttpsServer::Reply{404, "gone"};
    });
    result = FetchHttps(QUrl(server.Url("/missing")), CHARITY_LIST_LIMITS);
    QVERIFY(!result.fOk);
    QVERIFY2(result.strError.endsWith(QLatin1String("server replied: Not Found")), qPrintable(result.strError));
    QCOMPARE(server.nRequests, 1);

    // Whether the request itself got through before the deadline depends on
    // the machine's speed; the answer does not.
    result = FetchHttps(QUrl(server.Url("/stall")), HttpsFetchLimits{300, 1024});
    QVERIFY(!result.fOk);
    QCOMPARE(result.strError, QStringLiteral("no reply within 0.3 seconds"));
    // The stalled request may or may not have been counted, so the plain http check compares with
    // this snapshot instead of a fixed number.
    const int nRequestsSent = server.nRequests;

    // Plain http, and the address of something that is no web server at all.
    QString strPlain = server.Url("/missing");
    // Only the scheme changes. Host and port still lead to the running server, so a request sent
    // despite the refusal could show up in its count.
    strPlain.replace(QLatin1String("https:"), QLatin1String("http:"));
    result = FetchHttps(QUrl(strPlain), CHARITY_LIST_LIMITS);
    QVERIFY(!result.fOk);
    QVERIFY(result.strError.startsWith(QLatin1String("not an https address")));
    QCOMPARE(server.nRequests, nRequestsSent);
    QVERIFY(!FetchHttps(QUrl(QStringLiteral("file:///etc/hostname")), CHARITY_LIST_LIMITS).fOk);
}

void CharityListTests::fetchSizeCap()
{
    // Declared before the server because the reply handler captures it by reference.
    const QByteArray body(5000, 'x');
    TestHttpsServer server(identity, [&](const QByteArray&) { return TestHttpsServer::Reply{200, body}; });
    HttpsFetchResult result = FetchHttps(QUrl(server.Url("/big")), HttpsFetchLimits{15000, body.size()});
    QVERIFY2(result.fOk, qPrintable(result.strError));
    QCOMPARE(result.body, body);

    // The cap is inclusive: 5000 bytes pass under a cap of 5000 and fail under 4999. The error
    // names the cap, not the reply's size, and no partial body is handed back.
    result = FetchHttps(QUrl(server.Url("/big")), HttpsFetchLimits{15000, body.size() - 1});
    QVERIFY(!result.fOk);
    QCOMPARE(result.strError, QStringLiteral("reply larger than 4999 bytes"));
    QVERIFY(result.body.isEmpty());
}

// The test class is declared in this .cpp file, so the moc output for its Q_OBJECT has to be
// included here as well.
QUORVANE_QT_TEST_MAIN(CharityListTests)
#include "charitylist_tests.moc"
