/*
 * Asks for a new system's name, series and refrigerant and creates the system from the answers.
 * The refrigerant list depends on the chosen series and is refilled whenever that changes.
 * accept() copies the choices into the public fields, from which AskNewSystem builds the system
 * once the dialog has closed.
 */
#include "selection/SystemNameDlg.h"

#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Project.h"
#include "selection/core/SeriesChoice.h"
#include "selection/core/SystemCommands.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

CSystemNameDlg::CSystemNameDlg(QWidget* parent)
    : CMyDialog(parent, true), m_pPrompt(new QLabel(this)), m_pName(new QLineEdit(this)),
      m_pSeries(new QComboBox(this)), m_pRefrigerant(new QComboBox(this))
{
    setObjectName(QStringLiteral("179"));
    m_pName->setObjectName(QStringLiteral("1006"));
    m_pSeries->setObjectName(QStringLiteral("1031"));
    m_pRefrigerant->setObjectName(QStringLiteral("1051"));
    const QString prompt = Translate(QStringLiteral("Pls input name of new system"));
    setWindowTitle(prompt);
    m_pPrompt->setText(prompt);
    m_pPrompt->setTextFormat(Qt::PlainText);
    if (GetCurrentProject())
        m_pName->setText(DefaultSystemName());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Translate(QStringLiteral("OK")));
    buttons->button(QDialogButtonBox::Cancel)->setText(Translate(QStringLiteral("Cancel")));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSystemNameDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSystemNameDlg::reject);
    auto* fields = new QFormLayout;
    fields->addRow(Translate(QStringLiteral("Series")), m_pSeries);
    fields->addRow(Translate(QStringLiteral("Refrigerant")), m_pRefrigerant);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPrompt);
    layout->addWidget(m_pName);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setMinimumWidth(320);

    {
        const QSignalBlocker blocker(m_pSeries);
        if (const CHexlonCore* core = GetHexlonCore())
            m_pSeries->addItems(VrfSeriesNames(core->m_ProductIndex));
        m_pSeries->setCurrentIndex(m_pSeries->count() > 0 ? 0 : -1);
    }
    // Called by hand for the first series, since the signal is connected just below and has not
    // reported that choice.
    OnSeriesChanged();
    connect(m_pSeries, &QComboBox::currentIndexChanged, this, [this] { OnSeriesChanged(); });
}

// The earlier refrigerant is not kept: the new series' first one is selected. Without a product
// index or a match the box stays empty at index -1, which accept() takes as no choice.
void CSystemNameDlg::OnSeriesChanged()
{
    const QSignalBlocker blocker(m_pRefrigerant);
    m_pRefrigerant->clear();
    if (const CHexlonCore* core = GetHexlonCore())
        m_pRefrigerant->addItems(VrfRefrigerants(core->m_ProductIndex, m_pSeries->currentText()));
    m_pRefrigerant->setCurrentIndex(m_pRefrigerant->count() > 0 ? 0 : -1);
}

void CSystemNameDlg::accept()
{
    const QString name = m_pName->text().trimmed();
    // Returning before the base class's accept() keeps the dialog open, and the fields stay as
    // they were. A name of blanks counts as empty after trimming.
    if (name.isEmpty()) {
        ShowMessage(Translate(QStringLiteral("System name cannot be blank")));
        return;
    }
    m_szName = name;
    if (m_pSeries->currentIndex() >= 0)
        m_szSeries = m_pSeries->currentText();
    if (m_pRefrigerant->currentIndex() >= 0)
        m_szRefrigerant = m_pRefrigerant->currentText();
    // Looks up the pipe kind by the two fields just stored, so it has to follow them.
    if (const CHexlonCore* core = GetHexlonCore())
        m_kind = VrfPipeKind(core->m_ProductIndex, m_szSeries, m_szRefrigerant);
    CMyDialog::accept();
}

// Gives null without a project, on Cancel, or when CheckSystemName refuses the name. That check
// runs after the dialog has closed, so a refused name ends the attempt and the user has to start
// again.
CUnitSystem* AskNewSystem(QWidget* parent)
{
    if (!GetCurrentProject())
        return nullptr;
    CSystemNameDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted || !CheckSystemName(dialog.m_szName))
        return nullptr;
    return AddNewSystem(dialog.m_szName, dialog.m_szSeries, dialog.m_szRefrigerant, dialog.m_kind);
}
