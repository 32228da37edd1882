#pragma once
// A page built on its own (tested without the main window) shown as a step of the wizard: every
// call the step machine makes on a step page reaches the page inside when it has that function.
#include "shell/steps/StepPage.h"

#include <QVBoxLayout>

// A step's title key and help file.
struct StepTexts {
    QString titleKey;
    QString helpFile;
};

template <class Page>
class CStepPageOf : public CStepPage {
public:
    // The window gives the page its step's title and help file.
    template <class... Args>
    explicit CStepPageOf(QWidget* parent, Args&&... args)
        : CStepPage(parent), m_pPage(new Page(std::forward<Args>(args)..., this))
    {
        Place();
    }
    // With its step's texts from the start, for a page that captions itself when it is made:
    // only the title is captioned here, the page inside not a second time.
    template <class... Args>
    CStepPageOf(const StepTexts& texts, QWidget* parent, Args&&... args)
        : CStepPage(texts.titleKey, texts.helpFile, parent), m_pPage(new Page(std::forward<Args>(args)..., this))
    {
        Place();
    }

    Page& Inner() const { return *m_pPage; }

    void ApplyLanguageCaptions() override
    {
        CStepPage::ApplyLanguageCaptions();
        if (m_pPage)
            m_pPage->ApplyLanguageCaptions();
    }
    void OnUnitsChanged() override
    {
        if constexpr (requires(Page& p) { p.OnUnitsChanged(); })
            m_pPage->OnUnitsChanged();
    }
    QString HelpFileName() const override
    {
        // A page names a help page of its own for some of what it shows; the step's otherwise.
        if constexpr (requires(const Page& p) { p.HelpFileName(); })
            if (const QString own = m_pPage->HelpFileName(); !own.isEmpty())
                return own;
        return CStepPage::HelpFileName();
    }
    bool CheckStepComplete() override
    {
        if constexpr (requires(Page& p) { p.CheckStepComplete(); })
            return m_pPage->CheckStepComplete();
        return true;
    }
    void OnLeaveByNext() override
    {
        if constexpr (requires(Page& p) { p.OnLeaveByNext(); })
            m_pPage->OnLeaveByNext();
    }
    void OnNextOrPrevious() override
    {
        if constexpr (requires(Page& p) { p.OnNextOrPrevious(); })
            m_pPage->OnNextOrPrevious();
    }
    void OnStepShown(Step step) override
    {
        if constexpr (requires(Page& p) { p.OnStepShown(step); })
            m_pPage->OnStepShown(step);
    }
    void OnSubStepButton(int button) override
    {
        if constexpr (requires(Page& p) { p.OnSubStepButton(button); })
            m_pPage->OnSubStepButton(button);
    }
    void ShowSystemReadouts(const QString& quantity, const QString& ratio) override
    {
        if constexpr (requires(Page& p) { p.ShowSystemReadouts(quantity, ratio); })
            m_pPage->ShowSystemReadouts(quantity, ratio);
    }
    void UpdateSystemReadouts() override
    {
        if constexpr (requires(Page& p) { p.UpdateSystemReadouts(); })
            m_pPage->UpdateSystemReadouts();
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
    void Place()
    {
        if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
            box->insertWidget(1, m_pPage, 1);
        resize(sizeHint());
    }

    Page* m_pPage = nullptr;
};
