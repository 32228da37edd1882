#include "piping/panels/EditPipeDlg.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/NumberRules.h"
#include "foundation/catalogue/UnitConversion.h"
#include "model/network/EquipmentMap.h"
#include "model/project/Project.h"
#include "piping/panels/PanelUnits.h"
#include "platform/NumberText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

CEditPipeDlg::CEditPipeDlg(CEquipmentMap* node, QWidget* parent)
    : CPipingPanel(node, parent)
    , m_pNumber(MakeCaption(this))
    , m_pLengthLabel(MakeCaption(this))
    , m_pLength(new QLineEdit(this))
    , m_pCaption(MakeCaption(this))
    , m_pGasList(new QComboBox(this))
    , m_pGas2List(new QComboBox(this))
    , m_pLiquidList(new QComboBox(this))
{
    m_Gas.list = m_pGasList;
    m_Gas2.list = m_pGas2List;
    m_Liquid.list = m_pLiquidList;
    for (Size* size : {&m_Gas, &m_Gas2, &m_Liquid})
        size->label = MakeCaption(this);
    Body()->addWidget(m_pNumber);
    Body()->addWidget(m_pLengthLabel);
    Body()->addWidget(m_pLength);
    Body()->addWidget(m_pCaption);
    auto* sizes = new QGridLayout;
    int row = 0;
    for (Size* size : {&m_Gas, &m_Gas2, &m_Liquid}) {
        sizes->addWidget(size->label, row, 0);
        sizes->addWidget(size->list, row, 1);
        ++row;
        connect(size->list, &QComboBox::activated, this, [this, size](int index) { OnSizePicked(*size, index); });
    }
    sizes->setColumnStretch(1, 1);
    Body()->addLayout(sizes);
    FillSizeLists();
    Refresh();
}

bool CEditPipeDlg::IsBritish() const
{
    return ShownLengthUnit() != 0;
}

QString CEditPipeDlg::GetSizeCaption() const
{
    return m_pCaption->text();
}

QString CEditPipeDlg::GetNumberCaption() const
{
    return m_pNumber->text();
}

QString CEditPipeDlg::GetLengthLabel() const
{
    return m_pLengthLabel->text();
}

QString CEditPipeDlg::GetGasLabel() const
{
    return m_Gas.label->text();
}

void CEditPipeDlg::FillSizeLists()
{
    const CLanguage* language = GetLanguageObject();
    if (!language)
        return;
    const bool british = IsBritish();
    for (const PIPESIZE& row : language->m_Metric.m_arPipeSize) {
        const QString text = british ? row.m_szBritish : row.m_szMetric;
        if (text.isEmpty())
            continue;
        for (QComboBox* list : {m_pGasList, m_pGas2List, m_pLiquidList})
            list->addItem(text);
    }
}

void CEditPipeDlg::Refresh()
{
    CEquipmentMap* node = GetNode();
    if (!node)
        return;
    const PIPE& pipe = node->m_Pipe;
    const bool british = IsBritish();
    const int unit = ShownLengthUnit();
    SetTitle(Translate(QStringLiteral("Pipe length Edit")));
    m_pNumber->setText(FormatC("(%d)", pipe.m_nPipeNo));
    m_szShownLength = FormatC("%.2f", british ? pipe.m_dbLength * kFeetPerMetre : pipe.m_dbLength);
    m_pLength->setText(m_szShownLength);
    m_pLengthLabel->setText(Translate(british ? QStringLiteral("Pipe length(ft)") : QStringLiteral("Pipe length(m)")));
    m_Gas.shown = ToDisplayPipeSize(pipe.m_szGasPipe, unit);
    m_Gas2.shown = ToDisplayPipeSize(pipe.m_szGasPipe1, unit);
    m_Liquid.shown = ToDisplayPipeSize(pipe.m_szLiquitPipe, unit);
    // A pipe not sized yet keeps the caption of the previous showing.
    if (!pipe.m_szGasPipe.isEmpty() && !pipe.m_szLiquitPipe.isEmpty())
        ShowSizeCaption();
    const bool threePipe = !m_Gas2.shown.isEmpty();
    m_Gas.label->setText(Translate(threePipe ? QStringLiteral("GAS1") : QStringLiteral("GAS")));
    m_Gas2.label->setText(Translate(QStringLiteral("GAS2")));
    m_Liquid.label->setText(Translate(QStringLiteral("LIQUID")));
    m_Gas2.label->setVisible(threePipe);
    m_Gas2.list->setVisible(threePipe);
    for (Size* size : {&m_Gas, &m_Gas2, &m_Liquid}) {
        size->picked = false;
        const QSignalBlocker blocker(size->list);
        size->list->setCurrentIndex(size->list->findText(size->shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void CEditPipeDlg::ShowSizeCaption()
{
    const char* unit = IsBritish() ? "inch" : "mm";
    QString caption = m_Gas.shown + QLatin1String(unit) + QLatin1Char(',');
    if (!m_Gas2.shown.isEmpty())
        caption += m_Gas2.shown + QLatin1String(unit) + QLatin1Char(',');
    m_pCaption->setText(caption + m_Liquid.shown + QLatin1String(unit));
}

void CEditPipeDlg::OnSizePicked(Size& size, int index)
{
    size.shown = index >= 0 ? size.list->itemText(index) : QString();
    size.picked = true;
    ShowSizeCaption();
}

bool CEditPipeDlg::Apply()
{
    CEquipmentMap* node = GetNode();
    if (!node)
        return true;
    // The length is shown rounded: written back untouched it would lose its other figures.
    const bool lengthTyped = m_pLength->text() != m_szShownLength;
    const TypedNumber length = ReadTypedNumber(m_pLength->text(), NumberField::PipeLength);
    if (lengthTyped && length.verdict != NumberVerdict::Taken) {
        ShowMessage(NumberRefusalText(NumberField::PipeLength, length.verdict));
        return false;
    }
    const int unit = ShownLengthUnit();
    PIPE& pipe = node->m_Pipe;
    const auto store = [unit](const Size& size, QString& stored) {
        if (size.picked)
            stored = ToMetricPipeSize(size.shown, unit);
    };
    store(m_Gas, pipe.m_szGasPipe);
    store(m_Gas2, pipe.m_szGasPipe1);
    store(m_Liquid, pipe.m_szLiquitPipe);
    if (lengthTyped)
        pipe.m_dbLength = IsBritish() ? length.value / kFeetPerMetre : length.value;
    Refresh();
    emit Applied(node, false);
    return true;
}
