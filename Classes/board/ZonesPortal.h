#pragma once
// The zones portal: a fixed arch on the main island's map through which the player travels to the dragon
// event's board. From OPEN_LEVEL on a tap opens the travel dialog at once; below it the scene says
// at which level it opens. The board places it (MergeBoard1::createZonesPortal) and, when the player
// reaches that level, shows it, centres the view on it and points at it (MergeBoard1::showTutorial_Zone);
// both live in ZonesPortal.cpp.

#include "board/MergeComponent.h"

class MergeBoard1;

class ZonesPortal : public MergeComponent {
public:
    static constexpr const char* LAYOUT = "merge/effects/ZonesPortal.csb";
    /// The crown level from which the portal leads somewhere.
    static constexpr int OPEN_LEVEL = 9;
    /// The cell the portal stands on, a quarter of a cell lower, on the map layer above the plates.
    static constexpr int ROW = 48;
    static constexpr int COL = 4;
    static constexpr int Z = 900;

    static ZonesPortal* create();

    /// Keeps the board and adds the picture.
    bool initWithBoard(MergeBoard1* board);
    int getComponentType() const override { return COMPONENT_ZONES_PORTAL; }
    /// The travel dialog, or the level it opens at; never asks for a save.
    bool onClick() override;
    /// The portal stays as long as its board.
    void destroy() override {}

    MergeBoard1* board = nullptr;  // not owned
};
