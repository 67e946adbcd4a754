// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The compiled resources: every path the code names resolves, the pictures
// have their sizes, the style sheet reads and the translations load and apply.

#include "qttest_util.h"

#include "aboutdialog.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTranslator>

// Opens the compiled-in resources by path and checks what comes back. The pictures are table
// driven: icons_data and images_data supply the rows, Qt Test hands each row to icons or images,
// and those decode the picture and compare format and size. The style sheet and the translation
// files are read directly, without a table. Only translationApplies changes application-wide
// state, and it removes its translator again before it ends.
class ResourcesTests : public QObject
{
    Q_OBJECT

private slots:
    void icons_data();
    void icons();
    void images_data();
    void images();
    void styleSheet();
    void translations();
    void translationApplies();
};

void ResourcesTests::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("side"); // 0: any size
    // The last name keeps a folder and an extension: its row asks for
    // ":/icons/res/images/power-up.png", while "send" asks for ":/icons/send". Each name also
    // labels its row, so a failure points at the icon.
    const char* vNames[] = {
        "overview", "send", "receiving_addresses", "history", "address-book", "block", "statistics", "quit",
        "qtlogo", "options", "filesave", "key", "debugwindow", "export", "edit", "lock_closed", "lock_open",
        "lock_unencrypted", "charity_off", "charity_on", "staking_on", "staking_off", "connect_0", "connect_1",
        "connect_2", "connect_3", "connect_4", "synced", "tx_mined", "tx_input", "tx_output", "tx_inout",
        "transaction_0", "transaction_1", "transaction_2", "transaction_3", "transaction_4", "transaction_5",
        "transaction_confirmed", "transaction_conflicted", "add", "remove", "editcopy", "qrcode", "editpaste",
        "res/images/power-up.png"};
    for (const char* pszName : vNames)
        QTest::newRow(pszName) << QStringLiteral(":/icons/") + pszName << 0;
    for (const char* pszName : {"quorvane", "quorvane_testnet", "toolbar", "toolbar_testnet"})
        QTest::newRow(pszName) << QStringLiteral(":/icons/") + pszName << 256;
    // The short form one caller uses.
    QTest::newRow(":icons/quorvane_testnet") << QStringLiteral(":icons/quorvane_testnet") << 256;
    // The pattern of the confirmation states.
    QTest::newRow("transaction_%1") << QStringLiteral(":/icons/transaction_%1").arg(3) << 0;
}

void ResourcesTests::icons()
{
    QFETCH(QString, path);
    QFETCH(int, side);
    QImageReader reader(path);
    // The format is found from the data, so a path that does not resolve gives an empty format and
    // fails here first.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    if (side) QCOMPARE(image.size(), QSize(side, side));
}

void ResourcesTests::images_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size"); // invalid: any size
    // The format is wrapped in QByteArray because a bare literal would be passed as a QString and
    // not match its column.
    QTest::newRow("splash") << ":/images/splash" << QByteArray("png") << QSize(454, 518);
    QTest::newRow("splash_testnet") << ":/images/splash_testnet" << QByteArray("png") << QSize(454, 518);
    QTest::newRow("background") << ":/images/background" << QByteArray("jpeg") << QSize();
    QTest::newRow("about") << ":/images/about" << QByteArray("png") << QSize(78, 440);
    QTest::newRow("Wallet_Logo") << ":/images/Wallet_Logo" << QByteArray("png") << QSize(256, 256);
    QTest::newRow("foundation") << ":/images/foundation" << QByteArray("png") << QSize(256, 256);
    QTest::newRow("power-up") << ":/images/power-up" << QByteArray("png") << QSize(256, 256);
    QTest::newRow("Small_logo") << ":/images/Small_logo" << QByteArray("png") << QSize(60, 60);
}

void ResourcesTests::images()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // QSize() is -1 by -1 and not valid, so the background row skips this check; QSize(0, 0) would
    // count as valid and be compared.
    if (size.isValid()) QCOMPARE(image.size(), size);
}

void ResourcesTests::styleSheet()
{
    QFile file(QStringLiteral(":/styles/res/styles/style.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString strStyle = QString::fromUtf8(file.readAll());
    // A plain text search, so the spelling counts: "QToolTip{" without the space would not be
    // found.
    for (const char* pszRule : {"QToolTip {", "QMainWindow {", "QLineEdit {", "QDoubleSpinBox {", "QTabBar::tab {",
                                "QPushButton#unlockWalletButton:disabled {"})
        QVERIFY2(strStyle.contains(QLatin1String(pszRule)), pszRule);
    // A widget takes it without complaint.
    QWidget w;
    w.setStyleSheet(strStyle);
    w.ensurePolished();
}

// vLocales must name the whole folder in the order QDir lists it, sorted by name, because the
// listing is compared as one list: a new language needs its entry at its sorted place.
void ResourcesTests::translations()
{
    // English (its plural forms) and the languages the program is translated
    // into: a placeholder would only be offered to show English.
    const QStringList vLocales = QStringLiteral("de en es fr it ja nl pl pt_BR ru zh_CN").split(' ');
    for (const QString& strLocale : vLocales) {
        QTranslator translator;
        QVERIFY2(translator.load(strLocale, QStringLiteral(":/translations/")), qPrintable(strLocale));
        // load also tries shortened names, pt for pt_BR, so its success alone does not prove that
        // the exact entry is there.
        QVERIFY2(QFile::exists(QStringLiteral(":/translations/") + strLocale), qPrintable(strLocale));
    }
    // The options dialog lists the languages from the short form of the folder.
    QCOMPARE(QDir(QStringLiteral(":translations")).entryList(), vLocales);
    QTranslator none;
    QVERIFY(!none.load(QStringLiteral("xx_YY"), QStringLiteral(":/translations/")));
}

void ResourcesTests::translationApplies()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("de"), QStringLiteral(":/translations/")));
    QVERIFY(QApplication::installTranslator(&german));
    {
        // This dialog is built after the translator is installed and destroyed before it is
        // removed, so each title compared comes from a newly built dialog and not from a
        // retranslated one.
        AboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("\u00DCber Quorvane\u00AE Qt Wallet"));
    }
    QApplication::removeTranslator(&german);
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("About Quorvane\u00AE Qt Wallet"));
}

QUORVANE_QT_TEST_MAIN(ResourcesTests)
#include "resources_tests.moc"
