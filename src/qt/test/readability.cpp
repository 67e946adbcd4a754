// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "readability.h"

#include <QAbstractButton>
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
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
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

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double Channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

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

// The colours a rich text names for its runs; empty for plain text or when it
// names none (the palette's colour is then the text's).
std::vector<QColor> NamedColours(const QString& text)
{
    if (!Qt::mightBeRichText(text)) return {};
    return StyleColours(text);
}

// The text colours of w, or none when w shows no text to check.
std::vector<QColor> TextColours(const QWidget* w, QString* pText)
{
    if (const QLabel* label = qobject_cast<const QLabel*>(w)) {
        *pText = label->text();
        if (!label->pixmap(Qt::ReturnByValue).isNull()) return {};
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
               qobject_cast<const QPushButton*>(w)) {
        *pText = static_cast<const QAbstractButton*>(w)->text();
    } else if (const QLineEdit* edit = qobject_cast<const QLineEdit*>(w)) {
        if (edit->echoMode() != QLineEdit::Normal) return {};
        *pText = edit->text();
    } else if (const QToolButton* button = qobject_cast<const QToolButton*>(w)) {
        const Qt::ToolButtonStyle style = button->toolButtonStyle();
        if (style == Qt::ToolButtonIconOnly || style == Qt::ToolButtonFollowStyle) return {};
        *pText = button->text();
    } else {
        return {};
    }
    if (pText->trimmed().isEmpty()) return {};
    // A checked button's colours come from its style sheet's state, which the
    // palette does not hold.
    if (const QAbstractButton* button = qobject_cast<const QAbstractButton*>(w))
        if (!qobject_cast<const QCheckBox*>(w) && !qobject_cast<const QRadioButton*>(w) && button->isChecked())
            return {};
    std::vector<QColor> vColours = NamedColours(*pText);
    if (vColours.empty()) vColours.push_back(w->palette().color(QPalette::Active, w->foregroundRole()));
    return vColours;
}

// The contrast of colour with the pixels that the darkest tenth of them stays
// above: a few text pixels or a gradient's good end do not hide a poor
// background.
double PixelContrast(const QImage& shot, const std::vector<QPoint>& vPoints, const QColor& colour)
{
    std::vector<double> vRatios;
    for (const QPoint& point : vPoints)
        if (shot.rect().contains(point)) vRatios.push_back(ContrastRatio(colour, QColor(shot.pixel(point))));
    if (vRatios.empty()) return 21;
    std::sort(vRatios.begin(), vRatios.end());
    return vRatios[vRatios.size() / 10];
}

// The contrast of colour with the pixels along the edge of rect.
double EdgeContrast(const QImage& shot, const QRect& rect, const QColor& colour)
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
    return PixelContrast(shot, vPoints, colour);
}

// The contrast of colour with the face of a button: the rows just above and
// below its centred text, along the middle half, clear of the margin and
// border around the face.
double FaceContrast(const QImage& shot, const QRect& rect, int nTextHeight, const QColor& colour)
{
    std::vector<QPoint> vPoints;
    const int yAbove = std::max(rect.top(), rect.center().y() - nTextHeight / 2 - 1);
    const int yBelow = std::min(rect.bottom(), rect.center().y() + nTextHeight / 2 + 1);
    for (int x = rect.left() + rect.width() / 4; x <= rect.right() - rect.width() / 4; x++) {
        vPoints.emplace_back(x, yAbove);
        vPoints.emplace_back(x, yBelow);
    }
    return PixelContrast(shot, vPoints, colour);
}

// rect of w, in the pixels of shot of window.
QRect ShotRect(const QWidget* window, const QImage& shot, const QWidget* w, const QRect& rect)
{
    const double dScale = shot.devicePixelRatio();
    const QRect rectInWindow(w->mapTo(window, rect.topLeft()), rect.size());
    return QRect(rectInWindow.topLeft() * dScale, rectInWindow.size() * dScale) & shot.rect();
}

