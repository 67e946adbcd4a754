// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "readability.h"

#include "guistyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QRegularExpression>
#include <QRegion>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionSpinBox>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QListView>
#include <QTableView>
#include <QTreeView>
#include <QWidget>
#include <QtTest/QtTest>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <vector>

namespace {

using GUIUtil::contrastRatio;
using GUIUtil::MIN_TEXT_CONTRAST;
using GUIUtil::relativeLuminance;

QString Name(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// The colours a style sheet or rich text names.
std::vector<QColor> StyleColours(const QString& text)
{
    std::vector<QColor> vColours;
    static const QRegularExpression re(QStringLiteral("(?<![-\\w])color\\s*(?:=\\s*\"?|:\\s*)(#[0-9a-fA-F]{3,8}|[a-zA-Z]+)"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QColor colour(it.next().captured(1));
        if (colour.isValid()) vColours.push_back(colour);
    }
    return vColours;
}

// Whether html holds a link that names no colour of its own, in its tag or
// in the text inside it: such a link is drawn in the link colour of the
// application's palette at the time the text was parsed.
bool HasPaletteLink(const QString& html)
{
    static const QRegularExpression re(QStringLiteral("<a\\b([^>]*)>(.*?)</a>"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!match.captured(1).contains(QLatin1String("href"), Qt::CaseInsensitive)) continue;
        if (StyleColours(match.captured(1)).empty() && StyleColours(match.captured(2)).empty()) return true;
    }
    return false;
}

// Whether label shows its text as rich text.
bool IsRichLabel(const QLabel* label)
{
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The text colours of w, or none when w shows no text to check: those a
// label's rich text names and the palette's link colour for its links that
// name none, and unless the rich text names colours, the palette's.
std::vector<QColor> TextColours(const QWidget* w, QString* pText)
{
    bool fRich = false;
    if (const QLabel* label = qobject_cast<const QLabel*>(w)) {
        *pText = label->text();
        fRich = IsRichLabel(label);
        if (!label->pixmap(Qt::ReturnByValue).isNull()) return {};
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
               qobject_cast<const QPushButton*>(w)) {
        *pText = static_cast<const QAbstractButton*>(w)->text();
    } else if (const QLineEdit* edit = qobject_cast<const QLineEdit*>(w)) {
        // A password shows as bullets in the text's colour; an empty field
        // its placeholder (whose colour AddPlaceholderFaults weighs).
        if (edit->echoMode() == QLineEdit::NoEcho) return {};
        *pText = edit->text();
        if (pText->isEmpty() && !edit->placeholderText().trimmed().isEmpty()) {
            *pText = edit->placeholderText();
            return {w->palette().color(QPalette::Active, QPalette::PlaceholderText)};
        }
    } else if (const QToolButton* button = qobject_cast<const QToolButton*>(w)) {
        const Qt::ToolButtonStyle style = button->toolButtonStyle();
        if (style == Qt::ToolButtonIconOnly || style == Qt::ToolButtonFollowStyle) return {};
        *pText = button->text();
    } else {
        return {};
    }
    if (pText->trimmed().isEmpty()) return {};
    // A checked or pressed button's colours come from its style sheet's state,
    // which the palette does not hold.
    if (const QAbstractButton* button = qobject_cast<const QAbstractButton*>(w))
        if (!qobject_cast<const QCheckBox*>(w) && !qobject_cast<const QRadioButton*>(w) &&
            (button->isChecked() || button->isDown()))
            return {};
    std::vector<QColor> vColours;
    if (fRich) {
        vColours = StyleColours(*pText);
        // The rich text takes that colour from the application, when parsed.
        if (HasPaletteLink(*pText)) vColours.push_back(QApplication::palette().color(QPalette::Active, QPalette::Link));
    }
    if (!fRich || StyleColours(*pText).empty())
        vColours.push_back(w->palette().color(QPalette::Active, w->foregroundRole()));
    return vColours;
}

// The contrast of colour with the pixels that the darkest tenth of them stays
// above: a few text pixels or a gradient's good end do not hide a poor
// background.
double PixelContrast(const QImage& shot, const QRegion& shown, const std::vector<QPoint>& vPoints,
                     const QColor& colour)
{
    std::vector<double> vRatios;
    for (const QPoint& point : vPoints)
        if (shown.contains(point)) vRatios.push_back(contrastRatio(colour, QColor(shot.pixel(point))));
    if (vRatios.empty()) return 21;
    std::sort(vRatios.begin(), vRatios.end());
    return vRatios[vRatios.size() / 10];
}

// The contrast of colour with the shown pixels along the edge of rect.
double EdgeContrast(const QImage& shot, const QRegion& shown, const QRect& rect, const QColor& colour)
{
    std::vector<QPoint> vPoints;
    for (int x = rect.left(); x <= rect.right(); x++) {
        vPoints.emplace_back(x, rect.top());
        vPoints.emplace_back(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); y++) {
        vPoints.emplace_back(rect.left(), y);
        vPoints.emplace_back(rect.right(), y);
    }
    return PixelContrast(shot, shown, vPoints, colour);
}

// The contrast of colour with the face of a button: the rows just above and
// below its centred text, along the middle half, clear of the margin and
// border around the face.
double FaceContrast(const QImage& shot, const QRegion& shown, const QRect& rect, int nTextHeight,
                    const QColor& colour)
{
    std::vector<QPoint> vPoints;
    const int yAbove = std::max(rect.top(), rect.center().y() - nTextHeight / 2 - 1);
    const int yBelow = std::min(rect.bottom(), rect.center().y() + nTextHeight / 2 + 1);
    for (int x = rect.left() + rect.width() / 4; x <= rect.right() - rect.width() / 4; x++) {
        vPoints.emplace_back(x, yAbove);
        vPoints.emplace_back(x, yBelow);
    }
    return PixelContrast(shot, shown, vPoints, colour);
}

// rect of w, in the pixels of shot of window.
QRect ShotRect(const QWidget* window, const QImage& shot, const QWidget* w, const QRect& rect)
{
    const double dScale = shot.devicePixelRatio();
    const QRect rectInWindow(w->mapTo(window, rect.topLeft()), rect.size());
    return QRect(rectInWindow.topLeft() * dScale, rectInWindow.size() * dScale) & shot.rect();
}

// How much two pixels may differ and still count as the same: the drawing of
// a window is exact, this only spares rounding.
static const int MAX_SAME_PIXEL_DIFFERENCE = 8;

// Whether two pixels differ by more than rounding, in colour or in alpha.
bool Differ(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))}) > MAX_SAME_PIXEL_DIFFERENCE;
}

