#pragma once
// The controllers the product catalogue offers ("_ControlSystem"), in three lists by kind, with
// the project's choices among central and BMS controllers. Exactly one catalogue serves the
// program (GetControlCatalogue); the controller page, the wiring drawing, the grid tips and the
// reports read it, and the project file keeps its choices under "Control".
//
// Reports recount the individual controllers before listing them:
//     catalogue.ResetCounts();
//     for (CUnitSystem* system : project.m_arSystem)
//         system->CountControllers(catalogue);
// or RecountControllers(project.m_arSystem).
#include "controls/core/ControlStyle.h"
#include "model/systems/UnitSystem.h"

#include <QList>
#include <QString>

class CIDPExHandle;

class CControlCatalogue : public CControllerTally {
public:
    // Empties the three lists and reads the table on the shared catalogue connection; a table
    // that cannot be opened leaves them empty, an error while reading keeps the rows read so far
    // after one message. Every choice starts as the catalogue gives it.
    void Load();
    bool IsLoaded() const { return m_bLoaded; }

    // The project's choices under the project file's "Control" node: per list the row count and
    // per row its model, name, selected flag and quantity.
    void SaveSelection(CIDPExHandle& node) const;
    // Reads the choices back into the rows: by model where the file stores models, else by row
    // position (older files). Each stored row is read on its own, whatever positions the file
    // lacks. A row the file does not name keeps its value, and so does a selected flag or
    // quantity stored damaged (not an integer, a quantity outside 0 to 999). The choices that
    // could not be kept as stored, named by model, one translated line for each kind of damage;
    // the rows of a list the file lacks, or of one holding fewer rows than it was saved with, are
    // named too. A node without children holds no choices and names nothing.
    QStringList LoadSelection(const CIDPExHandle& node);
    // The central and BMS choices go back to the catalogue's values (a new or cleared project).
    void ResetChoices();

    // Look-ups by model, exact, in the controller list first, then the central, then the BMS list.
    // The first row with the model; none when no row has it.
    const CControlStyle* Find(const QString& model) const;
    // A copy of that row; a row of defaults when none.
    CControlStyle FindByModel(const QString& model) const;
    // Picture folder + the row's picture name; empty when none (or the name leaves the folder).
    QString FindPicture(const QString& model) const;
    // The hover picture ("_" + the picture name) when that file exists, else FindPicture.
    QString GetPictureList(const QString& model) const;
    // The translated name, "\n" and the translated notice; empty when none.
    QString GetDescriptionText(const QString& model) const;

    // Individual controllers: every count and selected flag back to 0, before a recount.
    void ResetCounts();
    // Rows selected over the three lists.
    int CountSelected() const;

    // CControllerTally over the individual controllers, as CUnitSystem::CountControllers adds.
    int ChoiceCount() const override { return int(m_ControllerAr.size()); }
    QString ChoiceModel(int index) const override;
    void AddUnit(int index) override;
    bool IsInUse(int index) const override;

    // In table order.
    QList<CControlStyle> m_ControllerAr;  // "Controller"
    QList<CControlStyle> m_CentrAr;       // "CCM NetWork", saved as "m_CentrAr"
    QList<CControlStyle> m_NetWorkAr;     // "BMS System", saved as "m_NetWorkAr"

private:
    QList<CControlStyle> m_CentrRead;     // as read, for ResetChoices
    QList<CControlStyle> m_NetWorkRead;
    bool m_bLoaded = false;
};

// The program's catalogue; read on first use once the catalogue connection exists.
CControlCatalogue& GetControlCatalogue();

// ResetCounts, then every system's units counted into the controller list.
void RecountControllers(const QList<CUnitSystem*>& systems);
