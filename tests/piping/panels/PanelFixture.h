#pragma once
// The piping calculation's catalogue and system (core/PipingFixture.h) with what the panels need
// besides: larger indoor models, a combined outdoor model whose modules are joined by two pipes,
// and a host that records what the panels applied.
#include "core/PipingFixture.h"

#include "piping/panels/PropertyPanels.h"

class CReportCtrl;

struct RecordingHost : CPropertyPanelHost {
    QList<CEquipmentMap*> applied;
    QList<bool> layouts;
    void PanelApplied(CEquipmentMap* node, bool layout) override
    {
        applied << node;
        layouts << layout;
    }
};

// The row of a model list showing that model, -1 without one.
int RowOf(const CReportCtrl& list, const QString& model);

// Indoor models added to "IDU": "IU-70" (7.0 kW), "IU-71" (7.1), "IU-72" (7.2); outdoor series
// "P5" (product "Outdoor5", table "ODU5") with the combined "OU-300" (PIPE
// "Φ19.05*1.2+Φ22.23*1.2", gas balance "Φ6.35+Φ9.52", T-joints "T-01+T-02").
class PanelFixture : public PipingFixture {
public:
    PanelFixture();
    ~PanelFixture();

    // An indoor unit of the given cooling capacity (kW), whatever its model.
    CInUnitMap* AddUnitOf(CEquipmentMap* parent, int slot, const QString& model, const QString& cooling);
    // A unit of the catalogue's "Duct" product of series "P1", with its capacities.
    CUnit CatalogueUnit(const QString& model) const;
    // The system's outdoor unit becomes the combined OU-300.
    void UseCombinedUnit();
    CMSMap* AddMSBox(CEquipmentMap* parent, int slot);
    CMP4Map* AddDistributor(CEquipmentMap* parent, int slot);
    void SetDrawingDirectly(bool direct);

    RecordingHost host;
};