// Sets the text of w, a label or a button, without a signal.
void SetText(QWidget* w, const QString& text)
{
    const QSignalBlocker blocker(w);
    if (QLabel* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else
        static_cast<QAbstractButton*>(w)->setText(text);
}

// The contrast of colour with what lies under the text of w, a label, check
// box or radio button of window: the pixels its text covers (those that w
// draws differently without its text) where they show in shot, as window
// draws them with w's text taken away. So neither a text that fills w to its
// edges nor what lies around w counts. 21 when none of its text shows.
double UnderTextContrast(QWidget* window, const QImage& shot, const QRegion& shown, QWidget* w, const QColor& colour)
{
    const QString text = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                 : static_cast<QAbstractButton*>(w)->text();
    const QImage with = w->grab().toImage();
    SetText(w, QString());
    const QImage without = w->grab().toImage();
    const QRect rectWindow = QRect(w->mapTo(window, QPoint(0, 0)), w->size()) & window->rect();
    const QImage under = ScreenImage(window->grab(rectWindow).toImage());
    SetText(w, text);
    const QPoint offset = (w->mapTo(window, QPoint(0, 0)) - rectWindow.topLeft()) * shot.devicePixelRatio();
    const QPoint origin = rectWindow.topLeft() * shot.devicePixelRatio();
    std::vector<double> vRatios;
    bool fShown = false;
    for (int y = 0; y < with.height() && y < without.height(); y++)
        for (int x = 0; x < with.width() && x < without.width(); x++) {
            if (!Differ(with.pixel(x, y), without.pixel(x, y))) continue;
            const QPoint point = QPoint(x, y) + offset; // in under
            if (!under.rect().contains(point) || !shown.contains(origin + point)) continue;
            fShown = true;
            vRatios.push_back(contrastRatio(colour, QColor(under.pixel(point))));
        }
    if (!fShown) return 21;
    std::sort(vRatios.begin(), vRatios.end());
    return vRatios[vRatios.size() / 10];
}

// Whether w paints over what lies under it, as far as the region it covers
// goes: a plain container without a background of its own shows what lies
// under it, except where its children paint.
bool IsBareContainer(const QWidget* w)
{
    if (w->metaObject() != &QWidget::staticMetaObject) return false;
    if (!w->autoFillBackground() && !w->testAttribute(Qt::WA_StyledBackground)) return true;
    return !w->palette().brush(w->backgroundRole()).isOpaque();
}

// What w, a widget of window, paints over its parent, in the pixels of shot.
QRegion PaintedRegion(const QWidget* window, const QImage& shot, const QWidget* w)
{
    if (w->isWindow() || !w->isVisibleTo(window)) return QRegion();
    const QRegion rect(ShotRect(window, shot, w, w->rect()));
    if (!IsBareContainer(w)) return rect;
    QRegion region;
    for (const QObject* child : w->children())
        if (const QWidget* widget = qobject_cast<const QWidget*>(child)) region |= PaintedRegion(window, shot, widget);
    return region & rect;
}

// The part of w that shows in the shot of window, in its pixels: inside each
// of its parents (a scroll area's viewport hides what is scrolled out of it),
// and not under a widget stacked above it or above one of its parents. Empty
// for a widget of another window.
QRegion ShownRegion(const QWidget* window, const QImage& shot, const QWidget* w)
{
    QRegion region(ShotRect(window, shot, w, w->rect()));
    for (const QWidget* child = w; child != window; child = child->parentWidget()) {
        if (child->isWindow()) return QRegion();
        const QWidget* parent = child->parentWidget();
        region &= ShotRect(window, shot, parent, parent->rect());
        const QObjectList& siblings = parent->children();
        for (int i = siblings.indexOf(const_cast<QWidget*>(child)) + 1; i < siblings.size(); i++)
            if (const QWidget* sibling = qobject_cast<const QWidget*>(siblings.at(i)))
                region -= PaintedRegion(window, shot, sibling);
    }
    return region;
}

// Whether all of rect shows.
bool IsWhollyShown(const QRegion& shown, const QRect& rect)
{
    return (QRegion(rect) - shown).isEmpty();
}

// The width a single-line label's text needs, 0 when it may wrap.
int NeededWidth(const QLabel* label)
{
    if (label->wordWrap()) return 0;
    const QString text = label->text();
    if (IsRichLabel(label)) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        return static_cast<int>(std::ceil(doc.idealWidth()));
    }
    int nWidth = 0;
    QString plain = text;
    if (label->buddy()) plain.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    for (const QString& line : plain.split(QLatin1Char('\n')))
        nWidth = std::max(nWidth, label->fontMetrics().horizontalAdvance(line));
    return nWidth;
}

