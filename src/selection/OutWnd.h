#pragma once
// The summary window of the outdoor-unit page: the current system's name and summary lines as
// labels on white, and its outdoor unit's picture beside them, or below them, made smaller, where
// the window is too narrow for it beside them; never over them.
#include "shell/widgets/MyWnd.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QLabel;

class COutWnd : public CMyWnd {
    Q_OBJECT
public:
    explicit COutWnd(QWidget* parent = nullptr);
    ~COutWnd() override;

    // Recreates the labels: the title in the small font above the lines, when there is one.
    void RebuildLabels();
    // Replaces the picture by the file's (none for an empty path; an unreadable file gives an
    // empty picture).
    void ShowUnitPicture(const QString& path);

    QString m_szTitle;
    QStringList m_arLines;

    const QList<QLabel*>& Labels() const { return m_arLabels; }
    // The picture control; null while none is shown.
    QLabel* Picture() const { return m_pPicture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePicture();

    QLabel* m_pPicture = nullptr;
    QPixmap m_unitPicture;  // at most the picture box's size
    QList<QLabel*> m_arLabels;
    // Where the longest line ends, in content coordinates.
    int m_nTextRight = 0;
};
