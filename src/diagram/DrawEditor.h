#pragma once
// The drawing window the piping and wiring editors are built on. It keeps dragging and keyboard
// edits flicker-free, shows no popup of its own (each editor has its own menus), drops symbols
// and the whole drawing for the editors, and writes the drawing as a picture for the reports.
#include "diagram/DrawEntityWnd.h"

#include <QByteArray>
#include <QFont>
#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <memory>

class CRecordedDrawing;
struct FileWriteOutcome;

// A drawing's picture pair made in memory: the vector file's bytes, and the drawing recorded for
// its bitmap twin with the twin's pixel size and the drawing units it spans (no recording when the
// name has no twin or the drawing no size). The twin is painted where the pair is written, so that
// the twins of several drawings can be painted at once on other threads.
struct DrawingPictures {
    QByteArray vector;
    std::shared_ptr<const CRecordedDrawing> drawing;
    QSize bitmapSize;
    QSizeF units;
};

// Writes a pair made by CDrawEditor::MakePictures as ExportPictures writes it, on any thread: the
// ".svg", then its ".bmp" twin painted from the recorded drawing a band at a time as it is written,
// never held whole. False when either could not be written; no half of the pair, nor an older
// twin, is left behind then. `outcome` is the pair's: the failed file's, else not made permanent
// when either was not; it names the file it tells of.
bool WriteDrawingPictures(const QString& fileName, const DrawingPictures& pictures, FileWriteOutcome* outcome = nullptr);

// The pairs this program wrote are recorded by their vector file's path: what their drawing
// showed, as bytes the drawing's editor chooses, and the stamps both files had once written. A
// drawing that shows what the pair on disk shows, untouched since, need not be written again.
// They are recorded and looked up on the interface thread only.

// Records what the pair shows once written in place, or forgets the path when it was not.
void RecordWrittenPictures(const QString& fileName, const QByteArray& drawing, bool written);
// Whether the pair at the path was written from a drawing showing this and both files are still
// as written.
bool PicturesAreAsWritten(const QString& fileName, const QByteArray& drawing);
// What a pair shows: the digest of its vector file, which holds every line, text and picture of
// the drawing and its size, from which the twin is painted.
QByteArray DrawingPicturesDigest(const DrawingPictures& pictures);

class CDrawEditor : public CDrawEntityWnd {
    Q_OBJECT
public:
    explicit CDrawEditor(QWidget* parent = nullptr);

    void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point) override;
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void ShowPopupMenu(QPoint screenPoint) override;

    // Deletes the entity from the drawing; nothing for none or one the drawing lacks. An editor
    // that maps nodes to entities forgets the entity too.
    virtual void RemoveEntity(CEntity* entity);
    // Removes every entity (undoably) and repaints; an editor that keeps more state adds to it.
    virtual void ResetDrawing();

    // The largest right and bottom of the entities, from 0; an editor whose entities draw
    // captions beyond their bounds widens it to them.
    virtual QPointF GetDrawingExtent() const;
    // Writes the entities, unselected, at zoom 1.0 as "<name>.svg" with its ".bmp" twin beside
    // it. The picture is 0.35 mm a drawing unit and has 130 units of room on the right and 2
    // below. False when the drawing could not be written; no older picture of that name is left
    // behind then. `outcome` is the pair's, as WriteDrawingPictures gives it. Entities draw their
    // texts with pixel-sized fonts, as on the screen.
    bool ExportMetafile(const QString& fileName, FileWriteOutcome* outcome = nullptr);
    // The same pair, the bitmap painted from the entities straight away rather than read back
    // from the vector file: the same size and scale, drawn by the painter instead of the file's
    // renderer.
    bool ExportPictures(const QString& fileName, FileWriteOutcome* outcome = nullptr);
    // The pair ExportPictures writes, made but not written, so that another thread can write it.
    DrawingPictures MakePictures(const QString& fileName);

private:
    // The picture's size in drawing units, its room beside the entities included.
    QSizeF PictureUnits() const;
    QFont PictureFont() const;
    // The ".svg" file's bytes.
    QByteArray MakeVectorPicture();
    // The ".svg" alone, any twin of an older picture removed; false (and no file) when it could
    // not be written, `outcome` saying how its write ended.
    bool WriteVectorPicture(const QString& fileName, FileWriteOutcome* outcome);
};
