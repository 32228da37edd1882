#include "model/systems/NetworkDamage.h"

#include "foundation/Language.h"

bool NetworkDamage::IsEmpty() const
{
    if (m_allLeftOut)
        return false;
    for (const QList<int>& places : m_places)
        if (!places.isEmpty())
            return false;
    return true;
}

QStringList NetworkDamage::Texts() const
{
    static const char* const kTexts[ReasonCount] = {
        "Row entries naming no indoor-unit row, left out: %1",
        "Nodes missing from the file: %1",
        "Nodes of an unknown kind, left out: %1",
        "Indoor units without their row, left out: %1",
        "Damaged links dropped at nodes: %1",
        "Damaged pipe lengths or positions replaced at nodes: %1",
        "Nodes not connected to the outdoor unit, left out: %1",
    };
    QStringList texts;
    if (m_allLeftOut)
        texts << Translate(QStringLiteral("The first node is not the outdoor unit: the drawing was left out."));
    for (int reason = 0; reason < ReasonCount; ++reason) {
        const QList<int>& places = m_places[size_t(reason)];
        if (places.isEmpty())
            continue;
        QStringList numbers;
        for (const int place : places)
            numbers << QString::number(place);
        texts << Translate(QString::fromLatin1(kTexts[reason])).arg(numbers.join(QStringLiteral(", ")));
    }
    return texts;
}
