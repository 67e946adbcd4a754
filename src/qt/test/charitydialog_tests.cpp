// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The stake-for-charity page: the list download into the combo box against a
// loopback HTTPS server, a charity's picture (stale and orphaned replies), the
// saved settings shown, Enable's checks with the confirmation, and Disable.

#include "qttest_util.h"
#include "guiconstants.h"
#include "tls_test_server.h"

#include "base58.h"
#include "charitydialog.h"
#include "charitylist.h"
#include "endpoints.h"
#include "key.h"
#include "optionsmodel.h"
#include "test/test_util.h"
#include "ui_interface.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <boost/signals2/connection.hpp>

#include <functional>
#include <limits>
#include <map>
#include <memory>

namespace {

// The one passphrase for both encrypting the wallet and unlocking it again, which the staking-only
// refusal row does in sequence; the two calls must agree or the unlock fails.
SecureText Pass() { return SecureText("charity page passphrase"); }

// Makes a key, keeps only its address and lets the key go. No wallet ever receives it, so the
// result is a valid address that is not the wallet's own, and two calls give different addresses
// that comparisons can tell apart.
CTovrikAddress NewAddress()
{
    CKey key;
    key.MakeNewKey(true);
    return CTovrikAddress(key.GetPubKey().GetID());
}

QString Text(const CTovrikAddress& address)
{
    return QString::fromStdString(address.ToString());
}

// A plain square PNG whose side length serves as its identity: the tests serve pictures of 5 and 7
// pixels and read the label's pixmap size to learn which one is displayed.
QByteArray Png(int nSide, Qt::GlobalColor colour)
{
    QImage image(nSide, nSide, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The list document of entries given as (charity, address, extra members).
QByteArray ListOf(const std::vector<std::pair<QString, QString>>& vEntries, const QString& strImageBase)
{
    QStringList vElements;
    int n = 0;
    for (const auto& entry : vEntries) {
        n++;
        // The two-argument arg fills %1 and %2 in one pass; each later arg then fills the lowest
        // marker left, the number into %3 and the picture base into %4. Swapping those calls would
        // put the base where the number belongs.
        vElements << QStringLiteral("{\"charity\":\"%1\",\"QRVaddress\":\"%2\",\"thanksOnly\":\"Thanks %1 <a "
                                    "href='https://t.example/%3'>here</a>\",\"ask\":\"Ask %1 <a "
                                    "href='https://a.example/'>one</a> <a href='https://b.example/'>two</a>"
                                    "<script>x</script>\",\"img\":\"%4/img%3.png\",\"url\":\"https://u.example/%3\"}")
                         .arg(entry.first, entry.second)
                         .arg(n)
                         .arg(strImageBase);
    }
    return "[" + vElements.join(',').toUtf8() + "]";
}

} // namespace

// The server, the options model and the hub connection are made once and serve every test, while
// init and cleanup give each test a new wallet and wallet model. A test steers the server by
// changing mapReplies, builds a page with NewPage and reads the page's child widgets by object
// name. The staking flags and the list endpoint are process-wide, so whatever a test changes there
// has to be put back for the next one.
class CharityDialogTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void amountsRoundTrip();
    void listIntoComboBox();
    void listCappedAt99();
    void listFailures();
    void pictureOfEntry();
    void pictureStaleOrOrphaned();
    void savedSettingsShown();
    void refreshReloadsSavedSettings();
    void enableRefusals_data();
    void enableRefusals();
    void enableSavesAfterConfirmation_data();
    void enableSavesAfterConfirmation();
    void enableCancelledSavesNothing();
    void disableSavesOff();
    void messageColourFollowsLock();

private:
    TestTlsIdentity identity;
    // Runs across all tests; its request counter is therefore cumulative, and a test compares it
    // with a value taken just before the step it checks.
    std::unique_ptr<TestHttpsServer> server;
    std::map<QByteArray, TestHttpsServer::Reply> mapReplies;  // by path; others 404
    OptionsModel* optionsModel = nullptr;
    std::unique_ptr<CWallet> wallet;
    // Built on the raw pointer of wallet, so it has to go first. Declaring it after wallet gives
    // that order on destruction, and cleanup follows the same order by hand.
    std::unique_ptr<WalletModel> model;
    // Address of the single key that init puts into the wallet: refused as a charity, accepted as
    // a change address.
    CTovrikAddress own;
    std::vector<std::string> vBoxes;  // what reached the interface hub's message box
    // Disconnects when the fixture is destroyed. Its slot writes to vBoxes, and being declared
    // after vBoxes it is cut off before that vector goes away.
    boost::signals2::scoped_connection boxConnection;

    QString Url(const char* pszPath) const { return server->Url(QLatin1String(pszPath)); }
    // The path has to stay the same as the one initTestCase puts into the list endpoint, otherwise
    // the page would get the 404 reply instead of this body.
    void ServeList(const QByteArray& body) { mapReplies["/charities/charities.json"] = {200, body}; }
    std::unique_ptr<StakeForCharityDialog> NewPage();
    // Presses Enable; with a confirmation, answers it with button (and checks
    // it names the address and percentage). False when none was asked.
    bool PressEnable(StakeForCharityDialog& page, QMessageBox::StandardButton button);
};

// Finds a child by both type and object name. A missing one ends the whole run through qFatal,
// because QVERIFY returns without a value and cannot be used in a function that has to return a
// pointer.
template <typename T>
T* Child(QWidget* page, const char* pszName)
{
    T* child = page->findChild<T*>(QLatin1String(pszName));
    if (!child) qFatal("no child %s", pszName);
    return child;
}

void CharityDialogTests::initTestCase()
{
    identity = TestTlsIdentity::Make("127.0.0.1");
    identity.TrustAlone();
    // The map is searched at each request, so a reply that a test changes takes effect on the next
    // download without restarting the server.
    server = std::make_unique<TestHttpsServer>(identity, [this](const QByteArray& path) {
        const auto it = mapReplies.find(path);
        return it == mapReplies.end() ? TestHttpsServer::Reply{404, "gone"} : it->second;
    });
    // The server has to exist by now, since Url asks it for its address. Tests that point the
    // endpoint elsewhere must restore exactly this value, because it is set only once for the
    // whole run.
    SetEndpoint(ENDPOINT_CHARITY_LIST_URL, Url("/charities/charities.json").toStdString());
    optionsModel = new OptionsModel(this);
    // Joins caption, message and style into one string, with the style as a decimal number at the
    // end, so a test can check the start for the text and the tail for the style.
    boxConnection = uiInterface.ThreadSafeMessageBox.connect(
        [this](const std::string& strMessage, const std::string& strCaption, int nStyle) {
            vBoxes.push_back(strCaption + ": " + strMessage + " " + std::to_string(nStyle));
        });
}

// Starts each test with an empty but valid list, both staking flags off and an unencrypted wallet
// holding one key. The flags are globals, so a new wallet alone would not reset what an earlier
// test left in them.
void CharityDialogTests::init()
{
    mapReplies.clear();
    ServeList("[]");
    vBoxes.clear();
    fGlobalStakeForCharity = false;
    fWalletUnlockStakingOnly = false;
    wallet = std::make_unique<CWallet>();
    CKey key;
    key.MakeNewKey(true);
    QVERIFY(wallet->AddKey(key));
    own = CTovrikAddress(key.GetPubKey().GetID());
    model = std::make_unique<WalletModel>(wallet.get(), optionsModel);
}

void CharityDialogTests::cleanup()
{
    // The model was given the wallet's raw pointer, so it is destroyed first. Pages are locals of
    // the tests and are gone before this runs.
    model.reset();
    wallet.reset();
    fGlobalStakeForCharity = false;
    fWalletUnlockStakingOnly = false;
}

// Handing over the model makes the page download the list and load the wallet's saved settings
// before this returns: callers check the combo box at once. Server replies and saved settings
// therefore have to be in place before the call.
std::unique_ptr<StakeForCharityDialog> CharityDialogTests::NewPage()
{
    auto page = std::make_unique<StakeForCharityDialog>();
    page->setModel(model.get());
    return page;
}

bool CharityDialogTests::PressEnable(StakeForCharityDialog& page, QMessageBox::StandardButton button)
{
    // Both texts are read before the click, so the box is compared with what was entered and not
    // with whatever the fields hold once the page has acted.
    const QString strAddress = Child<QLineEdit>(&page, "charityAddressEdit")->text();
    const QString strPercent = Child<QLineEdit>(&page, "charityPercentEdit")->text();
    return WithModalWidget([&] { QTest::mouseClick(Child<QPushButton>(&page, "enableButton"), Qt::LeftButton); },
                           [&](QWidget* modal) {
                               QMessageBox* box = qobject_cast<QMessageBox*>(modal);
                               QVERIFY(box);
                               QVERIFY(box->text().contains(strAddress));
                               // The percent sign is part of the search, so an entry of 10 has to
                               // appear as 10% and not merely as digits inside the address.
                               QVERIFY(box->text().contains(strPercent.trimmed() + QLatin1Char('%')));
                               box->button(button)->click();
                           });
}

// What the limit fields show reads back as the same amount, so saving again
// never truncates a limit.
void CharityDialogTests::amountsRoundTrip()
{
    // Amounts count units of which 100000000 make one coin: 10001 becomes 0.00010001, and
    // 150000000 becomes 1.5 with the trailing zeros dropped. MAX_MONEY - 1 as 26297999.99999999
    // shows a large amount keeping all eight decimals, which a conversion through a short float
    // format would lose.
    const std::vector<std::pair<int64_t, QString>> vAmounts = {
        {1, "0.00000001"}, {10001, "0.00010001"}, {150000000, "1.5"}, {100000000, "1"},
        {MAX_MONEY - 1, "26297999.99999999"}, {0, "0"}};
    for (const auto& amount : vAmounts) {
        QCOMPARE(FormatCharityAmount(amount.first), amount.second);
        int64_t nRead = -1;
        QVERIFY(ParseCharityAmount(amount.second, &nRead));
        QCOMPARE(nRead, amount.first);
    }
    int64_t nRead = -1;
    // Surrounding spaces, a missing leading digit and an exponent are all accepted: .5e-7 is
    // 0.00000005 coins, which is 5 units.
    QVERIFY(ParseCharityAmount(QStringLiteral(" .5e-7 "), &nRead));
    QCOMPARE(nRead, int64_t(5));
    // This is the largest 64-bit value, 9223372036854775807 units. The same text ending in 8 is
    // one unit more and stands among the refused strings below, so the two together pin the
    // overflow boundary.
    QVERIFY(ParseCharityAmount(QStringLiteral("92233720368.54775807"), &nRead));
    QCOMPARE(nRead, std::numeric_limits<int64_t>::max());
    // A plain false covers negative, malformed and overflowing text alike. The rows of
    // enableRefusals show that the page still words these cases differently, as too low, not a
    // number and too high.
    for (const char* pszBad : {"", ".", "-1", "1,5", "1e", "0x10", "92233720368.54775808", "1e99999"})
        QVERIFY2(!ParseCharityAmount(QLatin1String(pszBad), &nRead), pszBad);
}

void CharityDialogTests::listIntoComboBox()
{
    const CTovrikAddress a = NewAddress(), b = NewAddress(), c = NewAddress();
    ServeList(ListOf({{"Alpha", Text(a)}, {"Beta", Text(b)}, {"Gamma", Text(c)}}, Url("")));
    auto page = NewPage();
    QComboBox* combo = Child<QComboBox>(page.get(), "comboBox");
    // Two fixed entries come first, so three served charities make five rows.
    QCOMPARE(combo->count(), 5);
    QStringList vNames;
    for (int i = 0; i < combo->count(); i++) vNames << combo->itemText(i);
    QCOMPARE(vNames, QStringList({"Manual Address Entry", "Quorvane Foundation", "Alpha", "Beta", "Gamma"}));
    // A combo row r reads array slot r - 1: Alpha is row 2 and slot 1, Gamma is row 4 and slot 3.
    // Code that indexes the arrays with the row itself would show the neighbour's data.
    QCOMPARE(charitiesAddress[1], Text(a));
    QCOMPARE(charitiesAddress[3], Text(c));
    QCOMPARE(charitiesURL[2], QStringLiteral("https://u.example/2"));
    // The tooltip shows both links white and the script as text; the array keeps the server's text.
    const QString strTip = combo->itemData(2, Qt::ToolTipRole).toString();
    QCOMPARE(strTip.count(QLatin1String("<a style='color: #ffffff;' href=")), 2);
    QVERIFY(strTip.contains(QLatin1String("&lt;script&gt;")));
    // Since the raw text stays in the array, its markup has to be sanitized at each place that
    // displays it, not once on arrival.
    QVERIFY(charitiesAsk[1].contains(QLatin1String("<script>")));
    QCOMPARE(combo->itemData(0, Qt::ToolTipRole).toString(),
             QStringLiteral("You can donate to any Quorvane address you wish."));
    QVERIFY(combo->itemData(1, Qt::ToolTipRole).toString().startsWith(QLatin1String("Your donation will be used by")));

    // A refresh with one entry: only it is offered; the older slots stay unreached.
    ServeList(ListOf({{"Delta", Text(b)}}, Url("")));
    QTest::mouseClick(Child<QPushButton>(page.get(), "btnRefreshCharities"), Qt::LeftButton);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), QStringLiteral("Delta"));
    // Slot 1 now holds Delta's address while slot 3 still holds Gamma's from the first list. A
    // refresh overwrites only the slots it needs, so the combo box's row count, here 3, is what
    // bounds valid slots.
    QCOMPARE(charitiesAddress[1], Text(b));
    QCOMPARE(charitiesAddress[3], Text(c));
    QVERIFY(Child<QLabel>(page.get(), "message")->text().startsWith(QLatin1String("Data refreshed from ")));
    QVERIFY(Child<QPushButton>(page.get(), "btnRefreshCharities")->isEnabled());
    QCOMPARE(Child<QPushButton>(page.get(), "btnRefreshCharities")->text(), QStringLiteral("Refresh Charities"));

    // Bodies that hold no list: only the two fixed entries, with their tooltips, and no message.
    for (const QByteArray& body : {QByteArray("[]"), QByteArray("{\"charity\":\"x\"}"), QByteArray("[\"Alms\"]")}) {
        ServeList(body);
        page->loadCharities();
        // An empty array and a lone object give just the two fixed rows. An array whose element is
        // a string still takes a row for it, giving 3, and the check after the loop finds that
        // row's name empty.
        QCOMPARE(combo->count(), body.startsWith("[\"") ? 3 : 2);
        QVERIFY(!combo->itemData(0, Qt::ToolTipRole).toString().isEmpty());
        QVERIFY(!combo->itemData(1, Qt::ToolTipRole).toString().isEmpty());
    }
    QCOMPARE(combo->itemText(2), QString());
    // A reply that arrives but holds no usable list is not reported as a failure, unlike the HTTP
    // error in listFailures.
    QVERIFY(vBoxes.empty());
}

