#pragma once
// The pop-up list of the models of one indoor-unit type: model, cooling and heating capacity in
// the project's load unit, and price as the catalogue table holds it. The model nearest the row's load is red, the row's
// current model white on blue; clicking a model chooses it for the row whose model cell opened
// the list.
#include "selection/core/ModelTable.h"

#include <QWidget>

class CReportCtrl;
class QTreeWidgetItem;

class CListCtrlDlg : public QWidget {
    Q_OBJECT
public:
    explicit CListCtrlDlg(QWidget* parent);

    // Reads the table's models and marks them for the load (kW) and the current model; the
    // caller shows the list.
    void FillModelList(const QString& table, double load, const QString& currentModel);
    void ApplyLanguageCaptions();

    CReportCtrl& List() const { return *m_pList; }
    const QList<CModelEntry>& Models() const { return m_arModels; }
    QString Table() const { return m_szTable; }
    // Positions of the marked models; -1 for none.
    int NearestRow() const { return m_nNearest; }
    int CurrentRow() const { return m_nCurrent; }

    QSize sizeHint() const override;

    enum Column { kModel, kCool, kHeat, kPrice };

signals:
    // The model was chosen; the list has hidden.
    void modelChosen(const CModelEntry& model);

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnItemClicked(QTreeWidgetItem* item);

    CReportCtrl* m_pList;
    QString m_szTable;
    QList<CModelEntry> m_arModels;
    int m_nNearest = -1;
    int m_nCurrent = -1;
};