// The colours the document of edit names, for its runs and in its default
// style sheet, its palette's text colour and, for links that name none, its
// link colour, when any has too little contrast with the shown edge of its
// viewport.
void AddDocumentFaults(QWidget* window, const QImage& shot, const QRegion& shown, const QTextEdit* edit,
                       QStringList* pFaults)
{
    if (edit->toPlainText().trimmed().isEmpty()) return;
    const QString html = edit->toHtml();
    std::vector<QColor> vColours = StyleColours(edit->document()->defaultStyleSheet() + html);
    vColours.push_back(edit->palette().color(QPalette::Active, QPalette::Text));
    if (HasPaletteLink(html)) vColours.push_back(QApplication::palette().color(QPalette::Active, QPalette::Link));
    const QRect rect = ShotRect(window, shot, edit->viewport(), edit->viewport()->rect());
    if (rect.width() < 3 || rect.height() < 3) return;
    QStringList names;
    for (const QColor& colour : vColours) {
        if (names.contains(colour.name())) continue;
        names << colour.name();
        const double dContrast = EdgeContrast(shot, shown, rect, colour);
        if (dContrast < MIN_TEXT_CONTRAST)
            *pFaults << QStringLiteral("%1: contrast %2 of %3 on its background (%4)")
                            .arg(Name(edit), QString::number(dContrast, 'f', 2), colour.name(),
                                 edit->toPlainText().simplified().left(60));
    }
}

// The width the text (and icon) of button needs, and the room its style gives
// them: beside a check box's or radio button's indicator, inside a push
// button's border and padding.
void ButtonTextRoom(const QAbstractButton* button, int* pnNeeded, int* pnRoom)
{
    QString text = button->text();
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    *pnNeeded = button->fontMetrics().horizontalAdvance(text);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (!option.icon.isNull())
        *pnNeeded += option.iconSize.width() + 4;
    *pnRoom = button->style()->subElementRect(element, &option, button).width();
}

// The options a view gives its delegate, as far as they decide a cell's size.
QStyleOptionViewItem ViewItemOption(const QAbstractItemView* view)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    const int nIcon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(nIcon, nIcon);
    option.textElideMode = view->textElideMode();
    option.widget = view;
    return option;
}

// A stock delegate's size hint is the room its cell's text needs; a
// hand-painting delegate lays its texts out and elides them itself.
bool IsStockDelegate(const QAbstractItemDelegate* delegate)
{
    const QMetaObject* meta = delegate->metaObject();
    return meta == &QStyledItemDelegate::staticMetaObject || meta == &QItemDelegate::staticMetaObject;
}

bool IsShownInView(const QAbstractItemView* view, int row, int column, const QModelIndex& parent)
{
    if (const QTreeView* tree = qobject_cast<const QTreeView*>(view))
        return !tree->isColumnHidden(column) && !tree->isRowHidden(row, parent);
    if (const QTableView* table = qobject_cast<const QTableView*>(view))
        return !table->isColumnHidden(column) && !table->isRowHidden(row);
    if (const QListView* list = qobject_cast<const QListView*>(view))
        return column == list->modelColumn() && !list->isRowHidden(row);
    return true;
}

// The cells of view under parent (and under its expanded rows) that show in
// its viewport.
void VisibleCells(const QAbstractItemView* view, const QModelIndex& parent, std::vector<QModelIndex>* pvCells)
{
    const QAbstractItemModel* model = view->model();
    const QTreeView* tree = qobject_cast<const QTreeView*>(view);
    const QRect viewport = view->viewport()->rect();
    for (int row = 0; row < model->rowCount(parent); row++) {
        for (int column = 0; column < model->columnCount(parent); column++) {
            if (!IsShownInView(view, row, column, parent)) continue;
            const QModelIndex index = model->index(row, column, parent);
            if (view->visualRect(index).intersects(viewport)) pvCells->push_back(index);
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (tree && tree->isExpanded(first)) VisibleCells(view, first, pvCells);
    }
}

// The colours the delegate of view draws index's texts in.
std::vector<QColor> CellTextColours(const QAbstractItemView* view, const QModelIndex& index)
{
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor colourText = view->palette().color(QPalette::Active, QPalette::Text);
    const QColor colourRole = foreground.canConvert<QBrush>() ? qvariant_cast<QBrush>(foreground).color() : colourText;
    if (!IsStockDelegate(view->itemDelegate(index))) return {colourRole, colourText};
    if (view->selectionModel() && view->selectionModel()->isSelected(index))
        return {view->palette().color(QPalette::Active, QPalette::HighlightedText)};
    return {colourRole};
}

// The contrast of the lightest and the darkest pixel of rect: whether
// anything in it stands out from the rest.
double InnerContrast(const QImage& shot, const QRect& rect)
{
    double dLightest = 0, dDarkest = 1;
    for (int y = rect.top(); y <= rect.bottom(); y++)
        for (int x = rect.left(); x <= rect.right(); x++) {
            const double dLuminance = relativeLuminance(QColor(shot.pixel(x, y)));
            dLightest = std::max(dLightest, dLuminance);
            dDarkest = std::min(dDarkest, dLuminance);
        }
    return rect.isEmpty() ? 1 : (dLightest + 0.05) / (dDarkest + 0.05);
}

// The least contrast of a control's part, such as an arrow or a check mark,
// with what is around it.
static const double MIN_PART_CONTRAST = 3;

// The least contrast of a field's placeholder with the text typed into it.
static const double MIN_PLACEHOLDER_DISTINCTION = 1.5;

// The colour most of the shown ring around rect holds: what lies behind a
// control's part drawn there.
QColor ColourAround(const QImage& shot, const QRegion& shown, const QRect& rect)
{
    const QRect ring = rect.adjusted(-2, -2, 2, 2);
    std::vector<QRgb> vPixels;
    for (int x = ring.left(); x <= ring.right(); x++)
        for (const int y : {ring.top(), ring.bottom()})
            if (shown.contains(QPoint(x, y))) vPixels.push_back(shot.pixel(x, y));
    for (int y = ring.top() + 1; y < ring.bottom(); y++)
        for (const int x : {ring.left(), ring.right()})
            if (shown.contains(QPoint(x, y))) vPixels.push_back(shot.pixel(x, y));
    if (vPixels.empty()) return Qt::white;
    std::sort(vPixels.begin(), vPixels.end(),
              [](QRgb a, QRgb b) { return relativeLuminance(QColor(a)) < relativeLuminance(QColor(b)); });
    return QColor(vPixels[vPixels.size() / 2]);
}

// The look of a check indicator that w's style draws as primitive from
// option, whose rect is the indicator's, in state (State_On or State_Off)
// over background.
QImage IndicatorLook(const QWidget* w, QStyle::PrimitiveElement primitive, QStyleOption& option, QStyle::State state,
                     const QColor& background)
{
    option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange | QStyle::State_HasFocus |
                      QStyle::State_MouseOver | QStyle::State_Sunken);
    option.state |= state;
    if (QStyleOptionViewItem* cell = qstyleoption_cast<QStyleOptionViewItem*>(&option))
        cell->checkState = state == QStyle::State_On ? Qt::Checked : Qt::Unchecked;
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.translate(-option.rect.topLeft());
    w->style()->drawPrimitive(primitive, &option, &painter, w);
    return image;
}

