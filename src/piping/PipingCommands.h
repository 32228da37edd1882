#pragma once
// Command ids of the piping editor's popup menus.
enum PipingCommand {
    kCmdEdit = 32777,
    kCmdDelete = 32772,
    kCmdOutdoorDelete = 32831,
    kCmdCapacityTable = 32830,
    kCmdCopy = 32796,
    kCmdPaste = 32797,
    kCmdCalculate = 32776,
    kCmdThreeToTwo = 32834,
    kCmdCalculationResult = 32784,
    kCmdSystemManager = 32785,
    kCmdShowLoad = 32837,
    kCmdPrint = 32792,
    kCmdPreview = 32810,
};
