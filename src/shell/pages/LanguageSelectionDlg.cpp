/*
 * Fills a one-column list from a catalogue table and hands back the chosen row as a language name.
 * The constructor lists the languages, selects the current one and ties OK and a double click to
 * accept, which stores the choice. Nothing is switched here: the caller reads m_szLanguage once
 * exec has returned Accepted, and applies it.
 */
#include "shell/pages/LanguageSelectionDlg.h"

#include "foundation/CatalogueReader.h"
#include "foundation/Language.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/widgets/ReportCtrl.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

CLanguageSelectionDlg::CLanguageSelectionDlg(QWidget* parent)
    : CMyDialog(parent), m_pList(new CReportCtrl(this))
{
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->InsertColumn(0, Translate(QStringLiteral("LANGUAGE")), 120);
    setWindowIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_LANGUAGE")));
    setWindowTitle(Translate(QStringLiteral("Select Language")));

    ReadCatalogueTable(QStringLiteral("_TRANSLATE_LANGUAGE"), [this](CAdoRecordSet& rs) {
        // Case does not matter, so "Yes" and "YES" list the language too; any other value, an
        // empty one included, leaves it out.
        if (FieldText(rs, QStringLiteral("ISSELECT")).toLower() == QLatin1String("yes"))
            m_pList->AppendItem({FieldText(rs, QStringLiteral("LANGUAGE"))});
    });
    const QString current = GetLanguageName();
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        if (m_pList->GetItemText(row, 0) == current) {
            m_pList->SelectItem(row);
            break;
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Translate(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
    buttons->addButton(Translate(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLanguageSelectionDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLanguageSelectionDlg::reject);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &CLanguageSelectionDlg::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
    resize(260, 340);
}

void CLanguageSelectionDlg::accept()
{
    const int row = m_pList->GetFirstSelectedItem();
    // No row is selected when the current language is not in the list and the user picked none; OK
    // then means keeping the current language.
    m_szLanguage = row >= 0 ? m_pList->GetItemText(row, 0) : GetLanguageName();
    CMyDialog::accept();
}