// An indicator whose unchecked look does not stand out from what lies behind
// it, or whose checked look is like the unchecked one: nowhere do the two
// differ by the 3:1 a control's parts need. rectShot is where the shot shows
// the indicator.
void AddIndicatorFaults(const QImage& shot, const QRegion& shown, const QRect& rectShot, const QWidget* w,
                        QStyle::PrimitiveElement primitive, QStyleOption& option, const QString& strName,
                        QStringList* pFaults)
{
    if (option.rect.isEmpty() || !IsWhollyShown(shown, rectShot)) return;
    const QColor background = ColourAround(shot, shown, rectShot);
    const QImage off = IndicatorLook(w, primitive, option, QStyle::State_Off, background);
    const QImage on = IndicatorLook(w, primitive, option, QStyle::State_On, background);
    const double dOff = InnerContrast(off, off.rect());
    if (dOff < MIN_PART_CONTRAST)
        *pFaults << QStringLiteral("%1: no unchecked indicator to see (contrast %2 on %3)")
                        .arg(strName, QString::number(dOff, 'f', 2), background.name());
    double dStates = 1;
    for (int y = 0; y < on.height(); y++)
        for (int x = 0; x < on.width(); x++)
            dStates = std::max(dStates, contrastRatio(QColor(on.pixel(x, y)), QColor(off.pixel(x, y))));
    if (dStates < MIN_PART_CONTRAST)
        *pFaults << QStringLiteral("%1: checked and unchecked look alike (contrast %2 on %3)")
                        .arg(strName, QString::number(dStates, 'f', 2), background.name());
}

