// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "guistyle.h"

#include "guiutil.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace GUIUtil
{
namespace {

double Channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The greys of the program's palette a placeholder takes where the field's
// background is not its own: readable on the program's light greens beside
// black text, and on its dark greens beside white text.
const QColor PLACEHOLDER_DARK(0x35, 0x47, 0x3c);
const QColor PLACEHOLDER_LIGHT(0xa4, 0xa6, 0xa5);

// How far toward its base a placeholder may move from its text: up to half
// way, in twentieths.
const int PLACEHOLDER_STEPS = 10;

QColor Blend(const QColor& from, const QColor& to, double dWeight)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * dWeight,
                            from.greenF() + (to.greenF() - from.greenF()) * dWeight,
                            from.blueF() + (to.blueF() - from.blueF()) * dWeight);
}

const QPalette::ColorGroup COLOUR_GROUPS[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Sets role to colour in group of palette; true when that changed it.
bool SetRole(QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role, const QColor& colour)
{
    if (palette.color(group, role) == colour) return false;
    palette.setColor(group, role, colour);
    return true;
}

// Whether w or one of its ancestors carries a style sheet of its own.
bool IsStyled(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (!w->styleSheet().isEmpty()) return true;
    return false;
}

void SetPlaceholder(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    bool fChanged = false;
    for (const QPalette::ColorGroup group : COLOUR_GROUPS)
        fChanged |= SetRole(palette, group, QPalette::PlaceholderText,
                            placeholderColour(palette.color(group, QPalette::Text), palette.brush(group, QPalette::Base)));
    if (fChanged) edit->setPalette(palette);
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) + 0.0722 * Channel(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor placeholderColour(const QColor& text, const QBrush& base)
{
    if (base.style() != Qt::SolidPattern || !base.isOpaque())
        return relativeLuminance(text) < 0.5 ? PLACEHOLDER_DARK : PLACEHOLDER_LIGHT;
    for (int nStep = PLACEHOLDER_STEPS; nStep > 0; nStep--) {
        const QColor colour = Blend(text, base.color(), nStep / 20.0);
        if (contrastRatio(colour, base.color()) >= MIN_TEXT_CONTRAST) return colour;
    }
    return text;
}

void applyStyleSheet(QWidget* w)
{
    static QPointer<StyleSheetPaletteFilter> filter;
    if (!filter) {
        filter = new StyleSheetPaletteFilter(qApp);
        qApp->installEventFilter(filter);
        QPalette palette = QApplication::palette();
        for (const QPalette::ColorRole role : {QPalette::Link, QPalette::LinkVisited})
            palette.setColor(role, QColor(QLatin1String(LINK_COLOUR)));
        QApplication::setPalette(palette);
    }
    w->setStyleSheet(loadStyleSheet());
}

StyleSheetPaletteFilter::StyleSheetPaletteFilter(QObject* parent) : QObject(parent) {}

bool StyleSheetPaletteFilter::eventFilter(QObject* obj, QEvent* evt)
{
    if (evt->type() == QEvent::Polish || evt->type() == QEvent::PaletteChange) {
        // Setting the palette sends another change, which finds nothing to do.
        if (QLineEdit* edit = qobject_cast<QLineEdit*>(obj)) SetPlaceholder(edit);
    }
    // A box opened with no parent, such as About Qt while no window of the
    // program is active, would show the links in the application palette's
    // light green on the toolkit's light face. Styled, it shows them on the
    // program's dark one; the sheet set, it is styled and stays as it is.
    if (evt->type() == QEvent::Polish) {
        QMessageBox* box = qobject_cast<QMessageBox*>(obj);
        if (box && !IsStyled(box)) box->setStyleSheet(loadStyleSheet());
    }
    return QObject::eventFilter(obj, evt);
}

} // namespace GUIUtil
