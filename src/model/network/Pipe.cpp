/*
 * Lists once which pipe fields are saved, loaded and copied, and builds assignment on that list.
 */
#include "model/network/Pipe.h"

#include "model/storage/KeyTable.h"

const CKeyTable<PIPE>& PIPE::Keys()
{
    static const CKeyTable<PIPE> keys = CKeyTable<PIPE>()
        .Text("m_szLiquitPipe", &PIPE::m_szLiquitPipe)
        .Text("m_szGasPipe", &PIPE::m_szGasPipe)
        .Text("m_szGasPipe1", &PIPE::m_szGasPipe1)
        .Int("m_nBowCount", &PIPE::m_nBowCount)
        .Int("m_nValveCount", &PIPE::m_nValveCount)
        .Int("m_nOilElbowCount", &PIPE::m_nOilElbowCount)
        .Real("m_dbLength", &PIPE::m_dbLength)
        .Copied(&PIPE::m_nPipeNo);
    return keys;
}

PIPE& PIPE::operator=(const PIPE& other)
{
    // The key list copies this size too, so it is set aside first and put back afterwards;
    // assignment thus leaves the target's own value.
    const QString secondGas = m_szGasPipe1;
    Keys().Copy(*this, other);
    m_szGasPipe1 = secondGas;
    return *this;
}
