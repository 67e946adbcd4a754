// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The options dialog and its mapper: loading, what OK, Apply and Cancel
// write, the proxy address check, the restart warnings and the display unit.

#include "qttest_util.h"

#include "guiconstants.h"
#include "languages.h"
#include "netbase.h"
#include "optionsdialog.h"
#include "optionsmodel.h"
#include "qvalidatedlineedit.h"
#include "qvaluecombobox.h"
#include "tovrikamountfield.h"
#include "util.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

namespace {

// Drives a real OptionsDialog, mostly over a real OptionsModel, the way a user would, and reads
// the outcome from the buttons, the status label, the model and QSettings. Widgets are found by
// object name, and the cases that depend on keys or focus first make the dialog the active window.
// The proxy checks run when a field loses focus, so those cases move the focus on purpose.
// Settings, options and the proxy in force belong to the whole process, and init resets them
// before each case. Where there is a model, it is declared before the dialog and so outlives it.
template <typename T>
T* Child(QWidget& dialog, const char* pszName)
{
    T* child = dialog.findChild<T*>(QLatin1String(pszName));
    // qFatal ends the program, so callers use the result without a null check. A widget renamed in
    // the form shows up here by name.
    if (!child) qFatal("no widget %s", pszName);
    return child;
}

// Clicks the button and counts the warning boxes that open (each dismissed).
int ClickCountingWarnings(QAbstractButton* button)
{
    int nWarnings = 0;
    // Only message boxes are counted, so another kind of modal widget would not pass for a
    // warning.
    WithModalWidget([&]() { button->click(); }, [&](QWidget* modal) {
        if (qobject_cast<QMessageBox*>(modal)) nWarnings++;
    });
    return nWarnings;
}

// Shows dialog over model, active, with the proxy ticked; false when the
// window did not become active.
bool ShowWithProxy(OptionsDialog& dialog, OptionsModel& model)
{
    // The model comes first, because loading it sets the check boxes and could undo a tick made
    // earlier.
    dialog.setModel(&model);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Focus changes reach the fields only in an active window, and the address and port checks
    // depend on them.
    if (!QTest::qWaitForWindowActive(&dialog, TEST_WAIT_MS)) return false;
    // setChecked emits toggled but not clicked. That opens the proxy fields without the restart
    // warning a click brings, which would block the test.
    Child<QCheckBox>(dialog, "connectSocks")->setChecked(true);
    return true;
}

} // namespace

class OptionsDialogTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void form();
    void okWritesEveryRow();
    void applyKeepsOpenCancelWritesNothing();
    void proxyAddressCheck();
    void proxyPortCheck_data();
    void proxyPortCheck();
    void proxyPortLeftByTab();
    void tabLabelsClearOfBorders();
    void proxyWarningOnce();
    void languageList();
    void displayUnitFollows();
};

void OptionsDialogTests::init()
{
    // The cases expect defaults, so nothing that an earlier one stored may remain.
    QSettings().clear();
    // Writing UPnP on would start the port mapping, which talks to the LAN.
    mapArgs["-upnp"] = "0";
    // The dialog shows the proxy in force rather than the stored one, so a proxy left over from
    // another case would appear in its fields.
    SetProxy(NET_IPV4, CService(), 0);
}

void OptionsDialogTests::form()
{
    // No model is set here: what is checked is the form as it is built, before any values are
    // loaded.
    OptionsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(dialog.size(), QSize(540, 380));
    QTabWidget* tabs = Child<QTabWidget>(dialog, "tabWidget");
    QStringList vTabs;
    for (int i = 0; i < tabs->count(); i++) vTabs << tabs->tabText(i);
    // The window page has no effect on this platform and is not shown.
    QCOMPARE(vTabs, QStringList({"&Main", "&Network", "&Display"}));
    // isVisibleTo tells whether the widget would show if the dialog did, so it works before
    // show().
    QVERIFY(!Child<QCheckBox>(dialog, "minimizeOnClose")->isVisibleTo(&dialog));
    QVERIFY(!Child<QValidatedLineEdit>(dialog, "proxyIp")->isEnabled());
    QCOMPARE(Child<QValueComboBox>(dialog, "socksVersion")->value().toInt(), 5);
    Child<QCheckBox>(dialog, "connectSocks")->setChecked(true);
    QVERIFY(Child<QValidatedLineEdit>(dialog, "proxyIp")->isEnabled());
    QVERIFY(Child<QLineEdit>(dialog, "proxyPort")->isEnabled());
    QVERIFY(Child<QValueComboBox>(dialog, "socksVersion")->isEnabled());

    // Each tab's Alt key opens it, from any page.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog, TEST_WAIT_MS));
    // The main page comes last, so that its key has to switch back from another page and cannot
    // pass by standing still.
    for (const auto& tab : {std::make_pair(Qt::Key_D, "tabDisplay"), std::make_pair(Qt::Key_N, "tabNetwork"),
                            std::make_pair(Qt::Key_M, "tabMain")}) {
        QTest::keyClick(&dialog, tab.first, Qt::AltModifier);
        QCOMPARE(tabs->currentWidget()->objectName(), QLatin1String(tab.second));
    }
}

