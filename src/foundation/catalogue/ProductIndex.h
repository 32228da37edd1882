#pragma once
// The product index read once at start-up: every visible row of "_INDEX", and the series
// records of the three kinds built from them.
#include "foundation/catalogue/SeriesRecords.h"

#include <memory>
#include <vector>

class CAdoConnection;

class CProductIndex {
public:
    // Fills the lists from "_INDEX"; false when the table cannot be opened or is empty.
    bool Load(CAdoConnection* connection);
    // Whether a visible row offers an outdoor unit of one of the three kinds with its table:
    // without one, nothing can be designed.
    bool OffersOutdoorUnits() const;

    // First visible row with exactly these three texts; an empty row when none has them.
    CIndexContent FindContentInSeries(const QString& productName, const QString& contents,
                                      const QString& refrigerant) const;

    // Series look-ups: "VRF" and "MULTI" names compare without regard to case, "UNIT" names and
    // every refrigerant exactly. nullptr when none matches.
    CMultiProduct* FindMultiProduct(const QString& name, const QString& refrigerant) const;
    CMultiVariableProduct* FindMultiVariableProduct(const QString& name,
                                                    const QString& refrigerant) const;
    CUnitary* FindUnitary(const QString& name, const QString& refrigerant) const;

    std::vector<std::unique_ptr<CMultiProduct>> m_arMultiProduct;
    std::vector<std::unique_ptr<CMultiVariableProduct>> m_arMultiVariableProduct;
    std::vector<std::unique_ptr<CUnitary>> m_arUnitary;
    QList<CIndexContent> m_arIndexContent;  // visible rows, in table order

private:
    void BuildSeries();
};

// FindContentInSeries on the main dialog's index; an empty row when there is no main dialog.
CIndexContent FindContentInSeries(const QString& productName, const QString& contents,
                                  const QString& refrigerant);
