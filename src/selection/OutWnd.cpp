#include "selection/OutWnd.h"

#include "shell/pictures/BitmapFile.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace {
constexpr int kPictureBox = 160;
constexpr int kPictureRight = 20;  // from the window's right edge
constexpr int kPictureTop = 100;
constexpr int kLineStep = 20;
constexpr int kPictureGap = 10;  // between the longest line and the picture
constexpr int kSmallestPicture = 80;  // below the lines: smaller would no longer show the unit
} // namespace

COutWnd::COutWnd(QWidget* parent) : CMyWnd(parent)
{
    setObjectName(QStringLiteral("summary"));
    SetScrollSizes(QSize(460, 400));
}

// The labels and the picture are children of the viewport and go with it.
COutWnd::~COutWnd() = default;

void COutWnd::RebuildLabels()
{
    qDeleteAll(m_arLabels);
    m_arLabels.clear();
    int y = 10;
    if (!m_szTitle.isEmpty()) {
        m_arLabels.append(CreateSmallLabel(m_szTitle, 10, 30));
        y = 35;
    }
    for (const QString& line : std::as_const(m_arLines)) {
        y += kLineStep;
        m_arLabels.append(CreateLabel(line, 10, y));
    }
    // A label is 12 pixels per character, but no text is cut where its characters are wider
    // (Chinese, Korean): the label takes the room its text needs, and the window scrolls to the
    // end of the longest text.
    m_nTextRight = 0;
    for (QLabel* label : std::as_const(m_arLabels)) {
        const int needed = label->sizeHint().width();
        label->resize(std::max(label->width(), needed), label->height());
        m_nTextRight = std::max(m_nTextRight, label->x() + GetScrollPosition().x() + needed + 5);
    }
    PlacePicture();
}

void COutWnd::ShowUnitPicture(const QString& path)
{
    delete m_pPicture;
    m_pPicture = nullptr;
    if (path.isEmpty())
        return;
    QPixmap picture = QPixmap::fromImage(LoadBitmapFile(path));
    if (picture.width() > kPictureBox || picture.height() > kPictureBox)
        picture = picture.scaled(kPictureBox, kPictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_pPicture = new QLabel(viewport());
    m_pPicture->setObjectName(QStringLiteral("picture"));
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_unitPicture = picture;
    m_pPicture->setPixmap(picture);
    PlacePicture();
    m_pPicture->show();
}

void COutWnd::resizeEvent(QResizeEvent* event)
{
    CMyWnd::resizeEvent(event);
    PlacePicture();
}

void COutWnd::PlacePicture()
{
    // The picture stands beside the lines, at the right of the visible part when there is room;
    // else below them, as large as the visible part lets it be; else right after the longest line.
    // The window scrolls to whatever goes past its edge.
    int right = m_nTextRight;
    int bottom = 35 + kLineStep * int(m_arLines.size());
    int linesBottom = bottom;
    for (const QLabel* label : std::as_const(m_arLabels))
        linesBottom = std::max(linesBottom, label->geometry().bottom() + 1 + GetScrollPosition().y());
    if (m_pPicture) {
        const QSize view = viewport()->size();
        const int belowTop = linesBottom + kPictureGap;
        const int below = std::min({kPictureBox, view.height() - belowTop - kPictureGap, view.width() - 2 * kPictureGap});
        QRect place;
        if (view.width() - kPictureRight - kPictureBox >= m_nTextRight + kPictureGap || below < kSmallestPicture) {
            const int left = std::max(m_nTextRight + kPictureGap, view.width() - kPictureRight - kPictureBox);
            place = QRect(left, kPictureTop, kPictureBox, kPictureBox);
        } else {
            place = QRect(kPictureGap, belowTop, below, below);
        }
        if (!m_unitPicture.isNull())
            m_pPicture->setPixmap(place.width() >= kPictureBox
                                      ? m_unitPicture
                                      : m_unitPicture.scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_pPicture->setGeometry(place.translated(-GetScrollPosition()));
        right = std::max(right, place.right() + 1 + kPictureRight);
        bottom = std::max(bottom, place.bottom() + 1);
    }
    SetScrollSizes(QSize(std::max(viewport()->width(), right), bottom));
}
