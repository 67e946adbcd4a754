// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TRANSACTIONVIEW_H
#define QUORVANE_QT_TRANSACTIONVIEW_H

#include <QDate>
#include <QDateTime>
#include <QModelIndex>
#include <QWidget>

#include <functional>
#include <utility>

class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLineEdit;
class QMenu;
class QTableView;
class TransactionFilterProxy;
class WalletModel;

/** The history page: filter controls over the wallet's transaction table (date
 *  choices and a custom range, record type, search text, minimum amount), the
 *  sorted and filtered table with its context menu, the details dialog and the
 *  CSV export of the shown rows. GUI thread only. */
class TransactionView : public QWidget
{
    Q_OBJECT

public:
    explicit TransactionView(QWidget* parent = nullptr);

    enum DateEnum {
        All,
        Today,
        ThisWeek,
        ThisMonth,
        LastMonth,
        ThisYear,
        Range
    };

    /** Not owned; null leaves the view without a table model. */
    void setModel(WalletModel* model);
    /** Where "today" comes from (local date); the clock unless a test sets it. */
    void setTodaySource(const std::function<QDate()>& fnToday);
    /** The filter range of a date choice other than Range, given today. */
    static std::pair<QDateTime, QDateTime> dateRangeFor(DateEnum choice, const QDate& today);

    /** Writes the shown rows, in their order, to filename; false (the user
     *  told) when it cannot be written. */
    bool exportToFile(const QString& filename);
    /** The proxy the table shows, or null before a model. */
    TransactionFilterProxy* filterProxy() const { return transactionProxyModel; }

signals:
    void doubleClicked(const QModelIndex& index);

public slots:
    void chooseDate(int idx);
    void chooseType(int idx);
    void changedPrefix(const QString& prefix);
    void changedAmount(const QString& amount);
    /** Writes the shown rows to a CSV file the user picks. */
    void exportClicked();
    /** Brings the row of a transaction table index into view and focus. */
    void focusTransaction(const QModelIndex& index);
    void showDetails();

private slots:
    void contextualMenu(const QPoint& point);
    void dateRangeChanged();
    void copyAddress();
    void copyLabel();
    void copyAmount();
    void copyTxID();

private:
    WalletModel* model;
    TransactionFilterProxy* transactionProxyModel;
    QTableView* transactionView;
    QComboBox* dateWidget;
    QComboBox* typeWidget;
    QLineEdit* addressWidget;
    QLineEdit* amountWidget;
    QMenu* contextMenu;
    QFrame* dateRangeWidget;
    QDateTimeEdit* dateFrom;
    QDateTimeEdit* dateTo;
    std::function<QDate()> fnToday;

    QWidget* createDateRangeWidget();
};

#endif // QUORVANE_QT_TRANSACTIONVIEW_H
