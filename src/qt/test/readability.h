// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TEST_READABILITY_H
#define QUORVANE_QT_TEST_READABILITY_H

// Checks of a shown window that a person would otherwise make by eye: every
// text stands out from what is drawn behind it and fits its label, and every
// control's state shows.

#include <QImage>
#include <QStringList>

class QWidget;

// The contrast of two colours, and the least a text must have against its
// background, are the program's own (guistyle.h: GUIUtil::contrastRatio,
// GUIUtil::MIN_TEXT_CONTRAST).

/** What a screen shows of grab, a window's picture (QWidget::grab): its
 *  translucent parts over black, as a window system that gives the window
 *  no alpha channel of its own draws them. Opaque pictures are unchanged. */
QImage ScreenImage(const QImage& grab);

/** The faults of the visible, enabled widgets of window (shown and laid out)
 *  as grab holds it (window->grab()), judged on its ScreenImage and only where
 *  the user sees them: a widget scrolled out of its scroll area's viewport,
 *  or covered by another widget stacked above it or one of its parents, is
 *  not weighed, and a partly covered one only where it shows:
 *  - a text colour with less than MIN_TEXT_CONTRAST against the pixels around
 *    the text: of labels, check boxes, radio buttons, push and tool buttons
 *    (not checked ones, whose colours the palette does not hold), fields
 *    (their bullets for a password, their placeholder when empty) and the
 *    chosen entry of combo boxes, from the palette as the style sheet set it,
 *    the colours a rich text names and, for links that name none, the
 *    application palette's link colour; of the cells of item views, from their foreground
 *    role (the selection's text colour when selected) and, for a
 *    hand-painting delegate, the view's text colour too; of text views,
 *    every colour their document names;
 *  - a single-line label whose text is wider than the label, a check box,
 *    radio button or push button narrower than its text needs, a field lower
 *    than its text needs or whose placeholder it cuts short; a cell of a
 *    stock delegate wider than its column, unless the view elides in the
 *    middle and the cell's tip is its whole text; a header title wider than
 *    its section;
 *  - a spin box's step button that can step, or a combo box's drop-down,
 *    with no arrow standing out by 3:1 in it;
 *  - a check box or radio button whose unchecked indicator stands out by
 *    less than 3:1 from what lies behind it, or whose checked and unchecked
 *    indicators differ by less than 3:1 everywhere;
 *  - an empty field whose placeholder is drawn like typed text (less than
 *    1.5:1 from the text colour); a field whose selected text has less than
 *    MIN_TEXT_CONTRAST against the selection.
 *  Each fault names the widget and the figures; empty when all are readable. */
QStringList ReadabilityFaults(QWidget* window, const QImage& grab);

/** The looks a button takes under the user's hand besides its plain one. The
 *  style sheet colours each of them, and a palette holds none of those
 *  colours: they can only be read off the drawn pixels. */
enum class ButtonState { Plain, Hovered, Pressed, Focused, Disabled };

/** The name of state, for reports ("plain", "hovered", ...). */
QString ButtonStateName(ButtonState state);

/** Puts the buttons of window (shown and laid out) that show a text (push and
 *  tool buttons, check boxes and radio buttons; checked ones too) into state,
 *  all at once (Focused: one at a time, those that take the focus; Hovered:
 *  push buttons one at a time, with the pointer moved onto each), and weighs
 *  each text's colour as drawn, its purest pixel, against the face drawn under
 *  the text: faults for those below MIN_TEXT_CONTRAST (3:1 for large text:
 *  18 points, or 14 bold). Each button is put back as it was. *pdLowest gets
 *  the lowest ratio measured (21 when none) and *pstrLowest the button that
 *  has it; pShot, when given, the window's picture in that state (Focused:
 *  with the focus on the button that has the lowest ratio). */
QStringList ButtonStateFaults(QWidget* window, ButtonState state, double* pdLowest, QString* pstrLowest,
                              QImage* pShot);

#endif // QUORVANE_QT_TEST_READABILITY_H
