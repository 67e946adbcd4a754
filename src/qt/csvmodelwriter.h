// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_CSVMODELWRITER_H
#define QUORVANE_QT_CSVMODELWRITER_H

#include <QList>
#include <QObject>
#include <QString>

class QAbstractItemModel;

/** Writes chosen columns of an item model to a comma-separated file: a title
 *  line, then one line per top-level row; every field quoted, quotes doubled.
 *  A text field a spreadsheet would run as a formula gets a leading ' (numbers,
 *  also as text, stay as they are). GUI thread; the model is read while the
 *  file is written. */
class CSVModelWriter : public QObject
{
    Q_OBJECT

public:
    explicit CSVModelWriter(const QString& filename, QObject* parent = nullptr);

    /** The model to read; not owned. Without one only the title line is written. */
    void setModel(const QAbstractItemModel* model);
    /** Appends a column: its title, the model column and the data role to read. */
    void addColumn(const QString& title, int column, int role);

    /** Writes (truncating) the file; false when it cannot be opened or the
     *  device reports an error. A failed write may leave a partial file. */
    bool write();

private:
    struct Column {
        QString title;
        int column;
        int role;
    };

    QString filename;
    const QAbstractItemModel* model;
    QList<Column> columns;
};

#endif // QUORVANE_QT_CSVMODELWRITER_H
