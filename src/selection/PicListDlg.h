#pragma once
// The pop-up of indoor-unit type pictures: one picture per line, in the series' order. Pressing
// one marks it, releasing it chooses that type for the row whose type cell opened the pop-up.
#include "shell/pictures/PictureOwners.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

class CPicListDlg : public QWidget, public CPicListOwner {
    Q_OBJECT
public:
    explicit CPicListDlg(QWidget* parent);

    // Replaces the pictures by the files of the "bmp" folder with these names; a file that cannot
    // be read, or a name leading out of the folder, gives a blank line. productNames name the
    // types for the hover tips.
    void SetPictures(const QStringList& names, const QStringList& productNames);
    QStringList Names() const { return m_arNames; }
    int PictureCount() const { return int(m_arPictureCtrls.size()); }
    CPictureStatic* Picture(int index) const { return m_arPictureCtrls.value(index); }

    void ClearSelection() override;
    void SetSelectedPicture(CPictureStatic* picture) override { m_pClicked = picture; }
    void ApplySelection() override;
    QString GetProductName(int index) const override { return m_arProductNames.value(index); }

    QSize sizeHint() const override;

    // The size of a picture's line.
    static constexpr int kPictureWidth = 100;
    static constexpr int kPictureHeight = 68;
    // Lines shown at once; more scroll.
    static constexpr int kVisibleLines = 6;

signals:
    // The picture at that position was chosen; the pop-up has hidden.
    void typeChosen(int index);

protected:
    // A press beside the pictures only closes the pop-up.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QStringList m_arNames;
    QStringList m_arProductNames;
    QList<CPictureStatic*> m_arPictureCtrls;
    CPictureStatic* m_pClicked = nullptr;
    QScrollArea* m_pScroll;
    QWidget* m_pLines;
};
