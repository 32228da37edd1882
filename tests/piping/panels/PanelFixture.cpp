#include "PanelFixture.h"

#include "model/systems/DrawDirectMode.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
void RunSql(const QStringList& statements)
{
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
    QSqlDatabase::removeDatabase(name);
}
} // namespace

PanelFixture::PanelFixture()
{
    RunSql({
        R"(INSERT INTO "IDU" ("Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW") VALUES
           ('IU-70', '7.0', '8.0'), ('IU-71', '7.1', '8.0'), ('IU-72', '7.2', '8.0'))",
        R"(ALTER TABLE "ODU" ADD COLUMN "_GasPipe")",
        R"(ALTER TABLE "ODU" ADD COLUMN "_TShaps")",
        R"(INSERT INTO "ODU" ("Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW",
           "MaxIndoorUnitNos+MaxIndoorUnitNos+Pieces", "_Model", "PIPE", "BRANCH", "PERMITTEDCALRULE",
           "_GasPipe", "_TShaps") VALUES ('OU-300', '30.0', '33.0', '24', 'OU-100+OU-200',
           'Φ19.05*1.2+Φ22.23*1.2', 'LOJ-01', '', 'Φ6.35+Φ9.52', 'T-01+T-02'))",
    });
}

PanelFixture::~PanelFixture()
{
    SetDrawDirectMode(false);
}

CInUnitMap* PanelFixture::AddUnitOf(CEquipmentMap* parent, int slot, const QString& model, const QString& cooling)
{
    CInUnitMap* node = AddUnit(parent, slot, model);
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
    project.m_nSelection = direct ? 1 : 0;
    SetDrawDirectMode(direct);
}
