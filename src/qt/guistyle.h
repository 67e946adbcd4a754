// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_GUISTYLE_H
#define QUORVANE_QT_GUISTYLE_H

// The program's look beyond its style sheet: the palette roles a Qt 5 style
// sheet cannot set, and the contrast arithmetic that chooses them. All of it
// runs on the GUI thread.

#include <QBrush>
#include <QColor>
#include <QObject>

class QWidget;

namespace GUIUtil
{
/** The least contrast a text has against what lies behind it. */
static const double MIN_TEXT_CONTRAST = 4.5;

/** The relative luminance of a colour as the web's accessibility guidelines
 *  define it, from 0 (black) to 1 (white). Alpha is ignored. */
double relativeLuminance(const QColor& colour);

/** The contrast ratio of two colours: (L1 + 0.05) / (L2 + 0.05) of their
 *  relative luminances, from 1 (the same) to 21 (black on white). */
double contrastRatio(const QColor& a, const QColor& b);

/** The colour of a field's placeholder beside its text colour on its base:
 *  on an opaque base, text moved toward the base as far as it stays
 *  MIN_TEXT_CONTRAST readable on it (text itself when no move does); on a
 *  base that lets what lies behind the field show, a fixed grey of the
 *  program's palette that the program's backgrounds hold readable, the dark
 *  #35473c beside dark text, the light #a4a6a5 beside light text. */
QColor placeholderColour(const QColor& text, const QBrush& base);

/** Gives w the program's style sheet (loadStyleSheet) and, with the first
 *  call, installs a StyleSheetPaletteFilter on the application, so that the
 *  windows the sheet styles get the palette roles it cannot set. */
void applyStyleSheet(QWidget* w);

/** Event filter, on the application, for the palette roles that a Qt 5 style
 *  sheet leaves as they would not be wanted: it draws a field's placeholder in
 *  the text colour itself, so that an empty field looks filled in, and links in
 *  the toolkit's blue, which stands out from neither the program's greens nor
 *  its dark dialogs. Whenever a line edit is polished or its palette changes,
 *  its placeholder becomes placeholderColour of its text and base, in each
 *  colour group; for a label or a text view, its links take its text colour,
 *  told apart by their underline as the program's own links are. */
class StyleSheetPaletteFilter : public QObject
{
    Q_OBJECT

public:
    explicit StyleSheetPaletteFilter(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* obj, QEvent* evt) override;
};

} // namespace GUIUtil

#endif // QUORVANE_QT_GUISTYLE_H