void CharityDialogTests::listCappedAt99()
{
    std::vector<std::pair<QString, QString>> vEntries;
    for (int i = 0; i < 120; i++) vEntries.emplace_back(QStringLiteral("c%1").arg(i), Text(NewAddress()));
    ServeList(ListOf(vEntries, Url("")));
    auto page = NewPage();
    QComboBox* combo = Child<QComboBox>(page.get(), "comboBox");
    // Of 120 served entries the first 99 are kept and the rest are dropped without an error. With
    // the two fixed rows that makes 101 rows, the last being row 100.
    QCOMPARE(combo->count(), 2 + MAX_CHARITY_ENTRIES);
    QCOMPARE(combo->itemText(combo->count() - 1), QStringLiteral("c98"));
    // Entry 98, counted from 0, sits in the last row and must land in the last array slot. One
    // entry more would write past the end of the array.
    QCOMPARE(charitiesAddress[CHARITY_SLOTS - 1], vEntries[98].second);
    // The last entry is selectable like any other.
    combo->setCurrentIndex(combo->count() - 1);
    QCOMPARE(Child<QLineEdit>(page.get(), "charityAddressEdit")->text(), vEntries[98].second);
}

void CharityDialogTests::listFailures()
{
    // The first download, as the wallet arrives at start-up, fails without a
    // box: one line in the log.
    mapReplies.clear();
    std::unique_ptr<StakeForCharityDialog> page;
    const QString strLog = QString::fromStdString(CaptureLog([&] { page = NewPage(); }));
    QComboBox* combo = Child<QComboBox>(page.get(), "comboBox");
    QCOMPARE(combo->count(), 2);
    // The tooltips of the fixed entries are set by a successful download only: they are empty
    // here, yet present in listIntoComboBox even when the list was an empty array.
    QVERIFY(combo->itemData(0, Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(vBoxes.empty());
    QVERIFY2(strLog.contains(QLatin1String("Quorvane Brevalune: HTTP Error: ")), qPrintable(strLog));

    // Any later failure is a modal warning through the hub.
    page->loadCharities();
    QCOMPARE(vBoxes.size(), size_t(1));
    QVERIFY2(QString::fromStdString(vBoxes[0]).startsWith(QLatin1String("Quorvane Brevalune: HTTP Error: ")),
             vBoxes[0].c_str());
    // The hub slot appends the style in decimal, so 0x40104 has to appear as 262404 at the end of
    // the string.
    QVERIFY(QString::fromStdString(vBoxes[0]).endsWith(QString::number(0x40104)));

    // A failed refresh keeps the list it had.
    ServeList(ListOf({{"Alpha", Text(NewAddress())}}, Url("")));
    page->loadCharities();
    QCOMPARE(combo->count(), 3);
    // Made for the same host name as the real server, so the identity itself is the only
    // difference and a refusal cannot come from a name mismatch.
    const TestTlsIdentity stranger = TestTlsIdentity::Make("127.0.0.1");
    TestHttpsServer untrusted(stranger, [](const QByteArray&) { return TestHttpsServer::Reply{200, "[]"}; });
    SetEndpoint(ENDPOINT_CHARITY_LIST_URL, untrusted.Url("/charities/charities.json").toStdString());
    QTest::mouseClick(Child<QPushButton>(page.get(), "btnRefreshCharities"), Qt::LeftButton);
    // Put back before the checks, because a failing QCOMPARE returns from the test at once and
    // would leave the process-wide endpoint pointing at the second server for the tests that
    // follow.
    SetEndpoint(ENDPOINT_CHARITY_LIST_URL, Url("/charities/charities.json").toStdString());
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), QStringLiteral("Alpha"));
    QCOMPARE(vBoxes.size(), size_t(2));
    // The connection is given up before any request is sent. Had the request gone through, the
    // empty list it serves would have cut the combo box to 2 rows.
    QCOMPARE(untrusted.nRequests, 0);
}

