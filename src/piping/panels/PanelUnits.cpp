#include "piping/panels/PanelUnits.h"

#include "model/project/DisplayUnits.h"
#include "foundation/Language.h"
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
    const int unit = LengthUnitOf(GetCurrentProject());
    m_szShown = unit != 0 ? LengthToDisplay(metres, unit) : FormatC("%.15g", metres);
    edit.setText(m_szShown);
}

double CShownLength::Metres(const QLineEdit& edit, double typed, double stored) const
{
    if (edit.text() == m_szShown)
        return stored;
    return LengthUnitOf(GetCurrentProject()) != 0 ? typed / kFeetPerMetre : typed;
}

QString LengthCaption(const char* key)
{
    return Translate(QString::fromLatin1(key)) + QLatin1Char('(') + GetLengthUnitSymbol(LengthUnitOf(GetCurrentProject()))
         + QLatin1Char(')');
}
