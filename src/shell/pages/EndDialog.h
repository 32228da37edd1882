#pragma once
// The last step: a congratulation, PRINT for the report and BACK TO START.
#include <QWidget>

class CPagesHost;
class QLabel;
class QPushButton;

class CEndDialog : public QWidget {
    Q_OBJECT
public:
    CEndDialog(CPagesHost& host, QWidget* parent = nullptr);

    void ApplyLanguageCaptions();
    void OnPrint();
    void OnBackToStart();

    QPushButton* PrintButton() const { return m_pPrint; }
    QPushButton* BackButton() const { return m_pBack; }

private:
    CPagesHost& m_host;
    QLabel* m_pHeading;
    QLabel* m_pBody;
    QPushButton* m_pPrint;
    QPushButton* m_pBack;
};
