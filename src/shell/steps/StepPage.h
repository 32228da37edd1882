#pragma once
// A page of the wizard. Its shown and hidden handling is run by the step machine when the page
// is switched, not by Qt's show events, which also come with minimising and restoring. A page
// answers its own step's completion check and takes the step machine's hooks; the defaults check
// nothing and do nothing.
#include "shell/steps/Step.h"

#include <QString>
#include <QWidget>

class QLabel;

class CStepPage : public QWidget {
    Q_OBJECT
public:
    // titleKey: the English key of the page's title; helpFile: its help page's file name, empty
    // for none.
    CStepPage(const QString& titleKey, const QString& helpFile, QWidget* parent);
    // A page that takes its texts from its step (SetStepTexts).
    explicit CStepPage(QWidget* parent) : CStepPage(QString(), QString(), parent) {}

    // The window gives a page its step's title and help file; a page without a title keeps its
    // own name.
    void SetStepTexts(const QString& titleKey, const QString& helpFile);

    // Shows or hides the page; the handlers run only when the visibility really changes.
    void SetPageVisible(bool visible);
    bool IsPageVisible() const { return m_bPageVisible; }

    virtual void ApplyLanguageCaptions();
    // The display units of the project changed: captions and figures take the new units.
    virtual void OnUnitsChanged() {}
    // The help page for what the page shows now; empty for none.
    virtual QString HelpFileName() const { return m_szHelpFile; }

    // The step's completion check, run by NEXT on this step and wherever a later step needs the
    // step complete; false after the user has been told why.
    virtual bool CheckStepComplete() { return true; }
    // NEXT passed this step's check and is about to leave it.
    virtual void OnLeaveByNext() {}
    // NEXT or PREVIOUS was pressed on any step: pop-ups of the page close.
    virtual void OnNextOrPrevious() {}
    // A step was shown (this page's or another's): floating windows follow the step.
    virtual void OnStepShown(Step step) { (void)step; }
    // A button of the step's sub-step bar was pressed (0 left, 1 middle, 2 right).
    virtual void OnSubStepButton(int button) { (void)button; }
    // The current system's readouts, for a side panel that shows them (CPagesHost's calls).
    virtual void ShowSystemReadouts(const QString& quantity, const QString& ratio) { (void)quantity; (void)ratio; }
    virtual void UpdateSystemReadouts() {}

protected:
    virtual void OnPageShown() {}
    virtual void OnPageHidden() {}

private:
    QString m_szTitleKey;
    QString m_szHelpFile;
    QLabel* m_pTitle;
    bool m_bPageVisible = false;
};
