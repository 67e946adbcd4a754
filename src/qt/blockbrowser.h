// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_BLOCKBROWSER_H
#define QUORVANE_QT_BLOCKBROWSER_H

#include <QWidget>

class ClientModel;
class Ui_BlockBrowser;

/** The block explorer page: the header figures of one best-chain block chosen
 *  by height, and the output total and fee of one transaction chosen by id,
 *  read when a button goes down (explorerqueries.h). Before the chain is
 *  loaded the fields keep their first texts. GUI thread only. */
class BlockBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit BlockBrowser(QWidget* parent = nullptr);
    ~BlockBrowser() override;

    /** The model is stored, not owned; the page reads the chain itself. */
    void setModel(ClientModel* model);

public slots:
    void blockClicked();
    void txClicked();
    /** True shows the block of the spin box's height (at most the best
     *  height), false the transaction whose id the line edit holds. */
    void updateExplorer(bool fBlock);

private:
    Ui_BlockBrowser* ui;
    ClientModel* model;
};

#endif // QUORVANE_QT_BLOCKBROWSER_H
