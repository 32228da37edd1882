#pragma once
// The pop-up of the estimate pane: the catalogue's standard load indexes per room function for
// one nation at a time, opening on the project's nation. Clicking a row gives its two indexes to the pane's room. It closes when
// the user clicks elsewhere.
#include "shell/widgets/MyDialog.h"

#include <QStringList>

class CLoadEstimateDlg;
class CReportCtrl;
class QListWidget;

class CLoadListDlg : public CMyDialog {
    Q_OBJECT
public:
    explicit CLoadListDlg(CLoadEstimateDlg& pane);

    // Reads the catalogue again, in the language of the moment, and shows the list with its
    // top-left corner at the screen point (moved onto the screen where it would leave it).
    void ShowAt(const QPoint& globalPoint);

    // Lists the table's nations; false (list empty) when it cannot be read.
    bool ReadNations(const QString& table);
    // Lists the nation's rows of the table; false (list empty) when it cannot be read.
    bool FillList(const QString& table, const QString& nation);
    // The clicked row's indexes go to the pane's room, then the pop-up hides.
    void OnPickIndex();

    QListWidget& NationList() const { return *m_pNations; }
    CReportCtrl& IndexList() const { return *m_pIndexList; }

    QString m_szTable;       // the table in use
    QStringList m_arNation;  // its nations in order of first appearance

private:
    void Reload();
    // The row of the project's nation; the first row when the table does not list it.
    qsizetype ProjectNationRow() const;
    // Columns as wide as their texts (the set widths at least), the pop-up as wide as its lists.
    void FitToContents();
    void OnNationChanged();

    CLoadEstimateDlg& m_pane;
    QListWidget* m_pNations;
    CReportCtrl* m_pIndexList;
};
