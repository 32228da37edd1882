/*
 * Raises a function-local static before returning it, so counting does not start at 0.
 */
#include "diagram/GroupNumbers.h"

int NextGroupNumber()
{
    static int counter = 0;
    return ++counter;
}
