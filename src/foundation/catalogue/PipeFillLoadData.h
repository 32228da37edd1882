#pragma once
// Additional refrigerant charge rules of an outdoor series ("_AdditionalCharge"), read when the
// object is made.
#include <QList>
#include <QString>

struct CFillLoadItem {
    QString m_szPipeType;  // "Pipetype": pipe size or part model
    QString m_szVal;       // "Val": the charge, as stored
};

class CPipeFillLoadData {
public:
    explicit CPipeFillLoadData(const QString& ruleName);
    virtual ~CPipeFillLoadData() = default;

    QString m_szRuleName;
    QList<CFillLoadItem> _Fill_LIQUID;  // style "LIQUID": charge by liquid-pipe size
    QList<CFillLoadItem> _Fill_BRANCH;  // style "BRANCH": charge by branch joint
    QList<CFillLoadItem> _Fill_TSHAPE;  // style "TSHAPE": charge by T-shape piece

private:
    void LoadAdditionalCharge();
};
