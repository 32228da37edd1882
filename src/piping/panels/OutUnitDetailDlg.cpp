#include "piping/panels/OutUnitDetailDlg.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/NumberRules.h"
#include "foundation/TextHelpers.h"
#include "model/project/DisplayUnits.h"
#include "model/units/OutUnit.h"
#include "piping/panels/PanelUnits.h"
#include "piping/panels/PipingPanel.h"
#include "piping/panels/UnitPicture.h"
#include "platform/NumberText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {
constexpr int kMaxRows = 3;

// The translated label of a connection pipe row; its number and size are put in as text, so no
// translation is ever used as a format.
QString PipeRowLabel(int row, const QString& size)
{
    QString label = Translate(QStringLiteral("Pipe L%d : %s"));
    label.replace(QLatin1String("%d"), QString::number(row));
    return label.replace(QLatin1String("%s"), size);
}

// A stored length (m) as the row shows it: as stored in metres, rounded as every length in feet.
QString ShownLength(const QString& metres, int lengthUnit)
{
    return lengthUnit != 0 ? LengthToDisplay(ParseLeadingNumber(metres), lengthUnit) : metres;
}

// The metres a row's text stands for, as stored ("0.5" for a typed "0,5"), or none when it is no
// number from 0 to 1 m. Feet are taken up to the limit as shown (3.3 ft), kept within 1 m.
std::optional<QString> TypedMetres(const QString& typed, int lengthUnit)
{
    if (lengthUnit == 0) {
        const TypedNumber metres = ReadTypedNumber(typed, NumberField::ModulePipeLength);
        return metres.verdict == NumberVerdict::Taken ? std::optional(metres.text) : std::nullopt;
    }
    const TypedNumber feet = ReadTypedNumber(typed, NumberField::Finite);
    const double limit = RangeOf(NumberField::ModulePipeLength).highest;
    const auto shown = [lengthUnit](double metres) {
        return ParseLeadingNumber(LengthToDisplay(metres, lengthUnit));
    };
    if (feet.verdict != NumberVerdict::Taken || feet.value < 0 || shown(feet.value / kFeetPerMetre) > shown(limit))
        return std::nullopt;
    return FormatC("%g", std::min(feet.value / kFeetPerMetre, limit));
}
} // namespace

QString BalancePipeText(const QString& gasPipeText)
{
    QStringList parts;
    // A text that begins with "+" is not a pair of gas balance pipes.
    if (gasPipeText.indexOf(QLatin1Char('+'), 1) > 0) {
        SplitString(parts, gasPipeText, '+');
        if (parts.size() == 2)
            return FormatC("Gas balance pipe 1 is %s\nGas balance pipe 2 is %s", qUtf8Printable(parts[0]),
                           qUtf8Printable(parts[1]));
        return gasPipeText;
    }
    SplitString(parts, gasPipeText, ',');
    if (parts.size() == 2)
        return FormatC("Oil balance Pipe is %s\nGas balance Pipe is %s", qUtf8Printable(parts[0]),
                       qUtf8Printable(parts[1]));
    return gasPipeText;
}

