#pragma once
// A page of the wizard. Its shown and hidden handling is run by the step machine when the page
// is switched, not by Qt's show events, which also come with minimising and restoring.
#include <QString>
#include <QWidget>

class QLabel;

class CStepPage : public QWidget {
    Q_OBJECT
public:
    // titleKey: the English key of the page's title; helpFile: its help page's file name, empty
    // for none; placeholderKey: for a step whose page is not built yet, the key of the one line
    // that says what the step will hold.
    CStepPage(const QString& titleKey, const QString& helpFile, QWidget* parent,
              const QString& placeholderKey = QString());

    // Shows or hides the page; the handlers run only when the visibility really changes.
    void SetPageVisible(bool visible);
    bool IsPageVisible() const { return m_bPageVisible; }

    virtual void ApplyLanguageCaptions();
    // The display units of the project changed: captions and figures take the new units.
    virtual void OnUnitsChanged() {}
    // The help page for what the page shows now; empty for none.
    virtual QString HelpFileName() const { return m_szHelpFile; }

protected:
    virtual void OnPageShown() {}
    virtual void OnPageHidden() {}

private:
    QString m_szTitleKey;
    QString m_szHelpFile;
    QString m_szPlaceholderKey;
    QLabel* m_pTitle;
    QLabel* m_pPlaceholder;
    bool m_bPageVisible = false;
};
