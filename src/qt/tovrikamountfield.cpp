// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "tovrikamountfield.h"

#include "guiconstants.h"
#include "main_records.h"
#include "qvaluecombobox.h"
#include "tovrikunits.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>

#include <cmath>

namespace {

const char STYLE_VALID_AMOUNT[] = "border: 2px solid #000000;";

} // namespace

TovrikAmountField::TovrikAmountField(QWidget* parent) : QWidget(parent), amount(nullptr), currentUnit(-1)
{
    amount = new QDoubleSpinBox(this);
    amount->setLocale(QLocale::c());
    amount->setDecimals(8);
    amount->installEventFilter(this);
    // No fixed width: the spin box's own size fits the largest amount of the
    // unit in the style it is shown with, where a fixed one cut digits off.
    amount->setSingleStep(0.001);

    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->addWidget(amount);
    unit = new QValueComboBox(this);
    unit->setModel(new TovrikUnits(this));
    layout->addWidget(unit);
    layout->addStretch(1);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);

    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(amount);

    connect(amount, &QDoubleSpinBox::textChanged, this, &TovrikAmountField::textChanged);
    connect(unit, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TovrikAmountField::unitChanged);

    unitChanged(unit->currentIndex());
}

void TovrikAmountField::setText(const QString& text)
{
    if (text.isEmpty())
        amount->clear();
    else
        amount->setValue(text.toDouble());
}

QString TovrikAmountField::text() const
{
    return amount->text();
}

void TovrikAmountField::clear()
{
    amount->clear();
    unit->setCurrentIndex(0);
}

bool TovrikAmountField::validate()
{
    bool fValid = false;
    const qint64 nAmount = value(&fValid);
    // An amount beyond the money supply can never be paid; saying so here keeps
    // the field from looking fine until the payment fails.
    fValid = fValid && amount->value() != 0.0 && MoneyRange(nAmount);
    setValid(fValid);
    return fValid;
}

void TovrikAmountField::setValid(bool fValid)
{
    amount->setStyleSheet(fValid ? STYLE_VALID_AMOUNT : STYLE_INVALID);
}

bool TovrikAmountField::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        setValid(true);
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        QKeyEvent* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Comma) {
            QKeyEvent periodKeyEvent(event->type(), Qt::Key_Period, keyEvent->modifiers(), QStringLiteral("."),
                                     keyEvent->isAutoRepeat(), keyEvent->count());
            QApplication::sendEvent(object, &periodKeyEvent);
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

QWidget* TovrikAmountField::setupTabChain(QWidget* prev)
{
    QWidget::setTabOrder(prev, amount);
    return amount;
}

qint64 TovrikAmountField::value(bool* pfValid) const
{
    qint64 nAmount = 0;
    const bool fValid = TovrikUnits::parse(currentUnit, text(), &nAmount);
    if (pfValid) *pfValid = fValid;
    return nAmount;
}

void TovrikAmountField::setValue(qint64 nAmount)
{
    setText(TovrikUnits::format(currentUnit, nAmount));
}

void TovrikAmountField::unitChanged(int idx)
{
    unit->setToolTip(unit->itemData(idx, Qt::ToolTipRole).toString());
    unit->setStyleSheet(QStringLiteral("QToolTip { color: #ffffff; background-color: #000000; }"));

    const int newUnit = unit->itemData(idx, TovrikUnits::UnitIdRole).toInt();

    // Read the amount while the text is still in the previous unit.
    bool fValid = false;
    const qint64 nCurrent = value(&fValid);

    currentUnit = newUnit;
    amount->setDecimals(TovrikUnits::decimals(currentUnit));
    amount->setMaximum(std::pow(10.0, TovrikUnits::amountDigits(currentUnit)) - std::pow(10.0, -amount->decimals()));

    if (fValid)
        setValue(nCurrent);
    else
        amount->clear();
    setValid(true);
}

void TovrikAmountField::setDisplayUnit(int newUnit)
{
    unit->setValue(newUnit);
}
