#pragma once
// The program folder, where the catalogue, pictures and templates are installed.
#include <QString>

// The folder of the executable, or the folder named by LUMRA_HOME; "/" separators and no
// trailing separator.
QString GetAppFolder();

// Where the program writes its files ("default.ini", result/): the program folder when it is
// writable, otherwise the user's data folder (created when missing).
QString GetWritableFolder();
