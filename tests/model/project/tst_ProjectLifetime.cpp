// A project that goes deletes its systems through their own destructors, so the drawing editors
// hear of every node that goes with them.
#include "NetworkRecorder.h"

#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"

#include <QTest>

class ProjectLifetimeTest : public QObject {
    Q_OBJECT
private slots:
    void deletedProjectDeletesItsSystemsWhole()
    {
        NetworkRecorder editor;
        QList<const CEquipmentMap*> outdoorNodes;
        {
            CProject project;
            for (int i = 0; i < 2; ++i) {
                auto* system = new CUnitSystem(0);
                auto* outdoor = new COutUnitMap;
                outdoor->m_pUnit = &system->m_OutUnit;
                system->AddEquipmentMap(outdoor);
                project.m_arSystem.append(system);
                outdoorNodes.append(outdoor);
            }
        }
        // Each outdoor unit with the empty slot below it.
        QCOMPARE(editor.deleted.size(), 4);
        for (const CEquipmentMap* outdoor : std::as_const(outdoorNodes))
            QVERIFY(editor.deleted.contains(outdoor));
    }
};

QTEST_GUILESS_MAIN(ProjectLifetimeTest)
#include "tst_ProjectLifetime.moc"
