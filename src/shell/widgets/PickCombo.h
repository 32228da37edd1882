#pragma once
// An editable list of names whose choice changes only when the user picks: an entry of the list
// (with the mouse or the arrow keys) or a typed name confirmed with Enter. Qt's own editable
// combo also "activates" the entry matching its text when it loses the keyboard; here focus
// alone never picks, and texts written by the program carry the index of their entry, so the
// text and the index never disagree behind the user's back.
#include <QComboBox>

class CPickCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CPickCombo(QWidget* parent = nullptr);

    // Written by the program: the text, with the entry equal to it (without regard to case) as
    // the current one, or no current entry when the list has none. Raises no signal.
    void SetText(const QString& text);

signals:
    // The user picked the entry at the index.
    void picked(int index);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnReturnPressed();
    // The index of the entry equal to the text without regard to case, or -1.
    int FindEntry(const QString& text) const;

    bool m_bLosingFocus = false;
};
