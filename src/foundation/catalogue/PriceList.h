#pragma once
// Prices of models from the optional price database ("Price" in "Price.db").
#include <QHash>
#include <QString>

// "Price.db" beside the program.
QString PriceDatabasePath();

// The texts at positions 2 to 5 of one row; position 3 is the model name.
struct CPriceInfo {
    QString m_szField2;
    QString m_szModel;
    QString m_szField4;
    QString m_szField5;
};

class CPriceList {
public:
    // Reads the table over the records already held; a later row of a model replaces the
    // earlier record. A database that cannot be read leaves `m_szFault`.
    void LoadPriceList();
    // nullptr when the model (exact name) has no record.
    const CPriceInfo* FindPrice(const QString& model) const;

    bool m_bLoaded = false;  // set once a load has walked the whole table
    // The currency the list names in a "Currency" column ("EUR"); empty when it names none.
    QString m_szCurrency;
    QHash<QString, CPriceInfo> m_mapPrice;
    // Why the last load could not read the database: its file, the cause and what to do; empty
    // after a sound load.
    QString m_szFault;
};
