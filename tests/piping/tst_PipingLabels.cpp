// Every label of the piping drawing stands clear: each pipe's sizes and number and each symbol's
// captions, measured in their own fonts as the drawing's picture holds them, against every pipe
// segment, every symbol and every other label, and inside the picture. The systems are the
// delivered catalogue's, their pipes sized by the calculation, in kW and metres, whose sizes make
// long labels, and in Btu/h and feet, whose drawings keep the places they have without sizes.
#include "diagram/Container.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/EquipmentEntity.h"
#include "piping/PipeLineEntity.h"
#include "piping/core/PipingCalculator.h"
#include "support/FixtureProjects.h"
#include "support/window/CatalogueHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {
enum Drawing { kBalanced, kChain, kDistributors };

struct Units {
    int load;    // 0 kW, 2 Btu/h
    int length;  // 0 metres, 1 feet
};

// A project of one system on the outdoor unit, drawn that way, in the units.
struct LabelledSystem {
    LabelledSystem(Units units, int drawing, int count, const QString& outdoor, const QString& cool)
    {
        project.m_nUnitIndex = units.load;
        project.m_nUnit = units.length;
        system = AddVxSystem(project, QStringLiteral("GROUP1"));
        FitVxOutdoorUnit(system->m_OutUnit, outdoor, cool);
        system->m_OutUnit.m_nMaxInUnitCount = 64;
        switch (drawing) {
        case kBalanced: DrawCassetteSystem(project, *system, count); break;
        case kChain: DrawCassetteChain(project, *system, count); break;
        case kDistributors: DrawCassetteDistributors(project, *system, count); break;
        }
        editor.Create(QRect(0, 0, 1000, 700), nullptr, &container);
        editor.SetCurrentSystem(system);
    }
    ~LabelledSystem() { editor.ResetDrawing(); }

    // Every node's left point.
    QList<QPoint> Places() const
    {
        QList<QPoint> places;
        for (const CEquipmentMap* node : std::as_const(system->m_arEquipment))
            places << node->m_LeftPt;
        return places;
    }

    CProject project;
    CUnitSystem* system = nullptr;
    CContainer container;
    CDrawEquipmentEditor editor;
};

struct Label {
    QString text;
    QRect box;
    const CEntity* owner;
};

QRect SymbolBox(const CEntity& symbol)
{
    const DrawRect r = symbol.GetRect();
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The pipe's segments drawn 2 pixels wide; the one carrying its label as the bare line, which the
// label's two lines stand just above and below.
QList<QRect> Segments(const CPipeLineEntity& line, QPoint carried)
{
    QList<QRect> segments;
    const QList<QPoint>& points = line.GetPoints();
    for (int i = 1; i < points.size(); ++i) {
        const QRect bare = QRect(points.at(i - 1), points.at(i)).normalized();
        const bool carries = bare.height() == 1 && bare.top() == carried.y() && bare.left() <= carried.x()
                             && carried.x() <= bare.right();
        segments << (carries ? bare : bare.adjusted(-1, -1, 1, 1));
    }
    return segments;
}

// The drawing's picture as the editor writes it, kept for the eye (build/artefacts/piping): its
// frame in drawing units.
QRect PictureFrame(CDrawEquipmentEditor& editor, const QString& name)
{
    const QString folder = QStringLiteral(LUMRA_BIN_DIR "/../artefacts/piping");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/labels_") + name + QStringLiteral(".svg");
    if (!editor.ExportMetafile(path))
        return QRect();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QRect();
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\"")).match(QString::fromUtf8(file.readAll()));
    return box.hasMatch() ? QRect(0, 0, int(box.captured(1).toDouble()), int(box.captured(2).toDouble())) : QRect();
}

