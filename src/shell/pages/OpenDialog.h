#pragma once
// The start page: the picture with New and Open, and MAIN (the START menu), LANGUAGE and HELP
// along the bottom.
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class CWizardHost;
class CProjectSetDlg;
class QToolButton;

// The pictures of New and Open for a language name.
struct StartPictures {
    QString open;
    QString create;
};
StartPictures GetStartPictures(const QString& language);

class COpenDialog : public QWidget {
    Q_OBJECT
public:
    // projectPage gives the project page, which the main window makes when New or Open first
    // needs it.
    COpenDialog(CWizardHost& host, std::function<CProjectSetDlg&()> projectPage, QWidget* parent = nullptr);
    COpenDialog(CWizardHost& host, CProjectSetDlg& projectPage, QWidget* parent = nullptr);

    void ApplyLanguageCaptions();
    void LoadBackground();
    void LayoutButtons();

    void OnNew();
    void OnOpen();
    void OnMainMenu();
    void OnLanguage();
    void OnHelp();

    QToolButton* NewButton() const { return m_pNew; }
    QToolButton* OpenButton() const { return m_pOpen; }
    QToolButton* MainButton() const { return m_pMain; }
    QToolButton* LanguageButton() const { return m_pLanguage; }
    QToolButton* HelpButton() const { return m_pHelp; }
    // The names of the pictures New and Open show now.
    const StartPictures& Pictures() const { return m_pictures; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetPicture(QToolButton* button, const QString& name);

    CWizardHost& m_host;
    std::function<CProjectSetDlg&()> m_projectPage;
    QToolButton* m_pNew;
    QToolButton* m_pOpen;
    QToolButton* m_pMain;
    QToolButton* m_pLanguage;
    QToolButton* m_pHelp;
    QImage m_background;
    StartPictures m_pictures;
};
