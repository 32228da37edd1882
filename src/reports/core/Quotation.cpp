#include "reports/core/Quotation.h"

#include "controls/core/ControlCatalogue.h"
#include "foundation/Language.h"
#include "foundation/NumberRules.h"
#include "foundation/TextHelpers.h"
#include "foundation/catalogue/PriceList.h"
#include "foundation/catalogue/UnitConversion.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "model/units/ModelRow.h"
#include "platform/NumberText.h"

#include <QFileInfo>

#include <algorithm>

namespace {
QString T(const char* key)
{
    return Translate(QString::fromUtf8(key));
}

QuotationLine Heading(const QString& text)
{
    QuotationLine line;
    line.heading = true;
    line.text = text;
    return line;
}

QuotationLine Item(int number, const QString& kind, const QString& model, double quantity,
                   const QString& unit = QString())
{
    QuotationLine line;
    line.number = number;
    line.kind = kind;
    line.model = model;
    line.quantity = quantity;
    line.unit = unit;
    return line;
}

// The model's record when its price and coefficient are plain numbers: a record holding anything
// else counts as missing, rather than as a price of 0.
const CPriceInfo* FindNumericPrice(const CPriceList& prices, const QString& model)
{
    const CPriceInfo* info = prices.FindPrice(model);
    const auto number = [](const QString& text) {
        return ReadTypedNumber(text, NumberField::Finite).verdict == NumberVerdict::Taken;
    };
    return info && number(info->m_szField4) && number(info->m_szField5) ? info : nullptr;
}

// The model's record, or for a combined outdoor unit the sum of its modules' list prices with the
// last module's coefficient. A combination with a module the list lacks stays unpriced: pricing it
// at the other modules' sum would quote it too low.
void FindPrice(const CPriceList& prices, const QString& model, const QString& combinedModules, QuotationLine& line)
{
    line.unpriced = true;
    if (const CPriceInfo* info = FindNumericPrice(prices, model)) {
        line.price = info->m_szField4;
        line.coefficient = info->m_szField5;
        line.unpriced = false;
        return;
    }
    QStringList modules;
    SplitString(modules, combinedModules, QLatin1Char('+'));
    if (modules.isEmpty())
        return;
    double sum = 0;
    QString coefficient;
    for (const QString& module : modules) {
        const CPriceInfo* info = FindNumericPrice(prices, module);
        if (!info)
            return;
        sum += ParseLeadingNumber(info->m_szField4);
        coefficient = info->m_szField5;
    }
    line.price = FormatC("%g", sum);
    line.coefficient = coefficient;
    line.unpriced = false;
}

// Loads the price list once per program run when prices are wanted; false when there are none.
bool PricesAvailable(CProject& project)
{
    CPriceList& prices = project.m_PriceList;
    if (!prices.m_bLoaded && QFileInfo(PriceDatabasePath()).isFile())
        prices.LoadPriceList();
    return prices.m_bLoaded;
}

// lengthUnit: the project's length system, which gives the pipe sizes' form.
void AppendSystem(Quotation& quotation, CUnitSystem& system, const CPriceList* prices, int lengthUnit)
{
    quotation.lines.append(Heading(system.m_szSystemName));
    system.m_Material.BuildMaterialList();
    const CMaterial& list = system.m_Material;
    int number = 1;
    for (const CMUnit* unit : list.m_arUnit) {
        if (!unit)
            continue;
        QuotationLine line = Item(number++, unit->m_szKind, unit->m_szModel, unit->m_nCount);
        if (prices)
            FindPrice(*prices, unit->m_szModel, unit->m_szModules, line);
        quotation.lines.append(line);
    }
    // the other lines are priced when the list holds their model (a pipe by its stored size)
    const auto append = [&](QuotationLine line, const QString& priceKey) {
        if (prices)
            FindPrice(*prices, priceKey, QString(), line);
        quotation.lines.append(line);
    };
    for (const CGasPipe* pipe : list.m_arPipe)
        if (pipe && pipe->m_dbLength > 0)
            // sizes as the project shows them; whole metres whatever its units, since the
            // prices are per metre
            append(Item(number++, T("Pipe"), ToDisplayPipeSize(pipe->m_szSize, lengthUnit),
                        ParseLeadingNumber(FormatC("%.0f", pipe->m_dbLength)), T("m")),
                   pipe->m_szSize);
    const auto parts = [&](const auto& entries, const QString& kind) {
        for (const CBranch* part : entries)
            if (part && part->m_nCount > 0)
                append(Item(number++, kind, part->m_szName, part->m_nCount), part->m_szName);
    };
    parts(list.m_arBranch, T("Branch"));
    parts(list.m_arMSBox, T("Блок "));
    parts(list.m_arMP4, T("Four divergence box"));
}
} // namespace

Quotation BuildQuotation(CProject& project, const CControlCatalogue& controllers)
{
    // Every system's material list looks up its units' catalogue rows: each table is read once.
    const CModelRowCache catalogueRows;
    Quotation quotation;
    const CPriceList* prices = nullptr;
    if (project.m_bPrintPrice) {
        if (PricesAvailable(project))
            prices = &project.m_PriceList;
        else
            quotation.pricesMissing = true;
    }
    if (prices)
        quotation.currency = prices->m_szCurrency;
    for (CUnitSystem* system : project.m_arSystem)
        if (system)
            AppendSystem(quotation, *system, prices, project.m_nUnit);

    quotation.lines.append(Heading(T("Controller")));
    int number = 1;
    for (const QList<CControlStyle>* list : {&controllers.m_ControllerAr, &controllers.m_CentrAr, &controllers.m_NetWorkAr})
        for (const CControlStyle& row : *list)
            if (row.m_bSelect) {
                QuotationLine line = Item(number++, QString(), row.m_szModel, row.m_nNum);
                if (prices)
                    FindPrice(*prices, line.model, QString(), line);
                quotation.lines.append(line);
            }
    return quotation;
}

int Quotation::UnpricedLines() const
{
    return int(std::count_if(lines.cbegin(), lines.cend(), [](const QuotationLine& line) { return line.unpriced; }));
}
