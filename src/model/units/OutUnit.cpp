/*
 * Looks up an outdoor unit's data in the catalogue and saves, reads and copies what it adds to a
 * plain unit. Most look-ups find the row of m_szModel in the cut series table, so the model and
 * series identity must be set first. The PIPE and BRANCH cells, split at '+', give the parts that
 * join the modules, while the _Model cell names the modules whose figures are combined. Rule names
 * come from "_INDEX" instead, matched on three identity fields.
 */
#include "model/units/OutUnit.h"

#include "foundation/CatalogueReader.h"
#include "foundation/DiameterSign.h"
#include "platform/NumberText.h"
#include "foundation/TextHelpers.h"
#include "model/storage/KeyTable.h"
#include "model/units/CatalogueEntry.h"
#include "model/units/ModelRow.h"

#include <algorithm>

const CKeyTable<COutUnit>& COutUnit::Keys()
{
    // Built on the first call and shared by all units. The Copied entries have no key name and
    // take part in Copy alone; a field left out of this list is not carried over by
    // CopyFromOutUnit.
    static const CKeyTable<COutUnit> keys = CKeyTable<COutUnit>()
        .Int("m_nMaxInUnitCount", &COutUnit::m_nMaxInUnitCount)
        .Copied(&COutUnit::m_szPowerSupply)
        .Copied(&COutUnit::m_PipeCalRule)
        .Copied(&COutUnit::m_szPipeL1)
        .Copied(&COutUnit::m_szLengthL1)
        .Copied(&COutUnit::m_szPipeL2)
        .Copied(&COutUnit::m_szLengthL2)
        .Copied(&COutUnit::m_szPipeL3)
        .Copied(&COutUnit::m_szLengthL3)
        .Copied(&COutUnit::m_szConnectionModel)
        .Copied(&COutUnit::m_arBranch);
    return keys;
}

void COutUnit::Write(CKeyedTreeWriter& file) const
{
    // Both key tables fill one flat node, which is why Read can hand the same node to each of
    // them.
    CUnorderedNode node;
    Keys().AddTo(*this, node);
    CUnit::Keys().AddTo(*this, node);
    node.Write(file);
}

void COutUnit::Read(const CNodeView& node)
{
    Keys().Read(*this, node);
    CUnit::Keys().Read(*this, node);
}

COutUnit& COutUnit::CopyFromOutUnit(const COutUnit& other)
{
    CopyFrom(other);
    Keys().Copy(*this, other);
    return *this;
}

int COutUnit::LoadConnectionParts()
{
    // Parts and sizes are emptied before the look-ups, so a cell that cannot be read leaves them
    // empty instead of keeping those of the earlier model.
    m_arBranch.clear();
    QString* sizes[] = {&m_szPipeL1, &m_szPipeL2, &m_szPipeL3};
    QString* lengths[] = {&m_szLengthL1, &m_szLengthL2, &m_szLengthL3};
    for (QString* size : sizes)
        size->clear();
    // Lengths typed for this model count in every later charge and material list.
    if (m_szConnectionModel != m_szModel) {
        for (QString* length : lengths)
            *length = QStringLiteral("1.0");
        m_szConnectionModel = m_szModel;
    }

    QStringList parts;
    SplitString(parts, GetBranchText(), '+');
    if (parts.size() <= 3)
        for (const QString& part : parts)
            m_arBranch.append({part, 1});

    // The cell lists the pipes from the last module back: its last part is L1.
    SplitString(parts, GetPipeText(), '+');
    // "A+B+C" gives L1 = C, L2 = B, L3 = A; "A+B" gives L1 = B, L2 = A and leaves L3 empty. The
    // limit keeps sizes[i] inside its three places; a longer list is dropped whole, not cut.
    if (parts.size() <= 3)
        for (qsizetype i = 0; i < parts.size(); ++i)
            *sizes[i] = NormalizeDiameterSign(parts[parts.size() - 1 - i]);

    // Two branch parts and two sized pipes of lengths "1.0" and "0" give 3: the pipe of length 0
    // keeps its size but is not counted.
    int count = int(m_arBranch.size());
    for (int i = 0; i < 3; ++i)
        if (!sizes[i]->isEmpty() && ParseLeadingNumber(*lengths[i]) > 0)
            ++count;
    return count;
}

void COutUnit::SetConnectionLengths(const QString& first, const QString& second, const QString& third)
{
    m_szLengthL1 = first;
    m_szLengthL2 = second;
    m_szLengthL3 = third;
    // Marks the lengths as belonging to this model. Without it LoadConnectionParts could take them
    // for another model's and put "1.0" back, so set m_szModel before calling this.
    m_szConnectionModel = m_szModel;
}

