#pragma once
// The lists of the copy and delete dialogs: translated headings over centred columns 90 pixels
// wide, whole rows chosen, several at once.
#include <QList>
#include <QStringList>

class CReportCtrl;
class QWidget;

CReportCtrl* CreateChoiceList(const QStringList& headingKeys, QWidget* parent);
// The chosen rows' texts, in list order.
QList<QStringList> ChosenRows(const CReportCtrl& list);
