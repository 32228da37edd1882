// The delete dialog's choices and the three-pipe to two-pipe conversion from the drawing.
#include "PipingEditorFixture.h"

#include "model/network/NetworkNodes.h"
#include "piping/DeleteEntityDlg.h"
#include "piping/PipingCommands.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

class PipingDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void deleteDialogChoices_data();
    void deleteDialogChoices();
    void threeToTwo_data();
    void threeToTwo();
};

void PipingDialogsTest::deleteDialogChoices_data()
{
    QTest::addColumn<int>("button");   // 0 Delete, 1 Delete&Undo, 2 Cancel, 3 Escape
    QTest::addColumn<int>("choice");
    QTest::newRow("Delete") << 0 << 0;
    QTest::newRow("Delete&Undo") << 1 << 1;
    QTest::newRow("Cancel") << 2 << -1;
    QTest::newRow("Escape") << 3 << -1;
}

void PipingDialogsTest::deleteDialogChoices()
{
    QFETCH(int, button);
    QFETCH(int, choice);
    CDeleteEntityDlg dialog;
    QCOMPARE(dialog.UndoButton()->text(), QStringLiteral("Delete&&Undo"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Warning"));
    QTimer::singleShot(0, &dialog, [&] {
        switch (button) {
        case 0: dialog.DeleteButton()->click(); break;
        case 1: dialog.UndoButton()->click(); break;
        case 2: dialog.CancelButton()->click(); break;
        default: QTest::keyClick(&dialog, Qt::Key_Escape); break;
        }
    });
    dialog.exec();
    QCOMPARE(dialog.m_nChoice, choice);
}

void PipingDialogsTest::threeToTwo_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void PipingDialogsTest::threeToTwo()
{
    QFETCH(bool, yes);
    PipingEditorFixture f;
    f.catalogue.AddTable("_3To2_INDEX", {"_INOROUT", "_3ProductName", "_3Contents", "_3Model", "_2ProductName",
                                         "_2Contents", "_2Model"}, {
        {"OUT", "Outdoor3", "P3", "OU-100", "Outdoor", "P1", "OU-100"},
        {"IN", "Duct", "P1", "IU-28", "Duct", "P1", "IU-28"},
    });
    f.MakeThreePipe();
    CMSMap* box = f.AddMSBox(f.outdoor, 0);
    CInUnitMap* unit = f.AddUnit(box, 0);
    f.editor.SetCurrentSystem(f.system);
    f.sink.answers.enqueue(yes ? MessageSink::Yes : MessageSink::No);
    f.editor.RunCommand(kCmdThreeToTwo);
    QCOMPARE(f.sink.questions, QStringList{"Do you want to 3 to 2?"});
    if (!yes) {
        QCOMPARE(f.outdoor->GetSlot(0), static_cast<CEquipmentMap*>(box));
        QCOMPARE(f.system->m_bIsThree, 1);
        return;
    }
    QCOMPARE(f.sink.messages, QStringList());
    QCOMPARE(f.system->m_bIsThree, 0);
    QCOMPARE(f.outdoor->GetSlot(0), static_cast<CEquipmentMap*>(unit));
    QCOMPARE(f.system->m_arEquipment.size(), 2);
    QCOMPARE(f.page.palettesBuilt, 1);
    // Only the two nodes' symbols and their pipe are left.
    QCOMPARE(f.editor.GetContainer()->GetCount(), 3);
    // A two-pipe system offers no conversion.
    f.sink.questions.clear();
    f.editor.RunCommand(kCmdThreeToTwo);
    QCOMPARE(f.sink.questions, QStringList());
}

QTEST_MAIN(PipingDialogsTest)
#include "tst_PipingDialogs.moc"
