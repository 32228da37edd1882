#pragma once
// The last step: a congratulation, PRINT for the report and BACK TO START.
#include <QWidget>

class CWizardHost;
class QLabel;
class QPushButton;

class CEndDialog : public QWidget {
    Q_OBJECT
public:
    CEndDialog(CWizardHost& host, QWidget* parent = nullptr);

    void ApplyLanguageCaptions();
    void OnPrint();
    void OnBackToStart();

    QPushButton* PrintButton() const { return m_pPrint; }
    QPushButton* BackButton() const { return m_pBack; }

private:
    CWizardHost& m_host;
    QLabel* m_pHeading;
    QLabel* m_pBody;
    QPushButton* m_pPrint;
    QPushButton* m_pBack;
};
