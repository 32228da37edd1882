#include "building/CopyDialogLayout.h"

#include "foundation/Language.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void LayOutCopyDialog(QDialog& dialog, QGroupBox* sourceBox, const QString& targetsTitle, QWidget* targets,
                      QPushButton& copy)
{
    auto* targetBox = new QGroupBox(targetsTitle, &dialog);
    (new QVBoxLayout(targetBox))->addWidget(targets);
    copy.setText(Translate(QStringLiteral("Copy")));
    // Enter copies: without this the first button in the focus chain, Exit, would take it.
    copy.setDefault(true);
    auto* exit = new QPushButton(Translate(QStringLiteral("Exit")), &dialog);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&copy);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(&dialog);
    if (sourceBox)
        layout->addWidget(sourceBox);
    layout->addWidget(targetBox, 1);
    layout->addLayout(buttons);
    QObject::connect(exit, &QPushButton::clicked, &dialog, &QDialog::reject);
}
