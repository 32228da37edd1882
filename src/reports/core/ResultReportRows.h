#pragma once
// The result report's contents, built once from a project as plain texts (translated captions,
// values in the project's display units), so that the HTML page and the Word report show the same
// rows. No text is escaped or marked up here: each renderer does that for its own format.
#include <QList>
#include <QString>
#include <QStringList>

class CProject;
class CUnitSystem;

// One table: header rows first, then the data rows; every row has `columns` texts.
struct ReportGrid {
    int columns = 0;
    int headerRows = 0;
    QList<QStringList> rows;

    int DataRows() const { return int(rows.size()) - headerRows; }
};

// The grid with the unit sign of each header (the word after its last blank: "RTC kcal/h",
// "Weight kg") joined so that no line breaks inside it (UnbreakableWord), for both renderers.
ReportGrid WithWholeUnitSigns(ReportGrid grid);

// A distributor table of a system with its heading ("Distributor", "Блок ", "Four divergence
// box", translated).
struct ReportDistributors {
    QString title;
    ReportGrid grid;
};

// One system's chapter.
struct SystemReport {
    QString name;                    // the system's name as the user typed it
    ReportGrid materials;            // Model, Qty, Description
    // A system without nodes has no drawing: its chapter ends after the materials with this note.
    bool hasNodes = false;
    ReportGrid specifications;       // 12 columns, or 14 with the sensible columns
    QStringList legend;              // the abbreviations of the unit table's columns
    // The piping calculation's lines (first line as header); no rows when the system has not
    // been calculated since it was opened, for which `notCalculatedNote` stands.
    ReportGrid resultLines;
    ReportGrid pipes;                // No, Length, Gas Pipe, Liquid Pipe
    QList<ReportDistributors> distributors;  // joints always; MS boxes and four-way when present
    QString pipingPicture;           // relative to the page: "image/<label>.bmp"
    QString wiringPicture;           // "image/<label>_Electric.bmp"
};

struct ResultReport {
    QString title;                   // "Calculate And Selection Result", translated
    ReportGrid projectParameters;    // 2 x 12, no header
    ReportGrid materials;            // the project's list, controllers after the other entries
    bool hasControllers = false;     // false: the controller note follows the materials
    QList<SystemReport> systems;     // in the project's order
};

// The chapters' notes, translated.
QString NoControllersNote();
QString NoNodesNote();
QString NotCalculatedNote();

// Rebuilds the project's and the systems' material lists and reads every value once; units'
// catalogue details are refreshed on the way.
// A pipe's two gas sizes are joined by the separator: "/" on the page, "," in the Word report.
ResultReport BuildResultReport(CProject& project, QChar gasSeparator = QLatin1Char('/'));

// The controller rows of the project's material list (model, count, translated name): the
// individual controllers recounted from the systems' units, then the chosen central and
// building-management controllers; empty when none is chosen.
QList<QStringList> ControllerMaterialRows(const CProject& project);

// The report's pictures of a system, relative to the page, derived from the drawings' own paths.
QString PipingPictureOf(const CUnitSystem& system);
QString WiringPictureOf(const CUnitSystem& system);
