#include "model/project/LoadItemStorage.h"

#include "platform/NumberText.h"
#include "model/project/LoadItems.h"
#include "model/storage/KeyedTreeFile.h"

#include <QStringList>

#include <memory>

QString ScheduleToText(const double* hours)
{
    QString text;
    for (int h = 0; h < kHoursPerDay; ++h)
        text += FormatC("%.2f,", hours[h]);
    return text;
}

bool ScheduleFromText(const QString& text, double* hours)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != kHoursPerDay)
        return false;
    for (int h = 0; h < kHoursPerDay; ++h)
        hours[h] = ParseLeadingNumber(parts[h]);
    return true;
}

void SaveLoadItem(CIDPExHandle& node, CParameterBase& item)
{
    node.SetInt(QStringLiteral("nStyle"), item.m_nStyle);
    for (const LoadItemInput& input : LoadItemInputs(item))
        node.SetString(QString::fromLatin1(input.key), *input.text);
    if (const double* schedule = LoadItemSchedule(item))
        node.SetString(QStringLiteral("Time"), ScheduleToText(schedule));
}

CParameterBase* LoadLoadItem(const CIDPExHandle& node)
{
    int style = 0;
    node.GetInt(QStringLiteral("nStyle"), style);
    std::unique_ptr<CParameterBase> item(CreateLoadItem(style));
    if (!item)
        return nullptr;
    for (const LoadItemInput& input : LoadItemInputs(*item))
        node.GetString(QString::fromLatin1(input.key), *input.text);
    if (double* schedule = LoadItemSchedule(*item)) {
        QString text;
        node.GetString(QStringLiteral("Time"), text);
        if (!ScheduleFromText(text, schedule))
            return nullptr;
    }
    return item.release();
}
