#pragma once
// Design weather of the catalogue's cities ("_Meteorology"), loaded when the settings page asks.
#include <QList>
#include <QString>

struct CITY_PARAMETER {
    QString m_szNation;      // "Nation", translated
    QString m_szCity;        // "City", translated
    QString m_szNationKey;   // "Nation" as the catalogue writes it
    QString m_szCityKey;     // "City" as the catalogue writes it
    QString m_szLongitude;   // "Longitude"
    QString m_szLatitude;    // "Latitude"
    QString m_szPress;       // "Press": atmospheric pressure
    QString m_szVelocity;    // "Velocity": wind velocity
    QString m_szSummerDry;   // "SummeryDry"
    QString m_szSummerWet;   // "SummeryWet"
    QString m_szWinterDry;   // "WinterDry"
    QString m_szWinterWet;   // "WinterWet"
};

class CMeteorology {
public:
    // Empties the list and reads the table; nothing before the main dialog exists.
    void LoadMeteorology();
    // Names compare without regard to case, shown or as the catalogue writes them (a project
    // made in another language's session holds the catalogue's names); the first matching
    // record is copied out.
    bool FindCity(const QString& nation, const QString& city, CITY_PARAMETER& record) const;
    bool HasCity(const QString& nation, const QString& city) const;
    bool HasNation(const QString& nation) const;
    // The names the lists show for a stored nation and city; a name the catalogue does not know
    // is shown as stored.
    QString ShownNation(const QString& nation) const;
    QString ShownCity(const QString& nation, const QString& city) const;

    QList<CITY_PARAMETER> m_arCity;  // table order

private:
    const CITY_PARAMETER* Find(const QString& nation, const QString& city) const;
};
