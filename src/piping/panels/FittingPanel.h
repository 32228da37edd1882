#pragma once
// The base of the panels of the branching nodes (two-way joint, MS box, four-way distributor):
// the capacity of the indoor units below the node and the node's model, chosen from the models
// the panel offers. The list holds the models next to the node's (one step up or down the
// offered list); a model that is not offered opens the whole list.
#include "piping/panels/PipingPanel.h"

#include <QStringList>

class QComboBox;
class QLabel;

// The list items around the model: the offered models just before, at and just after its last
// occurrence, or every non-empty offered model when it is not offered.
QStringList ModelsAround(const QStringList& offered, const QString& model);

// "IU connected capacity: <capacity>  <unit>", the capacity (kW) in the load unit.
QString ConnectedCapacityCaption(double kilowatts, int loadUnit);

class CFittingPanel : public CPipingPanel {
    Q_OBJECT
public:
    // The offered models are read once, when the panel is made.
    CFittingPanel(CEquipmentMap* node, const QStringList& offered, QWidget* parent = nullptr);

    void Refresh() override;
    bool Apply() override;

    QString GetModel() const { return m_szModel; }
    const QStringList& GetOfferedModels() const { return m_arOffered; }
    QString GetCapacityCaption() const;
    QComboBox* GetModelList() const { return m_pModelList; }

protected:
    virtual QString TitleKey() const = 0;
    virtual QString NodeModel() const = 0;
    virtual double ConnectedCapacity() const = 0;
    // Writes the panel into the node; true when the drawing's shape changed.
    virtual bool StoreInNode() = 0;
    // The panel's own further controls read the node again.
    virtual void RefreshExtra() {}

private:
    void FillModelList();
    void OnModelPicked(int index);

    QStringList m_arOffered;
    QString m_szModel;
    QLabel* m_pCapacity;
    QLabel* m_pModel;
    QComboBox* m_pModelList;
};
