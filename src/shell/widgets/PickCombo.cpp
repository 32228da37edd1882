#include "shell/widgets/PickCombo.h"

#include "foundation/TextHelpers.h"

#include <QLineEdit>
#include <QSignalBlocker>

CPickCombo::CPickCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_bLosingFocus)
            emit picked(index);
    });
    connect(lineEdit(), &QLineEdit::returnPressed, this, &CPickCombo::OnReturnPressed);
}

void CPickCombo::SetText(const QString& text)
{
    const QSignalBlocker blocker(this);
    const int index = FindEntry(text);
    if (index >= 0)
        setCurrentIndex(index);
    // The text as given, which may differ from the entry in case, or match none.
    setEditText(text);
}

void CPickCombo::focusOutEvent(QFocusEvent* event)
{
    // The line edit finishes its editing here and Qt activates the entry matching the text.
    m_bLosingFocus = true;
    QComboBox::focusOutEvent(event);
    m_bLosingFocus = false;
}

void CPickCombo::OnReturnPressed()
{
    const int index = FindEntry(currentText());
    if (index < 0)
        return;
    {
        // Qt's own matching after Enter finds nothing left to do.
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
    emit picked(index);
}

int CPickCombo::FindEntry(const QString& text) const
{
    for (int i = 0; i < count(); ++i) {
        if (IsSameTextNoCase(itemText(i), text))
            return i;
    }
    return -1;
}
