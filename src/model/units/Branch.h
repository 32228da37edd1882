#pragma once
// A named part with a count: branch joints of a combined outdoor unit and of material lists.
#include <QString>

struct CBranch {
    QString m_szName;
    int m_nCount = 0;
};
