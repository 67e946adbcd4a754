// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_OPTIONSDIALOG_H
#define QUORVANE_QT_OPTIONSDIALOG_H

#include <QDialog>

class MonitoredDataMapper;
class OptionsModel;
class QValidatedLineEdit;

namespace Ui
{
class OptionsDialog;
}

/** The options dialog: the options model's rows on four pages, written only
 *  by OK or Apply, with the proxy address and port checked when their field
 *  loses the focus and one warning per dialog that proxy and language changes
 *  need a restart. GUI thread only; created, given the model and run modally. */
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsDialog(QWidget* parent = nullptr);
    ~OptionsDialog() override;

    /** Binds the widgets to model (not owned) and loads them; null binds none. */
    void setModel(OptionsModel* model);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    /** Widens the dialog, when needed, so that every page fits its pane: the
     *  tab widget's size does not count a style sheet's padding of the pane,
     *  and a long translation would be cut. */
    void showEvent(QShowEvent* event) override;

private slots:
    void enableApplyButton();
    void disableApplyButton();
    void enableSaveButtons();
    void disableSaveButtons();
    void setSaveButtonState(bool fState);
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_applyButton_clicked();
    void showRestartWarning_Proxy();
    void showRestartWarning_Lang();
    void updateDisplayUnit();
    void handleProxyIpValid(QValidatedLineEdit* object, bool fState);

signals:
    void proxyIpValid(QValidatedLineEdit* object, bool fValid);

private:
    Ui::OptionsDialog* ui;
    OptionsModel* model;
    MonitoredDataMapper* mapper;
    bool fProxyRestartWarned;
    bool fLanguageRestartWarned;
    bool proxyAddressValid;

    void setMapper();
    /** Checks the proxy fields' texts now (marking the field at fault and the
     *  status line, and switching OK and Apply); true when they are a numeric
     *  address and a port of 1 to 65535. */
    bool checkProxyAddress();
    /** The restart warning, once per dialog for the flag given. */
    void showRestartWarning(bool& fWarned);
};

#endif // QUORVANE_QT_OPTIONSDIALOG_H
