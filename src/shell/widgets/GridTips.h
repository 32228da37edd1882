#pragma once
// The program's hover tips over grid cells. The page that owns a grid chooses a tip kind:
//   0  over column 5 of a data row: the controller whose model is column 6 (the whole text);
//   1  over column 1 of a data row: the controller whose model is column 2;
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
    // The hover picture file of the controller of that model.
    virtual QString GetPictureList(const QString& model) const = 0;
    // Its description; the tip passes it through Translate, which leaves a translated text as it is.
    virtual QString GetDescriptionText(const QString& model) const = 0;
};

// The tip over the cell, or none. cellText reads a cell of the grid; a controller tip without a
// source is none.
std::optional<CGridTip> GridTipFor(int kind, int row, int column, const std::function<QString(int, int)>& cellText,
                                   const CControllerTipSource* controllers);