void OptionsDialogTests::okWritesEveryRow()
{
    // This address is stored without fUseProxy and so is not in force. It differs from the
    // defaults, which makes the overwrite below visible.
    QSettings().setValue("addrProxy", "10.9.9.9:1234");
    OptionsModel model;
    OptionsDialog dialog;
    dialog.setModel(&model);
    QVERIFY(!Child<QPushButton>(dialog, "applyButton")->isEnabled());
    QVERIFY(Child<QPushButton>(dialog, "okButton")->isEnabled());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    Child<QPushButton>(dialog, "okButton")->click();
    // OK writes although nothing was edited. Each write announces one change, so 13 is the number
    // of rows written out of the model's 15; fMinimizeOnClose, checked last, belongs to a row that
    // is not.
    QCOMPARE(changed.count(), 13);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // With no proxy in force the fields showed the defaults, now stored.
    QSettings settings;
    QCOMPARE(settings.value("addrProxy").toString(), QStringLiteral("127.0.0.1:9050"));
    // contains() is asked instead of the values, because a key that was never written would read
    // back as a default and look the same.
    for (const char* pszKey : {"nTransactionFee", "nReserveBalance", "detachDB", "fUseUPnP", "fUseProxy",
                               "nSocksVersion", "language", "nDisplayUnit", "bDisplayAddresses", "fCoinControlFeatures"})
        QVERIFY2(settings.contains(pszKey), pszKey);
    QVERIFY(!settings.contains("fMinimizeOnClose"));
}

void OptionsDialogTests::applyKeepsOpenCancelWritesNothing()
{
    OptionsModel model;
    OptionsDialog dialog;
    dialog.setModel(&model);
    dialog.show();
    QPushButton* apply = Child<QPushButton>(dialog, "applyButton");
    // This edit is what enables Apply; after a successful Apply there is nothing left to write and
    // the button goes off again.
    Child<QCheckBox>(dialog, "displayAddresses")->setChecked(true);
    QVERIFY(apply->isEnabled());
    apply->click();
    QVERIFY(!apply->isEnabled());
    QVERIFY(dialog.isVisible());
    QVERIFY(model.getDisplayAddresses());
    // A second edit, made after Apply and then cancelled: it must be lost while the applied one
    // stays.
    Child<QCheckBox>(dialog, "coinControlFeatures")->setChecked(true);
    Child<QPushButton>(dialog, "cancelButton")->click();
    QVERIFY(!model.getCoinControlFeatures());
    QVERIFY(model.getDisplayAddresses());
}

