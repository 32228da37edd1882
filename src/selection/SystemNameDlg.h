#pragma once
// Asks for a new system's name, series and refrigerant. The name is offered as the first free
// "GROUP" name; the series are the catalogue's VRF series, the refrigerants those of the chosen
// series. A blank name keeps the dialog open.
#include "selection/core/SystemSeries.h"
#include "shell/widgets/MyDialog.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

class CSystemNameDlg : public CMyDialog {
    Q_OBJECT
public:
    explicit CSystemNameDlg(QWidget* parent = nullptr);

    // What OK took: the name (spaces around it dropped), the series and refrigerant chosen and
    // their pipe kind.
    QString m_szName;
    QString m_szSeries;
    QString m_szRefrigerant;
    CPipeKind m_kind;

    QLineEdit& NameEdit() const { return *m_pName; }
    QComboBox& SeriesCombo() const { return *m_pSeries; }
    QComboBox& RefrigerantCombo() const { return *m_pRefrigerant; }

public slots:
    void accept() override;

private:
    void OnSeriesChanged();

    QLabel* m_pPrompt;
    QLineEdit* m_pName;
    QComboBox* m_pSeries;
    QComboBox* m_pRefrigerant;
};

class CUnitSystem;

// Asks for the new system's name, series and refrigerant and adds it to the project; null when
// cancelled or the name was refused.
CUnitSystem* AskNewSystem(QWidget* parent);
