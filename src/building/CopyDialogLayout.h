#pragma once
// The copy dialogs' common form: what is copied on top (when the dialog chooses it), the list of
// where to under its heading, and Copy and Exit along the foot; Exit closes the dialog.
class QDialog;
class QGroupBox;
class QPushButton;
class QString;
class QWidget;

void LayOutCopyDialog(QDialog& dialog, QGroupBox* sourceBox, const QString& targetsTitle, QWidget* targets,
                      QPushButton& copy);
