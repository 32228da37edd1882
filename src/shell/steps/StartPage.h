#pragma once
// The start page over the whole window (step 0). Stands in for the full start page with its
// New, Open and Close commands.
#include "shell/steps/StepPage.h"

class QPushButton;

class CStartPage : public CStepPage {
    Q_OBJECT
public:
    explicit CStartPage(QWidget* parent);

    void ApplyLanguageCaptions() override;
    // New: asks to save unsaved work, empties the project and shows the project step.
    void OnNew();
    // Open: a chosen file replaces the project and the project step is shown.
    void OnOpen();

protected:
    void OnPageShown() override;

private:
    QPushButton* m_pNew;
    QPushButton* m_pOpen;
    QPushButton* m_pClose;
};
