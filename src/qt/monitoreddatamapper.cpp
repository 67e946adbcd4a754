// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "monitoreddatamapper.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QWidget>

MonitoredDataMapper::MonitoredDataMapper(QObject* parent) : QDataWidgetMapper(parent) {}

void MonitoredDataMapper::addMapping(QWidget* widget, int section)
{
    QDataWidgetMapper::addMapping(widget, section);
    addChangeMonitor(widget);
}

void MonitoredDataMapper::addMapping(QWidget* widget, int section, const QByteArray& propertyName)
{
    QDataWidgetMapper::addMapping(widget, section, propertyName);
    addChangeMonitor(widget);
}

void MonitoredDataMapper::addChangeMonitor(QWidget* widget)
{
    // The user property is what the mapper reads and writes; its notify
    // signal tells of every change.
    const QMetaProperty prop = widget->metaObject()->userProperty();
    if (!prop.isValid() || !prop.hasNotifySignal()) return;
    const QMetaMethod signal = prop.notifySignal();
    const int nSlot = metaObject()->indexOfSignal("viewModified()");
    connect(widget, signal, this, metaObject()->method(nSlot));
}
