// The controller catalogue: the table's flag rules, rows into their lists by kind, the look-up
// order by model, and the project's choices saved by model and read back from files with and
// without models.
#include "controls/core/ControlCatalogue.h"

#include "model/StoredValues.h"
#include "model/network/NetworkNodes.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/systems/UnitSystem.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// The values of Row and of the rows written out in lookUpOrder follow this order; a column moved
// here must be moved there too.
const QStringList kColumns = {"Model", "Kind", "BMP", "MaxUnitNum", "nLinkUnitMode", "bSelect",
                              "ControlName", "Notice", "ISSHOW", "ISDRAW"};

// Derives the texts from the model, so a check can tell which row a value came from: "W-2" gets
// the picture "w-2.bmp" and the name "W-2 name". Unless told otherwise, a row is unselected, shown
// and drawn.
QVariantList Row(const QString& model, const QString& kind, const QString& select = "0",
                 const QString& show = "YES", const QString& draw = "YES")
{
    return {model, kind, model.toLower() + ".bmp", "16", "2", select, model + " name", model + " notice", show, draw};
}

// Comparing the models as one list checks which rows are there and their order together.
QStringList Models(const QList<CControlStyle>& rows)
{
    QStringList models;
    for (const CControlStyle& row : rows)
        models << row.m_szModel;
    return models;
}

// Writes each row as model, selection and quantity: "C-2:1:4" is C-2 selected with a quantity of
// 4.
QStringList Choices(const QList<CControlStyle>& rows)
{
    QStringList choices;
    for (const CControlStyle& row : rows)
        choices << QStringLiteral("%1:%2:%3").arg(row.m_szModel).arg(row.m_bSelect).arg(row.m_nNum);
    return choices;
}

