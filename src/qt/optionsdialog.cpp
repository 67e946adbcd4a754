// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "optionsdialog.h"
#include "ui_optionsdialog.h"

#include "guiconstants.h"
#include "guistyle.h"
#include "guiutil.h"
#include "languages.h"
#include "monitoreddatamapper.h"
#include "netbase.h"
#include "optionsmodel.h"
#include "tovrikunits.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QMessageBox>
#include <QShowEvent>

#include <algorithm>

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::OptionsDialog), model(nullptr), mapper(nullptr), fProxyRestartWarned(false),
      fLanguageRestartWarned(false), proxyAddressValid(true)
{
    ui->setupUi(this);

    ui->proxyIp->setEnabled(false);
    ui->proxyPort->setEnabled(false);
    // Digits only: an integer validator would write a number past 65535 in
    // the locale's grouping ("70,000") when the field is left, and keep the
    // focus there. The range is checked when the field is left.
    ui->proxyPort->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this));
    ui->socksVersion->setEnabled(false);
    ui->socksVersion->addItem(QStringLiteral("5"), 5);
    ui->socksVersion->addItem(QStringLiteral("4"), 4);
    ui->socksVersion->setCurrentIndex(0);

    connect(ui->connectSocks, &QCheckBox::toggled, ui->proxyIp, &QWidget::setEnabled);
    connect(ui->connectSocks, &QCheckBox::toggled, ui->proxyPort, &QWidget::setEnabled);
    connect(ui->connectSocks, &QCheckBox::toggled, ui->socksVersion, &QWidget::setEnabled);
    connect(ui->connectSocks, &QCheckBox::clicked, this, &OptionsDialog::showRestartWarning_Proxy);

    ui->proxyIp->installEventFilter(this);
    ui->proxyPort->installEventFilter(this);

    // The window settings have no effect on this platform's main window.
    ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabWindow));
    ui->tabWindow->setVisible(false);

    // Only the languages the program is translated into, each by its own name.
    ui->lang->addItem(QStringLiteral("(") + tr("default") + QStringLiteral(")"), QVariant(QString()));
    for (const InterfaceLanguage& language : OfferedLanguages())
        ui->lang->addItem(language.strName, QVariant(language.strCode));

    ui->unit->setModel(new TovrikUnits(this));

    mapper = new MonitoredDataMapper(this);
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper->setOrientation(Qt::Vertical);
    connect(mapper, &MonitoredDataMapper::viewModified, this, &OptionsDialog::enableApplyButton);
    connect(mapper, &QDataWidgetMapper::currentIndexChanged, this, &OptionsDialog::disableApplyButton);
    connect(this, &OptionsDialog::proxyIpValid, this, &OptionsDialog::handleProxyIpValid);

    GUIUtil::applyStyleSheet(this);
}

OptionsDialog::~OptionsDialog()
{
    delete ui;
}

void OptionsDialog::setModel(OptionsModel* modelIn)
{
    model = modelIn;
    if (model) {
        connect(model, &OptionsModel::displayUnitChanged, this, &OptionsDialog::updateDisplayUnit);
        mapper->setModel(model);
        setMapper();
        mapper->toFirst();
        ui->transactionFee->setDisplayUnit(model->getDisplayUnit());
    }
    // Connected after the load, so that loading the widgets does not warn.
    connect(ui->lang, &QValueComboBox::valueChanged, this, &OptionsDialog::showRestartWarning_Lang);
    disableApplyButton();
}

void OptionsDialog::setMapper()
{
    mapper->addMapping(ui->transactionFee, OptionsModel::RowTransactionFee);
    mapper->addMapping(ui->reserveBalance, OptionsModel::RowReserveBalance);
    mapper->addMapping(ui->tovrikAtStartup, OptionsModel::RowStartOnLogin);
    mapper->addMapping(ui->detachDatabases, OptionsModel::RowDetachDatabases);
    mapper->addMapping(ui->mapPortUpnp, OptionsModel::RowUseUPnP);
    mapper->addMapping(ui->connectSocks, OptionsModel::RowUseProxy);
    mapper->addMapping(ui->proxyIp, OptionsModel::RowProxyAddress);
    mapper->addMapping(ui->proxyPort, OptionsModel::RowProxyPort);
    mapper->addMapping(ui->socksVersion, OptionsModel::RowSocksVersion);
    mapper->addMapping(ui->lang, OptionsModel::RowLanguage);
    mapper->addMapping(ui->unit, OptionsModel::RowDisplayUnit);
    mapper->addMapping(ui->displayAddresses, OptionsModel::RowDisplayAddresses);
    mapper->addMapping(ui->coinControlFeatures, OptionsModel::RowCoinControlFeatures);
}

