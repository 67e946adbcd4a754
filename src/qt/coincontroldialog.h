// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_COINCONTROLDIALOG_H
#define QUORVANE_QT_COINCONTROLDIALOG_H

#include <QDialog>
#include <QList>
#include <QString>

#include <vector>

class CCoinControl;
class CTxOut;
class QAbstractButton;
class QAction;
class QMenu;
class QPoint;
class QTreeWidgetItem;
class WalletModel;

namespace Ui
{
class CoinControlDialog;
}

/** The estimate of a payment from chosen inputs: its size, priority, fee and
 *  change, predicted without building it. Plain values, any thread. */
struct CoinControlEstimate {
    /** One chosen input: its value, its depth and its size in the transaction. */
    struct Input {
        qint64 nValue;
        int nDepth;
        unsigned int nBytes;
    };

    unsigned int nQuantity = 0;
    qint64 nAmount = 0;    // the inputs' total
    qint64 nPayAmount = 0; // the payments' total
    bool fLowOutput = false;
    unsigned int nBytes = 0;
    double dPriority = 0;
    qint64 nFee = 0;
    qint64 nAfterFee = 0;
    qint64 nChange = 0;

    /** The payment of payAmounts (every entry counts as an output, those above
     *  0 as payments) from vInputs at the fee setting nFeePerKb. Change below
     *  a cent goes to a fee below a cent, and the transaction then has no
     *  change output. Without inputs everything but the payments is 0. */
    static CoinControlEstimate Compute(const QList<qint64>& payAmounts, const std::vector<Input>& vInputs,
                                       qint64 nFeePerKb);
};

/** The modal "Coin Control" dialog: the wallet's spendable outputs as a tree
 *  under their funding addresses or as a flat list, each with a check box that
 *  adds it to or removes it from the shared selection at once, and the estimate
 *  of the payment that selection makes. One dialog per use; the selection
 *  outlives it in coinControl. GUI thread only. */
class CoinControlDialog : public QDialog
{
    Q_OBJECT

public:
    /** Tree columns; 7 to 10 are hidden, 9 and 10 are padded sort keys. */
    enum Column {
        COLUMN_CHECKBOX = 0,
        COLUMN_AMOUNT,
        COLUMN_LABEL,
        COLUMN_ADDRESS,
        COLUMN_DATE,
        COLUMN_CONFIRMATIONS,
        COLUMN_PRIORITY,
        COLUMN_TXHASH,
        COLUMN_VOUT_INDEX,
        COLUMN_AMOUNT_INT64,
        COLUMN_PRIORITY_INT64
    };

    explicit CoinControlDialog(QWidget* parent = nullptr);
    ~CoinControlDialog() override;

    /** Lists the wallet's outputs and computes the estimate when the model and
     *  its options and address table models exist; the model is not owned. */
    void setModel(WalletModel* model);

    /** The estimate of a payment of payAmounts from the outputs selected in
     *  coinControl, written into the labels named labelCoinControl... under
     *  dialog (which must have them; labelCoinControlInsuffFunds is optional).
     *  Nothing happens without a model. */
    static void updateLabels(WalletModel* model, QDialog* dialog);
    /** The name of the priority class of dPriority, such as "medium". */
    static QString getPriorityLabel(double dPriority);
    /** The size of an input spending txout: more for a key the wallet holds
     *  uncompressed, whose whole public key the signature script carries. */
    static unsigned int inputBytes(WalletModel* model, const CTxOut& txout);

    /** The process-wide selection and change destination: the dialog and the
     *  send page change it, payments read it. Never destroyed. */
    static CCoinControl* coinControl;
    /** The amounts of the send page's rows, in row order, as it stored them last. */
    static QList<qint64> payAmounts;

    /** text with fill put in front until it is at least nLength long. */
    static QString strPad(QString text, int nLength, const QString& fill);
    /** Puts text on the clipboard; with fAmountOnly only what comes before its
     *  first space (an amount without its unit), or all of it without a space. */
    static void copyToClipboard(const QString& text, bool fAmountOnly = false);

private:
    Ui::CoinControlDialog* ui;
    WalletModel* model;
    int sortColumn;
    Qt::SortOrder sortOrder;

    QMenu* contextMenu;
    QTreeWidgetItem* contextMenuItem;
    QAction* copyTransactionHashAction;

    void updateView();
    /** Widens the date, confirmations and priority columns beyond their usual
     *  widths where their widest value or title needs it, and the dialog by
     *  as much, so that no figure is cut. */
    void fitColumns();
    void sortView(int column, Qt::SortOrder order);
    /** The column whose header shows the sort of column (the hidden keys show
     *  on the visible columns they sort). */
    static int indicatorColumn(int column);

private slots:
    void showMenu(const QPoint& point);
    void copyAmount();
    void copyLabel();
    void copyAddress();
    void copyTransactionHash();
    void clipboardQuantity();
    void clipboardAmount();
    void clipboardFee();
    void clipboardAfterFee();
    void clipboardBytes();
    void clipboardPriority();
    void clipboardLowOutput();
    void clipboardChange();
    void radioTreeMode(bool checked);
    void radioListMode(bool checked);
    void viewItemChanged(QTreeWidgetItem* item, int column);
    void headerSectionClicked(int logicalIndex);
    void buttonBoxClicked(QAbstractButton* button);
    void buttonSelectAllClicked();
};

#endif // QUORVANE_QT_COINCONTROLDIALOG_H