COutUnitDetailDlg::COutUnitDetailDlg(COutUnit& unit, QWidget* parent)
    : CMyDialog(parent)
    , m_Unit(unit)
    , m_pPipeText(MakeCaption(this))
    , m_pBalance(MakeCaption(this))
    , m_pTShape(MakeCaption(this))
    , m_pOutdoorPicture(new CUnitPicture(QSize(240, 160), this))
    , m_pGasPicture(new CUnitPicture(QSize(240, 160), this))
{
    setWindowTitle(Translate(QStringLiteral("OU Edit")));
    const int lengthUnit = ShownLengthUnit();
    auto* rows = new QGridLayout;
    for (int row = 0; row < kMaxRows; ++row) {
        m_pRowLabel[row] = MakeCaption(this);
        m_pLength[row] = new QLineEdit(this);
        m_pUnit[row] = new QLabel(GetLengthUnitSymbol(lengthUnit), this);
        rows->addWidget(m_pRowLabel[row], row, 0);
        rows->addWidget(m_pLength[row], row, 1);
        rows->addWidget(m_pUnit[row], row, 2);
    }
    auto* left = new QVBoxLayout;
    left->addWidget(m_pOutdoorPicture);
    left->addWidget(m_pPipeText);
    left->addLayout(rows);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_pGasPicture);
    right->addWidget(m_pBalance);
    right->addWidget(m_pTShape);
    right->addStretch();
    auto* halves = new QHBoxLayout;
    halves->addLayout(left);
    halves->addLayout(right);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Translate(QStringLiteral("OK")));
    buttons->button(QDialogButtonBox::Cancel)->setText(Translate(QStringLiteral("Cancel")));
    connect(buttons, &QDialogButtonBox::accepted, this, &COutUnitDetailDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COutUnitDetailDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(halves);
    layout->addWidget(buttons);

    const QString pipeText = unit.GetPipeText();
    QStringList parts;
    SplitString(parts, pipeText, '+');
    m_nRows = int(std::min<qsizetype>(parts.size(), kMaxRows));
    // The sizes of the connection pipes, from the last module back, and the lengths typed for
    // this model.
    unit.LoadConnectionParts();
    const QString lengths[] = {unit.m_szLengthL1, unit.m_szLengthL2, unit.m_szLengthL3};
    for (int row = 0; row < kMaxRows; ++row) {
        const bool shown = row < m_nRows;
        m_pRowLabel[row]->setVisible(shown);
        m_pLength[row]->setVisible(shown);
        m_pUnit[row]->setVisible(shown);
        m_szShownLength[row] = ShownLength(lengths[row], lengthUnit);
        m_pLength[row]->setText(m_szShownLength[row]);
        if (shown)
            m_pRowLabel[row]->setText(PipeRowLabel(row, parts[row]));
    }
    m_pPipeText->setText(pipeText);
    m_pBalance->setText(BalancePipeText(unit.GetGasPipeText()));
    SplitString(parts, unit.GetTShapeText(), '+');
    m_pTShape->setText(parts.join(QLatin1Char('\n')));
    m_pOutdoorPicture->ShowFile(unit.GetOutdoorBitmapName());
    m_pGasPicture->ShowFile(unit.GetGasBitmapName());
}

QString COutUnitDetailDlg::GetRowLabel(int row) const
{
    return m_pRowLabel[row]->text();
}

QString COutUnitDetailDlg::GetUnitText(int row) const
{
    return m_pUnit[row]->text();
}

QString COutUnitDetailDlg::GetBalanceText() const
{
    return m_pBalance->text();
}

void COutUnitDetailDlg::accept()
{
    const int lengthUnit = ShownLengthUnit();
    const QString stored[] = {m_Unit.m_szLengthL1, m_Unit.m_szLengthL2, m_Unit.m_szLengthL3};
    QString lengths[kMaxRows];
    for (int row = 0; row < kMaxRows; ++row) {
        // Every length is a number from 0 to 1 m; text is refused as well. A row left as shown
        // is read as stored.
        const QString typed = m_pLength[row]->text();
        const std::optional<QString> length = lengthUnit != 0 && typed == m_szShownLength[row]
            ? TypedMetres(stored[row], 0)
            : TypedMetres(typed, lengthUnit);
        if (!length) {
            const QString limit = LengthToDisplay(RangeOf(NumberField::ModulePipeLength).highest, lengthUnit)
                + QLatin1Char(' ') + GetLengthUnitSymbol(lengthUnit);
            ShowMessage(TranslateWithFigure(QStringLiteral("Pipe length between 0-1m"), QStringLiteral("1m"), limit));
            return;
        }
        lengths[row] = *length;
    }
    m_Unit.SetConnectionLengths(lengths[0], lengths[1], lengths[2]);
    CMyDialog::accept();
}
