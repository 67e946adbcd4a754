// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_LANGUAGES_H
#define QUORVANE_QT_LANGUAGES_H

// The interface languages: the translations compiled into the resources (one
// ":/translations/CODE" each), the names the options offer them under, and
// their installation at start. GUI thread only.

#include <QList>
#include <QString>

class QTranslator;

/** A language the options offer: the code of its translation resource, such
 *  as "de" or "pt_BR", and its name in that language. */
struct InterfaceLanguage {
    QString strCode;
    QString strName;
};

/** Every translation in the resources, in the order of their codes. A name is
 *  what the translation gives as its language's name ("English" in the
 *  context "OptionsDialog", told apart by a comment); without one, the
 *  toolkit's native name of the language, or "English" for English. */
QList<InterfaceLanguage> OfferedLanguages();

/** Installs the translations for strRequested, a locale name such as "de",
 *  "de_AT" or "pt_BR": the English plural forms first, then the program's own
 *  translations of the language and of the territory, the territory's
 *  searched first, and only with one of those the toolkit's translations of
 *  both from strQtDir. The
 *  requested locale then becomes the default one, so that dates and numbers
 *  follow the language shown. A language the program has no translation for
 *  is shown in English, left to right, with the default locale unchanged
 *  (unless an English one was requested). translators must outlive their use
 *  by the application. Returns the code of the program's translation
 *  searched first, or an empty text for English. */
QString InstallTranslators(QTranslator (&translators)[5], const QString& strRequested, const QString& strQtDir);

#endif // QUORVANE_QT_LANGUAGES_H
