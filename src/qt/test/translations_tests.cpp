// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The maintained translations: each file is complete (no unfinished or empty
// message, as many plural forms as the language has), and with its translator
// installed the main window, its pages and dialogs show no English text that
// the language leaves untranslated.

#include "qttest_util.h"

#include "history_fixture.h"

#include "aboutdialog.h"
#include "addressbookpage.h"
#include "askpassphrasedialog.h"
#include "clientmodel.h"
#include "coincontroldialog.h"
#include "editaddressdialog.h"
#include "guiutil.h"
#include "optionsdialog.h"
#include "optionsmodel.h"
#include "rpcconsole.h"
#include "signverifymessagedialog.h"
#include "tovrikgui.h"
#include "walletmodel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {

// The languages whose files are complete and kept so. Each is a file
// src/qt/locale/tovrik_LANG.ts kept up to date by share/qt/update_translations.sh.
QStringList CheckedLanguages()
{
    return QString::fromLatin1(QUORVANE_CHECKED_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The plural forms a language's numerus messages need, as lrelease counts them.
int NumerusForms(const QString& lang)
{
    static const QMap<QString, int> mapForms = {{QStringLiteral("ja"), 1}, {QStringLiteral("zh_CN"), 1},
                                                {QStringLiteral("ru"), 3}, {QStringLiteral("pl"), 3}};
    return mapForms.value(lang, 2);
}

struct TsMessage {
    QString context;
    QString source;
    bool fNumerus = false;
    bool fUnfinished = false;
    QStringList translations; // one per plural form, or the one translation
};

QString TsPath(const QString& lang)
{
    return QStringLiteral(QUORVANE_LOCALE_DIR "/tovrik_%1.ts").arg(lang);
}

// The messages of a .ts file; empty (and a failure noted) when it cannot be read.
QList<TsMessage> ReadTs(const QString& strPath, QString* pstrError)
{
    QList<TsMessage> messages;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *pstrError = strPath + QStringLiteral(": cannot be read");
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString strContext;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                strContext = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                message = TsMessage();
                message.context = strContext;
                message.fNumerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                message.fUnfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                if (!message.fNumerus) message.translations << xml.readElementText();
            } else if (xml.name() == QLatin1String("numerusform")) {
                message.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << message;
        }
    }
    if (xml.hasError()) *pstrError = strPath + QStringLiteral(": ") + xml.errorString();
    return messages;
}

bool IsTranslated(const TsMessage& message)
{
    if (message.fUnfinished || message.translations.isEmpty()) return false;
    for (const QString& strForm : message.translations)
        if (strForm.isEmpty()) return false;
    return true;
}

// Every text a person can read on w and its children: titles, labels, buttons,
// tabs, group boxes, fields' hints, list entries, table headers, tool tips,
// and the actions' texts and tips (menus, tool bar).
QSet<QString> VisibleTexts(QWidget* w)
{
    QSet<QString> texts;
    QList<QWidget*> widgets = w->findChildren<QWidget*>();
    widgets.prepend(w);
    for (QWidget* child : widgets) {
        texts << child->windowTitle() << child->toolTip() << child->statusTip();
        if (auto* label = qobject_cast<QLabel*>(child)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(child)) texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(child)) texts << group->title();
        if (auto* edit = qobject_cast<QLineEdit*>(child)) texts << edit->placeholderText();
        if (auto* tabs = qobject_cast<QTabWidget*>(child))
            for (int i = 0; i < tabs->count(); i++) texts << tabs->tabText(i) << tabs->tabToolTip(i);
        if (auto* combo = qobject_cast<QComboBox*>(child))
            for (int i = 0; i < combo->count(); i++) texts << combo->itemText(i);
        if (auto* view = qobject_cast<QAbstractItemView*>(child)) {
            if (QAbstractItemModel* model = view->model())
                for (int i = 0; i < model->columnCount(); i++)
                    texts << model->headerData(i, Qt::Horizontal).toString()
                          << model->headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString();
        }
        for (QAction* action : child->actions()) texts << action->text() << action->toolTip() << action->statusTip();
    }
    for (QAction* action : w->findChildren<QAction*>()) texts << action->text() << action->toolTip() << action->statusTip();
    texts.remove(QString());
    return texts;
}

