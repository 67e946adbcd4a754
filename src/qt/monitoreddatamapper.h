// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_MONITOREDDATAMAPPER_H
#define QUORVANE_QT_MONITOREDDATAMAPPER_H

#include <QDataWidgetMapper>

class QWidget;

/** A data-widget mapper that also announces every change the user makes in a
 *  mapped widget (viewModified), through the notify signal of the widget's user
 *  property; a widget without one is mapped but not watched. GUI thread only. */
class MonitoredDataMapper : public QDataWidgetMapper
{
    Q_OBJECT

public:
    explicit MonitoredDataMapper(QObject* parent = nullptr);

    void addMapping(QWidget* widget, int section);
    void addMapping(QWidget* widget, int section, const QByteArray& propertyName);

signals:
    void viewModified();

private:
    void addChangeMonitor(QWidget* widget);
};

#endif // QUORVANE_QT_MONITOREDDATAMAPPER_H