// The faults of the indicator of a check box or radio button.
void AddButtonIndicatorFaults(QWidget* window, const QImage& shot, const QRegion& shown, const QAbstractButton* button,
                              QStringList* pFaults)
{
    const bool fRadio = qobject_cast<const QRadioButton*>(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.rect = button->style()->subElementRect(
        fRadio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    AddIndicatorFaults(shot, shown, ShotRect(window, shot, button, option.rect), button,
                       fRadio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, option, Name(button),
                       pFaults);
}

// The option a stock delegate draws index of view with, as far as it places
// the cell's parts: its check indicator, decoration and text.
QStyleOptionViewItem CellOption(const QAbstractItemView* view, const QModelIndex& index,
                                const QStyleOptionViewItem& viewOption)
{
    QStyleOptionViewItem option = viewOption;
    option.rect = view->visualRect(index);
    option.index = index;
    option.text = index.data(Qt::DisplayRole).toString();
    option.features = QStyleOptionViewItem::HasDisplay;
    const QVariant check = index.data(Qt::CheckStateRole);
    if (check.isValid()) {
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.checkState = static_cast<Qt::CheckState>(check.toInt());
    }
    if (index.data(Qt::DecorationRole).isValid()) option.features |= QStyleOptionViewItem::HasDecoration;
    return option;
}

// The cells of view whose text has too little contrast with what the shot
// shows behind it (around the text, clear of a stock delegate's indicator and
// decoration), or is wider than its column without the view eliding it in the
// middle and the cell's tip showing it whole; and the check indicators of
// cells the user checks whose states do not show.
void AddCellFaults(QWidget* window, const QImage& shot, const QRegion& shown, const QAbstractItemView* view,
                   QStringList* pFaults)
{
    std::vector<QModelIndex> vCells;
    VisibleCells(view, QModelIndex(), &vCells);
    const QStyleOptionViewItem option = ViewItemOption(view);
    for (const QModelIndex& index : vCells) {
        const QRect rectCell = view->visualRect(index);
        const QString strCell = QStringLiteral("%1 cell %2,%3").arg(Name(view)).arg(index.row()).arg(index.column());
        const bool fStock = IsStockDelegate(view->itemDelegate(index));
        QStyleOptionViewItem cellOption = CellOption(view, index, option);
        const bool fEnabled = view->isEnabled() && (index.flags() & Qt::ItemIsEnabled);
        if (fStock && fEnabled && (cellOption.features & QStyleOptionViewItem::HasCheckIndicator) &&
            (index.flags() & Qt::ItemIsUserCheckable)) {
            QStyleOptionViewItem check = cellOption;
            check.rect = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cellOption, view);
            AddIndicatorFaults(shot, shown, ShotRect(window, shot, view->viewport(), check.rect), view,
                               QStyle::PE_IndicatorItemViewItemCheck, check, strCell, pFaults);
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty()) continue;
        // Left of the text, a stock delegate draws the check indicator and
        // the decoration, which are no background.
        QRect rectText = rectCell;
        if (fStock)
            for (const auto& part : {std::make_pair(QStyleOptionViewItem::HasCheckIndicator,
                                                    QStyle::SE_ItemViewItemCheckIndicator),
                                     std::make_pair(QStyleOptionViewItem::HasDecoration,
                                                    QStyle::SE_ItemViewItemDecoration)})
                if (cellOption.features & part.first)
                    rectText.setLeft(std::max(rectText.left(),
                                              view->style()->subElementRect(part.second, &cellOption, view).right() + 1));
        // A cell scrolled partly out of the viewport is weighed along its own
        // edges where they show, not along the viewport's, which cuts its text.
        const QRect rect = ShotRect(window, shot, view->viewport(), rectText.adjusted(1, 1, -1, -1));
        const QRegion shownCell = shown & ShotRect(window, shot, view->viewport(), view->viewport()->rect());
        if (!shownCell.intersects(rect)) continue;
        if (fEnabled) {
            for (const QColor& colour : CellTextColours(view, index)) {
                const double dContrast = EdgeContrast(shot, shownCell, rect, colour);
                if (dContrast < MIN_TEXT_CONTRAST)
                    *pFaults << QStringLiteral("%1: contrast %2 of %3 on its background (%4)")
                                    .arg(strCell, QString::number(dContrast, 'f', 2), colour.name(), text.left(60));
            }
        }
        const QAbstractItemDelegate* delegate = view->itemDelegate(index);
        if (!fStock) continue;
        const bool fElidedByDesign =
            view->textElideMode() == Qt::ElideMiddle && index.data(Qt::ToolTipRole).toString() == text;
        const int nNeeded = delegate->sizeHint(option, index).width();
        if (nNeeded > rectCell.width() && !fElidedByDesign)
            *pFaults << QStringLiteral("%1: text %2 px wide in %3 px (%4)")
                            .arg(strCell, QString::number(nNeeded), QString::number(rectCell.width()), text.left(60));
    }
}

// The sections of header whose title is wider than the section.
void AddHeaderFaults(const QHeaderView* header, QStringList* pFaults)
{
    const QAbstractItemModel* model = header->model();
    if (!model) return;
    for (int nVisual = 0; nVisual < header->count(); nVisual++) {
        const int nLogical = header->logicalIndex(nVisual);
        if (header->isSectionHidden(nLogical)) continue;
        const QString text = model->headerData(nLogical, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        // A highlighting header draws the titles of selected sections bold.
        if (header->highlightSections()) {
            QFont font = header->font();
            font.setBold(true);
            option.fontMetrics = QFontMetrics(font);
        }
        option.orientation = header->orientation();
        option.section = nLogical;
        option.text = text;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == nLogical)
            option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                      : QStyleOptionHeader::SortUp;
        const QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
        const int nNeeded = header->orientation() == Qt::Horizontal ? size.width() : size.height();
        if (nNeeded > header->sectionSize(nLogical))
            *pFaults << QStringLiteral("%1 section %2: title %3 px wide in %4 px (%5)")
                            .arg(Name(header))
                            .arg(nLogical)
                            .arg(nNeeded)
                            .arg(header->sectionSize(nLogical))
                            .arg(text);
    }
}

// A combo box whose drop-down arrow does not show, or whose chosen entry's
// text (unless an editable box's field shows it) stands out too little from
// its face.
void AddComboBoxFaults(QWidget* window, const QImage& shot, const QRegion& shown, const QComboBox* combo,
                       QStringList* pFaults)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QStyle* style = combo->style();
    const QRect arrow = ShotRect(window, shot, combo,
                                 style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo));
    if (IsWhollyShown(shown, arrow)) {
        const double dContrast = InnerContrast(shot, arrow.adjusted(2, 2, -2, -2));
        if (dContrast < MIN_PART_CONTRAST)
            *pFaults << QStringLiteral("%1: no drop-down arrow to see (contrast %2 in its button)")
                            .arg(Name(combo), QString::number(dContrast, 'f', 2));
    }
    if (combo->isEditable() || combo->currentText().trimmed().isEmpty()) return;
    const QRect field = ShotRect(window, shot, combo,
                                 style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo));
    const QColor colour = combo->palette().color(QPalette::Active, QPalette::ButtonText);
    const double dContrast = FaceContrast(shot, shown, field, static_cast<int>(combo->fontMetrics().height() *
                                                                                 shot.devicePixelRatio()),
                                          colour);
    if (dContrast < MIN_TEXT_CONTRAST)
        *pFaults << QStringLiteral("%1: contrast %2 of %3 on its background (%4)")
                        .arg(Name(combo), QString::number(dContrast, 'f', 2), colour.name(),
                             combo->currentText().left(60));
}

// Whether spin can step up (or down): a button that cannot is drawn off.
bool CanStep(const QAbstractSpinBox* spin, bool fUp)
{
    if (spin->wrapping()) return true;
    if (const QDoubleSpinBox* box = qobject_cast<const QDoubleSpinBox*>(spin))
        return fUp ? box->value() < box->maximum() : box->value() > box->minimum();
    if (const QSpinBox* box = qobject_cast<const QSpinBox*>(spin))
        return fUp ? box->value() < box->maximum() : box->value() > box->minimum();
    return true;
}

