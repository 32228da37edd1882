#pragma once
// Pipe sizes and branch parts of an outdoor series, looked up by pipe position, connected
// capacity and, for the main pipe, liquid-pipe length (table "_PipeDimension").
#include <QList>
#include <QString>
#include <QStringList>

// Pipe position codes of a rule row ("STYLE").
enum PipeRuleStyle {
    PIPE_STYLE_OUT = 0,     // "OUT": main pipe from the outdoor unit
    PIPE_STYLE_MP2 = 1,     // "MP2": after a two-way branch
    PIPE_STYLE_OTHER = 2,   // any other text
    PIPE_STYLE_MS = 3,      // "MS": MS box
    PIPE_STYLE_MP2_MS = 4,  // "MP2_MS"
};

struct CPipeDimension {
    int m_nStyle = PIPE_STYLE_OTHER;
    QString m_szCapacityMin;       // "Capacity_MIN", W
    QString m_szCapacityMax;       // "Capacity_MAX", W
    QString m_szLiquid;            // "Liquid"
    QString m_szGas;               // "Gas"
    QString m_szGas1;              // "Gas1"
    QString m_szBranchPart;        // "BranchPart"
    QString m_szLiquidLengthMin;   // "LiquidPipeLength_Min", m
    QString m_szLiquidLengthMax;   // "LiquidPipeLength_Max", m
};

class CPipeCalRule {
public:
    CPipeCalRule() = default;
    CPipeCalRule(const CPipeCalRule& other) = default;
    // Copies the name and the MP2 branch parts only: users load the rows by name before use.
    CPipeCalRule& operator=(const CPipeCalRule& other);

    QString m_szRuleName;
    QStringList m_arMP2BranchParts;  // each name once
    QStringList m_arMSBranchParts;   // each name once
    QList<CPipeDimension> m_arRows;  // table order
};

// Replaces the rule's rows by those of the named rule.
void LoadPipeRules(CPipeCalRule& rule, const QString& ruleName);
// The non-empty branch parts of the MP2 rows, each once.
void GetMP2BranchParts(const CPipeCalRule& rule, QStringList& parts);
// The branch parts of the MS rows.
void CopyStringArray(const CPipeCalRule& rule, QStringList& parts);
// Largest "MS" maximum capacity in kW, never below 14.0.
double GetMaxMSCapacity(const CPipeCalRule& rule);
// Sizes for an "MS" or "MP2_MS" position; outputs emptied first. True when a row matched.
bool FindPipeRule(const CPipeCalRule& rule, int style, double capacity, QString& liquid,
                  QString& gas, QString& gas1, QString& branchPart);
// Sizes for any position, the main pipe by length band; outputs unchanged when nothing matched.
bool FindPipeRuleByLength(const CPipeCalRule& rule, int style, double capacity, double length,
                          QString& liquid, QString& gas, QString& gas1, QString& branchPart);