// The keys of the mnemonics (Alt with the letter after "&") and button
// shortcuts that take effect together in window w as it is now, with the
// texts that carry each: the visible buttons (a button's mnemonic is its
// shortcut unless one was set), labels with a buddy, group boxes, tabs of the
// visible tab bars and the menu bar's entries; and, as one scope each, the
// entries of each menu, shown now or in another state. A key carried twice in
// a scope reaches only one of them.
QStringList MnemonicClashes(QWidget* w)
{
    std::vector<QMap<QString, QStringList>> vScopes(1);
    const auto fnAddKey = [](QMap<QString, QStringList>& scope, const QKeySequence& key, const QString& text) {
        if (!key.isEmpty()) scope[key.toString()] << text;
    };
    const auto fnAdd = [&](QMap<QString, QStringList>& scope, const QString& text) {
        fnAddKey(scope, QKeySequence::mnemonic(text), text);
    };
    for (QWidget* child : w->findChildren<QWidget*>()) {
        if (child->window() != w || !child->isVisibleTo(w)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            fnAddKey(vScopes[0], button->shortcut(), button->text().isEmpty() ? button->objectName() : button->text());
        if (auto* label = qobject_cast<QLabel*>(child))
            if (label->buddy()) fnAdd(vScopes[0], label->text());
        if (auto* group = qobject_cast<QGroupBox*>(child)) fnAdd(vScopes[0], group->title());
        if (auto* tabs = qobject_cast<QTabBar*>(child))
            for (int i = 0; i < tabs->count(); i++) fnAdd(vScopes[0], tabs->tabText(i));
        if (auto* menuBar = qobject_cast<QMenuBar*>(child))
            for (QAction* action : menuBar->actions())
                if (action->isVisible()) fnAdd(vScopes[0], action->text());
    }
    for (QMenu* menu : w->findChildren<QMenu*>()) {
        vScopes.emplace_back();
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) fnAdd(vScopes.back(), action->text());
    }
    QStringList clashes;
    for (const auto& scope : vScopes)
        for (auto it = scope.begin(); it != scope.end(); ++it)
            if (it.value().size() > 1) clashes << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(" / "));
    return clashes;
}

} // namespace

class TranslationsTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesComplete_data();
    void filesComplete();
    void windowTranslated_data();
    void windowTranslated();
    void untranslatedTextsAreFound();
    void mnemonicsUnique_data();
    void mnemonicsUnique();
    void numbersAndEnglishLeftovers_data();
    void numbersAndEnglishLeftovers();
    void oneTermForOneThing_data();
    void oneTermForOneThing();

private:
    // The program's source texts, from all maintained files (lupdate writes
    // the same texts into each).
    QSet<QString> setSources;
    std::unique_ptr<CFakeChain> chain;
    std::unique_ptr<CHistoryWallet> history;
    std::unique_ptr<OptionsModel> optionsModel;
    std::unique_ptr<WalletModel> walletModel;
    std::unique_ptr<ClientModel> clientModel;

    void AddLanguageRows();

    void ForEachWindowState(const std::function<void(QWidget*)>& fnState);
    // What every window state shows with lang's translation installed (none
    // for the empty name): its texts and its mnemonic clashes. One walk per
    // language, kept for the tests that look at it.
    struct WindowFacts {
        QSet<QString> texts;
        QStringList clashes;
    };
    QMap<QString, WindowFacts> mapFacts;
    const WindowFacts& Facts(const QString& lang);
    QStringList UntranslatedTexts(const QString& lang);
};

void TranslationsTests::initTestCase()
{
    for (const QString& lang : CheckedLanguages() + QStringList{QStringLiteral("de")}) {
        QString strError;
        for (const TsMessage& message : ReadTs(TsPath(lang), &strError)) setSources << message.source;
        QVERIFY2(strError.isEmpty(), qPrintable(strError));
    }
    QVERIFY(setSources.contains(QStringLiteral("&File")));
    chain = std::make_unique<CFakeChain>(120);
    history = std::make_unique<CHistoryWallet>();
    const CScript scriptOwn = history->OwnScript();
    CPayDestination dest;
    QVERIFY(ExtractDestination(scriptOwn, dest));
    history->wallet.SetAddressBookName(dest, "Savings");
    CWalletTx& wtx = history->Add(CHistoryWallet::Received(scriptOwn, 5 * UNITS_PER_COIN, 1), 1400000000);
    chain->Confirm(wtx, 100);
    optionsModel = std::make_unique<OptionsModel>();
    walletModel = std::make_unique<WalletModel>(&history->wallet, optionsModel.get());
    clientModel = std::make_unique<ClientModel>(optionsModel.get());
}

void TranslationsTests::AddLanguageRows()
{
    QTest::addColumn<QString>("lang");
    for (const QString& lang : CheckedLanguages()) QTest::newRow(qPrintable(lang)) << lang;
    if (CheckedLanguages().isEmpty()) QTest::newRow("none") << QString();
}

