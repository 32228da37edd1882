#include "piping/page/DrawShowDialog.h"

#include "foundation/Language.h"
#include "model/project/Project.h"
#include "shell/widgets/WrappedText.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

CDrawShowDialog::CDrawShowDialog(std::function<void()> recalculate, QWidget* parent)
    : CMyDialog(parent), m_Recalculate(std::move(recalculate)), m_pUnits(new QComboBox(this)),
      m_pText(new QTextEdit(this))
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("PipingResultWindow"));
    m_pText->setReadOnly(true);
    m_pText->setAcceptRichText(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pUnits);
    layout->addWidget(m_pText, 1);
    resize(360, 420);
    connect(m_pUnits, &QComboBox::activated, this, &CDrawShowDialog::OnUnitPicked);
    SyncUnitChoice();
    ShowResult({});
}

void CDrawShowDialog::SyncUnitChoice()
{
    setWindowTitle(Translate(QStringLiteral("CALCULATION RESULT")));
    const QSignalBlocker blocker(m_pUnits);
    m_pUnits->clear();
    m_pUnits->addItem(Translate(QStringLiteral("Metric unit")));
    m_pUnits->addItem(Translate(QStringLiteral("English unit")));
    const CProject* project = GetCurrentProject();
    m_pUnits->setCurrentIndex(project && project->m_nUnit != 0 ? 1 : 0);
}

void CDrawShowDialog::ShowResult(const QStringList& lines)
{
    m_pText->clear();
    QTextCursor cursor(m_pText->document());
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(200, 100, 100));
    cursor.insertText(Translate(QStringLiteral("CALCULATION RESULT")), heading);
    QTextCharFormat body;
    QString text = QStringLiteral("\n\n");
    // A narrow window breaks a line between its words, never inside a figure's unit.
    for (const QString& line : lines)
        text += KeepFiguresWithUnits(line) + QLatin1Char('\n');
    cursor.insertText(text, body);
}

void CDrawShowDialog::OnUnitPicked(int index)
{
    if (CProject* project = GetCurrentProject())
        project->m_nUnit = index == 1 ? 1 : 0;
    if (m_Recalculate)
        m_Recalculate();
}
