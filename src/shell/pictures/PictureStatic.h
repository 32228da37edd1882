#pragma once
#include <QLabel>
#include <QPoint>
#include <QString>

class CPicListOwner;
class CControlPicListOwner;

// A clickable picture of a pop-up's list: a click picks it, hovering shows its description.
class CPictureStatic : public QLabel {
    Q_OBJECT
public:
    enum OwnerKind { IndoorTypeOwner = 0, ControllerOwner = 1 };

    CPictureStatic(CPicListOwner* owner, const QString& picturePath, int width, int height);
    CPictureStatic(CControlPicListOwner* owner, const QString& picturePath, int width, int height);

    // Places the control (hidden) in the parent with its left edge at x and its middle at y.
    void CreateAt(QWidget* parent, int x, int y);
    void MoveTo(int x, int y);
    // Loads the picture file again and shows it; a file that cannot be read leaves no image.
    virtual void LoadPicture();

    void SetSelectionFrame(bool shown);
    bool HasSelectionFrame() const { return m_bFramed; }

    int m_nOwnerKind;
    QString m_szPicturePath;
    int m_nIndex = -1;
    int m_nWidth;
    int m_nHeight;
    bool m_bPressed = false;
    QPoint m_ptLeft, m_ptRight, m_ptTop, m_ptBottom;  // middles of the four sides

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CPictureStatic(int kind, const QString& picturePath, int width, int height);
    QRect RectAt(int x, int y) const;
    void UpdateConnectionPoints();

    CPicListOwner* m_indoorOwner = nullptr;
    CControlPicListOwner* m_controllerOwner = nullptr;
    bool m_bFramed = false;
};

// The orange mark of a picked picture.
void DrawSelectionFrame(CPictureStatic& picture);
// A 2-pixel white frame along a window's outer edge, drawn from its paint handler.
void DrawWhiteBorder(QPainter& painter, const QWidget& window);
