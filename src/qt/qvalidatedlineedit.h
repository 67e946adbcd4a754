// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_QVALIDATEDLINEEDIT_H
#define QUORVANE_QT_QVALIDATEDLINEEDIT_H

#include <QLineEdit>

/** A line edit that can show itself as invalid (a red background added to its
 *  own style sheet) until the user types, the edit gets the focus or it is
 *  cleared. GUI thread only. */
class QValidatedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QValidatedLineEdit(QWidget* parent = nullptr);
    /** Marks the edit valid, then clears its text (hides QLineEdit::clear). */
    void clear();

protected:
    void focusInEvent(QFocusEvent* evt) override;

public slots:
    /** Applies the look of the new state; nothing happens when it is the current one. */
    void setValid(bool fValid);

private slots:
    void markValid();

private:
    bool valid;
    QString styleSheetValid; // the edit's style sheet when it was marked invalid
};

#endif // QUORVANE_QT_QVALIDATEDLINEEDIT_H
