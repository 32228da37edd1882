#include "diagram/DrawEditor.h"

#include "diagram/Container.h"
#include "diagram/Entity.h"
#include "diagram/RecordedDrawing.h"
#include "diagram/SvgPictureStandIns.h"
#include "foundation/FileSystemHelpers.h"
#include "platform/AtomicFile.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/DrawingBitmap.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace {
// One drawing unit is 0.35 mm: the picture's size is given in hundredths of a millimetre.
constexpr double kHundredthsMmPerUnit = 35.0;
constexpr int kHundredthsMmDpi = 2540;
// Room beside the entities, in drawing units.
constexpr double kExtraWidth = 130.0;
constexpr double kExtraHeight = 2.0;

// The bitmap twin SavePicture writes beside a drawing.
QString BitmapTwinOf(const QString& drawingPath)
{
    const qsizetype at = drawingPath.indexOf(QLatin1String(".svg"));
    return at > 0 ? drawingPath.left(at) + QLatin1String(".bmp") : QString();
}

// Hands on how the write of the file ended, naming the file; true when it is in place.
bool PassOn(const QString& file, FileWriteOutcome ended, FileWriteOutcome* outcome)
{
    const bool inPlace = ended.InPlace();
    ended.file = file;
    if (outcome)
        *outcome = std::move(ended);
    return inPlace;
}

// The reports take a drawing with its twin: a vector file whose twin could not be written goes
// too, so that no half of a pair stands for the whole. The pair's outcome is the twin's when it
// was not written, else the drawing's, taken as the twin's when the twin was not made permanent
// and the drawing was; it names the file it tells of.
bool KeepPairWhole(const QString& drawingPath, const FileWriteOutcome& drawing, bool twinWritten,
                   const FileWriteOutcome& twin, FileWriteOutcome* outcome)
{
    const QString twinPath = BitmapTwinOf(drawingPath);
    if (!twinWritten) {
        QFile::remove(drawingPath);
        PassOn(twinPath, twin, outcome);
        return false;
    }
    if (drawing.state == FileWriteOutcome::Written && twin.state == FileWriteOutcome::NotMadePermanent)
        return PassOn(twinPath, twin, outcome);
    return PassOn(drawingPath, drawing, outcome);
}

// Writes the ".svg" alone, any twin of an older picture removed; false (and no file) when it
// could not be written.
bool WriteVectorFile(const QString& fileName, const QByteArray& bytes, FileWriteOutcome* outcome)
{
    const bool written = WriteFileAtomically(fileName, bytes, outcome);
    // An older picture of that name must not pass for this one; the twin is written anew.
    const QString twin = BitmapTwinOf(fileName);
    if (!twin.isEmpty())
        QFile::remove(twin);
    if (!written)
        QFile::remove(fileName);
    return written;
}

// A written pair: what its drawing showed and the files' stamps after writing.
struct WrittenPair {
    QByteArray drawing;
    QList<FileStamp> files;
};

QHash<QString, WrittenPair>& WrittenPairs()
{
    static QHash<QString, WrittenPair> written;
    return written;
}

QList<FileStamp> PairStamps(const QString& fileName)
{
    return FileStamps({fileName, BitmapTwinOf(fileName)});
}

} // namespace

void RecordWrittenPictures(const QString& fileName, const QByteArray& drawing, bool written)
{
    if (written)
        WrittenPairs().insert(fileName, WrittenPair{drawing, PairStamps(fileName)});
    else
        WrittenPairs().remove(fileName);
}

bool PicturesAreAsWritten(const QString& fileName, const QByteArray& drawing)
{
    const auto found = WrittenPairs().constFind(fileName);
    return found != WrittenPairs().cend() && found->drawing == drawing && found->files == PairStamps(fileName);
}

QByteArray DrawingPicturesDigest(const DrawingPictures& pictures)
{
    return QCryptographicHash::hash(pictures.vector, QCryptographicHash::Sha256);
}

CDrawEditor::CDrawEditor(QWidget* parent)
    : CDrawEntityWnd(parent)
{
}

void CDrawEditor::OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point)
{
    const bool batch = m_nMode == kModeMoving
        || (m_nMode == kModeResizing && m_pContainer && m_pContainer->GetSelectedCount() == 1);
    if (batch) {
        RedrawOff off(*this);
        CDrawEntityWnd::OnMouseMove(modifiers, point);
        return;
    }
    CDrawEntityWnd::OnMouseMove(modifiers, point);
    if (m_nMode == kModeResizing)
        viewport()->update();
}