// The step buttons of spin whose arrow does not show: nothing inside the
// button, clear of its edges, stands out from the rest by the 3:1 that a
// control's parts need.
void AddSpinBoxFaults(QWidget* window, const QImage& shot, const QRegion& shown, const QAbstractSpinBox* spin,
                      QStringList* pFaults)
{
    if (spin->buttonSymbols() == QAbstractSpinBox::NoButtons) return;
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp |
                         QStyle::SC_SpinBoxDown;
    for (const QStyle::SubControl control : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
        const QRect button = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, control, spin);
        if (!IsWhollyShown(shown, ShotRect(window, shot, spin, button)) || !CanStep(spin, control == QStyle::SC_SpinBoxUp))
            continue;
        const double dContrast = InnerContrast(shot, ShotRect(window, shot, spin, button.adjusted(3, 2, -3, -2)));
        if (dContrast < MIN_PART_CONTRAST)
            *pFaults << QStringLiteral("%1: no %2 arrow to see (contrast %3 in its button)")
                            .arg(Name(spin), control == QStyle::SC_SpinBoxUp ? QStringLiteral("up")
                                                                              : QStringLiteral("down"))
                            .arg(QString::number(dContrast, 'f', 2));
    }
}

// A field whose selected text stands out too little from the selection's
// colour.
void AddSelectionFaults(const QLineEdit* edit, QStringList* pFaults)
{
    if (!edit->hasSelectedText() || edit->echoMode() != QLineEdit::Normal) return;
    const QColor text = edit->palette().color(QPalette::Active, QPalette::HighlightedText);
    const QColor selection = edit->palette().color(QPalette::Active, QPalette::Highlight);
    const double dContrast = contrastRatio(text, selection);
    if (dContrast < MIN_TEXT_CONTRAST)
        *pFaults << QStringLiteral("%1: contrast %2 of its selected text %3 on %4 (%5)")
                        .arg(Name(edit), QString::number(dContrast, 'f', 2), text.name(), selection.name(),
                             edit->selectedText().left(60));
}

// The room a field gives its text: inside its frame, padding and margins.
int FieldTextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // The field's own margin on either side of its text.
    static const int FIELD_TEXT_MARGIN = 2;
    return contents.width() - edit->textMargins().left() - edit->textMargins().right() - 2 * FIELD_TEXT_MARGIN;
}

// A field too narrow for what it shows: its placeholder is cut, or the text
// it holds scrolls out of it (a field of three digits that cannot show
// "100"). Only a field bounded to short input, by a length or a validator, is
// held to show its text whole: a hash or a signature scrolls in any field, and
// so do a password's bullets, which no one reads.
void AddFieldWidthFaults(const QLineEdit* edit, QStringList* pFaults)
{
    static const int UNBOUNDED_FIELD_LENGTH = QLineEdit().maxLength();
    const bool fTyped = !edit->text().isEmpty();
    if (fTyped && ((edit->maxLength() == UNBOUNDED_FIELD_LENGTH && !edit->validator()) ||
                   edit->echoMode() != QLineEdit::Normal))
        return;
    const QString strShown = fTyped ? edit->displayText() : edit->placeholderText();
    if (strShown.trimmed().isEmpty()) return;
    const int nNeeded = edit->fontMetrics().horizontalAdvance(strShown);
    const int nRoom = FieldTextRoom(edit);
    if (nNeeded > nRoom)
        *pFaults << QStringLiteral("%1: %2 %3 px wide in %4 px (%5)")
                        .arg(Name(edit), fTyped ? QStringLiteral("text") : QStringLiteral("placeholder"),
                             QString::number(nNeeded), QString::number(nRoom), strShown.left(60));
}

// An empty field whose placeholder is drawn in its text's colour, or close to
// it, so that the field looks filled in.
void AddPlaceholderFaults(const QLineEdit* edit, QStringList* pFaults)
{
    if (!edit->text().isEmpty() || edit->placeholderText().trimmed().isEmpty()) return;
    const QColor placeholder = edit->palette().color(QPalette::Active, QPalette::PlaceholderText);
    const QColor text = edit->palette().color(QPalette::Active, QPalette::Text);
    const double dContrast = contrastRatio(placeholder, text);
    if (dContrast < MIN_PLACEHOLDER_DISTINCTION)
        *pFaults << QStringLiteral("%1: placeholder %2 like typed text %3 (contrast %4) (%5)")
                        .arg(Name(edit), placeholder.name(), text.name(), QString::number(dContrast, 'f', 2),
                             edit->placeholderText().left(60));
}

} // namespace

QImage ScreenImage(const QImage& grab)
{
    QImage source = grab;
    source.setDevicePixelRatio(1);
    QImage screen(grab.size(), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    painter.drawImage(QPoint(0, 0), source);
    painter.end();
    screen.setDevicePixelRatio(grab.devicePixelRatio());
    return screen;
}

QStringList ReadabilityFaults(QWidget* window, const QImage& grab)
{
    QStringList faults;
    const QImage shot = ScreenImage(grab);
    const double dScale = shot.devicePixelRatio();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || w->width() < 3 || w->height() < 3) continue;
        const QRegion shown = ShownRegion(window, shot, w);
        const QRect rectShown = shown.boundingRect();
        if (rectShown.width() < 3 || rectShown.height() < 3) continue;
        if (const QHeaderView* header = qobject_cast<const QHeaderView*>(w)) {
            AddHeaderFaults(header, &faults);
            continue;
        }
        if (const QTextEdit* edit = qobject_cast<const QTextEdit*>(w)) {
            AddDocumentFaults(window, shot, shown, edit, &faults);
            continue;
        }
        if (const QComboBox* combo = qobject_cast<const QComboBox*>(w)) {
            AddComboBoxFaults(window, shot, shown, combo, &faults);
            continue;
        }
        if (const QAbstractSpinBox* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
            AddSpinBoxFaults(window, shot, shown, spin, &faults);
            continue;
        }
        if (const QAbstractItemView* view = qobject_cast<const QAbstractItemView*>(w)) {
            if (view->model()) AddCellFaults(window, shot, shown, view, &faults);
            continue;
        }
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
            AddButtonIndicatorFaults(window, shot, shown, static_cast<const QAbstractButton*>(w), &faults);
        if (const QLineEdit* edit = qobject_cast<const QLineEdit*>(w)) {
            AddFieldWidthFaults(edit, &faults);
            AddPlaceholderFaults(edit, &faults);
            AddSelectionFaults(edit, &faults);
            // A field squeezed below the height its text needs cuts it.
            if (edit->height() < edit->minimumSizeHint().height())
                faults << QStringLiteral("%1: field %2 px high in %3 px")
                              .arg(Name(w))
                              .arg(edit->minimumSizeHint().height())
                              .arg(edit->height());
        }
        QString text;
        const std::vector<QColor> vColours = TextColours(w, &text);
        if (vColours.empty()) continue;
        const QRect rect = ShotRect(window, shot, w, w->rect());
        // A button's face or a field lies inside a margin or border of
        // another colour.
        const bool fButtonFace = qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w) ||
                                 qobject_cast<const QLineEdit*>(w);
        for (const QColor& colour : vColours) {
            const double dContrast =
                fButtonFace
                    ? FaceContrast(shot, shown, rect, static_cast<int>(w->fontMetrics().height() * dScale), colour)
                    : UnderTextContrast(window, shot, shown, w, colour);
            if (dContrast < MIN_TEXT_CONTRAST)
                faults << QStringLiteral("%1: contrast %2 of %3 on its background (%4)")
                              .arg(Name(w), QString::number(dContrast, 'f', 2), colour.name(), text.left(60));
        }
        int nNeeded = 0, nRoom = 0;
        if (const QLabel* label = qobject_cast<const QLabel*>(w)) {
            nNeeded = NeededWidth(label);
            nRoom = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
                   qobject_cast<const QPushButton*>(w)) {
            ButtonTextRoom(static_cast<const QAbstractButton*>(w), &nNeeded, &nRoom);
        }
        if (nNeeded > nRoom)
            faults << QStringLiteral("%1: text %2 px wide in %3 px (%4)")
                          .arg(Name(w), QString::number(nNeeded), QString::number(nRoom), text.left(60));
    }
    return faults;
}