// The width a single-line label's text needs, 0 when it may wrap.
int NeededWidth(const QLabel* label)
{
    if (label->wordWrap()) return 0;
    const QString text = label->text();
    const bool fRich = label->textFormat() == Qt::RichText ||
                       (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (fRich) {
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
// style sheet, and its palette's, when any has too little contrast with the
// edge of its viewport.
void AddDocumentFaults(QWidget* window, const QImage& shot, const QTextEdit* edit, QStringList* pFaults)
{
    if (edit->toPlainText().trimmed().isEmpty()) return;
    std::vector<QColor> vColours = StyleColours(edit->document()->defaultStyleSheet() + edit->toHtml());
    vColours.push_back(edit->palette().color(QPalette::Active, QPalette::Text));
    const QRect rect = ShotRect(window, shot, edit->viewport(), edit->viewport()->rect());
    if (rect.width() < 3 || rect.height() < 3) return;
    QStringList names;
    for (const QColor& colour : vColours) {
        if (names.contains(colour.name())) continue;
        names << colour.name();
        const double dContrast = EdgeContrast(shot, rect, colour);
        if (dContrast < MIN_TEXT_CONTRAST)
            *pFaults << QStringLiteral("%1: contrast %2 of %3 on its background (%4)")
                            .arg(Name(edit), QString::number(dContrast, 'f', 2), colour.name(),
                                 edit->toPlainText().simplified().left(60));
    }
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

// The cells of view whose text has too little contrast with what the shot
// shows behind the cell, or is wider than its column without the view eliding
// it in the middle and the cell's tip showing it whole.
void AddCellFaults(QWidget* window, const QImage& shot, const QAbstractItemView* view, QStringList* pFaults)
{
    std::vector<QModelIndex> vCells;
    VisibleCells(view, QModelIndex(), &vCells);
    const QStyleOptionViewItem option = ViewItemOption(view);
    for (const QModelIndex& index : vCells) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty()) continue;
        const QRect rectCell = view->visualRect(index);
        const QString strCell = QStringLiteral("%1 cell %2,%3").arg(Name(view)).arg(index.row()).arg(index.column());
        if (view->isEnabled() && (index.flags() & Qt::ItemIsEnabled)) {
            const QRect rectShown = rectCell.adjusted(1, 1, -1, -1) & view->viewport()->rect();
            const QRect rect = ShotRect(window, shot, view->viewport(), rectShown);
            for (const QColor& colour : CellTextColours(view, index)) {
                const double dContrast = rect.isEmpty() ? 21 : EdgeContrast(shot, rect, colour);
                if (dContrast < MIN_TEXT_CONTRAST)
                    *pFaults << QStringLiteral("%1: contrast %2 of %3 on its background (%4)")
                                    .arg(strCell, QString::number(dContrast, 'f', 2), colour.name(), text.left(60));
            }
        }
        const QAbstractItemDelegate* delegate = view->itemDelegate(index);
        if (!IsStockDelegate(delegate)) continue;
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

// The contrast of the lightest and the darkest pixel of rect: whether
// anything in it stands out from the rest.
double InnerContrast(const QImage& shot, const QRect& rect)
{
    double dLightest = 0, dDarkest = 1;
    for (int y = rect.top(); y <= rect.bottom(); y++)
        for (int x = rect.left(); x <= rect.right(); x++) {
            const double dLuminance = Luminance(QColor(shot.pixel(x, y)));
            dLightest = std::max(dLightest, dLuminance);
            dDarkest = std::min(dDarkest, dLuminance);
        }
    return rect.isEmpty() ? 1 : (dLightest + 0.05) / (dDarkest + 0.05);
}

// The least contrast of a control's part, such as an arrow, with what is
// around it.
static const double MIN_PART_CONTRAST = 3;

// A combo box whose drop-down arrow does not show.
void AddComboBoxFaults(QWidget* window, const QImage& shot, const QComboBox* combo, QStringList* pFaults)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    if (!combo->visibleRegion().contains(arrow)) return;
    const double dContrast = InnerContrast(shot, ShotRect(window, shot, combo, arrow.adjusted(2, 2, -2, -2)));
    if (dContrast < MIN_PART_CONTRAST)
        *pFaults << QStringLiteral("%1: no drop-down arrow to see (contrast %2 in its button)")
                        .arg(Name(combo), QString::number(dContrast, 'f', 2));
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
void AddSpinBoxFaults(QWidget* window, const QImage& shot, const QAbstractSpinBox* spin, QStringList* pFaults)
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
        if (!spin->visibleRegion().contains(button) || !CanStep(spin, control == QStyle::SC_SpinBoxUp)) continue;
        const double dContrast = InnerContrast(shot, ShotRect(window, shot, spin, button.adjusted(3, 2, -3, -2)));
        if (dContrast < MIN_PART_CONTRAST)
            *pFaults << QStringLiteral("%1: no %2 arrow to see (contrast %3 in its button)")
                            .arg(Name(spin), control == QStyle::SC_SpinBoxUp ? QStringLiteral("up")
                                                                              : QStringLiteral("down"))
                            .arg(QString::number(dContrast, 'f', 2));
    }
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList ReadabilityFaults(QWidget* window, const QImage& shot)
{
    QStringList faults;
    const double dScale = shot.devicePixelRatio();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || w->width() < 3 || w->height() < 3) continue;
        if (const QHeaderView* header = qobject_cast<const QHeaderView*>(w)) {
            AddHeaderFaults(header, &faults);
            continue;
        }
        if (const QTextEdit* edit = qobject_cast<const QTextEdit*>(w)) {
            AddDocumentFaults(window, shot, edit, &faults);
            continue;
        }
        if (const QComboBox* combo = qobject_cast<const QComboBox*>(w)) {
            AddComboBoxFaults(window, shot, combo, &faults);
            continue;
        }
        if (const QAbstractSpinBox* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
            AddSpinBoxFaults(window, shot, spin, &faults);
            continue;
        }
        if (const QAbstractItemView* view = qobject_cast<const QAbstractItemView*>(w)) {
            if (view->model()) AddCellFaults(window, shot, view, &faults);
            continue;
        }
        QString text;
        const std::vector<QColor> vColours = TextColours(w, &text);
        if (vColours.empty()) continue;
        const QRect rect = ShotRect(window, shot, w, w->rect());
        if (rect.width() < 3 || rect.height() < 3) continue;
        // A button's face or a field lies inside a margin or border of
        // another colour.
        const bool fButtonFace = qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w) ||
                                 qobject_cast<const QLineEdit*>(w);
        for (const QColor& colour : vColours) {
            const double dContrast =
                fButtonFace ? FaceContrast(shot, rect, static_cast<int>(w->fontMetrics().height() * dScale), colour)
                            : EdgeContrast(shot, rect, colour);
            if (dContrast < MIN_TEXT_CONTRAST)
                faults << QStringLiteral("%1: contrast %2 of %3 on its background (%4)")
                              .arg(Name(w), QString::number(dContrast, 'f', 2), colour.name(), text.left(60));
        }
        if (const QLabel* label = qobject_cast<const QLabel*>(w)) {
            const int nNeeded = NeededWidth(label);
            const int nRoom = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            if (nNeeded > nRoom)
                faults << QStringLiteral("%1: text %2 px wide in %3 px (%4)")
                              .arg(Name(w), QString::number(nNeeded), QString::number(nRoom), text.left(60));
        }
    }
    return faults;
}
