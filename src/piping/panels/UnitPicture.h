#pragma once
// A unit's picture in a panel: the picture file scaled into a fixed box, empty when it cannot be
// read.
#include <QLabel>

class CUnitPicture : public QLabel {
    Q_OBJECT
public:
    CUnitPicture(QSize box, QWidget* parent = nullptr);
    void ShowFile(const QString& path);
    QString GetFile() const { return m_szFile; }

private:
    QString m_szFile;
};