void CharityDialogTests::pictureOfEntry()
{
    const CTovrikAddress a = NewAddress(), b = NewAddress();
    // Written by hand because ListOf cannot produce these cases: an apostrophe inside a link, a
    // picture over plain http, a javascript link and entries without a thanks text.
    ServeList("[{\"charity\":\"Alpha\",\"QRVaddress\":\"" + Text(a).toUtf8() + "\",\"img\":\"" +
              Url("/a.png").toUtf8() + "\",\"url\":\"https://u.example/x'y\",\"ask\":\"<b>Help</b>\"},"
              "{\"charity\":\"Beta\",\"QRVaddress\":\"" + Text(b).toUtf8() +
              "\",\"img\":\"http://127.0.0.1/b.png\",\"url\":\"javascript:alert(1)\"}]");
    mapReplies["/a.png"] = {200, Png(5, Qt::red)};
    auto page = NewPage();
    QComboBox* combo = Child<QComboBox>(page.get(), "comboBox");
    QLabel* picture = Child<QLabel>(page.get(), "label_IMG");
    QLineEdit* field = Child<QLineEdit>(page.get(), "charityAddressEdit");

    combo->setCurrentIndex(2);
    QCOMPARE(field->text(), Text(a));
    QVERIFY(!field->isEnabled() && field->isReadOnly());
    QVERIFY(!Child<QPushButton>(page.get(), "addressBookButton")->isEnabled());
    QCOMPARE(Child<QLabel>(page.get(), "message")->text(),
             QStringLiteral("<b>Help</b><br />Click the 'Enable' button above to save <br />and start Quorvane "
                            "Brevalune."));
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(5, 5));
    // The link goes into an attribute quoted with apostrophes, so the one in x'y has to become
    // &#39; or it would end the attribute early.
    QCOMPARE(Child<QLabel>(page.get(), "label_HREF")->text(),
             QStringLiteral("<a href='https://u.example/x&#39;y'><span style='text-decoration: underline; "
                            "color:#000000;'>Learn More</span></a>"));

    // Not https: no picture fetched (the old one stays), and no link.
    const int nRequests = server->nRequests;
    combo->setCurrentIndex(3);
    QCOMPARE(server->nRequests, nRequests);
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(5, 5));
    QVERIFY(!Child<QLabel>(page.get(), "label_HREF")->text().contains(QLatin1String("href")));

    // The foundation and manual entry: the field fixed, then free again.
    combo->setCurrentIndex(1);
    QCOMPARE(field->text(), QString::fromStdString(GetEndpoint(ENDPOINT_DEVFUND_ADDRESS)));
    QVERIFY(!field->isEnabled());
    combo->setCurrentIndex(0);
    QVERIFY(field->text().isEmpty() && field->isEnabled() && !field->isReadOnly());
    QVERIFY(Child<QPushButton>(page.get(), "addressBookButton")->isEnabled());

    // A body that is no picture leaves the label empty.
    mapReplies["/a.png"] = {200, "<svg/>"};
    // Row 0 was chosen just before, so this is a real change of index and the page fetches the
    // picture again; setting the index it already has would emit no signal. The old 5 pixel
    // picture must vanish here, whereas an entry whose picture is not fetched leaves it in place.
    combo->setCurrentIndex(2);
    QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
}

