#pragma once
// The panel of a four-way distributor: its one model and how many of its four outlets are used.
#include "piping/panels/FittingPanel.h"

class CMP4Map;

class CEditMp4Dlg : public CFittingPanel {
    Q_OBJECT
public:
    explicit CEditMp4Dlg(CMP4Map* node, QWidget* parent = nullptr);

    int GetUnitCount() const { return m_nUnitCount; }
    QComboBox* GetCountList() const { return m_pCountList; }

protected:
    QString TitleKey() const override;
    QString NodeModel() const override;
    double ConnectedCapacity() const override;
    bool StoreInNode() override;
    void RefreshExtra() override;

private:
    CMP4Map* m_pDistributor;
    int m_nUnitCount = 4;
    QLabel* m_pCountLabel;
    QComboBox* m_pCountList;
};
