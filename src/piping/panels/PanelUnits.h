#pragma once
// The units the panels show lengths and capacities in: the current project's choices.

#include "model/project/DisplayUnits.h"

#include <QString>

class QLineEdit;

// The project's length system: 0 metric, any other value British; metric without a project.
int ShownLengthUnit();
// The project's load unit (0 kW, 1 W, 2 Btu/h, 3 kcal/h); kW without a project.
int ShownLoadUnit();

// A length edit in the project's length unit: metres as stored, feet rounded as every length is
// shown. A text left as shown keeps the stored value, so the rounding never moves it.
class CShownLength {
public:
    void Show(QLineEdit& edit, double metres);
    // The metres the edit stands for: the stored value while it still shows it, else the typed
    // value read in the length unit.
    double Metres(const QLineEdit& edit, double typed, double stored) const;
    // After a change of the project's length unit the edit shows the same length in the new unit:
    // the stored one while it was left as shown, a typed number as it was meant. A text that is
    // no number stays as typed.
    void FollowUnit(QLineEdit& edit, double stored);

private:
    QString m_szShown;
    int m_nUnit = 0;
};

// "<title>(m)" or "<title>(ft)", the title translated.
QString LengthCaption(const char* key);
