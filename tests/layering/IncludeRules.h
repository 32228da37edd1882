#pragma once
// The rules of which source folder may include which, checked on the #include lines of a tree:
// - the top folders form one order (platform < foundation < model < shell < building < selection
//   < diagram < piping < controls < reports < economics < app); a folder includes only itself and
//   the folders before it, and declares ("class CEntity;") no class a later folder defines;
// - platform, foundation, model and every core/ sub-folder include no Qt Gui or Widgets header;
// - a core/ sub-folder includes only platform, foundation, model and core/ folders;
// - no header includes itself through other headers, and the sub-folders of one top folder do not
//   include each other in a circle.
// - no file starts tasks on Qt's global thread pool (its start, or Qt Concurrent): Qt Gui's
//   painting runs its own tasks there.
#include <QString>
#include <QStringList>

// One line per broken rule, naming the file and what it includes; empty when the tree follows
// the rules. srcFolder is the folder holding the top folders (the project's src/).
QStringList FindLayeringBreaks(const QString& srcFolder);
