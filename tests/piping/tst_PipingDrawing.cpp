// Whole drawings: a 64-unit system laid out, exported and printed; the calculation writing the
// drawing's pictures through the editor, with the outdoor unit's capacity one blank before its
// unit; offscreen pictures of an 8-unit and a 64-unit system kept for the eye
// (build/artefacts/piping).
#include "PipingEditorFixture.h"

#include "foundation/AppFolder.h"
#include "foundation/FileSystemHelpers.h"
#include "model/network/NetworkNodes.h"
#include "model/project/DisplayUnits.h"
#include "piping/EquipmentSymbols.h"
#include "piping/PipeLineEntity.h"
#include "piping/core/PipingCalculator.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString ArtefactFolder()
{
    const QString folder = QStringLiteral(LUMRA_BIN_DIR "/../artefacts/piping");
    QDir().mkpath(folder);
    return folder;
}

// The delivered equipment pictures under the names the test catalogue gives its series.
void ProvidePictures()
{
    QDir().mkpath(GetBmpFolder());
    const QString delivered = QStringLiteral(LUMRA_BIN_DIR "/bmp/");
    const QList<QPair<QString, QString>> names{{"iu_slim_duct.bmp", "duct.bmp"}, {"ou_lvx_2fan.bmp", "ou.bmp"},
                                               {"mp2.bmp", "mp2.bmp"}, {"mp4.bmp", "mp4.bmp"}, {"ms.bmp", "ms.bmp"}};
    for (const auto& [from, to] : names)
        QVERIFY(QFile::copy(delivered + from, GetBmpFolder() + to));
    // The outdoor unit's own picture comes from its series table.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pictures"));
        db.setDatabaseName(GetAppFolder() + QStringLiteral("/Product.db"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("ALTER TABLE \"ODU\" ADD COLUMN \"_BMP\"")));
        QVERIFY(query.exec(QStringLiteral("UPDATE \"ODU\" SET \"_BMP\" = 'ou.bmp'")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pictures"));
}

// Pixels that are neither white nor the grid's grey.
int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != qRgb(255, 255, 255) && p != qRgb(192, 192, 192) && qAlpha(p) > 0)
                ++inked;
        }
    return inked;
}

// The pipe's segments as drawn at the zoom, each widened by its 2-pixel pen.
QList<QRect> DrawnSegments(const CPipeLineEntity& line, double zoom)
{
    QList<QRect> segments;
    const QList<QPoint>& points = line.GetPoints();
    const auto zoomed = [zoom](QPoint p) { return QPoint(int(p.x() * zoom), int(p.y() * zoom)); };
    for (int i = 1; i < points.size(); ++i)
        segments << QRect(zoomed(points.at(i - 1)), zoomed(points.at(i))).normalized().adjusted(-1, -1, 1, 1);
    return segments;
}
} // namespace

class PipingDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void largeSystemLaysOutExportsAndPrints();
    void calculationWritesTheDrawing();
    void capacityLabelStandsOneBlankBeforeItsUnit_data();
    void capacityLabelStandsOneBlankBeforeItsUnit();
    void unwritablePictureFailsTheCalculation();
    void previewOpensThePicture();
    void grabs_data();
    void grabs();
    void zoomedOutDrawingStandsInTheMiddle();
};

void PipingDrawingTest::largeSystemLaysOutExportsAndPrints()
{
    PipingEditorFixture f;
    f.BuildUnits(64);
    f.editor.SetCurrentSystem(f.system);
    QCOMPARE(f.system->CountIndoorUnits(), 64);
    for (const CEquipmentMap* node : std::as_const(f.system->m_arEquipment))
        QVERIFY(f.SymbolOf(node));
    QCOMPARE(f.editor.GetPipeLines().size(), f.system->m_arEquipment.size() - 1);
    // The paper grows to the drawing, so every unit can be scrolled to.
    const QPointF extent = f.editor.GetDrawingExtent();
    QVERIFY(f.editor.GetPaperSize().height() > extent.y());
    QVERIFY(f.editor.GetPaperSize().width() > extent.x());

    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("S1.svg"));
    QVERIFY(f.editor.ExportMetafile(svg));
    QVERIFY(QFile::exists(svg));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("S1.bmp"))));

    QImage page(int(extent.x()) + 140, int(extent.y()) + 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        f.editor.Print(painter, 1.0);
    }
    QVERIFY(InkedPixels(page) > 64 * 50);
}

