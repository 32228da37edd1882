#pragma once
// The outdoor unit of a refrigerant system: a unit with its indoor-unit limit, power supply,
// pipe-dimension rule and, for a unit combined of modules, the pipes and branch parts that join
// the modules.
#include "foundation/catalogue/PipeCalRule.h"
#include "model/units/Branch.h"
#include "model/units/Unit.h"

#include <QList>

class CKeyedTreeWriter;
class CNodeView;

class COutUnit : public CUnit {
public:
    int IsOutUnit() const override { return 1; }
    // What an outdoor unit adds to the unit's keys and copies.
    static const CKeyTable<COutUnit>& Keys();
    // "m_nMaxInUnitCount" and the unit's own keys, as a node of a file being written: an empty
    // text with the keys below it; nothing else of the outdoor unit is kept.
    void Write(CKeyedTreeWriter& file) const;
    // Keys missing from the node leave their fields as they were.
    void Read(const CNodeView& node);
    virtual COutUnit& CopyFromOutUnit(const COutUnit& other);

    // Refills the branch parts and connection pipe sizes from the catalogue; the number of
    // branch parts plus connection pipes with a size and a length above 0. The lengths stay
    // while the model stays the one they were set or last refilled for; another model starts
    // again from "1.0" each.
    int LoadConnectionParts();
    // The lengths (m, as typed) of the three connection pipes, for the current model.
    void SetConnectionLengths(const QString& first, const QString& second, const QString& third);
    // Noise (loudest module), weight (sum) and dimensions (one line per module) of a combined
    // unit; a single-module unit keeps its own figures.
    void CombineModuleData();

    // Series flags from the product index.
    int IsThreePipeSeries() const;
    int IsMP4Series() const;

    // Look-ups on the model row of the series table.
    int GetMaxIndoorUnitCount();
    QString GetPowerSupply();
    QString GetPipeText() const;
    QString GetBranchText() const;
    QString GetGasPipeText() const;
    QString GetModuleModels() const;
    QString GetTShapeText() const;
    QString GetPermittedCalRule() const;

    // Rule names of the unit's series in "_INDEX".
    QString GetPipeCalRuleName() const;
    QString GetAdditionalChargeName() const;

    CPipeCalRule m_PipeCalRule;
    int m_nMaxInUnitCount = -1;
    QString m_szPowerSupply;
    QString m_szPipeL1, m_szLengthL1 = QStringLiteral("1.0");
    QString m_szPipeL2, m_szLengthL2 = QStringLiteral("1.0");
    QString m_szPipeL3, m_szLengthL3 = QStringLiteral("1.0");
    QList<CBranch> m_arBranch;

private:
    QString m_szConnectionModel;  // the model the connection lengths belong to

    QString ReadCell(const char* column) const;
    QString ReadIndexCell(const char* column) const;
};
