/*
 * Adds rows to the test database and an in-memory outdoor table on top of the base fixture, then
 * reloads the product index so that panels can find them. The remaining helpers put nodes below a
 * parent or set fields of the shared system and project. Tests call them before building a panel,
 * which reads that state. Direct mode lives outside the fixture, so the destructor switches it
 * off.
 */
#include "PanelFixture.h"

#include "model/systems/DrawDirectMode.h"
#include "shell/widgets/ReportCtrl.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
void RunSql(const QStringList& statements)
{
    // A named connection leaves Qt's default connection alone.
    const QString name = QStringLiteral("panel_fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(qEnvironmentVariable("LUMRA_HOME") + QStringLiteral("/Product.db"));
        QVERIFY(db.open());
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(statement), qPrintable(statement));
        }
    }
    // Qt wants a connection's database and query objects gone before it is removed, hence the
    // inner block above.
    QSqlDatabase::removeDatabase(name);
}
} // namespace

PanelFixture::PanelFixture()
{
    RunSql({
        R"(INSERT INTO "IDU" ("Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW") VALUES
           ('IU-70', '7.0', '8.0'), ('IU-71', '7.1', '8.0'), ('IU-72', '7.2', '8.0'))",
        R"(INSERT INTO "_INDEX" ("_TableName", "_ProductName", "_Contents", "_Refrigerant", "_INOROUT", "_STYLE",
           "_BMP", "ISTHREEPIPE", "ISMP4", "MAXRATIO", "ISHIDE", "PipeCalRule", "_AdditionalCharge") VALUES
           ('ODU5', 'Outdoor5', 'P5', 'R410A', 'OUT', 'VRF', '', 'NO', 'yes', '0', 'NO', 'RULE', 'CHARGE'))",
    });
    catalogue.AddTable("ODU5", {"Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW", "PIPE", "_GasPipe",
                                "_TShaps"}, {
        {"OU-300", "30.0", "33.0", QStringLiteral("Φ19.05*1.2+Φ22.23*1.2"), QStringLiteral("Φ6.35+Φ9.52"),
         "T-01+T-02"},
    });
    // Comes last, since the "ODU5" row inserted above has to be in "_INDEX" when the index is
    // read.
    catalogue.Share().LoadProductIndex();
}

void PanelFixture::UseCombinedUnit()
{
    COutUnit& unit = system->m_OutUnit;
    unit.m_szModel = QStringLiteral("OU-300");
    unit.m_szProductName = QStringLiteral("Outdoor5");
    unit.m_szContents = QStringLiteral("P5");
}

PanelFixture::~PanelFixture()
{
    SetDrawDirectMode(false);
}

CInUnitMap* PanelFixture::AddUnitOf(CEquipmentMap* parent, int slot, const QString& model, const QString& cooling)
{
    CInUnitMap* node = AddUnit(parent, slot, model);
    // Written after AddUnit, so this text wins over what that call stored.
    node->m_pUnit->m_szCapacityCoolLoad = cooling;
    return node;
}

CUnit PanelFixture::CatalogueUnit(const QString& model) const
{
    CUnit unit;
    unit.m_szModel = model;
    unit.m_szContents = QStringLiteral("P1");
    unit.m_szProductName = QStringLiteral("Duct");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_nStyle = 2;
    // Looks the unit up by the fields set above, so they have to be filled first.
    unit.LoadProductData();
    return unit;
}

CMSMap* PanelFixture::AddMSBox(CEquipmentMap* parent, int slot)
{
    return AddLinkedNode<CMSMap>(*system, parent, slot);
}

CMP4Map* PanelFixture::AddDistributor(CEquipmentMap* parent, int slot)
{
    return AddLinkedNode<CMP4Map>(*system, parent, slot);
}

void PanelFixture::SetDrawingDirectly(bool direct)
{
    // The project's setting and the global flag are changed together, so that they cannot
    // disagree.
    project.m_nSelection = direct ? 1 : 0;
    SetDrawDirectMode(direct);
}

int RowOf(const CReportCtrl& list, const QString& model)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0) == model)
            return row;
    return -1;
}
