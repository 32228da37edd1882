#pragma once
// A system's design figures for its yearly energy: design loads in W and the indoor temperature.
// Each room served by the system counts once; a room whose units sit in several systems gives
// each system the part its units carry, by their capacities (equal parts while none has one).
class CProject;
class CUnitSystem;

struct SystemDesignFigures {
    double coolLoad = 0;   // W
    double heatLoad = 0;   // W, 0 or above
    double indoorTemperature = 20;
};

// The figures the yearly calculation uses: with units drawn directly (no rooms) the indoor
// units' capacities and 20 °C; otherwise, with the rooms calculated first by the load method in
// force, the block peak of their hourly cooling loads in the detailed load mode (the sum of their
// cooling loads when loads are estimated), the sum of their heating loads, and their mean dry-bulb
// temperature (20 °C without rooms).
SystemDesignFigures GetSystemDesignFigures(const CUnitSystem& system, const CProject& project);