void CharityDialogTests::pictureStaleOrOrphaned()
{
    ServeList("[{\"charity\":\"Slow\",\"img\":\"" + Url("/slow.png").toUtf8() + "\"},{\"charity\":\"Fast\",\"img\":\"" +
              Url("/fast.png").toUtf8() + "\"}]");
    mapReplies["/slow.png"] = {200, Png(5, Qt::red), 300};
    mapReplies["/fast.png"] = {200, Png(7, Qt::blue)};
    auto page = NewPage();
    QComboBox* combo = Child<QComboBox>(page.get(), "comboBox");
    QLabel* picture = Child<QLabel>(page.get(), "label_IMG");

    // While the slow picture comes, another entry is chosen: its picture stays.
    QTimer::singleShot(50, combo, [combo] { combo->setCurrentIndex(3); });
    // The call returns only after the page has finished waiting for the picture, and events run
    // meanwhile: the timer fires inside it, picks row 3 and loads the 7 pixel picture. The slow
    // reply then belongs to a row no longer chosen and must be dropped, or the label would end at
    // 5 pixels.
    combo->setCurrentIndex(2);
    QCOMPARE(combo->currentIndex(), 3);
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(7, 7));

    // The page goes away while its picture is on the way (as the sanitizer
    // build would see, the handler then touches nothing of it).
    StakeForCharityDialog* doomed = page.release();
    // QPointer turns null when its object is destroyed, so the last check proves that the page
    // really went away during the handler and that the test did not pass without reaching the
    // case.
    QPointer<StakeForCharityDialog> watch(doomed);
    QTimer::singleShot(50, [doomed] { delete doomed; });
    // Calls the slot by name and directly, so it runs the whole handler for row 2 before
    // returning, whatever row the combo box is on. The combo and picture pointers belong to the
    // deleted page afterwards and must not be used.
    QVERIFY(QMetaObject::invokeMethod(doomed, "on_comboBox_currentIndexChanged", Qt::DirectConnection, Q_ARG(int, 2)));
    QVERIFY(!watch);
}

