// Pipe sizes follow the current project's unit choice.
#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/project/DisplayPipeSize.h"
#include "support/CatalogueFixture.h"

#include <QTest>

class TestDisplayPipeSize : public QObject {
    Q_OBJECT
private slots:
    void followsTheProjectUnits();
};

void TestDisplayPipeSize::followsTheProjectUnits()
{
    CatalogueFixture fixture;
    fixture.AddTable("_Metric", {"Metric", "British"}, {{"9.52", "3/8"}});
    CLanguage language(fixture.Connection(), "English");
    SetLanguageObject(&language);
    QCOMPARE(ToDisplayPipeSize("9.52"), QString("9.52"));  // no project yet
    {
        CProject project;
        QCOMPARE(ToDisplayPipeSize("9.52"), QString("9.52"));
        project.m_nUnit = 1;
        QCOMPARE(ToDisplayPipeSize("9.52"), QString("3/8"));
        QCOMPARE(ToDisplayPipeSize("9.5"), QString());
        QCOMPARE(ToMetricPipeSize("3/8"), QString("9.52"));
    }
    SetLanguageObject(nullptr);
}

QTEST_GUILESS_MAIN(TestDisplayPipeSize)
#include "tst_DisplayPipeSize.moc"