void PipingDrawingTest::calculationWritesTheDrawing()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    CPipingCalculator calculator(f.system, &f.editor);
    QCOMPARE(calculator.CalculateSystem(1), 1);
    QVERIFY(f.system->IsCalculated());
    const QString svg = GetSystemPicturePath(*f.system);
    QVERIFY(QFile::exists(svg));
    QVERIFY(QFile::exists(f.editor.GetBitmapPath()));
    // Sized pipes show their sizes.
    QVERIFY(!PipeSizeText(f.right->m_Pipe).isEmpty());
}

void PipingDrawingTest::capacityLabelStandsOneBlankBeforeItsUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("kW") << 0 << "kW";
    QTest::newRow("Btu/h") << 2 << "Btu/h";
    QTest::newRow("kcal/h") << 3 << "Kcal/h";
}

// The outdoor unit's available capacity above its symbol, as the drawing's picture holds it.
void PipingDrawingTest::capacityLabelStandsOneBlankBeforeItsUnit()
{
    QFETCH(int, unit);
    QFETCH(QString, symbol);
    PipingEditorFixture f;
    f.project.m_nUnitIndex = unit;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    CPipingCalculator calculator(f.system, &f.editor);
    QCOMPARE(calculator.CalculateSystem(1), 1);
    QFile svg(GetSystemPicturePath(*f.system));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString picture = QString::fromUtf8(svg.readAll());
    const QString label = CapacityToDisplay(f.system->m_OutUnit.m_szAvailableCoolLoad, unit) + QLatin1Char(' ') + symbol;
    QVERIFY2(picture.contains(QLatin1Char('>') + label + QLatin1Char('<')), qPrintable(label));
    QVERIFY(!picture.contains(QStringLiteral("  ") + symbol));
}

void PipingDrawingTest::unwritablePictureFailsTheCalculation()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    // A file where the picture folder should be.
    const QString result = GetWritableFolder() + QStringLiteral("/result");
    QDir().mkpath(result);
    QFile blocker(result + QStringLiteral("/image"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CPipingCalculator calculator(f.system, &f.editor);
    QCOMPARE(calculator.CalculateSystem(1), 0);
    QVERIFY(!f.system->IsCalculated());
    // The user learns where the picture should have gone.
    QCOMPARE(f.sink.messages.size(), 1);
    QVERIFY(f.sink.messages.first().contains(QStringLiteral("/result/image/")));
}

void PipingDrawingTest::previewOpensThePicture()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    f.editor.OnPreview();
    QVERIFY(QFile::exists(f.editor.GetBitmapPath()));
    QCOMPARE(f.sink.documents, QList<QUrl>{QUrl::fromLocalFile(f.editor.GetBitmapPath())});
    // A refused calculation leaves no older picture to preview.
    f.right->m_Pipe.m_dbLength = 0;
    f.sink.documents.clear();
    f.editor.OnPreview();
    QVERIFY(f.sink.documents.isEmpty());
    QVERIFY(!QFile::exists(f.editor.GetBitmapPath()));
    QVERIFY(!QFile::exists(GetSystemPicturePath(*f.system)));
}

void PipingDrawingTest::grabs_data()
{
    QTest::addColumn<int>("units");
    QTest::newRow("8 units") << 8;
    QTest::newRow("64 units") << 64;
}

