#pragma once
// The pop-up of individual-controller pictures, one under the other in catalogue order, each
// whole with its model name beside it. Releasing
// a pressed picture chooses that controller for the grid row the pop-up was opened for and hides
// the pop-up. A press beside the pictures, or anywhere outside, closes it without a
// choice.
#include "shell/pictures/PictureOwners.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class CControlPicListDlg : public QWidget, public CControlPicListOwner {
    Q_OBJECT
public:
    // chosen(index, row) is told the picked picture's index and the target row.
    CControlPicListDlg(std::function<void(int index, int row)> chosen,
                       std::function<QString(int index)> description, QWidget* parent);

    // Replaces the pictures by these files, each named by the model of the same place; the
    // pop-up's size follows them.
    void SetPictures(const QStringList& paths, const QStringList& models);
    QStringList Paths() const { return m_arPaths; }
    int PictureCount() const { return int(m_arPictures.size()); }
    CPictureStatic* Picture(int index) const { return m_arPictures.value(index); }

    void HidePopup() override;
    void OnPictureClicked(CPictureStatic* picture) override;
    QString GetDescriptionText(int index) const override;

    int m_nTargetRow = -1;

    // The space of one picture: the catalogue's controller pictures are 100 x 60.
    static constexpr int kPictureWidth = 100;
    static constexpr int kPictureHeight = 60;
    // One line of the pop-up: the picture with a margin around it, then the name.
    static constexpr int kMargin = 3;
    static constexpr int kLineHeight = kPictureHeight + 2 * kMargin;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QList<CPictureStatic*> m_arPictures;
    QStringList m_arPaths;
    std::function<void(int, int)> m_chosen;
    std::function<QString(int)> m_description;
};
