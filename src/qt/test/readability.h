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

/** The faults of the visible labels, check boxes and radio buttons of window
 *  (shown and laid out) as shot holds it (window->grab()): a text colour,
 *  from the widget's palette as its style sheet set it or from the colours
 *  its rich text names, with less than MIN_TEXT_CONTRAST against the pixels
 *  around the text; a single-line label whose text is wider than the label.
 *  Each fault names the widget and the figures; empty when all are readable. */
QStringList ReadabilityFaults(QWidget* window, const QImage& shot);

#endif // QUORVANE_QT_TEST_READABILITY_H
