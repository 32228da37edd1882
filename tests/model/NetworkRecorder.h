#pragma once
// Records what the model tells the drawing editors about nodes, listening while it lives.
#include "model/network/NetworkNotices.h"

#include <QList>

struct NetworkRecorder : CNetworkListener {
    NetworkRecorder() { AddNetworkListener(this); }
    ~NetworkRecorder() override { RemoveNetworkListener(this); }
    NetworkRecorder(const NetworkRecorder&) = delete;
    NetworkRecorder& operator=(const NetworkRecorder&) = delete;

    void NodeDeleting(const CEquipmentMap* node) override { deleted.append(node); }
    void NodeUnitChanged(CEquipmentMap* node) override { unitChanged.append(node); }

    QList<const CEquipmentMap*> deleted;
    QList<CEquipmentMap*> unitChanged;
};
