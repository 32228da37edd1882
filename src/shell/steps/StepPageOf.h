#pragma once
// A page built on its own (tested without the main window) shown as a step of the wizard: the
// step machine's shown and hidden handling and the language captions reach the page inside.
#include "shell/steps/StepPage.h"

#include <QVBoxLayout>

template <class Page>
class CStepPageOf : public CStepPage {
public:
    template <class... Args>
    CStepPageOf(const QString& titleKey, const QString& helpFile, QWidget* parent, Args&&... args)
        : CStepPage(titleKey, helpFile, parent), m_pPage(new Page(std::forward<Args>(args)..., this))
    {
        if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
            box->insertWidget(1, m_pPage, 1);
        resize(sizeHint());
    }

    Page& Inner() const { return *m_pPage; }

    void ApplyLanguageCaptions() override
    {
        CStepPage::ApplyLanguageCaptions();
        if (m_pPage)
            m_pPage->ApplyLanguageCaptions();
    }

protected:
    void OnPageShown() override
    {
        if constexpr (requires(Page& p) { p.OnPageShown(); })
            m_pPage->OnPageShown();
    }
    void OnPageHidden() override
    {
        if constexpr (requires(Page& p) { p.OnPageHidden(); })
            m_pPage->OnPageHidden();
    }

private:
    Page* m_pPage = nullptr;
};