void CharityDialogTests::savedSettingsShown()
{
    CTovrikAddress manual = NewAddress();
    const CTovrikAddress listed = NewAddress();
    ServeList(ListOf({{"Alpha", Text(listed)}}, Url("")));

    // Nothing saved: the form as built.
    {
        auto page = NewPage();
        QVERIFY(Child<QLineEdit>(page.get(), "charityPercentEdit")->text().isEmpty());
        QCOMPARE(Child<QLabel>(page.get(), "message")->text(),
                 QStringLiteral("<html><head/><body><p><br/></p></body></html>"));
    }
    // A manual address with limits: shown exactly.
    int nPercent = 12;
    CTovrikAddress change = own;
    // The minimum is above the maximum on purpose of display only: the model stores the pair as
    // given, and the rule that the minimum be lower is one that Enable applies to the typed
    // fields.
    qint64 nMin = 150000000, nMax = 10001;
    QVERIFY(model->setStakeForCharity(true, nPercent, manual, change, nMin, nMax));
    {
        auto page = NewPage();
        QCOMPARE(Child<QLineEdit>(page.get(), "charityAddressEdit")->text(), Text(manual));
        QCOMPARE(Child<QLineEdit>(page.get(), "charityPercentEdit")->text(), QStringLiteral("12"));
        QCOMPARE(Child<QLineEdit>(page.get(), "charityMinEdit")->text(), QStringLiteral("1.5"));
        QCOMPARE(Child<QLineEdit>(page.get(), "charityMaxEdit")->text(), QStringLiteral("0.00010001"));
        QCOMPARE(Child<QLineEdit>(page.get(), "charityChangeAddressEdit")->text(), Text(own));
        // The saved address is not in the served list, so the page falls back to row 0, the manual
        // entry.
        QCOMPARE(Child<QComboBox>(page.get(), "comboBox")->currentIndex(), 0);
        QCOMPARE(Child<QLabel>(page.get(), "message")->text(),
                 QStringLiteral("You are sending to manually entered address: ") + Text(manual));
    }
    // A listed charity, with the wallet locked.
    CTovrikAddress listedCopy = listed, none;
    // These are the values that empty limit fields stand for, so the page shows them as empty
    // fields and not as 0.0001 and 26298000.
    qint64 nNoMin = 10000, nNoMax = MAX_MONEY;
    QVERIFY(model->setStakeForCharity(true, nPercent, listedCopy, none, nNoMin, nNoMax));
    QVERIFY(wallet->EncryptWallet(Pass()));
    model->setWalletLocked(true);
    {
        auto page = NewPage();
        QCOMPARE(Child<QComboBox>(page.get(), "comboBox")->currentIndex(), 2);
        QVERIFY(Child<QLineEdit>(page.get(), "charityMinEdit")->text().isEmpty());
        QVERIFY(Child<QLineEdit>(page.get(), "charityMaxEdit")->text().isEmpty());
        QLabel* message = Child<QLabel>(page.get(), "message");
        QVERIFY(message->text().endsWith(QLatin1String("to proceed to: ") + Text(listed)));
        QCOMPARE(message->styleSheet(), QStringLiteral("QLabel { " STYLE_ATTENTION_COLOURS " font-weight: 900; }"));
    }
}