void OptionsDialogTests::proxyAddressCheck()
{
    OptionsModel model;
    OptionsDialog dialog;
    QVERIFY(ShowWithProxy(dialog, model));
    QValidatedLineEdit* proxyIp = Child<QValidatedLineEdit>(dialog, "proxyIp");
    QPushButton* ok = Child<QPushButton>(dialog, "okButton");
    QPushButton* apply = Child<QPushButton>(dialog, "applyButton");
    QLabel* status = Child<QLabel>(dialog, "statusLabel");

    proxyIp->setFocus();
    // A host name does not count as a proxy address; the field wants a numeric one.
    proxyIp->setText(QStringLiteral("localhost"));
    // Moving the focus to the port makes the address field lose it, and that starts the check.
    Child<QLineEdit>(dialog, "proxyPort")->setFocus();
    QVERIFY(!ok->isEnabled());
    QVERIFY(!apply->isEnabled());
    QCOMPARE(status->text(), QStringLiteral("The supplied proxy address is invalid."));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel { " STYLE_ATTENTION_COLOURS " }"));
    QCOMPARE(proxyIp->styleSheet(), QString(STYLE_INVALID));
    // Another edit enables neither OK nor Apply while the address is invalid,
    // and an Apply that comes anyway stores nothing.
    const QVariant proxyBefore = QSettings().value("addrProxy");
    Child<QCheckBox>(dialog, "displayAddresses")->setChecked(true);
    QVERIFY(!ok->isEnabled());
    QVERIFY(!apply->isEnabled());
    // A disabled button ignores click(), so the slot is called by name to reach the check behind
    // the button.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "on_applyButton_clicked"));
    QCOMPARE(QSettings().value("addrProxy"), proxyBefore);
    // The refusal covers the whole form: the valid display edit made above is held back together
    // with the address.
    QCOMPARE(QSettings().value("bDisplayAddresses").toBool(), false);
    QVERIFY(QMetaObject::invokeMethod(&dialog, "on_okButton_clicked"));
    // A refused OK must also leave the dialog open, so that the user can correct the address.
    QVERIFY(dialog.isVisible());
    QCOMPARE(QSettings().value("addrProxy"), proxyBefore);

    // Typed but never left: the buttons still check the address.
    proxyIp->setFocus();
    // A valid address is left first, so that the last verdict is good and both the status and the
    // buttons have to change for the next one.
    proxyIp->setText(QStringLiteral("10.0.0.1"));
    Child<QLineEdit>(dialog, "proxyPort")->setFocus();
    QVERIFY(apply->isEnabled());
    proxyIp->setFocus();
    proxyIp->setText(QStringLiteral("not.an.address"));
    // The focus is still in the address field, so no check has seen the new text until this slot
    // runs one itself.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "on_applyButton_clicked"));
    QCOMPARE(QSettings().value("addrProxy"), proxyBefore);
    QCOMPARE(status->text(), QStringLiteral("The supplied proxy address is invalid."));
    QVERIFY(!apply->isEnabled());

    proxyIp->setFocus();
    proxyIp->setText(QStringLiteral("10.0.0.1"));
    Child<QLineEdit>(dialog, "proxyPort")->setFocus();
    // A corrected address lifts everything at once: both buttons come back and the status text is
    // cleared.
    QVERIFY(ok->isEnabled());
    QVERIFY(apply->isEnabled());
    QVERIFY(status->text().isEmpty());
}

void OptionsDialogTests::proxyPortCheck_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("fValid");
    // The rows sit on both edges of the range. Cut to 16 bits, 65536 would become 0, 70000 would
    // become 4464 and 99999 would become 34463, so the last two would pass for ordinary ports.
    QTest::newRow("lowest") << "1" << true;
    QTest::newRow("highest") << "65535" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("one past 16 bits") << "65536" << false;
    QTest::newRow("70000") << "70000" << false;
    QTest::newRow("99999") << "99999" << false;
    QTest::newRow("empty") << "" << false;
}

