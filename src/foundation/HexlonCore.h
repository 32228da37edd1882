#pragma once
// The part of the main dialog that the lower layers reach: the one catalogue connection, held
// from start-up until the program ends, and the product index read from it. The main dialog
// derives from it.
#include "foundation/catalogue/ProductIndex.h"
#include "platform/AdoConnection.h"

class CHexlonCore {
public:
    CHexlonCore() = default;
    virtual ~CHexlonCore() = default;
    CHexlonCore(const CHexlonCore&) = delete;
    CHexlonCore& operator=(const CHexlonCore&) = delete;

    // Closes the catalogue connection when open and opens the catalogue in use (the user's
    // edited copy, otherwise the shipped one) again, read-only unless the catalogue browser asks
    // to write. When that fails it shows the
    // untranslated "Database error" once and returns false: at start-up the program then ends,
    // later the caller abandons what it was doing.
    bool ConnectProductDatabase(CAdoConnection::OpenMode mode = CAdoConnection::ReadOnly);
    // Start-up's catalogue check (OpenCatalogueFile), which reads the product index too: false
    // after a message naming the file, the cause (an index without an outdoor unit among them)
    // and what to do. A faulty copy of the user's own is offered for removal; once removed, the
    // shipped catalogue is tried.
    bool ConnectCatalogueAtStartUp();

    // Reads the product index from the catalogue; 1 when "_INDEX" was read, 0 when it is missing
    // or empty.
    int LoadProductIndex();

    CAdoConnection m_Connection;
    CProductIndex m_ProductIndex;
};

// The main dialog's core; null before start-up has set it and after the main dialog is gone.
CHexlonCore* GetHexlonCore();
void SetHexlonCore(CHexlonCore* core);