void CDrawEditor::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    RedrawOff off(*this);
    CDrawEntityWnd::OnKeyDown(key, modifiers);
}

void CDrawEditor::ShowPopupMenu(QPoint)
{
}

void CDrawEditor::RemoveEntity(CEntity* entity)
{
    if (!entity || !m_pContainer)
        return;
    m_pContainer->RemoveAt(m_pContainer->IndexOf(entity));
}

void CDrawEditor::ResetDrawing()
{
    ClearDrawing();
}

QPointF CDrawEditor::GetDrawingExtent() const
{
    QPointF extent(0, 0);
    if (!m_pContainer)
        return extent;
    for (const CEntity* entity : m_pContainer->GetEntities())
        extent = QPointF(std::max(extent.x(), entity->GetRight()), std::max(extent.y(), entity->GetBottom()));
    return extent;
}

bool CDrawEditor::ExportMetafile(const QString& fileName, FileWriteOutcome* outcome)
{
    FileWriteOutcome drawing;
    if (!WriteVectorPicture(fileName, &drawing))
        return PassOn(fileName, drawing, outcome);
    FileWriteOutcome twin;
    const bool twinWritten = SavePicture(fileName, &twin);
    return KeepPairWhole(fileName, drawing, twinWritten, twin, outcome);
}

bool CDrawEditor::ExportPictures(const QString& fileName, FileWriteOutcome* outcome)
{
    return WriteDrawingPictures(fileName, MakePictures(fileName), outcome);
}

DrawingPictures CDrawEditor::MakePictures(const QString& fileName)
{
    DrawingPictures pictures;
    if (fileName.isEmpty())
        return pictures;
    pictures.vector = MakeVectorPicture();
    if (BitmapTwinOf(fileName).isEmpty())
        return pictures;
    // The vector file's own pixel size, and the drawing scaled to it as a renderer of that file
    // would scale its view box.
    const QSizeF units = PictureUnits();
    const QSize size(int(units.width()), int(units.height()));
    if (size.isEmpty())
        return pictures;
    auto drawing = std::make_shared<CRecordedDrawing>(size);
    {
        RedrawOff off(*this);
        QPainter painter(drawing.get());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(PictureFont());
        Print(painter, 1.0);
    }
    pictures.drawing = std::move(drawing);
    pictures.bitmapSize = size;
    pictures.units = units;
    return pictures;
}

bool WriteDrawingPictures(const QString& fileName, const DrawingPictures& pictures, FileWriteOutcome* outcome)
{
    FileWriteOutcome drawing;
    if (fileName.isEmpty() || !WriteVectorFile(fileName, pictures.vector, &drawing) || !pictures.drawing)
        return PassOn(fileName, drawing, outcome);
    // The twin is the recorded drawing on white at the twin's pixel size, scaled as a renderer of
    // the vector file would scale its view box.
    const QSize size = pictures.bitmapSize;
    const auto paint = [&pictures, size](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size.width() / pictures.units.width(), size.height() / pictures.units.height());
        pictures.drawing->Paint(painter);
    };
    FileWriteOutcome twin;
    const bool twinWritten = WritePaintedBitmapFile(BitmapTwinOf(fileName), size, paint, &twin);
    return KeepPairWhole(fileName, drawing, twinWritten, twin, outcome);
}

QSizeF CDrawEditor::PictureUnits() const
{
    const QPointF extent = GetDrawingExtent();
    return QSizeF(extent.x() + kExtraWidth, extent.y() + kExtraHeight);
}

QFont CDrawEditor::PictureFont() const
{
    // At the picture's resolution a point-sized font would be huge: the window's font in pixels.
    QFont font = this->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    return font;
}

QByteArray CDrawEditor::MakeVectorPicture()
{
    const QSizeF units = PictureUnits();
    const QSize frame(Truncate(units.width() * kHundredthsMmPerUnit), Truncate(units.height() * kHundredthsMmPerUnit));
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setResolution(kHundredthsMmDpi);
    generator.setSize(frame);
    generator.setViewBox(QRectF(QPointF(0, 0), units));
    generator.setDescription(QStringLiteral("BMP"));
    const CSvgPictureStandIns standIns(&generator);
    {
        RedrawOff off(*this);
        QPainter painter(&generator);
        painter.setFont(PictureFont());
        Print(painter, 1.0);
    }
    return standIns.Restore(svg.data());
}

bool CDrawEditor::WriteVectorPicture(const QString& fileName, FileWriteOutcome* outcome)
{
    return !fileName.isEmpty() && WriteVectorFile(fileName, MakeVectorPicture(), outcome);
}
