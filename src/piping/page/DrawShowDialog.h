#pragma once
// The piping calculation's result window beside the drawing: the unit choice (metric or English)
// over the current system's result lines, a heading and the lines as plain text.
#include "shell/widgets/MyDialog.h"

#include <functional>

class QComboBox;
class QTextEdit;

class CDrawShowDialog : public CMyDialog {
    Q_OBJECT
public:
    // recalculate: runs when the user picks the other units (the lines are then written again).
    CDrawShowDialog(std::function<void()> recalculate, QWidget* parent);

    // The translated "CALCULATION RESULT" as the heading, an empty line, then one line each.
    void ShowResult(const QStringList& lines);
    void ClearCalculationResult() { ShowResult({}); }
    // The unit choice shows the project's unit setting; the captions in the current language.
    void SyncUnitChoice();

    QComboBox& UnitCombo() const { return *m_pUnits; }
    QTextEdit& Text() const { return *m_pText; }

private:
    void OnUnitPicked(int index);

    std::function<void()> m_Recalculate;
    QComboBox* m_pUnits;
    QTextEdit* m_pText;
};
