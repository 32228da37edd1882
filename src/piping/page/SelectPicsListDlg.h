#pragma once
// The popup palette: every indoor-unit entry of the piping page's palette at once, nine to a row,
// so the user can scroll the strip to any of them. A press marks a row with a red frame; its
// release scrolls the strip to the row's first entry and closes the popup.
#include "piping/page/DrawPictureStatic.h"

#include <QList>
#include <QWidget>

#include <functional>

class CSelectPicsListDlg : public QWidget, private CPictureHolder {
    Q_OBJECT
public:
    struct Entry {
        CUnit* unit = nullptr;  // not owned
        int index = 0;          // in the palette's source list
    };
    // chosen: the source-list index of the chosen row's first picture; pressed: a row was pressed.
    CSelectPicsListDlg(std::function<void(int)> chosen, std::function<void()> pressed, QWidget* parent);

    // The pictures anew, each picture of the given size; the popup takes the size they need.
    void SetEntries(const QList<Entry>& entries, QSize picture);
    const QList<CDrawPictureStatic*>& GetPictures() const { return m_arPictures; }
    // The row under a client point: its frame while pressed, its first entry when released.
    void PressAt(QPoint client);
    void ReleaseAt(QPoint client);
    int GetFramedRow() const { return m_nFramedRow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PicturePressed(CDrawPictureStatic& picture) override;
    void PictureReleased(CDrawPictureStatic& picture, QPoint global) override;

    std::function<void(int)> m_Chosen;
    std::function<void()> m_Pressed;
    QList<CDrawPictureStatic*> m_arPictures;
    // The first picture's source index of each choosable row.
    QList<int> m_arRowFirst;
    QSize m_Picture;
    int m_nFramedRow = -1;
};
