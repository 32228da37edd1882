#include "shell/main/DialogMessageSink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace {
QWidget* AsWidget(QObject* owner)
{
    return qobject_cast<QWidget*>(owner);
}

int Ask(QObject* owner, QMessageBox::Icon icon, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, AsWidget(owner));
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}
} // namespace

void DialogMessageSink::ShowMessage(const QString& caption, const QString& text)
{
    Ask(nullptr, QMessageBox::Information, caption, text, QMessageBox::Ok);
}

void DialogMessageSink::ShowWarning(const QString& caption, const QString& text)
{
    Ask(nullptr, QMessageBox::Warning, caption, text, QMessageBox::Ok);
}

void DialogMessageSink::ShowNote(const QString& caption, const QString& text)
{
    // one note at a time, over the window in use (a modal dialog blocks every other), blocking
    // nothing; its path can be selected
    static QPointer<QMessageBox> note;
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    if (note && note->parentWidget() != owner)
        note->close();
    if (!note) {
        note = new QMessageBox(QMessageBox::Information, caption, text, QMessageBox::Ok, owner);
        note->setAttribute(Qt::WA_DeleteOnClose);
        note->setWindowModality(Qt::NonModal);
        note->setTextFormat(Qt::PlainText);
        note->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    note->setWindowTitle(caption);
    note->setText(text);
    note->show();
    note->raise();
    note->activateWindow();
}

bool DialogMessageSink::AskOkCancel(QObject* owner, const QString& caption, const QString& text)
{
    return Ask(owner, QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

MessageSink::Answer DialogMessageSink::AskYesNoCancel(QObject* owner, const QString& caption,
                                                      const QString& text)
{
    switch (Ask(owner, QMessageBox::Question, caption, text,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    default:
        return Cancel;
    }
}

QString DialogMessageSink::GetOpenFileName(QObject* owner, const QString& caption,
                                           const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(AsWidget(owner), caption, folder, filter);
}

QString DialogMessageSink::GetSaveFileName(QObject* owner, const QString& caption,
                                           const QString& folder, const QString& filter)
{
    // The program asks its own question before it covers an existing file.
    return QFileDialog::getSaveFileName(AsWidget(owner), caption, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool DialogMessageSink::OpenDocument(const QUrl& target)
{
    return QDesktopServices::openUrl(target);
}
