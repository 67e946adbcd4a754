// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "readability.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>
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

// The colours a rich text names for its runs; empty for plain text or when it
// names none (the palette's colour is then the text's).
std::vector<QColor> NamedColours(const QString& text)
{
    std::vector<QColor> vColours;
    if (!Qt::mightBeRichText(text)) return vColours;
    static const QRegularExpression re(QStringLiteral("color\\s*(?:=\\s*\"?|:\\s*)(#[0-9a-fA-F]{3,8}|[a-zA-Z]+)"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QColor colour(it.next().captured(1));
        if (colour.isValid()) vColours.push_back(colour);
    }
    return vColours;
}

// The text colours of w, or none when w shows no text to check.
std::vector<QColor> TextColours(const QWidget* w, QString* pText)
{
    if (const QLabel* label = qobject_cast<const QLabel*>(w)) {
        *pText = label->text();
        if (!label->pixmap(Qt::ReturnByValue).isNull()) return {};
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        *pText = static_cast<const QAbstractButton*>(w)->text();
    } else {
        return {};
    }
    if (pText->trimmed().isEmpty()) return {};
    std::vector<QColor> vColours = NamedColours(*pText);
    if (vColours.empty()) vColours.push_back(w->palette().color(QPalette::Active, w->foregroundRole()));
    return vColours;
}

// The contrast of colour with the pixels along the edge of rect that the
// darkest tenth of them stays above: a few text pixels on the edge or a
// gradient's good end do not hide a poor background.
double EdgeContrast(const QImage& shot, const QRect& rect, const QColor& colour)
{
    std::vector<double> vRatios;
    const auto Add = [&](int x, int y) { vRatios.push_back(ContrastRatio(colour, QColor(shot.pixel(x, y)))); };
    for (int x = rect.left(); x <= rect.right(); x++) {
        Add(x, rect.top());
        Add(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); y++) {
        Add(rect.left(), y);
        Add(rect.right(), y);
    }
    std::sort(vRatios.begin(), vRatios.end());
    return vRatios[vRatios.size() / 10];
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
        QString text;
        const std::vector<QColor> vColours = TextColours(w, &text);
        if (vColours.empty()) continue;
        const QRect rectInWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        const QRect rect = QRect(rectInWindow.topLeft() * dScale, rectInWindow.size() * dScale) & shot.rect();
        if (rect.width() < 3 || rect.height() < 3) continue;
        for (const QColor& colour : vColours) {
            const double dContrast = EdgeContrast(shot, rect, colour);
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
