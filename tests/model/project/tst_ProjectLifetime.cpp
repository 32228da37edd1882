// A project that goes deletes its systems through their own destructors, so their piping nodes
// leave the drawing editor with them.
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/systems/DrawEditorLink.h"
#include "model/systems/UnitSystem.h"

#include <QTest>

namespace {
class CountingEditor : public CDrawEditorLink {
public:
    void RemoveEntity(CEntity*) override { ++removed; }
    void ResetDrawing() override {}
    int removed = 0;
};
} // namespace

class ProjectLifetimeTest : public QObject {
    Q_OBJECT
private slots:
    void deletedProjectDeletesItsSystemsWhole()
    {
        CountingEditor editor;
        SetPipingEditorLink(&editor);
        {
            CProject project;
            for (int i = 0; i < 2; ++i) {
                auto* system = new CUnitSystem(0);
                auto* outdoor = new COutUnitMap;
                outdoor->m_pUnit = &system->m_OutUnit;
                system->AddEquipmentMap(outdoor);
                project.m_arSystem.append(system);
            }
        }
        SetPipingEditorLink(nullptr);
        QCOMPARE(editor.removed, 2);
    }
};

QTEST_GUILESS_MAIN(ProjectLifetimeTest)
#include "tst_ProjectLifetime.moc"
