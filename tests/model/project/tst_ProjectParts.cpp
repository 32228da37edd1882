// Parts of the project file owned above the model, and the project's notices: a part reads and
// writes its own node, an unowned node survives open and save byte for byte, and every listener
// hears what happens to the project while its subscription lasts.
#include "model/project/Project.h"
#include "model/project/ProjectNotices.h"
#include "model/project/ProjectParts.h"
#include "model/storage/FileBytes.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeView.h"
#include "support/ScriptedMessageSink.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {
// The controllers' choices as a part would keep them: one named central controller.
struct ControlChoices {
    QString name;
    int clears = 0;
    QStringList damage;  // what the part says it could not keep of the file

    ProjectPart Part()
    {
        return {[this](CIDPExHandle& node) {
                    node.SetInt("m_CentrAr", 1);
                    node.SetString("m_CentrAr\\0", "");
                    node.SetString("m_CentrAr\\0\\m_szControlName", name);
                },
                [this](const CIDPExHandle& node) {
                    node.GetString("m_CentrAr\\0\\m_szControlName", name);
                    return damage;
                },
                [this] {
                    name.clear();
                    ++clears;
                }};
    }
};

QByteArray FileOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Children of the saved file's "Control" node; -1 when it has none.
int ControlChildren(const QString& path)
{
    std::optional<QByteArray> bytes = ReadKeyedTreeFile(path);
    CKeyedTreeImage image;
    if (!bytes || !image.Read(std::move(*bytes)))
        return -1;
    const CNodeView control = image.Root().Child(QByteArrayView("Control"));
    return control.IsNull() ? -1 : control.ChildCount();
}
} // namespace

class ProjectPartsTest : public QObject {
    Q_OBJECT
private slots:
    void registeredPartKeepsItsNode()
    {
        QTemporaryDir folder;
        ScriptedMessageSink sink;
        const QString written = folder.filePath("written.csp");
        const QString again = folder.filePath("again.csp");
        {
            CProject project;
            ControlChoices choices{QStringLiteral("CCM-01"), 0, {}};
            QVERIFY(project.Parts().Add(QStringLiteral("Control"), choices.Part()));
            QVERIFY(project.SaveProject(written));
        }
        CProject project;
        ControlChoices choices;
        QVERIFY(project.Parts().Add(QStringLiteral("Control"), choices.Part()));
        QVERIFY(project.LoadProject(written));
        QCOMPARE(choices.name, QStringLiteral("CCM-01"));
        QVERIFY(project.SaveProject(again));
        QCOMPARE(FileOf(again), FileOf(written));

        // Cleared with the project.
        project.Clear();
        QVERIFY(choices.name.isEmpty());
        QVERIFY(sink.messages.isEmpty());
    }

    // What a part could not keep of the file is told when the project is opened.
    void partDamageIsTold()
    {
        QTemporaryDir folder;
        ScriptedMessageSink sink;
        const QString written = folder.filePath("written.csp");
        {
            CProject project;
            ControlChoices choices{QStringLiteral("CCM-01"), 0, {}};
            QVERIFY(project.Parts().Add(QStringLiteral("Control"), choices.Part()));
            QVERIFY(project.SaveProject(written));
        }
        CProject project;
        ControlChoices choices;
        choices.damage = QStringList{"First choice left out", "Second choice reset"};
        QVERIFY(project.Parts().Add(QStringLiteral("Control"), choices.Part()));
        QVERIFY(project.LoadProject(written));
        QCOMPARE(sink.messages, QStringList{"First choice left out\nSecond choice reset"});
    }

    void unownedNodeIsKeptAsRead()
    {
        QTemporaryDir folder;
        ScriptedMessageSink sink;
        const QString written = folder.filePath("written.csp");
        const QString kept = folder.filePath("kept.csp");
        const QString cleared = folder.filePath("cleared.csp");
        {
            CProject project;
            ControlChoices choices{QStringLiteral("CCM-02"), 0, {}};
            QVERIFY(project.Parts().Add(QStringLiteral("Control"), choices.Part()));
            QVERIFY(project.SaveProject(written));
        }
        QCOMPARE(ControlChildren(written), 1);
        CProject project;
        QVERIFY(project.LoadProject(written));
        QVERIFY(project.SaveProject(kept));
        QCOMPARE(FileOf(kept), FileOf(written));

        // A cleared project keeps nothing of the file it had read.
        project.Clear();
        QVERIFY(project.SaveProject(cleared));
        QCOMPARE(ControlChildren(cleared), 0);
    }

    void partsOnlyForTheFileNodes()
    {
        CProject project;
        ControlChoices first;
        ControlChoices second;
        QVERIFY(!project.Parts().Add(QStringLiteral("Economics"), first.Part()));
        QVERIFY(project.Parts().Add(QStringLiteral("Control"), first.Part()));
        QVERIFY(!project.Parts().Add(QStringLiteral("Control"), second.Part()));
    }

    void everyListenerHearsWhileSubscribed()
    {
        CProject project;
        QStringList heard;
        auto first = project.Notices().Listen([&heard](ProjectNotice notice) { heard << QStringLiteral("a%1").arg(int(notice)); });
        std::optional<CProjectNotices::Subscription> second;
        second = project.Notices().Listen([&](ProjectNotice notice) {
            heard << QStringLiteral("b%1").arg(int(notice));
        });
        project.Notices().Tell(ProjectNotice::Begun);
        QCOMPARE(heard, QStringList({"a0", "b0"}));

        // A listener that ends another's subscription: the other is not called any more.
        heard.clear();
        CProjectNotices::Subscription stopper = project.Notices().Listen([&](ProjectNotice) { second.reset(); });
        auto third = project.Notices().Listen([&heard](ProjectNotice notice) { heard << QStringLiteral("c%1").arg(int(notice)); });
        // Order of listening: a, b, stopper, c; b runs before the stopper, so both a and b hear
        // the first notice, and only a and c the next.
        project.Notices().Tell(ProjectNotice::Opened);
        project.Notices().Tell(ProjectNotice::Opened);
        QCOMPARE(heard, QStringList({"a1", "b1", "c1", "a1", "c1"}));

        // Systems deleted and a cleared project are told too.
        heard.clear();
        project.DeleteAllSystems();
        QCOMPARE(heard, QStringList({"a3", "c3"}));
    }

    void subscriptionMayOutliveTheProject()
    {
        int calls = 0;
        // Held by the listener for as long as the listener lives.
        const auto held = std::make_shared<int>(0);
        CProjectNotices::Subscription subscription;
        {
            CProject project;
            subscription = project.Notices().Listen([&calls, held](ProjectNotice) { ++calls; });
            QCOMPARE(held.use_count(), 2);
        }
        // The listener went with the project, never called.
        QCOMPARE(held.use_count(), 1);
        QCOMPARE(calls, 0);
        // Ending it after the project is gone touches nothing and calls nothing.
        subscription = CProjectNotices::Subscription();
        QCOMPARE(calls, 0);
    }
};

QTEST_GUILESS_MAIN(ProjectPartsTest)
#include "tst_ProjectParts.moc"