void OptionsDialog::enableApplyButton()
{
    // An edit elsewhere does not make an invalid proxy address savable.
    if (proxyAddressValid) ui->applyButton->setEnabled(true);
}

void OptionsDialog::disableApplyButton()
{
    ui->applyButton->setEnabled(false);
}

void OptionsDialog::enableSaveButtons()
{
    // An invalid proxy address keeps OK and Apply off until it is mended.
    if (proxyAddressValid) setSaveButtonState(true);
}

void OptionsDialog::disableSaveButtons()
{
    setSaveButtonState(false);
}

void OptionsDialog::setSaveButtonState(bool fState)
{
    ui->applyButton->setEnabled(fState);
    ui->okButton->setEnabled(fState);
}

bool OptionsDialog::checkProxyAddress()
{
    // The address and the port are checked when their field loses the focus;
    // a shortcut or a call can reach the buttons without that, so they check
    // again. The address is told first: while it is invalid the port waits.
    CService addr;
    unsigned short nPort = 0;
    const bool fIpValid = LookupNumeric(ui->proxyIp->text().toStdString().c_str(), addr);
    emit proxyIpValid(ui->proxyIp, fIpValid);
    if (fIpValid) emit proxyIpValid(ui->proxyPort, ReadProxyPort(ui->proxyPort->text(), &nPort));
    return proxyAddressValid;
}

void OptionsDialog::on_okButton_clicked()
{
    if (!checkProxyAddress()) return;
    mapper->submit();
    accept();
}

void OptionsDialog::on_cancelButton_clicked()
{
    reject();
}

void OptionsDialog::on_applyButton_clicked()
{
    if (!checkProxyAddress()) return;
    mapper->submit();
    disableApplyButton();
}

void OptionsDialog::showRestartWarning(bool& fWarned)
{
    if (fWarned) return;
    QMessageBox::warning(this, tr("Warning"), tr("This setting will take effect after restarting Quorvane."),
                         QMessageBox::Ok);
    fWarned = true;
}

void OptionsDialog::showRestartWarning_Proxy()
{
    showRestartWarning(fProxyRestartWarned);
}

void OptionsDialog::showRestartWarning_Lang()
{
    showRestartWarning(fLanguageRestartWarned);
}

void OptionsDialog::updateDisplayUnit()
{
    if (model) ui->transactionFee->setDisplayUnit(model->getDisplayUnit());
}

void OptionsDialog::handleProxyIpValid(QValidatedLineEdit* object, bool fState)
{
    proxyAddressValid = fState;
    if (proxyAddressValid) {
        enableSaveButtons();
        ui->statusLabel->clear();
    } else {
        disableSaveButtons();
        object->setValid(proxyAddressValid);
        ui->statusLabel->setStyleSheet(QStringLiteral("QLabel { " STYLE_ATTENTION_COLOURS " }"));
        ui->statusLabel->setText(object == ui->proxyPort ? tr("The supplied proxy port is invalid.")
                                                         : tr("The supplied proxy address is invalid."));
    }
}

void OptionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    layout()->activate();
    // The pages share one size, which the pane's padding takes from; measured
    // here, once the style sheet is in force.
    const QWidget* pageShown = ui->tabWidget->currentWidget();
    int nShort = 0;
    for (int i = 0; i < ui->tabWidget->count(); i++)
        nShort = std::max(nShort, ui->tabWidget->widget(i)->minimumSizeHint().width() - pageShown->width());
    if (nShort > 0) resize(width() + nShort, height());
}

bool OptionsDialog::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (object == ui->proxyIp || object == ui->proxyPort)) checkProxyAddress();
    return QDialog::eventFilter(object, event);
}
