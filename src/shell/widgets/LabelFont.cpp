#include "shell/widgets/LabelFont.h"

#include <QLabel>

#include <optional>

namespace {
std::optional<QFont>& LabelFontSlot()
{
    static std::optional<QFont> font;
    return font;
}
}  // namespace

const QFont* GetLabelFont()
{
    return LabelFontSlot() ? &*LabelFontSlot() : nullptr;
}

void SetLabelFont(const QFont& font)
{
    LabelFontSlot() = font;
}

QLabel* CreateStaticLabel(QWidget* parent, const QString& text, int x, int y, int rightX)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(QRect(QPoint(x + 2, y - 8), QPoint(rightX - 2 - 1, y + 8 - 1)));
    if (const QFont* font = GetLabelFont())
        label->setFont(*font);
    label->show();
    return label;
}
