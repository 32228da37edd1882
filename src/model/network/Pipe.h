#pragma once
// The pipe from a pipe-network node up to its parent node.
#include <QString>
#include <QtGlobal>

template <typename Owner>
class CKeyTable;

struct PIPE {
    // What a node's save, load and copy take of its pipe; the sizes as they are in memory.
    static const CKeyTable<PIPE>& Keys();

    QString m_szLiquitPipe;   // liquid size text as the catalogue writes it, e.g. "Φ9.52*0.8"
    QString m_szGasPipe;
    QString m_szGasPipe1;     // second gas size, three-pipe systems only
    qint32 m_nBowCount = 0;
    qint32 m_nValveCount = 0;
    qint32 m_nOilElbowCount = 0;
    double m_dbLength = 3.0;  // metres
    qint32 m_nPipeNo = 0;     // running number shown on pipe labels; not saved

    PIPE() = default;
    // A copied pipe is the whole value; assigning onto an existing pipe keeps the target's second
    // gas size (copying a node's data onto another node relies on that).
    PIPE(const PIPE&) = default;
    PIPE& operator=(const PIPE& other);
};