// A port outside 1 to 65535 is marked as an invalid address is, and neither
// OK nor Apply stores it (cut to 16 bits it would be another port).
void OptionsDialogTests::proxyPortCheck()
{
    QFETCH(QString, port);
    QFETCH(bool, fValid);
    OptionsModel model;
    OptionsDialog dialog;
    QVERIFY(ShowWithProxy(dialog, model));
    QValidatedLineEdit* proxyIp = Child<QValidatedLineEdit>(dialog, "proxyIp");
    QValidatedLineEdit* proxyPort = Child<QValidatedLineEdit>(dialog, "proxyPort");
    // The address is a valid one, so only the port can disable the buttons.
    proxyIp->setText(QStringLiteral("10.0.0.1"));
    proxyPort->setFocus();
    proxyPort->selectAll();
    // The selected text is deleted separately, because typing the empty row's text presses no key
    // and would leave the default port in place.
    QTest::keyClick(proxyPort, Qt::Key_Backspace);
    QTest::keyClicks(proxyPort, port);
    // Makes sure that the field took every digit: a port shortened while typing, such as 6553 for
    // 65536, would be valid and prove nothing.
    QCOMPARE(proxyPort->text(), port);
    proxyIp->setFocus();
    QLabel* status = Child<QLabel>(dialog, "statusLabel");
    QCOMPARE(Child<QPushButton>(dialog, "okButton")->isEnabled(), fValid);
    QCOMPARE(Child<QPushButton>(dialog, "applyButton")->isEnabled(), fValid);
    QCOMPARE(status->text(), fValid ? QString() : QStringLiteral("The supplied proxy port is invalid."));
    QCOMPARE(proxyPort->styleSheet().contains(QLatin1String("#FF0000")), !fValid);

    const QVariant proxyBefore = QSettings().value("addrProxy");
    QVERIFY(QMetaObject::invokeMethod(&dialog, "on_applyButton_clicked"));
    QCOMPARE(QSettings().value("addrProxy"), fValid ? QVariant(QStringLiteral("10.0.0.1:") + port) : proxyBefore);
    // The model refuses such a port from any writer.
    QVERIFY(!model.setData(model.index(OptionsModel::RowProxyPort), 65536));
    QCOMPARE(QSettings().value("addrProxy"), fValid ? QVariant(QStringLiteral("10.0.0.1:") + port) : proxyBefore);
}

// Left by Tab in a locale that groups digits, a port past 65535 keeps its
// digits (not "70,000") and is marked at once, as the address is.
void OptionsDialogTests::proxyPortLeftByTab()
{
    const QLocale localeBefore;
    // Set before the dialog is built, so that its fields and validators are created under the
    // locale that groups digits.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    OptionsModel model;
    OptionsDialog dialog;
    QVERIFY(ShowWithProxy(dialog, model));
    Child<QValidatedLineEdit>(dialog, "proxyIp")->setText(QStringLiteral("10.0.0.1"));
    QValidatedLineEdit* proxyPort = Child<QValidatedLineEdit>(dialog, "proxyPort");
    proxyPort->setFocus();
    proxyPort->selectAll();
    QTest::keyClicks(proxyPort, QStringLiteral("70000"));
    // A real Tab key takes the path a user takes out of the field, unlike a call to setFocus on
    // another widget.
    QTest::keyClick(proxyPort, Qt::Key_Tab);
    // Restored ahead of the checks below, since a failing one returns at once and would leave this
    // locale to the next case.
    QLocale::setDefault(localeBefore);
    QVERIFY(!proxyPort->hasFocus());
    QCOMPARE(proxyPort->text(), QStringLiteral("70000"));
    QCOMPARE(Child<QLabel>(dialog, "statusLabel")->text(), QStringLiteral("The supplied proxy port is invalid."));
    QVERIFY(proxyPort->styleSheet().contains(QLatin1String("#FF0000")));
    QVERIFY(!Child<QPushButton>(dialog, "okButton")->isEnabled());
}

void OptionsDialogTests::proxyWarningOnce()
{
    OptionsModel model;
    OptionsDialog dialog;
    dialog.setModel(&model);
    dialog.show();
    QCheckBox* connectSocks = Child<QCheckBox>(dialog, "connectSocks");
    QCOMPARE(ClickCountingWarnings(connectSocks), 1);
    // The warning only informs; the tick that raised it stays.
    QVERIFY(connectSocks->isChecked());
    // The second click opens nothing.
    connectSocks->click();
    QVERIFY(!connectSocks->isChecked());
}