void TranslationsTests::filesComplete_data()
{
    AddLanguageRows();
}

void TranslationsTests::filesComplete()
{
    QFETCH(QString, lang);
    if (lang.isEmpty()) QSKIP("no language is complete yet");
    QString strError;
    const QList<TsMessage> messages = ReadTs(TsPath(lang), &strError);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const TsMessage& message : messages) {
        const QString strWhere = lang + QStringLiteral(" ") + message.context + QStringLiteral(": ") + message.source;
        if (!IsTranslated(message)) faults << QStringLiteral("untranslated in ") + strWhere;
        if (message.fNumerus && message.translations.size() != NumerusForms(lang))
            faults << QStringLiteral("%1 plural forms in %2").arg(message.translations.size()).arg(strWhere);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QString WithoutMarkup(const QString& text)
{
    static const QRegularExpression reTag(QStringLiteral("<[^>]*>"));
    return QString(text).remove(reTag);
}

// Words of prose in a text shown outside a translation: two words or more, not
// a date (the locale's, not the translation's), not a language's own name in
// the language list, and not a text of the toolkit's own translations.
bool LooksLikeEnglishText(const QString& text)
{
    static const QRegularExpression reWords(QStringLiteral("[A-Za-z]{2,}\\s+[A-Za-z]{2,}"));
    static const QRegularExpression reYear(QStringLiteral("\\d{4}"));
    static const QRegularExpression reLanguage(QStringLiteral("\\([a-z]{2,3}(_[A-Z]{2})?(@[a-z]+)?(\\.qm)?\\)$"));
    static const QSet<QString> setToolkitTexts = {QStringLiteral("Show Details..."), QStringLiteral("Hide Details...")};
    const QString strPlain = WithoutMarkup(text);
    return strPlain.contains(reWords) && !strPlain.contains(reYear) && !strPlain.contains(reLanguage) &&
           !setToolkitTexts.contains(strPlain);
}

// Each top-level window a person meets, in each of its states, with the
// translators installed now: the main window on each page, the windows it
// owns (debug window, message signing) and the dialogs of its menus, each of
// them on each tab of its tab widgets in turn.
void TranslationsTests::ForEachWindowState(const std::function<void(QWidget*)>& fnState)
{
    const auto fnTabs = [&](QWidget* w) {
        bool fTabbed = false;
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            if (tabs->window() != w) continue;
            for (int i = 0; i < tabs->count(); i++) {
                if (!tabs->isTabEnabled(i)) continue;
                tabs->setCurrentIndex(i);
                fnState(w);
                fTabbed = true;
            }
        }
        if (!fTabbed) fnState(w);
    };
    {
        TovrikGUI window;
        window.setStakeWeightSource([](CWallet&) { return uint64_t(0); });
        window.setClientModel(clientModel.get());
        window.setWalletModel(walletModel.get());
        window.setNumConnections(3);
        const std::vector<std::function<void()>> vPages = {
            [&] { window.gotoOverviewPage(); },      [&] { window.gotoHistoryPage(); },
            [&] { window.gotoAddressBookPage(); },   [&] { window.gotoReceiveCoinsPage(); },
            [&] { window.gotoSendCoinsPage(); },     [&] { window.gotoStatisticsPage(); },
            [&] { window.gotoBlockBrowser(); },      [&] { window.gotoCharityPage(); },
        };
        for (const auto& fnPage : vPages) {
            fnPage();
            QApplication::processEvents();
            fnState(&window);
        }
        for (QWidget* owned : {static_cast<QWidget*>(window.findChild<RPCConsole*>()),
                               static_cast<QWidget*>(window.findChild<SignVerifyMessageDialog*>())})
            fnTabs(owned);
        window.setClientModel(nullptr);
        window.setWalletModel(nullptr);
    }
    std::vector<std::unique_ptr<QWidget>> vDialogs;
    vDialogs.emplace_back(new AboutDialog());
    auto* options = new OptionsDialog();
    options->setModel(optionsModel.get());
    vDialogs.emplace_back(options);
    for (auto mode : {AskPassphraseDialog::ModeEncrypt, AskPassphraseDialog::ModeUnlockStakingOnly,
                      AskPassphraseDialog::ModeUnlock, AskPassphraseDialog::ModeChangePassphrase})
        vDialogs.emplace_back(new AskPassphraseDialog(mode, nullptr));
    for (auto mode : {EditAddressDialog::NewReceiving, EditAddressDialog::NewSending, EditAddressDialog::EditReceiving,
                      EditAddressDialog::EditSending})
        vDialogs.emplace_back(new EditAddressDialog(mode));
    auto* coinControl = new CoinControlDialog();
    coinControl->setModel(walletModel.get());
    vDialogs.emplace_back(coinControl);
    vDialogs.emplace_back(new GUIUtil::HelpMessageBox());
    for (auto tab : {AddressBookPage::ShowSending, AddressBookPage::ShowReceiving}) {
        auto* picker = new AddressBookPage(AddressBookPage::PickMode, tab);
        picker->setModel(walletModel->getAddressTableModel());
        vDialogs.emplace_back(picker);
    }
    for (const auto& dialog : vDialogs) fnTabs(dialog.get());
}

