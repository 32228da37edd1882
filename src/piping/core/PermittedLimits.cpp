/*
 * Turns an outdoor unit's rule name and cooling capacity into permitted limits: the name is first
 * swapped for that of a small size where one applies, and one catalogue object then supplies the
 * values.
 */
#include "piping/core/PermittedLimits.h"

#include "platform/NumberText.h"
#include "foundation/catalogue/PipePermittedPara.h"
#include "model/units/OutUnit.h"

QString ChoosePermittedRuleName(const QString& ruleName, double capacityKW)
{
    const QString smallR22 = QStringLiteral("R22_J6_10");
    if (ruleName == QLatin1String("R22_J6")) {
        // The bounds are tested upward: 13 kW takes R22_J6_10, 14 kW takes R22_J6_14, and 15 kW
        // keeps R22_J6.
        if (capacityKW <= 13)
            return smallR22;
        if (capacityKW < 15)
            return QStringLiteral("R22_J6_14");
        return ruleName;
    }
    if (ruleName == QLatin1String("R410A_W8") && capacityKW <= 16)
        return smallR22;
    return ruleName;
}

PermittedLimits ReadPermittedLimits(const COutUnit& outdoor)
{
    QString ruleName = outdoor.GetPermittedCalRule();
    if (ruleName.isEmpty())
        ruleName = outdoor.GetPipeCalRuleName();
    const CPipePermittedPara para(
        ChoosePermittedRuleName(ruleName, ParseLeadingNumber(outdoor.m_szCapacityCoolLoad)));
    PermittedLimits limits;
    // Unlike the fields below, the total length is asked for with the capacity text.
    limits.totalLength = para.GetPermittedTotalLength(outdoor.m_szCapacityCoolLoad);
    limits.farthestActual = para.m_dbFarthestActual;
    limits.farthestEquivalent = para.m_dbFarthestEquivalent;
    limits.indoorDrop = para.m_dbDropInIn;
    limits.afterFirstBranch = para.m_dbEquivalentFromFirstBranch;
    limits.dropDown = para.m_dbDropDown;
    limits.dropUp = para.m_dbDropUp;
    return limits;
}
