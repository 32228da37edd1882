#pragma once
#include "shell/widgets/MyDialog.h"

#include <QString>

class QLabel;
class QLineEdit;

// Asks for one name (renaming a system); the caller reads m_szName after OK.
class CInputNameDlg : public CMyDialog {
    Q_OBJECT
public:
    CInputNameDlg(const QString& name, QWidget* parent = nullptr);

    QString m_szName;

    QLineEdit* NameEdit() const { return m_edit; }

public slots:
    void accept() override;

private:
    QLabel* m_prompt;
    QLineEdit* m_edit;
};
