// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace {

const QString TRANSLATIONS_DIR = QStringLiteral(":/translations/");

// Each translation renders this as the name of its own language.
const struct {
    const char* pszSource;
    const char* pszComment;
} LANGUAGE_NAME = QT_TRANSLATE_NOOP3("OptionsDialog", "English",
                                     "the name of this translation's language, written in that language");

bool IsEnglish(const QString& strLocale)
{
    return QLocale(strLocale).language() == QLocale::English;
}

} // namespace

QList<InterfaceLanguage> OfferedLanguages()
{
    QList<InterfaceLanguage> languages;
    for (const QString& strCode : QDir(TRANSLATIONS_DIR).entryList(QDir::Files, QDir::Name)) {
        QTranslator translator;
        QString strName;
        if (translator.load(strCode, TRANSLATIONS_DIR))
            strName = translator.translate("OptionsDialog", LANGUAGE_NAME.pszSource, LANGUAGE_NAME.pszComment);
        if (strName.isEmpty())
            strName = IsEnglish(strCode) ? QString::fromLatin1(LANGUAGE_NAME.pszSource)
                                         : QLocale(strCode).nativeLanguageName();
        languages.append({strCode, strName});
    }
    return languages;
}

QString InstallTranslators(QTranslator (&translators)[5], const QString& strRequested, const QString& strQtDir)
{
    // Searched last: the plural forms of the English texts that a language
    // leaves untranslated, and of the English window.
    if (translators[4].load(QStringLiteral("en"), TRANSLATIONS_DIR))
        QCoreApplication::installTranslator(&translators[4]);
    const int nUnderscore = strRequested.lastIndexOf(QLatin1Char('_'));
    const QString strLanguage = nUnderscore < 0 ? QString() : strRequested.left(nUnderscore);

    // The program's own texts decide: without them the toolkit's translation
    // alone would turn the English window around (right to left, say).
    // Translators installed later are searched first: the territory's file
    // over the language's.
    const auto fnLoadOwn = [](QTranslator& translator, const QString& strCode) {
        // Exactly that file: a load by name would fall back to its language.
        return !strCode.isEmpty() && QFile::exists(TRANSLATIONS_DIR + strCode) &&
               translator.load(strCode, TRANSLATIONS_DIR);
    };
    QString strShown;
    if (!IsEnglish(strRequested)) {
        if (fnLoadOwn(translators[2], strLanguage)) strShown = strLanguage;
        if (fnLoadOwn(translators[3], strRequested)) strShown = strRequested;
    }
    if (!strShown.isEmpty()) {
        if (!strLanguage.isEmpty() && translators[0].load(QStringLiteral("qt_") + strLanguage, strQtDir))
            QCoreApplication::installTranslator(&translators[0]);
        if (translators[1].load(QStringLiteral("qt_") + strRequested, strQtDir))
            QCoreApplication::installTranslator(&translators[1]);
        for (QTranslator* translator : {&translators[2], &translators[3]})
            if (!translator->isEmpty()) QCoreApplication::installTranslator(translator);
    }
    if (!strShown.isEmpty() || IsEnglish(strRequested)) QLocale::setDefault(QLocale(strRequested));
    return strShown;
}
