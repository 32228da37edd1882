/*
 * Lets the user edit one day of hourly shares on a private copy. The constructor takes the
 * caller's values into m_values, draws them as bars and connects the buttons. SET passes the typed
 * share through ReadShare, writes it into the chosen hours of the copy and redraws the chart. OK
 * runs the same check before it closes the dialog, and the caller then fetches the result through
 * Values(). Nothing is written back to the caller's list, so Cancel needs no undo.
 */
#include "building/SetTimeDlg.h"

#include "building/core/ScheduleRange.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/ParameterBase.h"
#include "platform/NumberText.h"
#include "shell/widgets/BarChart.h"
#include "shell/widgets/Colours.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const QColor kShareBar(255, 255, 0);

// Hours 0 to 23, as the load rows and the load diagram count them.
QComboBox* HourList(QWidget* parent, int current)
{
    // The entries are added from hour 0 upwards, so an entry's index is its hour and OnSet can use
    // currentIndex() without reading the text.
    auto* list = new QComboBox(parent);
    for (int hour = 0; hour < kHoursPerDay; ++hour)
        list->addItem(FormatC("%d", hour));
    list->setCurrentIndex(current);
    return list;
}

QToolButton* SpinButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding the button down repeats clicked, and each repeat is one more StepShare.
    button->setAutoRepeat(true);
    button->setFixedSize(18, 12);
    // Tab goes from the share straight to SET, as past a spin box.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

CSetTimeDlg::CSetTimeDlg(const QList<double>& values, QWidget* parent)
    : CMyDialog(parent), m_values(values), m_pChart(new CBarChart(this)), m_pFrom(HourList(this, 0)),
      m_pTo(HourList(this, kHoursPerDay - 1)), m_pShare(new QLineEdit(QStringLiteral("100"), this)),
      m_pUp(SpinButton(Qt::UpArrow, this)), m_pDown(SpinButton(Qt::DownArrow, this)),
      m_pSet(new QPushButton(Translate(QStringLiteral("Set")), this)),
      m_pOk(new QPushButton(Translate(QStringLiteral("OK")), this)),
      m_pCancel(new QPushButton(Translate(QStringLiteral("Cancel")), this))
{
    setWindowTitle(Translate(QStringLiteral("operating schedule")));
    // A shorter list is filled up with zeros and a longer one cut, because RebuildChart reads
    // exactly kHoursPerDay values by index.
    m_values.resize(kHoursPerDay);
    m_pChart->setMinimumSize(520, 200);
    m_pChart->SetGridLines(kHoursPerDay, 1);
    m_pChart->SetBackgroundColor(kChartBackground);
    RebuildChart();

    m_pShare->setMaxLength(16);
    m_pShare->setFixedWidth(m_pShare->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(m_pUp);
    spin->addWidget(m_pDown);
    connect(m_pUp, &QToolButton::clicked, this, [this] { StepShare(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { StepShare(-1); });

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_pFrom);
    controls->addWidget(new QLabel(QStringLiteral("-"), this));
    controls->addWidget(m_pTo);
    controls->addSpacing(12);
    controls->addWidget(m_pShare);
    controls->addLayout(spin);
    controls->addWidget(new QLabel(QStringLiteral("%"), this));
    controls->addSpacing(12);
    controls->addWidget(m_pSet);
    controls->addStretch(1);
    controls->addWidget(m_pOk);
    controls->addWidget(m_pCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pChart, 1);
    layout->addLayout(controls);

    // Enter in the share box therefore means OK, not SET: a share typed but not yet SET is checked
    // and then dropped.
    m_pOk->setDefault(true);
    connect(m_pSet, &QPushButton::clicked, this, &CSetTimeDlg::OnSet);
    connect(m_pOk, &QPushButton::clicked, this, &CSetTimeDlg::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CSetTimeDlg::reject);
}

// Warns and leaves the caller's variable untouched when the text is no number or lies outside the
// limits, both of which are themselves allowed values.
bool CSetTimeDlg::ReadShare(double& share) const
{
    const std::optional<double> typed = ReadScheduleShare(m_pShare->text());
    if (!typed) {
        ShowMessage(Translate(QStringLiteral("Please enter a number.")));
        return false;
    }
    if (!IsShareInRange(*typed)) {
        ShowMessage(Translate(QStringLiteral("Please enter a number between %1 and %2."))
                        .arg(FormatC("%g", kLowestShare), FormatC("%g", kHighestShare)));
        return false;
    }
    share = *typed;
    return true;
}

void CSetTimeDlg::OnSet()
{
    double share = 0;
    if (!ReadShare(share))
        return;
    SetScheduleRange(m_values, m_pFrom->currentIndex(), m_pTo->currentIndex(), share);
    RebuildChart();
    m_pChart->Refresh();
}

// A refused share leaves the dialog open so that it can be corrected; the base class closes it
// only after the check.
void CSetTimeDlg::accept()
{
    double share = 0;
    if (ReadShare(share))
        CMyDialog::accept();
}

void CSetTimeDlg::StepShare(int step)
{
    const double typed = ParseLeadingNumber(m_pShare->text());
    const double stepped = std::clamp(std::round(typed) + step, kLowestShare, kHighestShare);
    m_pShare->setText(FormatC("%.0f", stepped));
}

// Old bars must go first, otherwise each SET would add another 24 behind them.
void CSetTimeDlg::RebuildChart()
{
    m_pChart->SetTitle(Translate(QStringLiteral("Load")));
    m_pChart->RemoveAll();
    for (int hour = 0; hour < kHoursPerDay; ++hour)
        m_pChart->AddBar(m_values[hour], FormatC("%d", hour), kShareBar);
}
