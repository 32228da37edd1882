/*
 * Shows three project settings as drop-down lists and writes the chosen positions back through
 * references when the dialog is confirmed. The order in which the lists are filled therefore fixes
 * the meaning of the stored numbers, and the constructor and accept() must agree on it.
 */
#include "shell/pages/UnitSetDlg.h"

#include "foundation/Language.h"
#include "foundation/catalogue/PriceList.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

CUnitSetDlg::CUnitSetDlg(int& unitIndex, int& unit, int& printPrice, QWidget* parent)
    : CMyDialog(parent), m_nUnitIndex(unitIndex), m_nUnit(unit), m_bPrintPrice(printPrice),
      m_pLoadUnit(new QComboBox(this)), m_pLengthUnit(new QComboBox(this)), m_pPrice(new QComboBox(this))
{
    setWindowTitle(Translate(QStringLiteral("Unit Set")));
    // The position is the stored value: 0 is kW, 1 W, 2 Btu/h, 3 kcal/h. Reordering would change
    // the unit of existing settings.
    for (const char* key : {"kW", "W", "Btu/h", "kcal/h"})
        m_pLoadUnit->addItem(Translate(QString::fromLatin1(key)));
    for (const char* key : {"m", "ft"})
        m_pLengthUnit->addItem(Translate(QString::fromLatin1(key)));
    // Here position and value run opposite ways: YES is position 0 but stored as 1.
    for (const char* key : {"YES", "NO"})
        m_pPrice->addItem(Translate(QString::fromLatin1(key)));

    auto* form = new QFormLayout;
    form->addRow(Translate(QStringLiteral("Load Unit")), m_pLoadUnit);
    form->addRow(Translate(QStringLiteral("Output price")), m_pPrice);
    form->addRow(Translate(QStringLiteral("Length Unit")), m_pLengthUnit);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Translate(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    buttons->addButton(Translate(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CUnitSetDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CUnitSetDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // A value outside the list falls back to the first entry: 7 shows kW, and OK then stores 0.
    m_pLoadUnit->setCurrentIndex(m_nUnitIndex >= 0 && m_nUnitIndex < 4 ? m_nUnitIndex : 0);
    m_pLengthUnit->setCurrentIndex(m_nUnit == 1 ? 1 : 0);
    m_pPrice->setCurrentIndex(m_bPrintPrice ? 0 : 1);
    // Without the price database prices cannot be output; the project's choice changes only
    // when the user confirms the dialog.
    if (!QFileInfo(PriceDatabasePath()).isFile()) {
        // Must follow the selection above to override it. A disabled list still reports its
        // position, so OK stores 0 here even if the project had 1.
        m_pPrice->setCurrentIndex(1);
        m_pPrice->setEnabled(false);
    }
}

void CUnitSetDlg::accept()
{
    m_nUnitIndex = m_pLoadUnit->currentIndex();
    m_nUnit = m_pLengthUnit->currentIndex();
    m_bPrintPrice = m_pPrice->currentIndex() == 0 ? 1 : 0;
    CMyDialog::accept();
}
