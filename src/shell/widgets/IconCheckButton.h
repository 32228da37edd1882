#pragma once
// A check box drawn as two pictures of the resource bundle, one while ticked and one while not,
// with its text beside the picture.
#include <QString>
#include <QToolButton>

class CIconCheckButton : public QToolButton {
    Q_OBJECT
public:
    // tickedIcon, untickedIcon: resource names of the two pictures ("IDI_LEDON", "IDI_LEDOFF").
    CIconCheckButton(const QString& tickedIcon, const QString& untickedIcon, QWidget* parent = nullptr);
};
