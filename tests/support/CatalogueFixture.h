#pragma once
// A small catalogue for reader tests: a "Product.db" in a temporary program folder, filled with
// the tables a test names, and a main-dialog core whose shared connection is open on it.
#include "foundation/HexlonCore.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

class CatalogueFixture {
public:
    // LUMRA_HOME points at the temporary folder while the fixture lives.
    CatalogueFixture();
    ~CatalogueFixture();
    CatalogueFixture(const CatalogueFixture&) = delete;
    CatalogueFixture& operator=(const CatalogueFixture&) = delete;

    // Creates the table with untyped columns (a value keeps the type it is given: a QString stays
    // text, a double reads back as "%g", a null QVariant as the empty text) and inserts the rows.
    void AddTable(const QString& table, const QStringList& columns,
                  const QList<QVariantList>& rows = {});
    // Same, in another database file of the program folder ("Price.db").
    void AddTable(const QString& fileName, const QString& table, const QStringList& columns,
                  const QList<QVariantList>& rows);

    // Opens the shared catalogue connection on the fixture and installs the core.
    CHexlonCore& Share();
    CAdoConnection* Connection();

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
    bool m_hadHome = false;
    CHexlonCore m_core;
    bool m_shared = false;
};
