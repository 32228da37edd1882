/*
 * Shows a window-modal progress window at once and gives out a callback that moves it on one step.
 */
#include "reports/ReportProgress.h"

#include "foundation/Language.h"

#include <QApplication>

CReportProgress::CReportProgress(int steps, QWidget* owner)
    : m_Dialog(Translate(QStringLiteral("Printing")), QString(), 0, steps, owner)
{
    m_Dialog.setWindowTitle(Translate(QStringLiteral("Printing")));
    m_Dialog.setWindowModality(Qt::WindowModal);
    m_Dialog.setMinimumDuration(0);
    // Reaching the maximum neither hides the window nor resets it; it stays until this object
    // goes.
    m_Dialog.setAutoClose(false);
    m_Dialog.setAutoReset(false);
    m_Dialog.show();
}

ReportStep CReportProgress::Step()
{
    // The callback keeps a pointer to this object, so it must not be called after the object is
    // gone.
    return [this] {
        m_Dialog.setValue(qMin(m_Dialog.value() + 1, m_Dialog.maximum()));
        QApplication::processEvents();
    };
}
