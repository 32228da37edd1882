#pragma once
// For the end-to-end checks of the real program: while a window changes (shown, hidden, resized,
// re-captioned), the report is written again to a file, one line per visible page, caption,
// field, picture, list column title, list cell, grid cell and row of a tree whose texts wrap in
// sight, with its place in the window and the room its text or picture needs, one per list or grid
// for its columns side by side, one per table cell of a visible text view with the lines its text
// is laid out on, and one per text a widget paints itself (a calendar's days), so a script can tell
// a cut label, a title broken inside a word, a covered picture, columns pushed out of sight, a
// report's text broken over lines or two painted texts over each other from the widgets' geometry
// rather than from pixels. The window's own dialogs are reported with it, placed relative to the
// window, each with a line of its own and cut off where it reaches past the screen's available
// area, and so are messages shown on their own; a line gives that area, so a check can tell a
// window reaching off it.
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

class CGeometryReport : public QObject {
public:
    // Reports on the window (not owned) into the file at path.
    CGeometryReport(QWidget& window, const QString& path);

    // Writes the report now; false when the file cannot be written.
    bool Write() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QString m_path;
    QTimer m_timer;
};
