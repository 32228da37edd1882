#include "model/network/Pipe.h"

PIPE& PIPE::operator=(const PIPE& other)
{
    m_szLiquitPipe = other.m_szLiquitPipe;
    m_szGasPipe = other.m_szGasPipe;
    m_nBowCount = other.m_nBowCount;
    m_nValveCount = other.m_nValveCount;
    m_nOilElbowCount = other.m_nOilElbowCount;
    m_dbLength = other.m_dbLength;
    m_nPipeNo = other.m_nPipeNo;
    return *this;
}
