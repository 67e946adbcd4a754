// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The interface languages: only the shipped translations are offered, each
// by its own name, and a language chosen at start shows the program's texts,
// dates and numbers in it, or English laid out left to right when the
// program has no translation for it (whatever the toolkit's own has).

#include "qttest_util.h"

#include "guiutil.h"
#include "languages.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace {

QStringList ShippedLanguages()
{
    return QString::fromLatin1(QUORVANE_SHIPPED_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The installed translators' text for pszSource. Through a variable, so that
// the translation tools do not take the test's texts for the program's.
QString Translated(const char* pszContext, const char* pszSource, const char* pszComment = nullptr, int n = -1)
{
    return QCoreApplication::translate(pszContext, pszSource, pszComment, n);
}

// What the installed translators make of the toolkit's layout direction:
// "RTL" turns every window around.
QString LayoutDirectionText()
{
    return Translated("QGuiApplication", "QT_LAYOUT_DIRECTION",
                      "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
                      "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");
}

} // namespace

class LanguagesTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offeredAreTheShippedOnes();
    void installed_data();
    void installed();
};

void LanguagesTests::init()
{
    QLocale::setDefault(QLocale::c());
}

void LanguagesTests::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void LanguagesTests::offeredAreTheShippedOnes()
{
    QStringList vExpected = ShippedLanguages() << QStringLiteral("en");
    vExpected.sort();
    QStringList vCodes;
    const QMap<QString, QString> mapNames = {{"de", "Deutsch"},           {"en", "English"},
                                             {"es", "Español"},           {"fr", "Français"},
                                             {"ja", "日本語"},            {"pt_BR", "Português (Brasil)"},
                                             {"ru", "Русский"},           {"zh_CN", "简体中文"}};
    for (const InterfaceLanguage& language : OfferedLanguages()) {
        vCodes << language.strCode;
        if (mapNames.contains(language.strCode)) QCOMPARE(language.strName, mapNames.value(language.strCode));
        // A name, not a file or locale name.
        QVERIFY2(!language.strName.contains(language.strCode) && !language.strName.contains(QLatin1String(".qm")),
                 qPrintable(language.strName));
        if (language.strCode == QLatin1String("en")) continue;
        // Each carries the program's own texts.
        QTranslator translator;
        QVERIFY(translator.load(language.strCode, QStringLiteral(":/translations/")));
        const char* pszSettings = "&Settings";
        QVERIFY2(!translator.translate("TovrikGUI", pszSettings).isEmpty(), qPrintable(language.strCode));
    }
    QCOMPARE(vCodes, vExpected);
}

void LanguagesTests::installed_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("shown");     // the program's translation searched first
    QTest::addColumn<QString>("fileMenu");  // the program's text
    QTest::addColumn<QString>("yesButton"); // the toolkit's text
    QTest::addColumn<QString>("locale");    // the default locale after
    QTest::addColumn<QString>("date");      // GUIUtil::dateTimeStr of 2014-02-24 06:00 UTC

    QTest::newRow("de") << "de" << "de" << "&Datei" << "&Ja" << "de_DE" << "24.02.14 06:00";
    QTest::newRow("territory of a language") << "de_AT" << "de" << "&Datei" << "&Ja" << "de_AT" << "24.02.14 06:00";
    QTest::newRow("pt_BR") << "pt_BR" << "pt_BR" << "&Arquivo" << "&Yes" << "pt_BR" << "24/02/2014 06:00";
    // No translation of the program's: English, left to right, although the
    // toolkit's translation would turn it around.
    QTest::newRow("ar") << "ar" << "" << "&File" << "&Yes" << "C" << "24 Feb 2014 06:00";
    QTest::newRow("ar_EG") << "ar_EG" << "" << "&File" << "&Yes" << "C" << "24 Feb 2014 06:00";
    QTest::newRow("another territory's Chinese") << "zh_TW" << "" << "&File" << "&Yes" << "C" << "24 Feb 2014 06:00";
    QTest::newRow("en_GB") << "en_GB" << "" << "&File" << "&Yes" << "en_GB" << "24/02/2014 06:00";
}

void LanguagesTests::installed()
{
    QFETCH(QString, requested);
    QFETCH(QString, shown);
    QFETCH(QString, fileMenu);
    QFETCH(QString, yesButton);
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QVERIFY(QFile::exists(QStringLiteral(QUORVANE_QT_FIXTURE_DIR "/qt_ar.qm")));
    {
        QTranslator translators[5];
        QCOMPARE(InstallTranslators(translators, requested, QStringLiteral(QUORVANE_QT_FIXTURE_DIR)), shown);
        QCOMPARE(Translated("TovrikGUI", "&File"), fileMenu);
        QCOMPARE(Translated("QPlatformTheme", "&Yes"), yesButton);
        QVERIFY(LayoutDirectionText() != QLatin1String("RTL"));
        QCOMPARE(QLocale().name(), locale);
        QCOMPARE(GUIUtil::dateTimeStr(QDateTime(QDate(2014, 2, 24), QTime(6, 0), Qt::UTC)), date);
        // English plural forms in any case.
        QVERIFY(!Translated("TovrikGUI", "%n active connection(s) to the Quorvane network", "", 1)
                     .contains(QLatin1String("(s)")));
    }
    // The translators went with their owner.
    QCOMPARE(Translated("TovrikGUI", "&File"), QStringLiteral("&File"));
}

QUORVANE_QT_TEST_MAIN(LanguagesTests)
#include "languages_tests.moc"
