/*
 * Builds a new five-row list on each call, with every correction factor at 1.
 */
#include "model/load/WallStruct.h"

QList<WALLSTRUCT> DefaultWallStructTable()
{
    return {
        {0.0, 8.7, 0.0, 0.0, 1.0},
        {0.02, 0.93, 1800.0, 0.8374, 1.0},
        {0.025, 0.05, 130.0, 0.8374, 1.0},
        {0.24, 0.81, 1800.0, 0.8792, 1.0},
        {0.0, 18.3, 0.0, 0.0, 1.0},
    };
}
