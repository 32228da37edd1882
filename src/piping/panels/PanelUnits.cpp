#include "piping/panels/PanelUnits.h"

#include "model/project/DisplayUnits.h"
#include "foundation/Language.h"
#include "foundation/NumberRules.h"
#include "model/project/Project.h"
#include "platform/NumberText.h"

#include <QLineEdit>

int ShownLengthUnit()
{
    const CProject* project = GetCurrentProject();
    return project ? project->m_nUnit : 0;
}

int ShownLoadUnit()
{
    return DisplayUnitOf(GetCurrentProject());
}

void CShownLength::Show(QLineEdit& edit, double metres)
{
    m_nUnit = LengthUnitOf(GetCurrentProject());
    m_szShown = m_nUnit != 0 ? LengthToDisplay(metres, m_nUnit) : FormatC("%.15g", metres);
    edit.setText(m_szShown);
}

double CShownLength::Metres(const QLineEdit& edit, double typed, double stored) const
{
    if (edit.text() == m_szShown)
        return stored;
    return LengthUnitOf(GetCurrentProject()) != 0 ? typed / kFeetPerMetre : typed;
}

void CShownLength::FollowUnit(QLineEdit& edit, double stored)
{
    const int unit = LengthUnitOf(GetCurrentProject());
    if (unit == m_nUnit)
        return;
    if (edit.text() == m_szShown) {
        Show(edit, stored);
        return;
    }
    const int typedIn = m_nUnit;
    m_nUnit = unit;
    const TypedNumber typed = ReadTypedNumber(edit.text(), NumberField::Finite);
    if (typed.verdict == NumberVerdict::NotANumber)
        return;
    // Still typed, not shown: it is read in the new unit when applied, as rounded here.
    const double metres = typedIn != 0 ? typed.value / kFeetPerMetre : typed.value;
    edit.setText(LengthToDisplay(metres, unit));
}

QString LengthCaption(const char* key)
{
    return Translate(QString::fromLatin1(key)) + QLatin1Char('(') + GetLengthUnitSymbol(LengthUnitOf(GetCurrentProject()))
         + QLatin1Char(')');
}
