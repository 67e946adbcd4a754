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

/** The colour of links that name none of their own: the light green the
 *  program's dark windows show their links in. */
static const char LINK_COLOUR[] = "#4fd998";

/** Gives w the program's style sheet (loadStyleSheet) and, with the first
 *  call, what the sheet cannot say: a StyleSheetPaletteFilter on the
 *  application, and LINK_COLOUR as the application palette's link colour.
 *  A rich text takes that colour for its links when it is parsed (the
 *  toolkit's blue stands out from neither the program's greens nor its dark
 *  dialogs, such as the toolkit's own About box); the program's links on its
 *  light pages name a dark colour of their own. */
void applyStyleSheet(QWidget* w);

/** Event filter, on the application, for the placeholder of line edits: a
 *  Qt 5 style sheet that sets a field's text colour draws its placeholder in
 *  that colour too, so that an empty field looks filled in. Whenever a line
 *  edit is polished or its palette changes, its placeholder becomes
 *  placeholderColour of its text and base, in each colour group. And for
 *  message boxes that no style sheet reaches (opened without a parent, or
 *  over an unstyled window): when one is polished, it gets the program's
 *  style sheet, on whose dark face the LINK_COLOUR links read. */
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
