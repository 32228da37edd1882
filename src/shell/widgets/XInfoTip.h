#pragma once
// The information tip: a small window beside the mouse with a picture and a text, which a page
// fills and shows while the mouse rests over something worth describing.
#include <QImage>
#include <QString>
#include <QWidget>

class CXInfoTip : public QWidget {
    Q_OBJECT
public:
    explicit CXInfoTip(QWidget* parent = nullptr);

    // The picture shown left of the text from the next Show; an empty path or a file that cannot
    // be read shows none.
    void SetPicture(const QString& path);
    QString GetPicture() const { return m_szPicture; }
    bool HasPicture() const { return !m_picture.isNull(); }

    // Shows the text (plain, lines kept) just below and right of the screen point, kept on the
    // screen. Showing the same text and picture again leaves the tip where it is.
    void Show(const QString& text, const QPoint& globalPoint);
    void Hide() { hide(); }
    QString GetText() const { return m_szText; }

    // Largest size of the picture; larger ones are scaled down.
    static constexpr int kMaxPictureWidth = 160;
    static constexpr int kMaxPictureHeight = 120;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect PictureRect() const;
    QRect TextRect() const;
    void Relayout();

    QString m_szPicture;
    QImage m_picture;
    QString m_szText;
    QString m_szShownPicture;
};