void CharityDialogTests::refreshReloadsSavedSettings()
{
    const CTovrikAddress manual = NewAddress();
    CTovrikAddress address = manual, none;
    int nPercent = 40;
    qint64 nMin = 10000, nMax = 7 * UNITS_PER_COIN;
    QVERIFY(model->setStakeForCharity(true, nPercent, address, none, nMin, nMax));
    auto page = NewPage();
    // An edit that was never saved. The refresh has to replace it with the stored 40, and the last
    // check shows that the refresh reads the wallet without writing the typed 99 to it.
    Child<QLineEdit>(page.get(), "charityPercentEdit")->setText(QStringLiteral("99"));
    QTest::mouseClick(Child<QPushButton>(page.get(), "btnRefreshCharities"), Qt::LeftButton);
    QCOMPARE(Child<QLineEdit>(page.get(), "charityAddressEdit")->text(), Text(manual));
    QCOMPARE(Child<QLineEdit>(page.get(), "charityPercentEdit")->text(), QStringLiteral("40"));
    QCOMPARE(Child<QLineEdit>(page.get(), "charityMaxEdit")->text(), QStringLiteral("7"));
    QCOMPARE(wallet->nCharityPercent, 40);
}

// Each row fills the fields (empty cells stay empty) and expects the refusal.
void CharityDialogTests::enableRefusals_data()
{
    QTest::addColumn<QString>("state");  // "locked", "staking only" or ""
    QTest::addColumn<QString>("address"); // "own", "other", "testnet" or literal text
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("change"); // "own", "other" or literal text
    QTest::addColumn<QString>("message"); // the start of the message
    QTest::addColumn<QString>("focus");   // empty: where the click left it

    const QString strPercent = QStringLiteral("Please enter whole numbers, 1 through 100, for percentage \n\n\n");
    const QString strMin = QStringLiteral("Min Amount is too low, please re-enter. \n\n\n");
    const QString strMinHigh = QStringLiteral("Min Amount is too high, please re-enter. \n\n\n");
    const QString strMinJunk = QStringLiteral("Min Amount is not a number, please re-enter. \n\n\n");
    const QString strMax = QStringLiteral("Max Amount is too high, please re-enter. \n\n\n");
    const QString strMaxLow = QStringLiteral("Max Amount is too low, please re-enter. \n\n\n");
    const QString strMaxJunk = QStringLiteral("Max Amount is not a number, please re-enter. \n\n\n");
    QTest::newRow("locked") << "locked" << "other" << "5" << "" << "" << ""
                            << "Please unlock your Quorvane software for sending (not staking only) <br /> for "
                               "Quorvane Brevalune to proceed."
                            << "";
    QTest::newRow("staking only") << "staking only" << "other" << "5" << "" << "" << ""
                                  << "Please unlock your Quorvane software for spending, not staking only, <br />for "
                                     "Quorvane Brevalune to proceed."
                                  << "";
    // The typed text is put into a rich-text label, so its angle brackets have to come back
    // escaped instead of turning part of the address bold.
    QTest::newRow("invalid address") << "" << "E<b>bad" << "5" << "" << "" << ""
                                     << "The entered address:<br /> \"E&lt;b&gt;bad\" is invalid."
                                     << "charityAddressEdit";
    QTest::newRow("other network") << "" << "testnet" << "5" << "" << "" << "" << "The entered address:<br /> \""
                                   << "charityAddressEdit";
    QTest::newRow("own address") << "" << "own" << "5" << "" << "" << "" << "The entered address: <br /> "
                                 << "charityAddressEdit";
    QTest::newRow("percent 0") << "" << "other" << "0" << "" << "" << "" << strPercent << "charityPercentEdit";
    QTest::newRow("percent 101") << "" << "other" << "101" << "" << "" << "" << strPercent << "charityPercentEdit";
    QTest::newRow("percent empty") << "" << "other" << "" << "" << "" << "" << strPercent << "charityPercentEdit";
    QTest::newRow("percent letters") << "" << "other" << "ab" << "" << "" << "" << strPercent << "charityPercentEdit";
    // 0.0001 coins is 10000 units, the very value that an empty field stands for, yet typing it is
    // refused: a typed minimum has to be above it. The accepted neighbour, 0.00010001 or 10001
    // units, is a row of enableSavesAfterConfirmation_data.
    QTest::newRow("minimum 0.0001") << "" << "other" << "5" << "0.0001" << "" << "" << strMin << "charityMinEdit";
    QTest::newRow("minimum negative") << "" << "other" << "5" << "-5" << "" << "" << strMin << "charityMinEdit";
    QTest::newRow("minimum letters") << "" << "other" << "5" << "1x" << "" << "" << strMinJunk << "charityMinEdit";
    // Equal to MAX_MONEY and already too high, so a minimum has to stay below it.
    QTest::newRow("minimum the money maximum") << "" << "other" << "5" << "26298000" << "" << "" << strMinHigh
                                               << "charityMinEdit";
    // 1e20 coins do not fit into 64 bits of units, but the text is a well-formed number, so the
    // message has to say too high and not that it is no number.
    QTest::newRow("minimum past 64 bits") << "" << "other" << "5" << "1e20" << "" << "" << strMinHigh
                                          << "charityMinEdit";
    QTest::newRow("maximum 0.0001") << "" << "other" << "5" << "" << "0.0001" << "" << strMaxLow << "charityMaxEdit";
    QTest::newRow("maximum negative") << "" << "other" << "5" << "" << "-5" << "" << strMaxLow << "charityMaxEdit";
    QTest::newRow("maximum letters") << "" << "other" << "5" << "" << "five" << "" << strMaxJunk << "charityMaxEdit";
    QTest::newRow("maximum past 64 bits") << "" << "other" << "5" << "" << "1e20" << "" << strMax << "charityMaxEdit";
    // Equal limits are refused too: the minimum has to be strictly lower. 4.99999999 with 5 is the
    // closest pair that the accepting test uses.
    QTest::newRow("minimum equals maximum") << "" << "other" << "5" << "5" << "5" << ""
                                            << "Min Amount more than Max Amount, please re-enter. \n\n\n"
                                            << "charityMinEdit";
    QTest::newRow("change invalid") << "" << "other" << "5" << "" << "" << "Enope"
                                    << "The entered change address:<br />\"Enope\" <br />is invalid."
                                    << "charityChangeAddressEdit";
    QTest::newRow("change not own") << "" << "other" << "5" << "" << "" << "other"
                                    << "The entered change address:<br />\"" << "charityChangeAddressEdit";
}

