#include "shell/widgets/InputNameDlg.h"

#include "foundation/Language.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CInputNameDlg::CInputNameDlg(const QString& name, QWidget* parent)
    : CMyDialog(parent, true), m_szName(name)
{
    const QString prompt = Translate("Place Input Name:");
    setWindowTitle(prompt);
    m_prompt = new QLabel(prompt, this);
    m_prompt->setTextFormat(Qt::PlainText);
    m_edit = new QLineEdit(m_szName, this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Translate("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Translate("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CInputNameDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CInputNameDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    setMinimumWidth(280);
}

void CInputNameDlg::accept()
{
    m_szName = m_edit->text();
    CMyDialog::accept();
}
