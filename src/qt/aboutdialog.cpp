// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include "clientmodel.h"
#include "endpoints.h"
#include "guiutil.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    const QString strSupport = QString::fromStdString(GetEndpoint(ENDPOINT_WEBSITE_URL)) + QStringLiteral("support/");
    ui->copyrightLabel->setText(ui->copyrightLabel->text().arg(GUIUtil::HtmlEscape(strSupport)));
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::setModel(ClientModel* model)
{
    if (model) ui->versionLabel->setText(model->formatFullVersion() + QStringLiteral(" (beta)"));
}

void AboutDialog::on_buttonBox_accepted()
{
    close();
}
