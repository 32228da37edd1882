#pragma once
// The panels of a two-way joint and of an MS box: the models are the branch parts of the system's
// pipe rule for that position.
#include "piping/panels/FittingPanel.h"

class CMP2Map;
class CMSMap;

class CEditMp2Dlg : public CFittingPanel {
    Q_OBJECT
public:
    explicit CEditMp2Dlg(CMP2Map* node, QWidget* parent = nullptr);

protected:
    QString TitleKey() const override;
    QString NodeModel() const override;
    double ConnectedCapacity() const override;
    bool StoreInNode() override;

private:
    CMP2Map* m_pJoint;
};

class CEditMSDlg : public CFittingPanel {
    Q_OBJECT
public:
    explicit CEditMSDlg(CMSMap* node, QWidget* parent = nullptr);

protected:
    QString TitleKey() const override;
    QString NodeModel() const override;
    double ConnectedCapacity() const override;
    bool StoreInNode() override;

private:
    CMSMap* m_pBox;
};
