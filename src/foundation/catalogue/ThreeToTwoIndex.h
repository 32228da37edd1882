#pragma once
// Two-pipe counterparts of three-pipe models ("_3To2_INDEX"), read afresh for each conversion.
#include <QString>

#include <memory>
#include <vector>

class CAdoConnection;

struct MODEL_KEY {
    QString m_szProductName;
    QString m_szContents;
    QString m_szModel;
    QString m_szInOrOut;  // "IN" or "OUT"

    bool operator==(const MODEL_KEY&) const = default;
};

struct CCompare {
    MODEL_KEY m_ThreePipe;
    MODEL_KEY m_TwoPipe;
};

// The list owns its rows.
class CThreeToTwoList {
public:
    // Reads the table on the connection at once; nothing when the connection is not open.
    explicit CThreeToTwoList(CAdoConnection* connection);

    std::vector<std::unique_ptr<CCompare>> m_arCompare;

private:
    void LoadThreeToTwoIndex(CAdoConnection* connection);
};

// Copies the two-pipe half of the first row whose three-pipe half equals the key exactly;
// false with the output unchanged when none does.
bool FindTwoPipeModel(const CThreeToTwoList& list, const MODEL_KEY& threePipe, MODEL_KEY& twoPipe);
