#pragma once
// What the unit panels' product and model lists share: products shown in the current language
// while the panel keeps working with the catalogue's names, and model columns wide enough for
// their titles in any language.
#include <QList>
#include <QString>

struct CIndexContent;
class CReportCtrl;
class QComboBox;

// The products, each shown translated and holding its catalogue name.
void FillProductNames(QComboBox& list, const QList<CIndexContent>& products);
// The rows shown again in the current language.
void RetranslateProductNames(QComboBox& list);
// The row holding the catalogue name; -1 for none.
int FindProductName(const QComboBox& list, const QString& name);
// The catalogue name of the row; empty for none.
QString ProductNameAt(const QComboBox& list, int index);

// Model rows: the model in column 0, the catalogue's cooling and heating capacities (kW texts) in
// columns 1 and 2, shown in the project's load unit; each capacity cell keeps its kW text.
void AppendModelRow(CReportCtrl& list, const QStringList& texts);
// Every capacity cell again in the project's load unit, after a change of units.
void ShowModelCapacities(CReportCtrl& list);
// The kW text of a capacity cell.
QString ModelCapacity(const CReportCtrl& list, int row, int column);
// A capacity (kW text) as the list shows it, for finding its row.
double ShownModelCapacity(const QString& kilowatts);
// "<title> <unit>", the title translated, the unit the project's load unit.
QString ModelCapacityTitle(const char* key);
