#pragma once
// Command ids of the diagram editor's popup menus. The entity popup's commands (100 to 200) are
// offered to the selected entities; the editor's own popup runs the edit commands.
enum DiagramCommand {
    kCommandCut = 100,
    kCommandCopy = 101,
    kCommandDuplicate = 102,
    kCommandProperties = 103,
    kCommandUp = 104,
    kCommandDown = 105,
    kCommandToFront = 106,
    kCommandToBack = 107,
    // Sent by a selected group member to the others; never shown in a menu.
    kCommandSelectGroup = 108,
    kFirstObjectCommand = 100,
    kLastObjectCommand = 200,

    kEditCopy = 57634,
    kEditCut = 57635,
    kEditPaste = 57637,
    kEditGroup = 57645,
    kEditUngroup = 57646,
};