namespace {

// The least contrast of large text (18 points, or 14 bold) with its background.
static const double MIN_LARGE_TEXT_CONTRAST = 3;

bool IsLargeText(const QFont& font)
{
    const double dPoints = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return dPoints >= 18 || (font.bold() && dPoints >= 14);
}

// The buttons of window whose text the user sees.
std::vector<QAbstractButton*> TextButtons(QWidget* window)
{
    std::vector<QAbstractButton*> vButtons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->window() != window || button->text().trimmed().isEmpty())
            continue;
        if (const QToolButton* tool = qobject_cast<const QToolButton*>(button))
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
        vButtons.push_back(button);
    }
    return vButtons;
}

// Sets or clears state on button; for Focused, on button alone.
void SetButtonState(QWidget* window, QAbstractButton* button, ButtonState state, bool fOn)
{
    switch (state) {
    case ButtonState::Plain:
        break;
    case ButtonState::Hovered:
        button->setAttribute(Qt::WA_UnderMouse, fOn);
        break;
    case ButtonState::Pressed:
        button->setDown(fOn);
        break;
    case ButtonState::Focused:
        if (fOn) {
            window->setAttribute(Qt::WA_KeyboardFocusChange, true);
            button->setFocus(Qt::TabFocusReason);
        } else {
            button->clearFocus();
        }
        break;
    case ButtonState::Disabled:
        // Only a button enabled of its own is enabled again.
        if (fOn && !button->testAttribute(Qt::WA_ForceDisabled)) {
            button->setProperty("_readabilityEnabled", true);
            button->setEnabled(false);
        } else if (!fOn && button->property("_readabilityEnabled").toBool()) {
            button->setProperty("_readabilityEnabled", QVariant());
            button->setEnabled(true);
        }
        break;
    }
    button->update();
}

// What window shows of rect, as a screen shows it.
QImage ScreenGrab(QWidget* window, const QRect& rect)
{
    return ScreenImage(window->grab(rect).toImage());
}

// The contrast of a text's colour, its purest pixel (the one that stands out
// most from what is drawn there without the text), with the pixels under the
// text that the darkest tenth of them stays above. with and without are the
// same shot with and without the text. A mark drawn around the text alone (a
// focus frame) in the text's colour is no background: where face, the shot
// without the text and that mark, differs from without, and without there is
// close to the text's colour, the pixel is not weighed. 21 when no text pixel
// shows.
double DrawnTextContrast(const QImage& with, const QImage& without, const QImage& face, const QRegion& shown,
                         const QRect& rect)
{
    static const double MIN_MARK_DISTINCTION = 1.5;
    std::vector<QPoint> vText;
    QColor colourText;
    double dPurest = 0;
    const QRect area = rect & with.rect() & without.rect() & face.rect();
    for (int y = area.top(); y <= area.bottom(); y++)
        for (int x = area.left(); x <= area.right(); x++) {
            const QPoint point(x, y);
            // Not where only the mark moved away from (as around a check
            // box's indicator when the text goes).
            if (!Differ(with.pixel(point), without.pixel(point)) || !Differ(with.pixel(point), face.pixel(point)) ||
                !shown.contains(point))
                continue;
            vText.push_back(point);
            const double dContrast = contrastRatio(QColor(with.pixel(point)), QColor(without.pixel(point)));
            if (dContrast > dPurest) {
                dPurest = dContrast;
                colourText = QColor(with.pixel(point));
            }
        }
    std::vector<double> vRatios;
    for (const QPoint& point : vText) {
        const double dContrast = contrastRatio(colourText, QColor(without.pixel(point)));
        if (Differ(without.pixel(point), face.pixel(point)) && dContrast < MIN_MARK_DISTINCTION) continue;
        vRatios.push_back(dContrast);
    }
    if (vRatios.empty()) return 21;
    std::sort(vRatios.begin(), vRatios.end());
    return vRatios[vRatios.size() / 10];
}

