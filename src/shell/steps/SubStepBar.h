#pragma once
// The strip above a step page: three circle buttons joined by arrows naming the step's three
// sub-steps; the one in work is red, the others blue. A pressed button is reported through
// buttonClicked; the main window decides what it does.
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

signals:
    // 0 left, 1 middle, 2 right.
    void buttonClicked(int button);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Colour of the arrow after the left (0) or the middle (1) button.
    virtual QColor ArrowColour(int arrow) const;

private:
    QString m_szKeys[3];
    QToolButton* m_pButtons[3];
    int m_nMargin;
    int m_nActive = -1;
};

// Bar of the selection steps 4 to 6; its arrows turn blue as the current project reaches
// grouping and outdoor units.
class CSelectionDlg : public CSubStepBar {
    Q_OBJECT
public:
    using CSubStepBar::CSubStepBar;

protected:
    QColor ArrowColour(int arrow) const override;
};
