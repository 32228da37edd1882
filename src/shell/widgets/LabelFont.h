#pragma once
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The application's label font, published by the newest CMyWnd; null before the first one.
const QFont* GetLabelFont();
void SetLabelFont(const QFont& font);

// A centred text in the parent between x + 2 and rightX - 2, 16 pixels high around y, in the
// label font; shown, owned by the parent.
QLabel* CreateStaticLabel(QWidget* parent, const QString& text, int x, int y, int rightX);
