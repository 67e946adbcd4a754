// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TOVRIKAMOUNTFIELD_H
#define QUORVANE_QT_TOVRIKAMOUNTFIELD_H

#include <QWidget>

class QDoubleSpinBox;
class QValueComboBox;

/** An amount editor: a spin box for the number and a chooser of the display unit.
 *  Its value is an amount in base units, read from the text in the current unit
 *  (exact, not through the spin box's floating-point value); an amount carries
 *  over, rescaled, when the user picks another unit. Both "," and "." type the
 *  decimal point. GUI thread only. */
class TovrikAmountField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint64 value READ value WRITE setValue NOTIFY textChanged USER true)

public:
    explicit TovrikAmountField(QWidget* parent = nullptr);

    /** The amount in base units; 0 when the text does not parse in the current
     *  unit. *pfValid, when given, receives whether it parsed. */
    qint64 value(bool* pfValid = nullptr) const;
    /** Shows the amount in the current unit, without a plus sign. */
    void setValue(qint64 amount);

    /** Empty text clears the number; other text is read as a number (0 when it is
     *  not one) and shown in the current unit's precision. */
    void setText(const QString& text);
    QString text() const;

    /** Marks the field as valid (a black border) or invalid (a red background). */
    void setValid(bool fValid);
    /** True, and marks the field valid, when the text is a non-zero amount that
     *  parses and lies in the money range; otherwise marks it invalid. */
    bool validate();

    /** Clears the number and chooses the first unit. */
    void clear();
    /** Chooses the unit by its id; the shown amount is rescaled. */
    void setDisplayUnit(int unit);

    /** Puts the number after prev in the tab order and returns the number's
     *  widget, after which a form chains its next widget. */
    QWidget* setupTabChain(QWidget* prev);

signals:
    void textChanged();

protected:
    /** Turns the comma key into the period key and marks the field valid on focus. */
    bool eventFilter(QObject* object, QEvent* event) override;

private slots:
    void unitChanged(int idx);

private:
    QDoubleSpinBox* amount;
    QValueComboBox* unit;
    int currentUnit;
};

#endif // QUORVANE_QT_TOVRIKAMOUNTFIELD_H
