#pragma once
// Asks for the catalogue's access code before the catalogue can be edited. The field is masked;
// the typed text is compared with the installation's code and never shown or logged.
#include "shell/widgets/MyDialog.h"

class QLabel;
class QLineEdit;

class CPasswordDlg : public CMyDialog {
    Q_OBJECT
public:
    explicit CPasswordDlg(QWidget* parent = nullptr);

    QLineEdit* CodeEdit() const { return m_pCode; }

    // Closes with OK only for the right code; otherwise says "Password incorrect" and stays.
    void accept() override;

private:
    QLabel* m_pPrompt;
    QLineEdit* m_pCode;
};
