/*
 * Edits three settings of the caller through references, which must stay valid as long as the
 * dialog can be confirmed. The constructor fills the controls from them, the two radio buttons
 * decide whether the interval and its switch can be used, and accept() checks the input before it
 * writes anything back. Cancel runs reject(), which this class does not override, so the settings
 * stay as they were.
 */
#include "shell/pages/SaveAutoDlg.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CSaveAutoDlg::CSaveAutoDlg(int& saveStyle, double& minutes, int& saveAuto, QWidget* parent)
    : CMyDialog(parent, true), m_nSaveStyle(saveStyle), m_nMintues(minutes), m_bSaveAuto(saveAuto),
      m_pAuto(new QRadioButton(this)), m_pManual(new QRadioButton(this)), m_pSwitch(new QCheckBox(this)),
      m_pInterval(new QLineEdit(this))
{
    setWindowTitle(Translate(QStringLiteral("Save Set")));

    auto* styles = new QGroupBox(this);
    auto* styleLayout = new QVBoxLayout(styles);
    // Both radio buttons move into the same group box here; Qt lets only one of such siblings be
    // checked.
    styleLayout->addWidget(m_pManual);
    styleLayout->addWidget(m_pAuto);

    auto* timed = new QGroupBox(this);
    auto* timedLayout = new QHBoxLayout(timed);
    timedLayout->addWidget(m_pSwitch);
    timedLayout->addWidget(m_pInterval);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Translate(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    buttons->addButton(Translate(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSaveAutoDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSaveAutoDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(styles);
    layout->addWidget(timed);
    layout->addWidget(buttons);

    m_pInterval->setText(FormatC("%.2f", m_nMintues));
    (m_nSaveStyle == 0 ? m_pAuto : m_pManual)->setChecked(true);
    m_pSwitch->setChecked(m_bSaveAuto != 0);
    // Qt emits clicked() for the user's clicks, not for setChecked(), so the first enabled state
    // has to be set by hand.
    EnableIntervalControls();
    m_pAuto->setText(Translate(QStringLiteral("Save Auto")));
    m_pManual->setText(Translate(QStringLiteral("Save Manual")));
    m_pSwitch->setText(Translate(QStringLiteral("Save each(min)")));

    connect(m_pAuto, &QRadioButton::clicked, this, &CSaveAutoDlg::OnSaveAuto);
    connect(m_pManual, &QRadioButton::clicked, this, &CSaveAutoDlg::OnSaveManual);
}

void CSaveAutoDlg::OnSaveAuto()
{
    EnableIntervalControls();
}

void CSaveAutoDlg::OnSaveManual()
{
    EnableIntervalControls();
}

void CSaveAutoDlg::EnableIntervalControls()
{
    const bool timed = m_pAuto->isChecked();
    m_pSwitch->setEnabled(timed);
    m_pInterval->setEnabled(timed);
}

void CSaveAutoDlg::accept()
{
    // An interval the timer cannot use is refused while it can be typed; a disabled edit keeps
    // the stored interval.
    if (m_pInterval->isEnabled()) {
        const double minutes = ParseLeadingNumber(m_pInterval->text());
        // The negated test refuses NaN as well as 0 and negative numbers. Returning here leaves
        // all three settings untouched and the dialog open, even when the switch is not ticked.
        if (!(minutes > 0.0)) {
            ShowMessage(Translate(QStringLiteral("The interval must be a number of minutes greater than 0.")));
            m_pInterval->setFocus();
            return;
        }
        m_nMintues = minutes;
        m_bSaveAuto = m_pSwitch->isChecked() ? 1 : 0;
    }
    // Stored for either choice: 0 is automatic, 1 manual. A style of 2 was shown as manual and
    // becomes 1.
    m_nSaveStyle = m_pAuto->isChecked() ? 0 : 1;
    CMyDialog::accept();
}
