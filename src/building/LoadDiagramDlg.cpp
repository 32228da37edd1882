/*
 * Scales 24 hourly watt values to the project's load unit and draws one bar for each; everything
 * happens in the constructor, so a later change of unit does not reach an open diagram.
 */
#include "building/LoadDiagramDlg.h"

#include "foundation/Language.h"
#include "model/project/DisplayUnits.h"
#include "model/project/ParameterBase.h"
#include "model/project/Project.h"
#include "platform/NumberText.h"
#include "shell/widgets/BarChart.h"
#include "shell/widgets/Colours.h"

#include <QVBoxLayout>

namespace {
const QColor kLoadBar(0, 255, 0);
} // namespace

CLoadDiagramDlg::CLoadDiagramDlg(const double (&watts)[24], QWidget* parent)
    : CMyDialog(parent), m_pChart(new CBarChart(this))
{
    // The parameter is a reference to an array, so sizeof still sees all 24 elements; with a plain
    // pointer this check would measure the pointer.
    static_assert(sizeof(watts) / sizeof(watts[0]) == kHoursPerDay);
    setWindowTitle(Translate(QStringLiteral("CoolLoad Diagram")));
    m_pChart->setMinimumSize(460, 210);
    const int displayUnit = DisplayUnitOf(GetCurrentProject());
    // The suffix is trimmed to sit inside the brackets, and an empty one leaves the brackets out.
    const QString unit = GetLoadUnitSuffix(displayUnit).trimmed();
    m_pChart->SetTitle(Translate(QStringLiteral("Load")) +
                       (unit.isEmpty() ? QString() : QStringLiteral(" (") + unit + QLatin1Char(')')));
    m_pChart->SetLabelTitle(Translate(QStringLiteral("Hour of day")));
    m_pChart->SetBackgroundColor(kChartBackground);
    const double factor = GetLoadUnitFactor(displayUnit);
    for (int hour = 0; hour < kHoursPerDay; ++hour)
        m_pChart->AddBar(watts[hour] * factor, FormatC("%d", hour), kLoadBar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pChart);
}
