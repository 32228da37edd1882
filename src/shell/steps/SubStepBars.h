#pragma once
// The strip above a step page: three circle buttons joined by arrows naming the step's three
// sub-steps; the one in work is red, the others blue.
#include <QColor>
#include <QString>
#include <QWidget>

class QToolButton;

class CSubStepBar : public QWidget {
    Q_OBJECT
public:
    // Caption keys of the left, middle and right buttons; margin between the outer buttons and
    // the bar's edges.
    CSubStepBar(const QString& left, const QString& middle, const QString& right, int margin,
                QWidget* parent);

    // 0, 1 or 2 marks that button red and the others blue; any other value changes nothing.
    void SetActiveStep(int n);
    int ActiveStep() const { return m_nActive; }
    void ApplyLanguageCaptions();
    QToolButton* Button(int n) const { return m_pButtons[n]; }

    static const QSize kButtonSize;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Colour of the arrow after the left (0) or the middle (1) button.
    virtual QColor ArrowColour(int arrow) const;
    virtual void OnLeft() { SetActiveStep(0); }
    virtual void OnMiddle() { SetActiveStep(1); }
    virtual void OnRight() { SetActiveStep(2); }

private:
    QString m_szKeys[3];
    QToolButton* m_pButtons[3];
    int m_nMargin;
    int m_nActive = -1;
};

class CSelectProjectDlg : public CSubStepBar {
    Q_OBJECT
public:
    explicit CSelectProjectDlg(QWidget* parent);
};

class CSelectLoadDlg : public CSubStepBar {
    Q_OBJECT
public:
    explicit CSelectLoadDlg(QWidget* parent);
};

// Bar of the selection steps 4 to 6; its buttons switch between them.
class CSelectionDlg : public CSubStepBar {
    Q_OBJECT
public:
    explicit CSelectionDlg(QWidget* parent);
    ~CSelectionDlg() override;

protected:
    QColor ArrowColour(int arrow) const override;
    void OnLeft() override;
    void OnMiddle() override;
    void OnRight() override;
};

class CSelectionDrawDlg : public CSubStepBar {
    Q_OBJECT
public:
    explicit CSelectionDrawDlg(QWidget* parent);
    ~CSelectionDrawDlg() override;

protected:
    void OnLeft() override;
    void OnMiddle() override;
    void OnRight() override;
};

class CSelectControlDlg : public CSubStepBar {
    Q_OBJECT
public:
    explicit CSelectControlDlg(QWidget* parent);

protected:
    void OnLeft() override;
    void OnRight() override;
};

// The bars the selection and piping pages mark; null while they do not exist.
CSelectionDlg* GetSelectionDlg();
CSelectionDrawDlg* GetSelectionDrawDlg();