const TranslationsTests::WindowFacts& TranslationsTests::Facts(const QString& lang)
{
    if (mapFacts.contains(lang)) return mapFacts[lang];
    WindowFacts& facts = mapFacts[lang];
    QTranslator translator;
    if (!lang.isEmpty()) {
        if (!translator.load(lang, QStringLiteral(":/translations/"))) {
            facts.clashes << QStringLiteral("no translator for ") + lang;
            return facts;
        }
        QCoreApplication::installTranslator(&translator);
    }
    ForEachWindowState([&](QWidget* w) {
        facts.texts += VisibleTexts(w);
        for (const QString& clash : MnemonicClashes(w))
            facts.clashes << w->metaObject()->className() + QStringLiteral(" ") + clash;
    });
    QCoreApplication::removeTranslator(&translator);
    facts.clashes.removeDuplicates();
    return facts;
}

// The texts of the window in lang that it leaves in English: a source text
// that lang has not translated, or an English text shown the same in lang
// that is no source text at all (one the program does not translate).
QStringList TranslationsTests::UntranslatedTexts(const QString& lang)
{
    QString strError;
    QSet<QString> setTranslated;
    for (const TsMessage& message : ReadTs(TsPath(lang), &strError))
        if (IsTranslated(message)) setTranslated << message.source;
    if (!QFile::exists(QStringLiteral(":/translations/") + lang)) return {QStringLiteral("no translator for ") + lang};
    const QSet<QString> texts = Facts(lang).texts;
    const QSet<QString>& setEnglishTexts = Facts(QString()).texts;

    QStringList faults;
    for (const QString& text : texts) {
        if (setTranslated.contains(text) || setTranslated.contains(WithoutMarkup(text))) continue;
        if (setSources.contains(text) || (setEnglishTexts.contains(text) && LooksLikeEnglishText(text)))
            faults << text;
    }
    faults.sort();
    return faults;
}

void TranslationsTests::windowTranslated_data()
{
    AddLanguageRows();
}

void TranslationsTests::windowTranslated()
{
    QFETCH(QString, lang);
    if (lang.isEmpty()) QSKIP("no language is complete yet");
    const QStringList faults = UntranslatedTexts(lang);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("untranslated in %1:\n  ").arg(lang) +
                                          faults.join(QStringLiteral("\n  "))));
}

// The walk reaches the menus, the tool bar, the pages and the dialogs: the
// English file, which holds plural forms alone, leaves their texts English.
void TranslationsTests::untranslatedTextsAreFound()
{
    const QStringList faults = UntranslatedTexts(QStringLiteral("en"));
    for (const char* pszText : {"&File", "&Overview", "Show general overview of your Quorvane balance", "Amount", "Options",
                                "Edit sending address", "&Copy Address", "Please wait and allow more peers to connect"})
        QVERIFY2(faults.contains(QLatin1String(pszText)), pszText);
}

void TranslationsTests::mnemonicsUnique_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("en") << QString();
    for (const QString& lang : CheckedLanguages()) QTest::newRow(qPrintable(lang)) << lang;
}

// In English and in every translation, no two things a window shows at once
// answer to the same Alt key, nor two entries of one menu to the same letter.
void TranslationsTests::mnemonicsUnique()
{
    QFETCH(QString, lang);
    const QStringList& faults = Facts(lang).clashes;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("mnemonic clashes:\n  ") + faults.join(QStringLiteral("\n  "))));
}

void TranslationsTests::numbersAndEnglishLeftovers_data()
{
    AddLanguageRows();
}

