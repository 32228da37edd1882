#pragma once
#include "shell/widgets/ScrollWindow.h"

#include <QFont>

class QLabel;

// A white scrolling window with two label fonts (Arial 14 and 12 pixels); creating one makes
// its 14-pixel font the application's label font.
class CMyWnd : public CScrollWindow {
    Q_OBJECT
public:
    explicit CMyWnd(QWidget* parent = nullptr);

    // A left-aligned text ending at y, 12 pixels per character from x + 5; owned by the window.
    QLabel* CreateLabel(const QString& text, int x, int y);
    // The same with the small font and 10 pixels per character.
    QLabel* CreateSmallLabel(const QString& text, int x, int y);

    const QFont& LargeFont() const { return m_largeFont; }
    const QFont& SmallFont() const { return m_smallFont; }

private:
    QLabel* MakeLabel(const QString& text, int x, int y, int pixelsPerChar, const QFont& font);

    QFont m_largeFont;
    QFont m_smallFont;
};
