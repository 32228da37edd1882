#pragma once
// Group numbers come from one counter for the whole program run: the first group is 1. The
// counter is neither saved nor adjusted when a drawing is loaded.
int NextGroupNumber();