// Slips a complete file can still hold. A decimal the window's prose writes
// (".0001", "0.546") is written as the language writes it, with a leading
// zero and its decimal sign; the core's option help keeps the form that is
// typed. And a language written in another script leaves no English: no
// translation is its English source unless that is a fixed term, and none
// keeps three English words in a row.
void TranslationsTests::numbersAndEnglishLeftovers()
{
    QFETCH(QString, lang);
    if (lang.isEmpty()) QSKIP("no language is complete yet");
    const QLocale locale(lang);
    const bool fOtherScript = locale.script() != QLocale::LatinScript;
    static const QRegularExpression reDecimal(QStringLiteral("(?<![\\d.])(\\d*)\\.(\\d+)(?!\\d|\\.\\d)"));
    static const QRegularExpression reNumberOnly(QStringLiteral("^[\\d.]+( [A-Za-z/]+)?$"));
    static const QRegularExpression reFixedTerms(QStringLiteral(
        "<[^>]*>|https?://\\S+|#[0-9A-Fa-f]{3,6}\\b|%\\d|Quorvane(-Qt)?|QRV|Qt|POW|ID|OK|testnet|Proof of (Work|Stake)|"
        "(Alt|Ctrl)\\+\\w|0x[0-9A-Fa-f]+|[KM]H/s|QLabel|color"));
    static const QRegularExpression reLetter(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression reMarkupAndTerms(QStringLiteral("<[^>]*>|https?://\\S+|Proof of (Work|Stake)"));
    static const QRegularExpression reThreeWords(QStringLiteral("[A-Za-z][A-Za-z'-]*(\\s+[A-Za-z][A-Za-z'-]*){2,}"));
    QString strError;
    QStringList faults;
    for (const TsMessage& message : ReadTs(TsPath(lang), &strError)) {
        if (!IsTranslated(message)) continue;
        const QString strWhere = message.context + QStringLiteral(": ") + message.source;
        const QString& strTranslation = message.translations.first();
        if (message.context != QLatin1String("tovrik-core") && !reNumberOnly.match(message.source).hasMatch()) {
            for (auto it = reDecimal.globalMatch(message.source); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const QString strExpected = (match.captured(1).isEmpty() ? QStringLiteral("0") : match.captured(1)) +
                                            locale.decimalPoint() + match.captured(2);
                if (!strTranslation.contains(strExpected))
                    faults << QStringLiteral("%1 not written %2 in %3").arg(match.captured(0), strExpected, strWhere);
            }
        }
        if (!fOtherScript) continue;
        if (strTranslation == message.source && QString(message.source).remove(reFixedTerms).contains(reLetter))
            faults << QStringLiteral("left in English: ") + strWhere;
        const QRegularExpressionMatch words = reThreeWords.match(QString(strTranslation).remove(reMarkupAndTerms));
        if (words.hasMatch()) faults << QStringLiteral("English \"%1\" in %2").arg(words.captured(0), strWhere);
    }
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    QVERIFY2(faults.isEmpty(), qPrintable(lang + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

void TranslationsTests::oneTermForOneThing_data()
{
    AddLanguageRows();
}

// A thing the English names in several messages has one name in each
// language: every translation of a message whose source holds the English
// term holds the language's (case aside). German calls the blocks the wallet
// makes "erzeugt" in the list as in the details.
void TranslationsTests::oneTermForOneThing()
{
    QFETCH(QString, lang);
    if (lang.isEmpty()) QSKIP("no language is complete yet");
    struct Term {
        const char* pszEnglish; // a word of the source, whole
        QMap<QString, QString> mapTerm;
    };
    const Term vTerms[] = {
        {"peers?", {{"de", "Gegenstelle"}, {"fr", "pair"}, {"es", "pares"}, {"it", "peer"}, {"nl", "peer"},
                    {"pt_BR", "pares"}, {"ru", "узл"}, {"pl", "peer"}, {"ja", "ピア"}, {"zh_CN", "节点"}}},
        {"(Mined|Generated)", {{"de", "rzeugt"}}},
    };
    QString strError;
    const QList<TsMessage> messages = ReadTs(TsPath(lang), &strError);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    QStringList faults;
    for (const Term& term : vTerms) {
        if (!term.mapTerm.contains(lang)) continue;
        const QRegularExpression reEnglish(QStringLiteral("\\b%1\\b").arg(QLatin1String(term.pszEnglish)));
        for (const TsMessage& message : messages) {
            if (!message.source.contains(reEnglish) || message.translations.isEmpty()) continue;
            if (!message.translations.first().contains(term.mapTerm.value(lang), Qt::CaseInsensitive))
                faults << QStringLiteral("%1 without \"%2\": %3").arg(message.context, term.mapTerm.value(lang),
                                                                       message.translations.first());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(lang + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

QUORVANE_QT_TEST_MAIN(TranslationsTests)
#include "translations_tests.moc"