void OptionsDialogTests::languageList()
{
    OptionsModel model;
    OptionsDialog dialog;
    dialog.setModel(&model);
    QValueComboBox* lang = Child<QValueComboBox>(dialog, "lang");
    QCOMPARE(lang->itemText(0), QStringLiteral("(default)"));
    // The first entry carries an empty code, which is also what the model gives when no language
    // is stored.
    QCOMPARE(lang->itemData(0).toString(), QString());
    // The translations the program has, by their names; none untranslated.
    const QList<InterfaceLanguage> languages = OfferedLanguages();
    QCOMPARE(lang->count(), 1 + languages.size());
    // The count above takes both its sides from OfferedLanguages, so this bound is what notices a
    // list swollen with other translations.
    QVERIFY(languages.size() < 20);
    for (int i = 0; i < languages.size(); i++) {
        QCOMPARE(lang->itemText(i + 1), languages[i].strName);
        QCOMPARE(lang->itemData(i + 1).toString(), languages[i].strCode);
    }
    QCOMPARE(lang->findData(QStringLiteral("pt_BR")), lang->findText(QStringLiteral("Português (Brasil)")));
    // The toolkit's own Arabic translation does not make the language one of the program's.
    QCOMPARE(lang->findData(QStringLiteral("ar")), -1);
    // Choosing another language warns once; loading did not warn.
    int nWarnings = 0;
    // The list starts at "(default)", index 0, so index 1 is a real change.
    WithModalWidget([&]() { lang->setCurrentIndex(1); }, [&](QWidget*) { nWarnings++; });
    QCOMPARE(nWarnings, 1);
    // Made outside WithModalWidget: a second warning would have nobody to dismiss it.
    lang->setCurrentIndex(2);
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(nullptr));
}

void OptionsDialogTests::displayUnitFollows()
{
    OptionsModel model;
    OptionsDialog dialog;
    dialog.setModel(&model);
    // setValue selects by the entry's data, not by its position in the list.
    Child<QValueComboBox>(dialog, "unit")->setValue(2);
    Child<QPushButton>(dialog, "applyButton")->click();
    QCOMPARE(model.getDisplayUnit(), 2);
    // The fee field takes on the new unit once it is applied, while the reserve field keeps unit
    // 0. Each amount field holds its own unit box, which findChild finds without a name.
    QCOMPARE(Child<TovrikAmountField>(dialog, "transactionFee")->findChild<QValueComboBox*>()->value().toInt(), 2);
    QCOMPARE(Child<TovrikAmountField>(dialog, "reserveBalance")->findChild<QValueComboBox*>()->value().toInt(), 0);
}

// Every tab's label keeps clear of its tab's borders in English and each
// offered language, also beside the selected tab, which the style sheet draws
// 4 px wider on both sides, over its neighbours.
void OptionsDialogTests::tabLabelsClearOfBorders()
{
    static const int SELECTED_OVERLAP = 4, MIN_GAP = 4;
    // The empty string stands for the program's texts without a translator, which is English.
    QStringList vLanguages{QString()};
    for (const InterfaceLanguage& language : OfferedLanguages()) vLanguages << language.strCode;
    for (const QString& lang : vLanguages) {
        QTranslator translator;
        if (!lang.isEmpty()) {
            QVERIFY(translator.load(lang, QStringLiteral(":/translations/")));
            // Installed before the dialog is built, because the dialog takes its texts then. The
            // translator is also declared first, so it outlives the dialog.
            QCoreApplication::installTranslator(&translator);
        }
        OptionsDialog dialog;
        dialog.show();
        // Lets the pending layout and style work finish, so that the tab rectangles measured below
        // are the final ones.
        QApplication::processEvents();
        const QTabBar* bar = Child<QTabWidget>(dialog, "tabWidget")->tabBar();
        for (int i = 0; i < bar->count(); i++) {
            QString text = bar->tabText(i);
            // Drops the mark of the Alt key, which takes no room: "&Main" is measured as "Main".
            // Of a doubled "&&" only one is removed, as one is drawn.
            text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
            // A tab that is not selected loses 4 px on each side to a selected neighbour. One 80
            // px wide has 72 px of room, and with the 4 px gaps its label may take up to 64.
            const int nRoom = bar->tabRect(i).width() - (i == bar->currentIndex() ? 0 : SELECTED_OVERLAP) * 2;
            const int nNeeded = bar->fontMetrics().horizontalAdvance(text) + 2 * MIN_GAP;
            QVERIFY2(nNeeded <= nRoom, qPrintable(QStringLiteral("%1 %2: %3 px in %4").arg(lang, text).arg(nNeeded).arg(nRoom)));
        }
        // For English nothing was installed and this does nothing. After a failed check the
        // translator's destructor removes it instead.
        QCoreApplication::removeTranslator(&translator);
    }
}

QUORVANE_QT_TEST_MAIN(OptionsDialogTests)
#include "optionsdialog_tests.moc"
