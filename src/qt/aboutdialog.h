// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_ABOUTDIALOG_H
#define QUORVANE_QT_ABOUTDIALOG_H

#include <QDialog>

class ClientModel;

namespace Ui
{
class AboutDialog;
}

/** The about dialog: the product picture, the version and the maker's notices,
 *  with a link to the maker's support page. GUI thread only. */
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    /** Shows the model's full version followed by " (beta)"; null changes nothing. */
    void setModel(ClientModel* model);

private slots:
    void on_buttonBox_accepted();

private:
    Ui::AboutDialog* ui;
};

#endif // QUORVANE_QT_ABOUTDIALOG_H
