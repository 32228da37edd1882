/*
 * Builds the box that offers to delete, delete and undo, or cancel. Each button stores its answer
 * in m_nChoice and then closes the dialog, where the caller reads it.
 */
#include "piping/DeleteEntityDlg.h"

#include "foundation/Language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDeleteEntityDlg::CDeleteEntityDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Translate(QStringLiteral("Warning")));
    auto* text = new QLabel(Translate(QStringLiteral("Delete, Confirm?")), this);
    text->setTextFormat(Qt::PlainText);
    m_pDelete = new QPushButton(Translate(QStringLiteral("Delete")), this);
    // "&&" shows one ampersand on the button.
    m_pUndo = new QPushButton(Translate(QStringLiteral("Delete&&Undo")), this);
    m_pCancel = new QPushButton(Translate(QStringLiteral("Cancel")), this);
    // Enter deletes unless another button has the focus.
    m_pDelete->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pDelete);
    buttons->addWidget(m_pUndo);
    buttons->addWidget(m_pCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    // The choice is stored before accept() announces the end of the dialog. Both deleting buttons
    // accept, so only m_nChoice tells them apart.
    connect(m_pDelete, &QPushButton::clicked, this, [this] {
        m_nChoice = 0;
        accept();
    });
    connect(m_pUndo, &QPushButton::clicked, this, [this] {
        m_nChoice = 1;
        accept();
    });
    connect(m_pCancel, &QPushButton::clicked, this, [this] {
        m_nChoice = -1;
        reject();
    });
}
