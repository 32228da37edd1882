/*
 * Builds a modal question whose OK leads to the overridden accept(), so the window closes with
 * success only after IsCatalogueAccessCode agrees. Cancel goes through reject() with no check.
 */
#include "shell/pages/PasswordDlg.h"

#include "foundation/CatalogueAccessCode.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CPasswordDlg::CPasswordDlg(QWidget* parent)
    : CMyDialog(parent), m_pPrompt(new QLabel(this)), m_pCode(new QLineEdit(this))
{
    const QString prompt = Translate(QStringLiteral("Pls input password"));
    setWindowTitle(prompt);
    // Translated text is shown as it stands, never read as markup.
    m_pPrompt->setTextFormat(Qt::PlainText);
    m_pPrompt->setText(prompt);
    m_pCode->setEchoMode(QLineEdit::Password);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Translate(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    buttons->addButton(Translate(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPasswordDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPasswordDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPrompt);
    layout->addWidget(m_pCode);
    layout->addWidget(buttons);
}

void CPasswordDlg::accept()
{
    // The base accept() is reached only here, so a wrong or empty entry that the check refuses
    // leaves the dialog open.
    if (IsCatalogueAccessCode(m_pCode->text())) {
        QDialog::accept();
        return;
    }
    // Emptied before the message, so the next try starts from a blank field.
    m_pCode->clear();
    ShowMessage(Translate(QStringLiteral("Password incorrect")));
}