// Draws the buttons' texts without their icons (a tool button's icon moves
// when its text goes) and without their texts, and weighs each button's text.
void AddDrawnTextFaults(QWidget* window, const QRect& rectGrab, const std::vector<QAbstractButton*>& vButtons,
                        ButtonState state, QStringList* pFaults, double* pdLowest, QString* pstrLowest)
{
    // The focus frame goes with the text: the face is shot without both.
    std::vector<QIcon> vIcons;
    std::vector<QString> vTexts;
    for (QAbstractButton* button : vButtons) {
        vIcons.push_back(button->icon());
        vTexts.push_back(button->text());
        const QSignalBlocker blocker(button);
        button->setIcon(QIcon());
    }
    const QImage with = ScreenGrab(window, rectGrab);
    for (QAbstractButton* button : vButtons) SetText(button, QString());
    const QImage without = ScreenGrab(window, rectGrab);
    QImage face = without;
    if (state == ButtonState::Focused) {
        for (QAbstractButton* button : vButtons) SetButtonState(window, button, state, false);
        face = ScreenGrab(window, rectGrab);
        for (QAbstractButton* button : vButtons) SetButtonState(window, button, state, true);
    }
    for (size_t i = 0; i < vButtons.size(); i++) {
        SetText(vButtons[i], vTexts[i]);
        const QSignalBlocker blocker(vButtons[i]);
        vButtons[i]->setIcon(vIcons[i]);
    }
    // Where the buttons lie in a shot of the whole window, moved into the grab.
    const double dScale = with.devicePixelRatio();
    QImage whole(window->size() * dScale, QImage::Format_RGB32);
    whole.setDevicePixelRatio(dScale);
    const QPoint offset = rectGrab.topLeft() * dScale;
    for (QAbstractButton* button : vButtons) {
        const QRegion shown = ShownRegion(window, whole, button).translated(-offset);
        const QRect rect = ShotRect(window, whole, button, button->rect()).translated(-offset);
        const double dContrast = DrawnTextContrast(with, without, face, shown, rect);
        const double dLeast = IsLargeText(button->font()) ? MIN_LARGE_TEXT_CONTRAST : MIN_TEXT_CONTRAST;
        const QString strText = button->text().remove(QLatin1Char('&'));
        if (dContrast < *pdLowest) {
            *pdLowest = dContrast;
            *pstrLowest = Name(button) + QStringLiteral(" (") + strText + QLatin1Char(')');
        }
        if (dContrast < dLeast)
            *pFaults << QStringLiteral("%1, %2: contrast %3 of its text on its face (%4)")
                            .arg(Name(button), ButtonStateName(state), QString::number(dContrast, 'f', 2),
                                 strText.left(60));
    }
}

} // namespace

QString ButtonStateName(ButtonState state)
{
    switch (state) {
    case ButtonState::Plain: return QStringLiteral("plain");
    case ButtonState::Hovered: return QStringLiteral("hovered");
    case ButtonState::Pressed: return QStringLiteral("pressed");
    case ButtonState::Focused: return QStringLiteral("focused");
    case ButtonState::Disabled: return QStringLiteral("disabled");
    }
    return QString();
}

QStringList ButtonStateFaults(QWidget* window, ButtonState state, double* pdLowest, QString* pstrLowest,
                              QImage* pShot)
{
    QStringList faults;
    *pdLowest = 21;
    pstrLowest->clear();
    std::vector<QAbstractButton*> vButtons = TextButtons(window);
    if (state == ButtonState::Focused) {
        QWidget* focusBefore = window->focusWidget();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        for (QAbstractButton* button : vButtons) {
            if (button->focusPolicy() == Qt::NoFocus || !button->isEnabled()) continue;
            SetButtonState(window, button, state, true);
            const double dLowestBefore = *pdLowest;
            AddDrawnTextFaults(window, window->rect(), {button}, state, &faults, pdLowest, pstrLowest);
            // The picture shows the focus on the button that reads worst.
            if (pShot && (pShot->isNull() || *pdLowest < dLowestBefore)) *pShot = ScreenGrab(window, window->rect());
            SetButtonState(window, button, state, false);
        }
        if (focusBefore) focusBefore->setFocus();
        return faults;
    }
    // A push button takes the hover only from the pointer itself, one at a
    // time; the other buttons take it from the attribute, all at once.
    std::vector<QAbstractButton*> vPointed;
    if (state == ButtonState::Hovered) {
        const auto isPush = [](const QAbstractButton* button) { return qobject_cast<const QPushButton*>(button); };
        std::copy_if(vButtons.begin(), vButtons.end(), std::back_inserter(vPointed), isPush);
        vButtons.erase(std::remove_if(vButtons.begin(), vButtons.end(), isPush), vButtons.end());
    }
    for (QAbstractButton* button : vButtons) SetButtonState(window, button, state, true);
    if (pShot) *pShot = ScreenGrab(window, window->rect());
    AddDrawnTextFaults(window, window->rect(), vButtons, state, &faults, pdLowest, pstrLowest);
    for (QAbstractButton* button : vPointed) {
        if (!button->isEnabled()) continue;
        QTest::mouseMove(button, button->rect().center());
        QApplication::processEvents();
        const double dLowestBefore = *pdLowest;
        const QRect rect(button->mapTo(window, QPoint(0, 0)), button->size());
        AddDrawnTextFaults(window, rect & window->rect(), {button}, state, &faults, pdLowest, pstrLowest);
        // The picture shows the pointer on the push button that reads worst.
        if (pShot && *pdLowest < dLowestBefore) *pShot = ScreenGrab(window, window->rect());
    }
    if (!vPointed.empty()) {
        QTest::mouseMove(window, QPoint(-1, -1));
        QApplication::processEvents();
    }
    for (QAbstractButton* button : vButtons) SetButtonState(window, button, state, false);
    return faults;
}
