#pragma once
// The language dialog: the languages the catalogue offers, the current one selected.
#include "shell/widgets/MyDialog.h"

#include <QString>

class CReportCtrl;

class CLanguageSelectionDlg : public CMyDialog {
    Q_OBJECT
public:
    explicit CLanguageSelectionDlg(QWidget* parent = nullptr);

    void accept() override;

    // The chosen language after OK; empty before.
    QString m_szLanguage;
    CReportCtrl* List() const { return m_pList; }

private:
    CReportCtrl* m_pList;
};
