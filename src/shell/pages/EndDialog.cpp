/*
 * Builds a page with two centred texts above a row of two buttons, and passes both clicks on to
 * the wizard host, which does the work. The constructor makes the labels and buttons without text;
 * ApplyLanguageCaptions fills them in and can run again after a language change, as it sets
 * nothing but texts. The host is held by reference and must outlive the page.
 */
#include "shell/pages/EndDialog.h"

#include "foundation/Language.h"
#include "shell/pages/WizardHost.h"
#include "shell/steps/SubsystemRegistry.h"
#include "shell/widgets/Colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CEndDialog::CEndDialog(CWizardHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_pHeading(new QLabel(this)), m_pBody(new QLabel(this)),
      m_pPrint(new QPushButton(this)), m_pBack(new QPushButton(this))
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kDialogBackground);
    setPalette(palette);
    // A child widget does not fill itself with its palette's Window colour by default, so without
    // this the colour set above would not show.
    setAutoFillBackground(true);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(36);
    font.setBold(true);
    for (QLabel* label : {m_pHeading, m_pBody}) {
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        // Plain text keeps a translation that holds a character such as < from being read as
        // markup.
        label->setTextFormat(Qt::PlainText);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pPrint);
    buttons->addSpacing(40);
    buttons->addWidget(m_pBack);
    buttons->addStretch();
    for (QPushButton* button : {m_pPrint, m_pBack})
        button->setMinimumSize(160, 40);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(m_pHeading);
    layout->addSpacing(30);
    layout->addWidget(m_pBody, 2);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(m_pPrint, &QPushButton::clicked, this, &CEndDialog::OnPrint);
    // PRINT is there when a subsystem writes the report.
    m_pPrint->setVisible(m_host.HasCommand(WindowCommands::kPrintReport));
    connect(m_pBack, &QPushButton::clicked, this, &CEndDialog::OnBackToStart);
    ApplyLanguageCaptions();
}

void CEndDialog::ApplyLanguageCaptions()
{
    m_pHeading->setText(Translate(QStringLiteral("Congratulations!")));
    m_pBody->setText(Translate(QStringLiteral("You have successfully completed a air conditioning system selection.")));
    m_pPrint->setText(Translate(QStringLiteral("PRINT")));
    m_pBack->setText(Translate(QStringLiteral("BACK TO START")));
}

void CEndDialog::OnPrint()
{
    m_host.RunCommand(WindowCommands::kPrintReport);
}

void CEndDialog::OnBackToStart()
{
    // The project and its path stay as they are.
    m_host.ShowStartPage();
    // The start page's handlers pass 1 here when they move on to the project step; 0 goes with the
    // start page.
    m_host.ShowButtonGroups(0);
}
