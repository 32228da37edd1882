// The source tree keeps its layering, and the check finds each kind of break planted in a small
// tree of its own.
#include "IncludeRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// One case runs the rules over the real source folder, the other over a small tree written to a
// temporary folder for each data row. The real tree must give no line at all. A planted tree must
// give exactly one line or none, so each row also proves that no second rule fires on the same
// files.
class IncludeLayeringTest : public QObject {
    Q_OBJECT
private slots:
    void sourceTreeFollowsTheLayering()
    {
        // LUMRA_SOURCE_DIR has to be defined as a quoted literal, since the compiler joins it with
        // "/src".
        const QStringList breaks = FindLayeringBreaks(QStringLiteral(LUMRA_SOURCE_DIR "/src"));
        // QVERIFY shows only the failed expression, so the broken rules are printed before it.
        if (!breaks.isEmpty())
            qWarning().noquote() << breaks.join(QLatin1Char('\n'));
        QVERIFY(breaks.isEmpty());
    }

    // Paths start at a top folder because the temporary folder takes the place of src/.
    void plantedBreakIsReported_data()
    {
        QTest::addColumn<QStringList>("files");  // path, content, path, content, ...
        QTest::addColumn<QString>("expected");   // a part of the one break reported; empty for none
        const QString good = QStringLiteral("#pragma once\n#include \"model/project/Project.h\"\n#include <QString>\n");
        QTest::newRow("higher folder") << QStringList{"model/project/Project.h", "#pragma once\n",
                                                      "model/units/Unit.h", "#include \"shell/main/HexlonDlg.h\"\n",
                                                      "shell/main/HexlonDlg.h", "#pragma once\n"}
                                       << "model/units/Unit.h includes shell/main/HexlonDlg.h: model may not include shell";
        // No file here includes another, so only the declaration can be reported; Entity.h is
        // planted because the message names the folder that defines the class.
        QTest::newRow("declaration of a higher class")
            << QStringList{"model/network/Node.h", "#pragma once\nclass CEntity;\nstruct Node { CEntity* symbol; };\n",
                           "diagram/Entity.h", "#pragma once\nclass CEntity : public QObject {\n};\n"}
            << "model/network/Node.h declares CEntity of diagram: model may not name diagram";
        // The same kind of declaration pointing down the order, which must pass.
        QTest::newRow("declaration of a lower class")
            << QStringList{"diagram/Entity.h", "#pragma once\nclass CEquipmentMap;\nclass CEntity {\n};\n",
                           "model/network/EquipmentMap.h", "#pragma once\nclass CEquipmentMap {\n};\n"}
            << QString();
        // The two folders are neighbours in the order, so this is the smallest step upwards.
        QTest::newRow("shell names a page folder")
            << QStringList{"shell/main/HexlonDlg.cpp", "#include \"building/BuildingDlg.h\"\n",
                           "building/BuildingDlg.h", "#pragma once\n"}
            << "shell may not include building";
        QTest::newRow("widgets in the model") << QStringList{"model/load/Chart.cpp", "#include <QWidget>\n"}
                                              << "model/load/Chart.cpp includes <QWidget>: model uses no Qt Gui or Widgets";
        // The header carries its module prefix here and is bare in the row above; both spellings
        // have to be recognised.
        QTest::newRow("painter in a core") << QStringList{"piping/core/Calc.cpp", "#include <QtGui/QPainter>\n"}
                                           << "a core folder uses no Qt Gui or Widgets";
        // Both files lie in piping, so the folder order allows this include and only the core rule
        // can report it.
        QTest::newRow("core reaching its page")
            << QStringList{"piping/core/Calc.cpp", "#include \"piping/PipingDlg.h\"\n", "piping/PipingDlg.h", "#pragma once\n"}
            << "a core folder includes only platform, foundation, model and core folders";
        // Both are core folders, so here only the folder order can object.
        QTest::newRow("report core reaching the economics core")
            << QStringList{"reports/core/HtmlFile.cpp", "#include \"economics/core/AnnualEnergy.h\"\n",
                           "economics/core/AnnualEnergy.h", "#pragma once\n"}
            << "reports may not include economics";
        QTest::newRow("task on the global pool")
            << QStringList{"reports/Page.cpp", "void Read() { QThreadPool::globalInstance()->start([] {}); }\n"}
            << "reports/Page.cpp starts tasks on Qt's global thread pool";
        // The include alone counts as a break, without any call.
        QTest::newRow("concurrent run") << QStringList{"piping/Page.cpp", "#include <QtConcurrent/QtConcurrentRun>\n"}
                                        << "piping/Page.cpp starts tasks on Qt's global thread pool";
        // Comparing with the global pool starts no task, so naming globalInstance() is not enough
        // for a break.
        QTest::newRow("global pool named, not used")
            << QStringList{"app/Paint.cpp", "bool Global(QThreadPool* pool) { return pool == QThreadPool::globalInstance(); }\n"}
            << QString();
        // These includes also link model/a and model/b both ways, yet one line is expected: the
        // header circle must not be reported again as a folder circle.
        QTest::newRow("header circle") << QStringList{"model/a/A.h", "#include \"model/b/B.h\"\n",
                                                      "model/b/B.h", "#include \"model/a/A.h\"\n"}
                                       << "headers include each other: model/a/A.h -> model/b/B.h -> model/a/A.h";
        // Only the .cpp files include anything, so there is no header circle, just the two folders
        // leaning on each other.
        QTest::newRow("folder circle") << QStringList{"shell/main/Main.cpp", "#include \"shell/steps/Bar.h\"\n",
                                                      "shell/steps/Bar.cpp", "#include \"shell/main/Main.h\"\n",
                                                      "shell/steps/Bar.h", "#pragma once\n",
                                                      "shell/main/Main.h", "#pragma once\n"}
                                       << "folders include each other: shell/main -> shell/steps -> shell/main";
        // Every include goes down the order: economics to reports to piping to model, and shell to
        // model.
        QTest::newRow("allowed") << QStringList{"shell/pages/Page.h", good, "model/project/Project.h", "#pragma once\n",
                                                "piping/core/Calc.h", "#include \"model/project/Project.h\"\n#include <QString>\n",
                                                "economics/core/Year.cpp", "#include \"reports/core/HtmlFile.h\"\n",
                                                "reports/core/HtmlFile.h", "#include \"piping/core/Calc.h\"\n"}
                                 << QString();
    }

    void plantedBreakIsReported()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QTemporaryDir tree;
        for (int i = 0; i + 1 < files.size(); i += 2) {
            const QString path = tree.filePath(files[i]);
            // Opening a file for writing does not create its folders.
            QDir().mkpath(QFileInfo(path).path());
            // The file closes at the end of each pass, so its content is written out before the
            // check reads the tree.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(files[i + 1].toUtf8());
        }
        const QStringList breaks = FindLayeringBreaks(tree.path());
        // Every text contains the empty one, so the contains test below would accept any message
        // for these rows.
        if (expected.isEmpty()) {
            QCOMPARE(breaks, QStringList());
            return;
        }
        // The count comes first because first() needs a list that is not empty.
        QCOMPARE(breaks.size(), 1);
        QVERIFY2(breaks.first().contains(expected), qPrintable(breaks.first()));
    }
};

QTEST_GUILESS_MAIN(IncludeLayeringTest)
#include "tst_IncludeLayering.moc"