void PipingDrawingTest::grabs()
{
    QFETCH(int, units);
    PipingEditorFixture f;
    ProvidePictures();
    f.BuildUnits(units);
    f.editor.SetCurrentSystem(f.system);
    CPipingCalculator(f.system).SizePipes();
    // The window as large as its paper, so the picture holds the whole drawing.
    f.editor.resize(f.editor.GetPaperSize() + QSize(4, 4));
    f.editor.LayoutSystem();
    const QImage image = f.editor.grab().toImage();
    QVERIFY(InkedPixels(image) > units * 50);
    QVERIFY(image.save(ArtefactFolder() + QStringLiteral("/piping_%1_units.png").arg(units)));
    QCOMPARE(f.sink.messages, QStringList());
    // No pipe label covers another, the distributors' side by side outlets included.
    const QList<CPipeLineEntity*>& lines = f.editor.GetPipeLines();
    for (int i = 0; i < lines.size(); ++i) {
        const QRect a = lines.at(i)->GetLabelBounds();
        QVERIFY(!a.isEmpty());
        for (int j = i + 1; j < lines.size(); ++j)
            QVERIFY2(!a.intersects(lines.at(j)->GetLabelBounds()),
                     qPrintable(PipeNumberText(lines.at(i)->GetNode()->m_Pipe) + QStringLiteral(" covers ")
                                + PipeNumberText(lines.at(j)->GetNode()->m_Pipe)));
    }
    // Nor does a joint's or distributor's number or model lie on a pipe or a pipe's label.
    int fittings = 0;
    int distributorsBeside = 0;
    const double zoom = lines.first()->GetZoom();
    for (const CEquipmentMap* node : std::as_const(f.system->m_arEquipment)) {
        const auto* captions = dynamic_cast<const CFittingCaptions*>(f.SymbolOf(node));
        if (!captions)
            continue;
        ++fittings;
        if (node->m_nStyle == kFourWayNode && captions->GetModelPlace() == CFittingCaptions::ModelPlace::Right)
            ++distributorsBeside;
        const QList<QRect> boxes = f.SymbolOf(node)->GetCaptionBounds(zoom);
        QCOMPARE(boxes.size(), 2);
        QVERIFY(!boxes.first().isEmpty());
        for (const QRect& box : boxes) {
            for (const CPipeLineEntity* line : lines) {
                const QString what = QStringLiteral("fitting (%1) and pipe ").arg(node->m_nNo) + PipeNumberText(line->GetNode()->m_Pipe);
                QVERIFY2(!box.intersects(line->GetLabelBounds()), qPrintable(what + QStringLiteral("'s label")));
                for (const QRect& segment : DrawnSegments(*line, zoom))
                    QVERIFY2(!box.intersects(segment), qPrintable(what));
            }
        }
    }
    QVERIFY(fittings >= units / 4);
    // The distributors' outlets leave below: their models stand beside them.
    QCOMPARE(distributorsBeside, (units + 7) / 8);
}

void PipingDrawingTest::zoomedOutDrawingStandsInTheMiddle()
{
    PipingEditorFixture f;
    ProvidePictures();
    f.BuildUnits(8);
    f.editor.SetCurrentSystem(f.system);
    CPipingCalculator(f.system).SizePipes();
    f.editor.SetZoom(0.5);
    const QImage image = f.editor.viewport()->grab().toImage();
    QVERIFY(image.save(ArtefactFolder() + QStringLiteral("/piping_8_units_zoom_0.5.png")));
    // The paper (white) has as much of the window's grey left as right, above as below.
    const QRgb grey = f.editor.m_crNonPaper.rgb();
    const auto paperSpan = [&](int count, auto pixelAt) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < count; ++i)
            if (pixelAt(i) != grey) {
                first = first < 0 ? i : first;
                last = i;
            }
        return qMakePair(first, count - 1 - last);
    };
    const auto [left, right] = paperSpan(image.width(), [&](int x) { return image.pixel(x, image.height() / 2); });
    const auto [above, below] = paperSpan(image.height(), [&](int y) { return image.pixel(image.width() / 2, y); });
    QVERIFY2(left > 100 && std::abs(left - right) <= 1, qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));
    QVERIFY2(above > 100 && std::abs(above - below) <= 1, qPrintable(QStringLiteral("%1 | %2").arg(above).arg(below)));
    QCOMPARE(f.editor.GetPaperOffset(), QPoint(left, above));
    // A click finds the symbol where it is drawn (within the half-pixel rounding of zoom 0.5).
    const DrawRect outdoor = f.SymbolOf(f.outdoor)->GetRect();
    const DrawRect shown = f.editor.DrawingRectToClient(outdoor);
    QCOMPARE(shown.left, left + TruncatePlusHalf(outdoor.left * 0.5));
    const QPoint back = f.editor.ClientToDrawing(QPoint(shown.left, shown.top));
    QVERIFY((back - QPoint(outdoor.left, outdoor.top)).manhattanLength() <= 2);
}

QTEST_MAIN(PipingDrawingTest)
#include "tst_PipingDrawing.moc"
