/*
 * Checks the one shared focus that GetSystemFocus() hands out: which system is current, which is
 * copied, and what listeners hear. A RecordingListener is registered around each test and notes
 * the calls, so a test acts on systems and then compares both the focus and the notes. The focus
 * outlives the tests, so cleanup must leave it with no listener, no current and no copied system,
 * or one test would leak into the next.
 */
#include "model/project/Project.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Records what the focus tells a page, and checks the system is still whole when told.
struct RecordingListener : CSystemFocusListener {
    QList<CUnitSystem*> current;
    // Names are kept rather than pointers, because the systems are gone by the time a test
    // compares them.
    QStringList deleted;
    void CurrentSystemChanged(CUnitSystem* system) override { current.append(system); }
    void SystemDeleting(CUnitSystem* system) override { deleted.append(system->m_szSystemName); }
};

CUnitSystem* AddSystem(CProject& project, const QString& name)
{
    // The count of systems so far becomes the constructor argument, so A gets 0 and B gets 1. The
    // project owns what is appended here and deletes it.
    auto* system = new CUnitSystem(project.m_arSystem.size());
    system->m_szSystemName = name;
    project.m_arSystem.append(system);
    return system;
}
} // namespace

class tst_SystemFocus : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_project = std::make_unique<CProject>();
        GetSystemFocus().AddListener(&m_listener);
    }
    void cleanup()
    {
        // The project goes while the listener is still registered, so the deletions are still told
        // to it; its notes are wiped only afterwards.
        m_project.reset();
        GetSystemFocus().RemoveListener(&m_listener);
        m_listener = {};
        GetSystemFocus().MakeCurrent(nullptr);
        GetSystemFocus().SetCopied(nullptr);
    }

    void makeCurrentTellsOnlyOnChange()
    {
        CUnitSystem* a = AddSystem(*m_project, "A");
        GetSystemFocus().MakeCurrent(a);
        GetSystemFocus().MakeCurrent(a);
        // The second MakeCurrent with the same system adds no entry, so one pointer is expected
        // and not two.
        QCOMPARE(m_listener.current, QList<CUnitSystem*>{a});
        QCOMPARE(GetSystemFocus().Current(), a);
    }

    // Every way a system is deleted makes current and copied forget it.
    void everyDeletionIsForgotten_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("delete system") << 0;
        QTest::newRow("delete all") << 1;
        QTest::newRow("clear") << 2;
        QTest::newRow("project gone") << 3;
        QTest::newRow("project opened") << 4;
    }
    void everyDeletionIsForgotten()
    {
        QFETCH(int, way);
        QTemporaryDir dir;
        const QString path = dir.filePath("other.csp");
        {   // a file with one system of another name
            CProject other;
            AddSystem(other, "Other");
            QVERIFY(other.SaveProject(path));
        }
        m_project = std::make_unique<CProject>();
        CUnitSystem* a = AddSystem(*m_project, "A");
        CUnitSystem* b = AddSystem(*m_project, "B");
        GetSystemFocus().MakeCurrent(a);
        GetSystemFocus().SetCopied(b);
        // MakeCurrent(a) above has already been noted. Wiping the notes leaves only what the
        // deletion itself tells.
        m_listener = {};

        switch (way) {
        case 0:
            DeleteSystem(a);
            DeleteSystem(b);
            break;
        case 1: m_project->DeleteAllSystems(); break;
        case 2: m_project->Clear(); break;
        case 3: m_project.reset(); break;
        case 4: QVERIFY(m_project->LoadProject(path)); break;
        }
        QCOMPARE(GetSystemFocus().Current(), nullptr);
        QCOMPARE(GetSystemFocus().Copied(), nullptr);
        QCOMPARE(m_listener.deleted, (QStringList{"A", "B"}));
        // One nullptr, not two: A was current, while B was only copied, and losing the copied
        // system is no change of the current one.
        QCOMPARE(m_listener.current, QList<CUnitSystem*>{nullptr});
    }

    void otherSystemsStayHeld()
    {
        CUnitSystem* a = AddSystem(*m_project, "A");
        CUnitSystem* b = AddSystem(*m_project, "B");
        GetSystemFocus().MakeCurrent(a);
        GetSystemFocus().SetCopied(a);
        DeleteSystem(b);
        QCOMPARE(GetSystemFocus().Current(), a);
        QCOMPARE(GetSystemFocus().Copied(), a);
        QCOMPARE(m_listener.deleted, QStringList{"B"});
    }

    // A listener that goes away while being told is not called afterwards.
    void listenerRemovedWhileTold()
    {
        struct SelfRemoving : CSystemFocusListener {
            CSystemFocusListener* other = nullptr;
            void CurrentSystemChanged(CUnitSystem*) override { GetSystemFocus().RemoveListener(other); }
        } remover;
        remover.other = &m_listener;
        // The recorder is taken off and added again behind the remover, so the remover is told
        // first and can drop it in mid-round. In the other order the recorder would already hold
        // an entry.
        GetSystemFocus().RemoveListener(&m_listener);
        GetSystemFocus().AddListener(&remover);
        GetSystemFocus().AddListener(&m_listener);
        GetSystemFocus().MakeCurrent(AddSystem(*m_project, "A"));
        // The remover is a local object, so it has to be off the list before it goes out of scope.
        GetSystemFocus().RemoveListener(&remover);
        QVERIFY(m_listener.current.isEmpty());
    }

private:
    std::unique_ptr<CProject> m_project;
    RecordingListener m_listener;
};

QTEST_GUILESS_MAIN(tst_SystemFocus)
#include "tst_SystemFocus.moc"
