#pragma once
// The link value of a property-tree row: a text drawn like a web link that carries a list of
// values the row edits elsewhere (an hourly schedule). A click on the text, or Space or Enter
// while it has the keyboard, asks its owner to open the editor; the values stay the row's own
// copy until the owner reads them.
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class COptionTreeItemHyperLink : public QWidget {
    Q_OBJECT
public:
    explicit COptionTreeItemHyperLink(QWidget* parent = nullptr);

    void SetLinkText(const QString& text);
    QString LinkText() const { return m_szText; }
    // The text's colour, and its colour while the mouse is over it.
    void SetLinkColors(const QColor& normal, const QColor& hover);
    QColor CurrentTextColor() const;
    // A read-only link is drawn grey and ignores the mouse and keys.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_bReadOnly; }

    void SetValues(const QList<double>& values) { m_values = values; }
    const QList<double>& Values() const { return m_values; }

    bool IsHovered() const { return m_bHover; }
    // Where the text was last drawn: the area that answers the mouse.
    QRect TextRect() const;

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetHover(bool hover);

    QString m_szText;
    QColor m_normal{0, 0, 255};
    QColor m_hover{0, 0, 255};
    bool m_bReadOnly = false;
    bool m_bHover = false;
    QList<double> m_values;
};