void CharityDialogTests::enableRefusals()
{
    QFETCH(QString, state);
    QFETCH(QString, address);
    QFETCH(QString, percent);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, change);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // Earlier settings, which a refusal must leave alone.
    CTovrikAddress saved = NewAddress(), none;
    int nSavedPercent = 3;
    qint64 nSavedMin = 10000, nSavedMax = MAX_MONEY;
    // This stores the settings but does not raise fGlobalStakeForCharity, which is why the test
    // can end by requiring the flag to be still false.
    QVERIFY(model->setStakeForCharity(true, nSavedPercent, saved, none, nSavedMin, nSavedMax));
    if (!state.isEmpty()) {
        QVERIFY(wallet->EncryptWallet(Pass()));
        if (state == "staking only") {
            model->setWalletLocked(true);
            // The staking-only state is an unlocked wallet plus the global flag. Without the real
            // unlock, the page would meet a locked wallet and the row would test the other
            // message.
            QVERIFY(model->setWalletLocked(false, Pass()));
            fWalletUnlockStakingOnly = true;
        } else {
            model->setWalletLocked(true);
        }
    }
    const auto addressText = [&](const QString& str) {
        if (str == "own") return Text(own);
        if (str == "other") return Text(NewAddress());
        if (str == "testnet") {
            // The flag is process-wide, so it is up only while the address is made and turned into
            // text. The page is built and checks the address with the flag down again, and
            // therefore sees one of the other network.
            fTestNet = true;
            const QString strTest = Text(NewAddress());
            fTestNet = false;
            return strTest;
        }
        return str;
    };
    // Built before the fields are filled, because building it loads the saved settings into the
    // form and would overwrite the row's values.
    auto page = NewPage();
    page->setAddress(addressText(address));
    Child<QLineEdit>(page.get(), "charityPercentEdit")->setText(percent);
    Child<QLineEdit>(page.get(), "charityMinEdit")->setText(minimum);
    Child<QLineEdit>(page.get(), "charityMaxEdit")->setText(maximum);
    Child<QLineEdit>(page.get(), "charityChangeAddressEdit")->setText(addressText(change));
    page->show();

    // Yes is passed so that a check that wrongly let the row through would save the new values and
    // also fail the comparisons with the earlier settings below.
    QVERIFY(!PressEnable(*page, QMessageBox::Yes));
    QLabel* label = Child<QLabel>(page.get(), "message");
    QVERIFY2(label->text().startsWith(message), qPrintable(label->text()));
    QVERIFY(label->styleSheet().startsWith(QLatin1String("QLabel { " STYLE_ATTENTION_COLOURS)));
    // The mouse click itself moves the focus to the button, so a row without a focus column
    // expects it there. The other rows expect the page to have moved it to the field at fault.
    QCOMPARE(page->focusWidget() ? page->focusWidget()->objectName() : QString(),
             focus.isEmpty() ? QStringLiteral("enableButton") : focus);
    QVERIFY(wallet->charityAddress == saved);
    QCOMPARE(wallet->nCharityPercent, 3);
    QVERIFY(!fGlobalStakeForCharity);
}

void CharityDialogTests::enableSavesAfterConfirmation_data()
{
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<bool>("ownChange");
    QTest::addColumn<qint64>("savedMin");
    QTest::addColumn<qint64>("savedMax");

    QTest::newRow("defaults, 1%") << "1" << "" << "" << false << qint64(10000) << qint64(MAX_MONEY);
    QTest::newRow("100%, tiny minimum") << "100" << "0.00010001" << "" << true << qint64(10001) << qint64(MAX_MONEY);
    QTest::newRow("minimum just below maximum") << "50" << "4.99999999" << "5" << false << qint64(499999999)
                                                << qint64(500000000);
    // The ninth decimal of 26297999.999999999 is cut off, not rounded, which leaves MAX_MONEY - 1;
    // rounding up would give MAX_MONEY.
    QTest::newRow("exponent, digits past 8 dropped") << "7" << "1.5e0" << "26297999.999999999" << false
                                                     << qint64(150000000) << qint64(MAX_MONEY - 1);
}

