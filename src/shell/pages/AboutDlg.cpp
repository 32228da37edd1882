/*
 * Builds the about box entirely in its constructor: the icon beside a label with title, version
 * and build time, and below them an OK button that accepts the dialog.
 */
#include "shell/pages/AboutDlg.h"

#include "foundation/Language.h"
#include "foundation/ProgramName.h"
#include "shell/pictures/ResourceBundle.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString ProgramVersionText(const char* buildDate, const char* buildTime)
{
    // One arg() call with three texts replaces all the markers in a single pass, so a percent sign
    // in the version is not taken for a further marker.
    return QStringLiteral("Program Version: %1\nBuildDate: %2-%3")
        .arg(ProgramVersion(), QString::fromLatin1(buildDate), QString::fromLatin1(buildTime));
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : CMyDialog(parent), m_pIcon(new QLabel(this)), m_pText(new QLabel(this))
{
    const QIcon icon = LoadResourceIcon(QStringLiteral("ICON_Karvo"));
    setWindowIcon(icon);
    const QString title = ProgramTitle();
    setWindowTitle(title);
    m_pIcon->setPixmap(icon.pixmap(64, 64));
    m_pIcon->setAlignment(Qt::AlignCenter);
    // Plain text keeps the line breaks and shows markup characters as they are.
    m_pText->setTextFormat(Qt::PlainText);
    // The two macros are expanded here, so the text shows when this source file was last compiled,
    // not when the program was linked.
    m_pText->setText(title + QLatin1Char('\n') + ProgramVersionText(__DATE__, __TIME__));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Translate(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAboutDlg::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(m_pIcon);
    row->addWidget(m_pText, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