// What lies on what, one line a fault; the drawing laid out at zoom 1.
QStringList LabelFaults(CDrawEquipmentEditor& editor, const CUnitSystem& system, const QString& name)
{
    QList<Label> labels;
    QList<QPair<const CEntity*, QRect>> symbols;
    for (const CEquipmentMap* node : std::as_const(system.m_arEquipment)) {
        const CEquipmentEntity* symbol = editor.GetSymbol(node);
        if (!symbol)
            continue;
        symbols.append({symbol, SymbolBox(*symbol)});
        for (const QRect& box : symbol->GetCaptionBounds(1.0))
            if (!box.isEmpty())
                labels.append({symbol->GetTitle().isEmpty() ? QStringLiteral("a caption") : symbol->GetTitle(), box, symbol});
    }
    QList<QPair<const CPipeLineEntity*, QList<QRect>>> pipes;
    for (const CPipeLineEntity* line : editor.GetPipeLines()) {
        CPipeLineEntity::LabelLines lines;
        if (!line->GetLabelLines(lines))
            continue;
        const PIPE& pipe = line->GetNode()->m_Pipe;
        if (!lines.sizes.isEmpty())
            labels.append({PipeSizeText(pipe), lines.sizes, line});
        labels.append({PipeNumberText(pipe), lines.number, line});
        pipes.append({line, Segments(*line, lines.point)});
    }
    const QRect paper = PictureFrame(editor, name);
    if (paper.isEmpty())
        return {QStringLiteral("no picture written")};
    QStringList faults;
    for (int i = 0; i < labels.size(); ++i) {
        const Label& label = labels.at(i);
        const QString named = QStringLiteral("\"%1\" at (%2, %3)").arg(label.text).arg(label.box.x()).arg(label.box.y());
        if (!paper.contains(label.box))
            faults << named + QStringLiteral(" leaves the picture");
        for (const auto& [symbol, box] : symbols)
            if (symbol != label.owner && box.intersects(label.box))
                faults << named + QStringLiteral(" lies on the symbol of \"%1\"").arg(symbol->GetTitle());
        for (const auto& [line, segments] : pipes)
            for (const QRect& segment : segments)
                if (segment.intersects(label.box))
                    faults << named + QStringLiteral(" lies on the pipe ") + PipeNumberText(line->GetNode()->m_Pipe);
        for (int j = i + 1; j < labels.size(); ++j)
            if (labels.at(j).box.intersects(label.box))
                faults << named + QStringLiteral(" covers \"%1\"").arg(labels.at(j).text);
    }
    return faults;
}
} // namespace

class PipingLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLabelStandsClear_data();
    void everyLabelStandsClear();

private:
    std::unique_ptr<CatalogueHome> m_home;
};

void PipingLabelsTest::initTestCase()
{
    m_home = std::make_unique<CatalogueHome>();
}

void PipingLabelsTest::everyLabelStandsClear_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("drawing");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("outdoor");
    QTest::addColumn<QString>("cool");
    const QList<QPair<const char*, Units>> systems{{"kW, m", {0, 0}}, {"Btu/h, ft", {2, 1}}};
    for (const auto& [name, units] : systems) {
        const auto row = [&](const char* what, int drawing, int count, const char* outdoor, const char* cool) {
            QTest::addRow("%s: %s", name, what) << units.load << units.length << drawing << count
                                                << QString::fromLatin1(outdoor) << QString::fromLatin1(cool);
        };
        row("balanced tree of 8", kBalanced, 8, "LVX-224H", "22.4");
        row("joint chain of 16", kChain, 16, "LVX-450H", "45.0");
        row("four-way distributors, 16 units", kDistributors, 16, "LVX-450H", "45.0");
        row("largest series, balanced tree of 64", kBalanced, 64, "LVX-1680H", "168.0");
        row("largest series, joint chain of 64", kChain, 64, "LVX-1680H", "168.0");
    }
}

// The calculation's sizes and capacities, and the layout it leaves (at zoom 1, as the pictures
// are drawn).
void PipingLabelsTest::everyLabelStandsClear()
{
    QFETCH(int, load);
    QFETCH(int, length);
    QFETCH(int, drawing);
    QFETCH(int, count);
    QFETCH(QString, outdoor);
    QFETCH(QString, cool);
    LabelledSystem s({load, length}, drawing, count, outdoor, cool);
    const QList<QPoint> unsized = s.Places();
    CPipingCalculator calculator(s.system);
    calculator.SizePipes();
    calculator.CorrectCapacities();
    s.editor.LayoutSystem();
    QVERIFY(!PipeSizeText(s.system->m_arEquipment.at(1)->m_Pipe).isEmpty());
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_"));
    const QStringList faults = LabelFaults(s.editor, *s.system, name);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(QLatin1Char('\n'))));
    // Feet and inches make labels short enough for the places every drawing has.
    if (length == 1)
        QCOMPARE(s.Places(), unsized);
}

QTEST_MAIN(PipingLabelsTest)
#include "tst_PipingLabels.moc"