void CharityDialogTests::enableSavesAfterConfirmation()
{
    QFETCH(QString, percent);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(bool, ownChange);
    QFETCH(qint64, savedMin);
    QFETCH(qint64, savedMax);

    const CTovrikAddress charity = NewAddress();
    auto page = NewPage();
    page->setAddress(Text(charity));
    Child<QLineEdit>(page.get(), "charityPercentEdit")->setText(percent);
    Child<QLineEdit>(page.get(), "charityMinEdit")->setText(minimum);
    Child<QLineEdit>(page.get(), "charityMaxEdit")->setText(maximum);
    if (ownChange) Child<QLineEdit>(page.get(), "charityChangeAddressEdit")->setText(Text(own));

    QVERIFY(PressEnable(*page, QMessageBox::Yes));
    QVERIFY(fGlobalStakeForCharity);
    QVERIFY(wallet->charityAddress == charity);
    QCOMPARE(wallet->nCharityPercent, percent.toInt());
    QCOMPARE(wallet->nCharityMin, savedMin);
    QCOMPARE(wallet->nCharityMax, savedMax);
    // An empty change field is saved as a default-constructed address, not as the wallet's own
    // one.
    QVERIFY(wallet->charityChangeAddress == (ownChange ? own : CTovrikAddress()));
    // The address was typed and not chosen from the list, so the message ends at the percentage; a
    // listed charity's thanks would follow it, as in enableCancelledSavesNothing.
    QCOMPARE(Child<QLabel>(page.get(), "message")->text(),
             QStringLiteral("Quorvane Brevalune enabled to:<br /> ") + Text(charity) + QStringLiteral(" at a rate of ") +
                 percent + QStringLiteral("%"));
}

void CharityDialogTests::enableCancelledSavesNothing()
{
    const CTovrikAddress listed = NewAddress();
    ServeList(ListOf({{"Alpha", Text(listed)}}, Url("")));
    auto page = NewPage();
    Child<QComboBox>(page.get(), "comboBox")->setCurrentIndex(2);
    Child<QLineEdit>(page.get(), "charityPercentEdit")->setText(QStringLiteral("10"));
    // True only means that the confirmation was asked, so the checks after it are what show that
    // Cancel saved nothing. The fields keep their contents, which lets the second press below go
    // ahead without filling them again.
    QVERIFY(PressEnable(*page, QMessageBox::Cancel));
    QVERIFY(!fGlobalStakeForCharity);
    QCOMPARE(wallet->nCharityPercent, 0);
    QVERIFY(wallet->charityAddress == CTovrikAddress());

    // Confirmed: the list charity's thanks follow, links black, sanitized.
    QVERIFY(PressEnable(*page, QMessageBox::Yes));
    QVERIFY(wallet->charityAddress == listed);
    QVERIFY(Child<QLabel>(page.get(), "message")
                ->text()
                .endsWith(QLatin1String("<br />Thanks Alpha <a style='color: #000000;' "
                                        "href=\"https://t.example/1\">here</a>")));
}

void CharityDialogTests::disableSavesOff()
{
    CTovrikAddress address = NewAddress(), none;
    int nPercent = 20;
    // Neither limit is a default, so the later checks for 10000 and MAX_MONEY prove that Disable
    // resets them.
    qint64 nMin = 20000, nMax = 30000;
    QVERIFY(model->setStakeForCharity(true, nPercent, address, none, nMin, nMax));
    fGlobalStakeForCharity = true;
    QVERIFY(wallet->EncryptWallet(Pass()));
    // Enable refuses a locked wallet, but switching off has to work without the passphrase.
    model->setWalletLocked(true);
    auto page = NewPage();
    QTest::mouseClick(Child<QPushButton>(page.get(), "disableButton"), Qt::LeftButton);
    QVERIFY(!fGlobalStakeForCharity);
    QCOMPARE(wallet->nCharityPercent, 0);
    QVERIFY(wallet->charityAddress == CTovrikAddress());
    QCOMPARE(wallet->nCharityMin, qint64(10000));
    QCOMPARE(wallet->nCharityMax, qint64(MAX_MONEY));
    for (const char* pszField :
         {"charityAddressEdit", "charityChangeAddressEdit", "charityMaxEdit", "charityMinEdit", "charityPercentEdit"})
        QVERIFY(Child<QLineEdit>(page.get(), pszField)->text().isEmpty());
    QCOMPARE(Child<QLabel>(page.get(), "message")->text(), QStringLiteral("Quorvane Brevalune is now off and saved off."));
}

void CharityDialogTests::messageColourFollowsLock()
{
    auto page = NewPage();
    QLabel* message = Child<QLabel>(page.get(), "message");
    // The whole string is compared, so spacing counts: there is no space before the closing brace
    // here, while the style checked in savedSettingsShown has one.
    const QString strRed = QStringLiteral("QLabel { " STYLE_ATTENTION_COLOURS " font-weight: 900;}");
    const QString strBlack = QStringLiteral("QLabel { color: #000000; font-weight: 900;}");
    page->updateMessageColor();
    QCOMPARE(message->styleSheet(), strBlack);
    fWalletUnlockStakingOnly = true;
    page->updateMessageColor();
    QCOMPARE(message->styleSheet(), strRed);
    // Lowered before the wallet is locked, so the attention colours in the last check can come
    // from the lock alone.
    fWalletUnlockStakingOnly = false;
    QVERIFY(wallet->EncryptWallet(Pass()));
    model->setWalletLocked(true);
    page->updateMessageColor();
    QCOMPARE(message->styleSheet(), strRed);
}

// Supplies the program's main function for this fixture. The moc include after it is needed
// because the Q_OBJECT class is defined in this source and not in a header.
QUORVANE_QT_TEST_MAIN(CharityDialogTests)
#include "charitydialog_tests.moc"
