/*
 * Draws a page's heading and keeps its own shown flag, so that the page's hooks run once per
 * change. The title key serves as both translation key and object name, and the heading is
 * translated anew on each caption pass.
 */
#include "shell/steps/StepPage.h"

#include "foundation/Language.h"

#include <QLabel>
#include <QVBoxLayout>

CStepPage::CStepPage(const QString& titleKey, const QString& helpFile, QWidget* parent)
    : QWidget(parent), m_szTitleKey(titleKey), m_szHelpFile(helpFile), m_pTitle(new QLabel(this))
{
    setObjectName(titleKey);
    m_pTitle->setTextFormat(Qt::PlainText);
    QFont font = m_pTitle->font();
    font.setPixelSize(22);
    font.setBold(true);
    m_pTitle->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTitle, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addStretch();
    // Virtual calls do not reach derived classes from a constructor, so a subclass must caption
    // its own widgets.
    ApplyLanguageCaptions();
    hide();
}

void CStepPage::SetStepTexts(const QString& titleKey, const QString& helpFile)
{
    m_szTitleKey = titleKey;
    m_szHelpFile = helpFile;
    if (!titleKey.isEmpty())
        setObjectName(titleKey);
    ApplyLanguageCaptions();
}

void CStepPage::SetPageVisible(bool visible)
{
    if (visible == m_bPageVisible)
        return;
    // Set before the handlers run, so IsPageVisible() already gives the new state inside them.
    m_bPageVisible = visible;
    setVisible(visible);
    if (visible)
        OnPageShown();
    else
        OnPageHidden();
}

void CStepPage::ApplyLanguageCaptions()
{
    m_pTitle->setText(Translate(m_szTitleKey));
    // Pages that carry their own heading give no title.
    m_pTitle->setVisible(!m_szTitleKey.isEmpty());
}
