#pragma once
// The program's hover tips over grid cells. The page that owns a grid chooses a tip kind:
//   0  over column 5 of a data row: the controllers named in column 6 (models joined by "_");
//   1  over column 1 of a data row: the controllers named in column 2;
//   3  over column 6 or 7 of a data row: the unit of the project's indoor-unit row before it;
//   any other kind (-1, the grid's own): no tip.
#include <QString>

#include <functional>
#include <optional>

struct CGridTip {
    QString picture;  // picture file; empty for none
    QString text;
};

// The controller catalogue as the controller tips read it; the controller page provides it.
class CControllerTipSource {
public:
    virtual ~CControllerTipSource() = default;
    // The picture file of the listed controllers.
    virtual QString GetPictureList(const QString& models) const = 0;
    // Their description, untranslated.
    virtual QString GetDescriptionText(const QString& models) const = 0;
};

// The tip over the cell, or none. cellText reads a cell of the grid; a controller tip without a
// source is none.
std::optional<CGridTip> GridTipFor(int kind, int row, int column, const std::function<QString(int, int)>& cellText,
                                   const CControllerTipSource* controllers);