void COutUnit::CombineModuleData()
{
    QStringList modules;
    SplitString(modules, GetModuleModels(), '+');
    if (modules.size() == 1)
        return;
    const QString table = SeriesTable();
    double loudest = 0;
    double weightSum = 0;
    QString dimensions;
    for (const QString& module : modules) {
        // Fresh texts per module: a module missing from the table adds no noise and no weight.
        QString noise, dimension, weight;
        GetModelSpecs(module, table, noise, dimension, weight);
        loudest = std::max(loudest, ParseLeadingNumber(noise));
        weightSum += ParseLeadingNumber(weight);
        dimensions += dimension + '\n';
    }
    // Modules of 60 and 62 dB(A) weighing 200 and 250 kg give "62" and "450". Each dimension ends
    // in a line break, the last one too, and a module that is not found leaves an empty line.
    m_szNoise = FormatC("%.0f", loudest);
    m_szWeight = FormatC("%.0f", weightSum);
    m_szDimension = dimensions;
}

int COutUnit::IsThreePipeSeries() const
{
    // The case of the cell does not matter; a text other than "yes", the empty one included,
    // counts as no.
    return FindCatalogueEntry(this).m_szIsThreePipe.toUpper() == "YES" ? 1 : 0;
}

int COutUnit::IsMP4Series() const
{
    return FindCatalogueEntry(this).m_szIsMP4.toUpper() == "YES" ? 1 : 0;
}

QString COutUnit::ReadCell(const char* column) const
{
    return ReadModelCell(CutSeriesTable(), m_szModel, column, kSeriesTableError);
}

int COutUnit::GetMaxIndoorUnitCount()
{
    // A model missing from a readable table returns this -1; a table that cannot be read returns
    // 0, though the field is not set to 0.
    m_nMaxInUnitCount = -1;
    const bool read = ReadModelRow(CutSeriesTable(), m_szModel, [this](CAdoRecordSet& rs) {
        m_nMaxInUnitCount = ParseLeadingInt(FieldText(rs, "MaxIndoorUnitNos+MaxIndoorUnitNos+Pieces"));
    }, kSeriesTableError);
    return read ? m_nMaxInUnitCount : 0;
}

QString COutUnit::GetPowerSupply()
{
    m_szPowerSupply.clear();
    const bool read = ReadModelRow(CutSeriesTable(), m_szModel, [this](CAdoRecordSet& rs) {
        m_szPowerSupply = FieldText(rs, "PowerSupply+PowerSupply+V_ph_Hz");
        if (m_szPowerSupply.isEmpty())
            m_szPowerSupply = FieldText(rs, "PowerSupply+PowerSupply+VV_ph_Hz");
    }, kSeriesTableError);
    return read ? m_szPowerSupply : QString();
}

QString COutUnit::GetPipeText() const
{
    return ReadCell("PIPE");
}

QString COutUnit::GetBranchText() const
{
    return ReadCell("BRANCH");
}

QString COutUnit::GetGasPipeText() const
{
    return ReadCell("_GasPipe");
}

QString COutUnit::GetModuleModels() const
{
    QString models;
    // Gives the cell, such as "A+B", or the unit's own model when the cell is empty. The empty
    // text is left for a model that is not found or a table that cannot be read.
    const bool read = ReadModelRow(CutSeriesTable(), m_szModel, [this, &models](CAdoRecordSet& rs) {
        models = FieldText(rs, "_Model");
        // A single-module unit is its own module.
        if (models.isEmpty())
            models = m_szModel;
    }, kSeriesTableError);
    return read ? models : QString();
}

QString COutUnit::GetTShapeText() const
{
    return ReadCell("_TShaps");
}

QString COutUnit::GetPermittedCalRule() const
{
    return ReadCell("PERMITTEDCALRULE");
}

QString COutUnit::ReadIndexCell(const char* column) const
{
    QString cell;
    // The walk goes on after a match, so this flag keeps a later row with the same three fields
    // from replacing the first one's cell, even when that cell is empty.
    bool matched = false;
    ReadCatalogueTable("_INDEX", [&](CAdoRecordSet& rs) {
        if (matched || FieldText(rs, "_ProductName") != m_szProductName
            || FieldText(rs, "_Contents") != m_szContents
            || FieldText(rs, "_Refrigerant") != m_szRefrigerant)
            return;
        matched = true;
        cell = FieldText(rs, column);
    }, kSeriesTableError);
    return cell;
}

QString COutUnit::GetPipeCalRuleName() const
{
    return ReadIndexCell("PipeCalRule");
}

QString COutUnit::GetAdditionalChargeName() const
{
    return ReadIndexCell("_AdditionalCharge");
}
