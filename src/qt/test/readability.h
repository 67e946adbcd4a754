// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TEST_READABILITY_H
#define QUORVANE_QT_TEST_READABILITY_H

// Checks of a shown window that a person would otherwise make by eye: every
// label's text stands out from what is drawn behind it, and fits its label.

#include <QColor>
#include <QImage>
#include <QStringList>

class QWidget;

/** The contrast ratio of two colours as the web's accessibility guidelines
 *  define it: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, from 1
 *  (the same) to 21 (black on white). Alpha is ignored. */
double ContrastRatio(const QColor& a, const QColor& b);

/** The least contrast a text must have against its background. */
static const double MIN_TEXT_CONTRAST = 4.5;

/** The faults of the visible, enabled widgets of window (shown and laid out)
 *  as shot holds it (window->grab()):
 *  - a text colour with less than MIN_TEXT_CONTRAST against the pixels around
 *    the text: of labels, check boxes, radio buttons, push and tool buttons
 *    (not checked ones, whose colours the palette does not hold) and fields,
 *    from the palette as the style sheet set it or the colours a rich text
 *    names; of the cells of item views, from their foreground role (the
 *    selection's text colour when selected) and, for a hand-painting
 *    delegate, the view's text colour too; of text views, every colour their
 *    document names;
 *  - a single-line label whose text is wider than the label; a cell of a
 *    stock delegate wider than its column, unless the view elides in the
 *    middle and the cell's tip is its whole text; a header title wider than
 *    its section;
 *  - a spin box's step button that can step, or a combo box's drop-down,
 *    with no arrow standing out by 3:1 in it.
 *  Each fault names the widget and the figures; empty when all are readable. */
QStringList ReadabilityFaults(QWidget* window, const QImage& shot);

#endif // QUORVANE_QT_TEST_READABILITY_H
