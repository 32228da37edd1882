// The controller catalogue: the table's flag rules, rows into their lists by kind, the look-up
// order by model, and the project's choices saved by model and read back from files with and
// without models.
#include "controls/core/ControlCatalogue.h"

#include "model/network/NetworkNodes.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/systems/UnitSystem.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
const QStringList kColumns = {"Model", "Kind", "BMP", "MaxUnitNum", "nLinkUnitMode", "bSelect",
                              "ControlName", "Notice", "ISSHOW", "ISDRAW"};

QVariantList Row(const QString& model, const QString& kind, const QString& select = "0",
                 const QString& show = "YES", const QString& draw = "YES")
{
    return {model, kind, model.toLower() + ".bmp", "16", "2", select, model + " name", model + " notice", show, draw};
}

QStringList Models(const QList<CControlStyle>& rows)
{
    QStringList models;
    for (const CControlStyle& row : rows)
        models << row.m_szModel;
    return models;
}

QStringList Choices(const QList<CControlStyle>& rows)
{
    QStringList choices;
    for (const CControlStyle& row : rows)
        choices << QStringLiteral("%1:%2:%3").arg(row.m_szModel).arg(row.m_bSelect).arg(row.m_nNum);
    return choices;
}

void Choose(QList<CControlStyle>& rows, const QString& model, int select, int num)
{
    for (CControlStyle& row : rows)
        if (row.m_szModel == model) {
            row.m_bSelect = select;
            row.m_nNum = num;
        }
}
} // namespace

class ControlCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void flagRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("yesNo");
        QTest::addColumn<int>("select");
        QTest::newRow("NO") << "NO" << 0 << 1;
        QTest::newRow("no, upper-cased") << "no" << 0 << 1;
        QTest::newRow("No with a blank") << "No " << 1 << 1;
        QTest::newRow("YES") << "YES" << 1 << 1;
        QTest::newRow("empty") << "" << 1 << 1;
        QTest::newRow("0") << "0" << 1 << 0;
        QTest::newRow("00") << "00" << 1 << 1;
        QTest::newRow("1") << "1" << 1 << 1;
    }

    void flagRules()
    {
        QFETCH(QString, text);
        QTEST(int(YesNoFlag(text)), "yesNo");
        QTEST(int(SelectFlag(text)), "select");
    }

    void kindsGoIntoTheirLists()
    {
        CatalogueFixture fixture;
        fixture.AddTable("_ControlSystem", kColumns,
                         {Row("W-1", "Controller"), Row("C-1", "CCM NetWork", "1"), Row("B-1", "BMS System"),
                          Row("W-2", "Controller", "00", "YES", "no"), Row("X-1", "controller"),
                          Row("H-1", "Controller", "0", "no"), Row("H-2", "Controller", "0", "No "),
                          Row("C-2", "CCM NetWork", ""), Row("B-2", "BMS System")});
        fixture.Share();
        ScriptedMessageSink sink;
        CControlCatalogue catalogue;
        catalogue.Load();
        QCOMPARE(Models(catalogue.m_ControllerAr), QStringList({"W-1", "W-2", "H-2"}));
        QCOMPARE(Models(catalogue.m_CentrAr), QStringList({"C-1", "C-2"}));
        QCOMPARE(Models(catalogue.m_NetWorkAr), QStringList({"B-1", "B-2"}));
        const CControlStyle& w2 = catalogue.m_ControllerAr.at(1);
        QCOMPARE(w2.m_szKind, QString("Controller"));
        QCOMPARE(w2.m_szBmp, QString("w-2.bmp"));
        QCOMPARE(w2.m_nMaxUnitNum, 16);
        QCOMPARE(w2.m_nLinkUnitMode, 2);
        QCOMPARE(w2.m_bSelect, 1);
        QCOMPARE(w2.m_bDraw, 0);
        QCOMPARE(w2.m_nNum, 0);
        QCOMPARE(w2.m_szControlName, QString("W-2 name"));
        QCOMPARE(w2.m_szNotice, QString("W-2 notice"));
        QCOMPARE(Choices(catalogue.m_CentrAr), QStringList({"C-1:1:0", "C-2:1:0"}));
        QCOMPARE(catalogue.CountSelected(), 3);
        QVERIFY(sink.messages.isEmpty());

        // Loading again replaces the lists.
        catalogue.Load();
        QCOMPARE(catalogue.m_ControllerAr.size(), 3);
    }

    void missingTableLeavesTheListsEmpty()
    {
        CatalogueFixture fixture;
        fixture.Share();
        ScriptedMessageSink sink;
        CControlCatalogue catalogue;
        catalogue.Load();
        QVERIFY(catalogue.m_ControllerAr.isEmpty() && catalogue.m_CentrAr.isEmpty() && catalogue.m_NetWorkAr.isEmpty());
        QVERIFY(sink.messages.isEmpty());
        QCOMPARE(catalogue.FindPicture("W-1"), QString());
        QCOMPARE(catalogue.ChoiceCount(), 0);
    }

    void lookUpOrder()
    {
        CatalogueFixture fixture;
        // S-1 is both a central controller and an individual one (listed later): the individual
        // one answers.
        fixture.AddTable("_ControlSystem", kColumns,
                         {Row("B-1", "BMS System"), Row("S-1", "CCM NetWork"),
                          {"S-1", "Controller", "s1.bmp", "1", "1", "0", "Own", "Own notice", "YES", "NO"},
                          {"N-1", "Controller", "", "1", "1", "0", "Nameless", "", "YES", "YES"}});
        fixture.Share();
        CControlCatalogue catalogue;
        catalogue.Load();
        const QString bmp = QDir(qEnvironmentVariable("LUMRA_HOME")).filePath("bmp/");
        QVERIFY(QDir().mkpath(bmp));
        QCOMPARE(catalogue.FindByModel("S-1").m_szKind, QString("Controller"));
        QCOMPARE(catalogue.FindByModel("S-1").m_bDraw, 0);
        QCOMPARE(catalogue.FindPicture("S-1"), bmp + "s1.bmp");
        QCOMPARE(catalogue.FindPicture("B-1"), bmp + "b-1.bmp");
        QCOMPARE(catalogue.GetDescriptionText("S-1"), QString("Own\nOwn notice"));
        QCOMPARE(catalogue.GetDescriptionText("B-1"), QString("B-1 name\nB-1 notice"));
        // Exact comparison; unknown models give nothing.
        QCOMPARE(catalogue.FindPicture("s-1"), QString());
        QCOMPARE(catalogue.FindPicture("S-1 "), QString());
        QCOMPARE(catalogue.GetPictureList("X"), QString());
        QCOMPARE(catalogue.GetDescriptionText("X"), QString());
        QCOMPARE(catalogue.FindByModel("X").m_bShow, 1);
        QCOMPARE(catalogue.FindByModel("X").m_szModel, QString());
        // A row without a picture name names no file.
        QCOMPARE(catalogue.FindPicture("N-1"), QString());
        QCOMPARE(catalogue.GetPictureList("N-1"), QString());

        // The hover picture when its file is there, else the plain one.
        QCOMPARE(catalogue.GetPictureList("S-1"), bmp + "s1.bmp");
        QFile hover(bmp + "_s1.bmp");
        QVERIFY(hover.open(QIODevice::WriteOnly));
        hover.close();
        QCOMPARE(catalogue.GetPictureList("S-1"), bmp + "_s1.bmp");
    }

    void choicesSavedAndReadBackByModel()
    {
        CatalogueFixture fixture;
        fixture.AddTable("_ControlSystem", kColumns,
                         {Row("C-1", "CCM NetWork"), Row("C-2", "CCM NetWork"), Row("C-3", "CCM NetWork"),
                          Row("B-1", "BMS System"), Row("B-2", "BMS System")});
        fixture.Share();
        CControlCatalogue saved;
        saved.Load();
        Choose(saved.m_CentrAr, "C-2", 1, 4);
        Choose(saved.m_CentrAr, "C-3", 1, 0);
        Choose(saved.m_NetWorkAr, "B-2", 1, 2);
        CIDPEx file;
        file.SetString("Control", QString());
        CIDPExHandle node = *file.GetNode("Control");
        saved.SaveSelection(node);
        qint32 count = 0;
        QVERIFY(node.GetInt("m_CentrAr", count));
        QCOMPARE(count, 3);
        QString model;
        QVERIFY(node.GetString("m_NetWorkAr\\1\\m_szModel", model));
        QCOMPARE(model, QString("B-2"));

        // The catalogue has since lost C-1 and gained C-0 and B-3 before the others.
        CatalogueFixture changed;
        changed.AddTable("_ControlSystem", kColumns,
                         {Row("C-0", "CCM NetWork"), Row("C-3", "CCM NetWork"), Row("C-2", "CCM NetWork"),
                          Row("B-3", "BMS System", "1"), Row("B-1", "BMS System"), Row("B-2", "BMS System")});
        changed.Share();
        CControlCatalogue read;
        read.Load();
        read.LoadSelection(node);
        QCOMPARE(Choices(read.m_CentrAr), QStringList({"C-0:0:0", "C-3:1:0", "C-2:1:4"}));
        QCOMPARE(Choices(read.m_NetWorkAr), QStringList({"B-3:1:0", "B-1:0:0", "B-2:1:2"}));

        // A cleared project starts from the catalogue again.
        read.ResetChoices();
        QCOMPARE(Choices(read.m_CentrAr), QStringList({"C-0:0:0", "C-3:0:0", "C-2:0:0"}));
        QCOMPARE(Choices(read.m_NetWorkAr), QStringList({"B-3:1:0", "B-1:0:0", "B-2:0:0"}));
    }

    void choicesReadFromAPositionOnlyFile()
    {
        CatalogueFixture fixture;
        fixture.AddTable("_ControlSystem", kColumns,
                         {Row("C-1", "CCM NetWork"), Row("C-2", "CCM NetWork"), Row("C-3", "CCM NetWork"),
                          Row("B-1", "BMS System", "1")});
        fixture.Share();
        CControlCatalogue catalogue;
        catalogue.Load();
        // Written before models were stored: two central rows (one without its quantity) and a
        // count that is not read.
        CIDPEx file;
        file.SetString("Control", QString());
        CIDPExHandle node = *file.GetNode("Control");
        node.SetInt("m_CentrAr", 9);
        node.SetString("m_CentrAr\\0", QString());
        node.SetInt("m_CentrAr\\0\\m_bSelect", 1);
        node.SetInt("m_CentrAr\\0\\m_nNum", 3);
        node.SetString("m_CentrAr\\1", QString());
        node.SetString("m_CentrAr\\1\\m_szControlName", "Renamed");
        node.SetInt("m_CentrAr\\1\\m_bSelect", 1);
        catalogue.LoadSelection(node);
        QCOMPARE(Choices(catalogue.m_CentrAr), QStringList({"C-1:1:3", "C-2:1:0", "C-3:0:0"}));
        QCOMPARE(catalogue.m_CentrAr.at(1).m_szControlName, QString("Renamed"));
        QCOMPARE(Choices(catalogue.m_NetWorkAr), QStringList({"B-1:1:0"}));
    }

    void unitsCountedIntoTheControllerList()
    {
        CatalogueFixture fixture;
        fixture.AddTable("_ControlSystem", kColumns,
                         {Row("W-1", "Controller"), Row("W-2", "Controller"), Row("C-1", "CCM NetWork", "1")});
        fixture.Share();
        CControlCatalogue catalogue;
        catalogue.Load();
        CUnitSystem system(2);
        auto* outdoor = new COutUnitMap;
        system.AddEquipmentMap(outdoor);
        for (const char* model : {"W-2", "W-2", "", "W-9"}) {
            auto* indoor = new CInUnitMap;
            indoor->m_szControlModel = QString::fromLatin1(model);
            system.AddEquipmentMap(indoor);
        }
        QCOMPARE(system.CountControllers(catalogue), 1);
        QCOMPARE(Choices(catalogue.m_ControllerAr), QStringList({"W-1:0:0", "W-2:1:2"}));
        QCOMPARE(catalogue.CountSelected(), 2);
        system.CountControllers(catalogue);
        QCOMPARE(Choices(catalogue.m_ControllerAr), QStringList({"W-1:0:0", "W-2:1:4"}));
        catalogue.ResetCounts();
        QCOMPARE(Choices(catalogue.m_ControllerAr), QStringList({"W-1:0:0", "W-2:0:0"}));
        QCOMPARE(Choices(catalogue.m_CentrAr), QStringList({"C-1:1:0"}));
    }
};

QTEST_GUILESS_MAIN(ControlCatalogueTest)
#include "tst_ControlCatalogue.moc"
