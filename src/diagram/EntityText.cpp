// The text form of an entity: "type:left,top,right,bottom,title,name,group" and a ";".
#include "diagram/Entity.h"

#include "platform/NumberText.h"

#include <QStringList>

#include <cmath>
#include <utility>

namespace {
// Characters that would break the line's structure, and their escapes, in the order applied.
const std::pair<QString, QString> kEscapes[] = {
    {QStringLiteral(":"), QStringLiteral("\\colon")},
    {QStringLiteral(";"), QStringLiteral("\\semicolon")},
    {QStringLiteral(","), QStringLiteral("\\comma")},
    {QStringLiteral("\r\n"), QStringLiteral("\\newline")},
};

QString Escape(QString text)
{
    for (const auto& [plain, escaped] : kEscapes)
        text.replace(plain, escaped);
    return text;
}

QString Unescape(QString text)
{
    for (const auto& [plain, escaped] : kEscapes)
        text.replace(escaped, plain);
    return text;
}

// A bound read from a file: a finite number that a drawing can hold.
bool IsSaneBound(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxDrawingCoordinate;
}
} // namespace

QString CEntity::ToString() const
{
    return FormatDefaultString() + QLatin1Char(';');
}

QString CEntity::FormatDefaultString() const
{
    return m_szType + QLatin1Char(':')
        + FormatC("%f,%f,%f,%f", m_dLeft, m_dTop, m_dRight, m_dBottom) + QLatin1Char(',')
        + Escape(GetTitle()) + QLatin1Char(',') + Escape(m_szName) + QLatin1Char(',')
        + QString::number(m_nGroup);
}

bool CEntity::FromString(const QString& line)
{
    QString body = line;
    if (SplitHeader(body) != GetType())
        return false;
    return ParseDefaultString(body);
}

QString CEntity::SplitHeader(QString& text) const
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return QString();
    text = parts[1].trimmed();
    return parts[0].trimmed();
}

bool CEntity::ParseDefaultString(QString& body)
{
    if (body.isEmpty())
        return false;
    QString fields = body;
    if (fields.endsWith(QLatin1Char(';')))
        fields.chop(1);
    const QStringList parts = fields.split(QLatin1Char(','));
    if (parts.size() < 7)
        return false;
    double bounds[4];
    for (int i = 0; i < 4; ++i) {
        // "nan" and "inf" do not read as numbers at all.
        const std::optional<double> bound = ReadLeadingNumber(parts[i]);
        if (!bound || !IsSaneBound(*bound))
            return false;
        bounds[i] = *bound;
    }
    SetRect(bounds[0], bounds[1], bounds[2], bounds[3]);
    SetTitle(Unescape(parts[4]));
    SetName(Unescape(parts[5]));
    m_nGroup = ParseLeadingInt(parts[6]);
    body = parts.mid(7).join(QLatin1Char(','));
    return true;
}
