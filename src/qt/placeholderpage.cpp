// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "placeholderpage.h"

#include <QLabel>
#include <QVBoxLayout>

// Stacks two centred labels between equal stretches, which share the spare height and keep the
// pair in the vertical middle.
PlaceholderPage::PlaceholderPage(const QString& title, QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* layout = new QVBoxLayout(this);
    // The tags make the label rich text, so a title holding & or < must be escaped to appear
    // literally.
    QLabel* heading = new QLabel(QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped()), this);
    QLabel* note = new QLabel(tr("This page is not available in this version."), this);
    for (QLabel* label : {heading, note}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: #153f30;"));
    }
    layout->addStretch();
    layout->addWidget(heading);
    layout->addWidget(note);
    layout->addStretch();
}