// Writes straight into the catalogue's list, as a choice already made; a model the list lacks
// changes nothing.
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
        // Each text runs through both rules. The yes/no flag is 0 just for "NO" in either case,
        // and the selection flag is 0 just for the exact text "0"; the other texts here give 1.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("yesNo");
        QTest::addColumn<int>("select");
        QTest::newRow("NO") << "NO" << 0 << 1;
        QTest::newRow("no, upper-cased") << "no" << 0 << 1;
        // The blank is not trimmed, so the text differs from "NO" and counts as yes.
        QTest::newRow("No with a blank") << "No " << 1 << 1;
        QTest::newRow("YES") << "YES" << 1 << 1;
        // An empty cell counts as set under both rules.
        QTest::newRow("empty") << "" << 1 << 1;
        QTest::newRow("0") << "0" << 1 << 0;
        // The comparison is of texts, not of numbers, so "00" is not "0".
        QTest::newRow("00") << "00" << 1 << 1;
        QTest::newRow("1") << "1" << 1 << 1;
    }

    void flagRules()
    {
        QFETCH(QString, text);
        // QTEST needs the same type as the data column, hence the conversion to int.
        QTEST(int(YesNoFlag(text)), "yesNo");
        QTEST(int(SelectFlag(text)), "select");
    }

    void kindsGoIntoTheirLists()
    {
        CatalogueFixture fixture;
        // The rows mix the kinds and carry the odd flags: "00" and an empty text as selections,
        // "no" and "No " for showing, and a kind in lower case.
        fixture.AddTable("_ControlSystem", kColumns,
                         {Row("W-1", "Controller"), Row("C-1", "CCM NetWork", "1"), Row("B-1", "BMS System"),
                          Row("W-2", "Controller", "00", "YES", "no"), Row("X-1", "controller"),
                          Row("H-1", "Controller", "0", "no"), Row("H-2", "Controller", "0", "No "),
                          Row("C-2", "CCM NetWork", ""), Row("B-2", "BMS System")});
        fixture.Share();
        ScriptedMessageSink sink;
        CControlCatalogue catalogue;
        catalogue.Load();
        // X-1 is dropped because the kind is compared with its case, and H-1 because it is not to
        // be shown. H-2 stays, since "No " with its blank is not a no.
        QCOMPARE(Models(catalogue.m_ControllerAr), QStringList({"W-1", "W-2", "H-2"}));
        QCOMPARE(Models(catalogue.m_CentrAr), QStringList({"C-1", "C-2"}));
        QCOMPARE(Models(catalogue.m_NetWorkAr), QStringList({"B-1", "B-2"}));
        const CControlStyle& w2 = catalogue.m_ControllerAr.at(1);
        QCOMPARE(w2.m_szKind, QString("Controller"));
        QCOMPARE(w2.m_szBmp, QString("w-2.bmp"));
        QCOMPARE(w2.m_nMaxUnitNum, 16);
        QCOMPARE(w2.m_nLinkUnitMode, 2);
        // The "00" of the table makes the row selected, while its "no" in ISDRAW clears the
        // drawing flag alone: the row is still listed.
        QCOMPARE(w2.m_bSelect, 1);
        QCOMPARE(w2.m_bDraw, 0);
        QCOMPARE(w2.m_nNum, 0);
        QCOMPARE(w2.m_szControlName, QString("W-2 name"));
        QCOMPARE(w2.m_szNotice, QString("W-2 notice"));
        // C-2 is selected through its empty cell. Quantities are not in the table and start at 0.
        QCOMPARE(Choices(catalogue.m_CentrAr), QStringList({"C-1:1:0", "C-2:1:0"}));
        // W-2, C-1 and C-2 are selected. The count runs over rows of different lists and ignores
        // the quantities, which are all 0 here.
        QCOMPARE(catalogue.CountSelected(), 3);
        QVERIFY(sink.messages.isEmpty());

        // Loading again replaces the lists.
        catalogue.Load();
        // Rows added to the old ones would make six.
        QCOMPARE(catalogue.m_ControllerAr.size(), 3);
    }

    void missingTableLeavesTheListsEmpty()
    {
        // The fixture is shared without adding the controller table. Loading then stays silent,
        // and the look-ups answer with empty values instead of failing.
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
        // The trailing slash lets the expected paths be made by appending the file name.
        const QString bmp = QDir(qEnvironmentVariable("LUMRA_HOME")).filePath("bmp/");
        QVERIFY(QDir().mkpath(bmp));
        QCOMPARE(catalogue.FindByModel("S-1").m_szKind, QString("Controller"));
        // The central row of S-1 has the drawing flag set, so 0 proves that the individual row
        // answered.
        QCOMPARE(catalogue.FindByModel("S-1").m_bDraw, 0);
        // FindPicture builds the path from the row; this test has written no picture yet.
        QCOMPARE(catalogue.FindPicture("S-1"), bmp + "s1.bmp");
        QCOMPARE(catalogue.FindPicture("B-1"), bmp + "b-1.bmp");
        // The name and the notice are joined by a line break, and both come from the same row as
        // the picture.
        QCOMPARE(catalogue.GetDescriptionText("S-1"), QString("Own\nOwn notice"));
        QCOMPARE(catalogue.GetDescriptionText("B-1"), QString("B-1 name\nB-1 notice"));
        // Exact comparison; unknown models give nothing.
        QCOMPARE(catalogue.FindPicture("s-1"), QString());
        QCOMPARE(catalogue.FindPicture("S-1 "), QString());
        QCOMPARE(catalogue.GetPictureList("X"), QString());
        QCOMPARE(catalogue.GetDescriptionText("X"), QString());
        // An unknown model yields a default row that counts as shown, so a caller has to look at
        // the empty model, not at the flag, to see that nothing was found.
        QCOMPARE(catalogue.FindByModel("X").m_bShow, 1);
        QCOMPARE(catalogue.FindByModel("X").m_szModel, QString());
        // A row without a picture name names no file.
        QCOMPARE(catalogue.FindPicture("N-1"), QString());
        QCOMPARE(catalogue.GetPictureList("N-1"), QString());

        // The hover picture when its file is there, else the plain one.
        QCOMPARE(catalogue.GetPictureList("S-1"), bmp + "s1.bmp");
        // Its presence is enough: the file stays empty, and it is found without loading the
        // catalogue again.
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
        // C-2 gets a quantity and C-3 is selected with 0, so selection and quantity must each
        // survive on their own.
        Choose(saved.m_CentrAr, "C-2", 1, 4);
        Choose(saved.m_CentrAr, "C-3", 1, 0);
        Choose(saved.m_NetWorkAr, "B-2", 1, 2);
        CIDPEx file;
        // Setting a value creates the node; GetNode is dereferenced right after, so the node has
        // to exist by then.
        file.SetString("Control", QString());
        CIDPExHandle node = *file.GetNode("Control");
        saved.SaveSelection(node);
        qint32 count = 0;
        // The list's own node holds the number of rows saved, unselected ones included, and the
        // rows lie below it by position.
        QVERIFY(node.GetInt("m_CentrAr", count));
        QCOMPARE(count, 3);
        QString model;
        // Position 1 is the second BMS row; the backslash separates the levels of the key.
        QVERIFY(node.GetString("m_NetWorkAr\\1\\m_szModel", model));
        QCOMPARE(model, QString("B-2"));

        // The catalogue has since lost C-1 and gained C-0 and B-3 before the others.
        CatalogueFixture changed;
        changed.AddTable("_ControlSystem", kColumns,
                         {Row("C-0", "CCM NetWork"), Row("C-3", "CCM NetWork"), Row("C-2", "CCM NetWork"),
                          Row("B-3", "BMS System", "1"), Row("B-1", "BMS System"), Row("B-2", "BMS System")});
        // From here on a newly loaded catalogue reads the changed table, though the first fixture
        // still exists.
        changed.Share();
        CControlCatalogue read;
        read.Load();
        read.LoadSelection(node);
        // Matching by position would give C-3 the choice of C-2 and the other way round. By model,
        // C-3 keeps 1:0 and C-2 keeps 1:4, while the new C-0 has nothing stored.
        QCOMPARE(Choices(read.m_CentrAr), QStringList({"C-0:0:0", "C-3:1:0", "C-2:1:4"}));
        // B-3 is not in the file and keeps the selection its table row gives it.
        QCOMPARE(Choices(read.m_NetWorkAr), QStringList({"B-3:1:0", "B-1:0:0", "B-2:1:2"}));

        // A cleared project starts from the catalogue again.
        read.ResetChoices();
        // A reset goes back to the table's selection, not to 0 throughout: the read choices and
        // quantities go, but B-3 stays selected.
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
        // The count of 9 exceeds both the stored rows and the catalogue's three.
        node.SetInt("m_CentrAr", 9);
        node.SetString("m_CentrAr\\0", QString());
        node.SetInt("m_CentrAr\\0\\m_bSelect", 1);
        node.SetInt("m_CentrAr\\0\\m_nNum", 3);
        node.SetString("m_CentrAr\\1", QString());
        // This row has no m_nNum, and neither row has a model, so position alone ties them to C-1
        // and C-2.
        node.SetString("m_CentrAr\\1\\m_szControlName", "Renamed");
        node.SetInt("m_CentrAr\\1\\m_bSelect", 1);
        catalogue.LoadSelection(node);
        // The missing quantity leaves C-2 at 0 but does not cost it its selection; C-3 has no
        // stored row and keeps the catalogue's values.
        QCOMPARE(Choices(catalogue.m_CentrAr), QStringList({"C-1:1:3", "C-2:1:0", "C-3:0:0"}));
        // The stored name replaces "C-2 name" from the table.
        QCOMPARE(catalogue.m_CentrAr.at(1).m_szControlName, QString("Renamed"));
        // The file has no BMS list at all, so B-1 keeps the selection from the table.
        QCOMPARE(Choices(catalogue.m_NetWorkAr), QStringList({"B-1:1:0"}));
    }

    // Each stored choice is read on its own; what cannot be kept as stored is named.
    void damagedChoicesAreNamed_data()
    {
        // Each row names one stored value to overwrite in a sound save, then the central choices
        // and the messages expected after reading it.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("central");
        QTest::addColumn<QStringList>("told");
        const QString left = "Controller choices the catalogue does not offer, left out: ";
        const QString reset = "Controller choices with a damaged selection or quantity (0 to 999), reset: ";
        // The choices as saved; only C-2 has something to lose.
        const QStringList unchanged{"C-1:0:0", "C-2:1:4", "C-3:0:0"};
        QTest::newRow("sound") << "m_CentrAr\\0\\m_nNum" << StoredIntValue(0) << unchanged << QStringList();
        // The stored choice now belongs to C-9, so C-2 falls back to 0:0. The message names the
        // unknown model, and C-2 is not reported as missing besides.
        QTest::newRow("model the catalogue lacks") << "m_CentrAr\\1\\m_szModel" << StoredTextValue("C-9")
                                                   << QStringList{"C-1:0:0", "C-2:0:0", "C-3:0:0"}
                                                   << QStringList{left + "C-9"};
        // C-1 was neither selected nor given a quantity, so its unknown replacement loses no
        // choice and is not mentioned.
        QTest::newRow("unchosen model the catalogue lacks")
            << "m_CentrAr\\0\\m_szModel" << StoredTextValue("C-8") << unchanged << QStringList();
        // Damage to the quantity resets the quantity alone: C-2 goes from 1:4 to 1:0 and is named.
        QTest::newRow("quantity as a text") << "m_CentrAr\\1\\m_nNum" << StoredTextValue("4x")
                                            << QStringList{"C-1:0:0", "C-2:1:0", "C-3:0:0"} << QStringList{reset + "C-2"};
        QTest::newRow("quantity -1") << "m_CentrAr\\1\\m_nNum" << StoredIntValue(-1)
                                     << QStringList{"C-1:0:0", "C-2:1:0", "C-3:0:0"} << QStringList{reset + "C-2"};
        QTest::newRow("quantity 2^31-1") << "m_CentrAr\\1\\m_nNum" << StoredIntValue(INT_MAX)
                                         << QStringList{"C-1:0:0", "C-2:1:0", "C-3:0:0"} << QStringList{reset + "C-2"};
        // 1000 is the first quantity above the limit; the row after it shows that 999 is still
        // kept.
        QTest::newRow("quantity 1000") << "m_CentrAr\\1\\m_nNum" << StoredIntValue(1000)
                                       << QStringList{"C-1:0:0", "C-2:1:0", "C-3:0:0"} << QStringList{reset + "C-2"};
        QTest::newRow("quantity 999") << "m_CentrAr\\1\\m_nNum" << StoredIntValue(999)
                                      << QStringList{"C-1:0:0", "C-2:1:999", "C-3:0:0"} << QStringList();
        // The other way round, a damaged selection goes to 0 while the quantity of 4 stays.
        QTest::newRow("selection as a text") << "m_CentrAr\\1\\m_bSelect" << StoredTextValue("yes")
                                             << QStringList{"C-1:0:0", "C-2:0:4", "C-3:0:0"} << QStringList{reset + "C-2"};
    }

    void damagedChoicesAreNamed()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        CatalogueFixture fixture;
        fixture.AddTable("_ControlSystem", kColumns,
                         {Row("C-1", "CCM NetWork"), Row("C-2", "CCM NetWork"), Row("C-3", "CCM NetWork"),
                          Row("B-1", "BMS System")});
        fixture.Share();
        CControlCatalogue catalogue;
        catalogue.Load();
        Choose(catalogue.m_CentrAr, "C-2", 1, 4);
        CIDPEx file;
        file.SetString("Control", QString());
        CIDPExHandle node = *file.GetNode("Control");
        catalogue.SaveSelection(node);
        // SetData replaces the stored bytes, so a value can change its type as well as its
        // content.
        node.SetData(key, value);
        // The choice made above is still in memory; without this reset an expected C-2:1:4 would
        // pass even if nothing were read.
        catalogue.ResetChoices();
        // LoadSelection returns the messages as a list, and it has to run before the choices below
        // are compared.
        QTEST(catalogue.LoadSelection(node), "told");
        QTEST(Choices(catalogue.m_CentrAr), "central");
        // Damage in the central list must not touch the BMS list.
        QCOMPARE(Choices(catalogue.m_NetWorkAr), QStringList{"B-1:0:0"});
    }

    // A position the file lacks does not hide the rows after it, by model or by position.
    void rowsAfterAGapAreRead_data()
    {
        QTest::addColumn<bool>("byModel");
        QTest::newRow("by model") << true;
        QTest::newRow("by position") << false;
    }

    void rowsAfterAGapAreRead()
    {
        QFETCH(bool, byModel);
        CatalogueFixture fixture;
        fixture.AddTable("_ControlSystem", kColumns,
                         {Row("C-1", "CCM NetWork"), Row("C-2", "CCM NetWork"), Row("C-3", "CCM NetWork")});
        fixture.Share();
        CControlCatalogue catalogue;
        catalogue.Load();
        CIDPEx file;
        file.SetString("Control", QString());
        CIDPExHandle node = *file.GetNode("Control");
        // The stored count says three rows were saved, though just positions 0 and 2 follow.
        node.SetInt("m_CentrAr", 3);
        for (const int position : {0, 2}) {
            const QString row = "m_CentrAr\\" + QString::number(position) + "\\";
            // With a model the rows name C-1 and C-3; without one they must reach the same two by
            // position.
            if (byModel)
                node.SetString(row + "m_szModel", "C-" + QString::number(position + 1));
            node.SetInt(row + "m_bSelect", 1);
            // Quantities 5 and 7 differ, so a row read into the wrong place would show.
            node.SetInt(row + "m_nNum", position + 5);
        }
        // The row between them is named: the file was saved with three.
        QCOMPARE(catalogue.LoadSelection(node),
                 QStringList{"Controller choices missing from the file, reset: C-2"});
        QCOMPARE(Choices(catalogue.m_CentrAr), QStringList({"C-1:1:5", "C-2:0:0", "C-3:1:7"}));
    }

    // Rows or whole lists the file lacks are named, and start from the catalogue's values; a
    // catalogue grown since the save loses nothing and says nothing.
    void missingChoicesAreNamed_data()
    {
        // "removed" holds the paths of rows or whole lists left out of the file, and "grown" adds
        // C-4 to the catalogue that reads it.
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<bool>("grown");
        QTest::addColumn<QStringList>("central");
        QTest::addColumn<QStringList>("bms");
        QTest::addColumn<QStringList>("told");
        const QString missing = "Controller choices missing from the file, reset: ";
        // The choices as saved: C-2 with a quantity of 2 and B-1 with 1.
        const QStringList central{"C-1:0:0", "C-2:1:2", "C-3:0:0"};
        const QStringList bms{"B-1:1:1", "B-2:0:0"};
        QTest::newRow("all there") << QStringList() << false << central << bms << QStringList();
        // The stored count still says three, so the gap is noticed and C-2 starts again from the
        // catalogue.
        QTest::newRow("one chosen row") << QStringList{"m_CentrAr\\1"} << false
                                        << QStringList{"C-1:0:0", "C-2:0:0", "C-3:0:0"} << bms
                                        << QStringList{missing + "C-2"};
        // A missing row is named even when it was unselected, since the file cannot tell what it
        // held. That differs from an unknown model, which is named for a choice that is lost.
        QTest::newRow("one unchosen row") << QStringList{"m_NetWorkAr\\1"} << false << central << bms
                                          << QStringList{missing + "B-2"};
        // Rows lost from both lists are gathered into one message, the central ones first.
        QTest::newRow("a row of each list") << QStringList{"m_CentrAr\\0", "m_NetWorkAr\\0"} << false << central
                                            << QStringList{"B-1:0:0", "B-2:0:0"}
                                            << QStringList{missing + "C-1, B-1"};
        // The list is gone with its count, so it is named by its kind, with its models in
        // brackets. The central list that is still stored shows that the file did hold choices.
        QTest::newRow("the BMS list") << QStringList{"m_NetWorkAr"} << false << central
                                      << QStringList{"B-1:0:0", "B-2:0:0"}
                                      << QStringList{missing + "BMS System (B-1, B-2)"};
        // The central count is left and its rows are named one by one; the BMS list has lost its
        // count too and is named as a whole.
        QTest::newRow("both lists, the count of one left")
            << QStringList{"m_CentrAr\\0", "m_CentrAr\\1", "m_CentrAr\\2", "m_NetWorkAr"} << false
            << QStringList{"C-1:0:0", "C-2:0:0", "C-3:0:0"} << QStringList{"B-1:0:0", "B-2:0:0"}
            << QStringList{missing + "C-1, C-2, C-3, BMS System (B-1, B-2)"};
        // What a file made without the controller part holds: nothing stored, nothing lost.
        QTest::newRow("an empty node") << QStringList{"m_CentrAr", "m_NetWorkAr"} << false
                                       << QStringList{"C-1:0:0", "C-2:0:0", "C-3:0:0"} << QStringList{"B-1:0:0", "B-2:0:0"}
                                       << QStringList();
        // Three rows were saved and three are found, so C-4 is taken as new and keeps the table's
        // values in silence.
        QTest::newRow("catalogue grown") << QStringList() << true << QStringList{"C-1:0:0", "C-2:1:2", "C-3:0:0", "C-4:0:0"}
                                         << bms << QStringList();
        // Three rows were saved but two are found, while C-3 and C-4 both lack one. The file does
        // not show which of them was lost, so both are named.
        QTest::newRow("catalogue grown, a row lost")
            << QStringList{"m_CentrAr\\2"} << true << QStringList{"C-1:0:0", "C-2:1:2", "C-3:0:0", "C-4:0:0"} << bms
            << QStringList{missing + "C-3, C-4"};
    }

    void missingChoicesAreNamed()
    {
        QFETCH(QStringList, removed);
        QFETCH(bool, grown);
        const QList<QVariantList> rows{Row("C-1", "CCM NetWork"), Row("C-2", "CCM NetWork"), Row("C-3", "CCM NetWork"),
                                       Row("B-1", "BMS System"), Row("B-2", "BMS System")};
        // Declared outside the block, so the file's content outlives the fixture and the catalogue
        // it was saved from.
        CIDPEx kept;
        {
            CatalogueFixture fixture;
            fixture.AddTable("_ControlSystem", kColumns, rows);
            fixture.Share();
            CControlCatalogue saved;
            saved.Load();
            Choose(saved.m_CentrAr, "C-2", 1, 2);
            Choose(saved.m_NetWorkAr, "B-1", 1, 1);
            // Written into a project file without the removed nodes, then read from its bytes.
            CIDPEx written;
            written.SetString("Control", QString());
            CIDPExHandle control = *written.GetNode("Control");
            saved.SaveSelection(control);
            kept.SetString("Control", QString());
            CIDPExHandle target = *kept.GetNode("Control");
            const auto copy = [&](const QString& list) {
                // A removed list is left out together with its count; a removed row further down
                // leaves the count as it was.
                if (removed.contains(list))
                    return;
                qint32 count = 0;
                QVERIFY(control.GetInt(list, count));
                // The count of the full save is kept even when rows are skipped: it is what lets
                // the reader notice the loss.
                target.SetInt(list, count);
                for (int i = 0; i < count; ++i) {
                    const QString row = list + "\\" + QString::number(i);
                    if (removed.contains(row))
                        continue;
                    target.SetString(row, QString());
                    // The values are copied as stored bytes, so the reader meets them in the form
                    // SaveSelection wrote.
                    for (const char* key : {"m_szModel", "m_szControlName", "m_bSelect", "m_nNum"})
                        target.SetData(row + "\\" + key, control.ValueAt(row + "\\" + key)->toByteArray());
                }
            };
            copy("m_CentrAr");
            copy("m_NetWorkAr");
        }
        CatalogueFixture fixture;
        QList<QVariantList> now = rows;
        // Index 3 lies right behind C-3, so the new row ends the central list and the saved
        // positions 0 to 2 still fit.
        if (grown)
            now.insert(3, Row("C-4", "CCM NetWork"));
        fixture.AddTable("_ControlSystem", kColumns, now);
        fixture.Share();
        CControlCatalogue catalogue;
        catalogue.Load();
        // The reading catalogue is freshly loaded, so a selection or quantity in it can come from
        // the file or the table, not from the choices made before saving.
        QTEST(catalogue.LoadSelection(*kept.GetNode("Control")), "told");
        QTEST(Choices(catalogue.m_CentrAr), "central");
        QTEST(Choices(catalogue.m_NetWorkAr), "bms");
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
        // Two units share W-2, one has no controller, and W-9 is not in the table; the last two
        // must leave the list as it is.
        for (const char* model : {"W-2", "W-2", "", "W-9"}) {
            auto* indoor = new CInUnitMap;
            indoor->m_szControlModel = QString::fromLatin1(model);
            system.AddEquipmentMap(indoor);
        }
        QCOMPARE(system.CountControllers(catalogue), 1);
        // Counting also selects the row: W-2 goes from 0:0 to 1:2, one for each of its units.
        QCOMPARE(Choices(catalogue.m_ControllerAr), QStringList({"W-1:0:0", "W-2:1:2"}));
        // W-2 and C-1 are counted as two rows; the quantity of 2 does not make it three.
        QCOMPARE(catalogue.CountSelected(), 2);
        // Counting adds to what is there, so a second run over the same system turns 2 into 4. A
        // fresh count needs ResetCounts first.
        system.CountControllers(catalogue);
        QCOMPARE(Choices(catalogue.m_ControllerAr), QStringList({"W-1:0:0", "W-2:1:4"}));
        catalogue.ResetCounts();
        QCOMPARE(Choices(catalogue.m_ControllerAr), QStringList({"W-1:0:0", "W-2:0:0"}));
        // ResetCounts clears selection and quantity in the controller list but leaves the central
        // choice C-1 alone.
        QCOMPARE(Choices(catalogue.m_CentrAr), QStringList({"C-1:1:0"}));
    }
};

QTEST_GUILESS_MAIN(ControlCatalogueTest)
#include "tst_ControlCatalogue.moc"
