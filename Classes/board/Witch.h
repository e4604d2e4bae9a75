#pragma once
// The witch of the main island: she sits on the next region under clouds with a small life panel (her
// level, a life bar, what is left of her life). Magic balls lower her life; the hit that leaves her none
// opens the region she guards, she flies on to the following one and lands a level higher with the
// capacity of that level as fresh life. The less life she has, the thinner the clouds she guards. A tap
// makes her taunt and say a line.
//
// A defeat is told to the board once (MergeBoard1::noteWitchDefeat), so however many balls land before
// she has risen, one defeat opens one region.

#include "board/MergeComponent.h"

namespace engine {
class Node;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine
namespace pro {
class Spine;
}
class MergeBoard1;

/// Life capacity by level; levels above 31 use entry 31. Entry 28 is as the game has always had it.
inline constexpr int WITCH_CAPACITY_LEVELS = 32;
inline constexpr int gWitchCapacitiesByLevel[WITCH_CAPACITY_LEVELS] = {
    0,     10,    10,    40,     80,     200,    350,     500,    750,    1000,   2500,
    4500,  5700,  9200,  13000,  18000,  20000,  35000,   45000,  50000,  55000,  60000,
    70000, 85000, 95000, 110000, 125000, 145000, 1650000, 185000, 250000, 300000,
};

class Witch : public MergeComponent {
public:
    static constexpr const char* SKELETON = "nvwu";
    static constexpr const char* PANEL_LAYOUT = "merge/items/witch_ui.csb";
    /// The slot whose box a touch must hit; the life panel does not count.
    static constexpr const char* TOUCH_SLOT = "touch";
    /// Seconds a speech bubble stays.
    static constexpr float TIP_SECONDS = 3.5f;
    /// Lines "witch_dialog_1" .. "witch_dialog_18".
    static constexpr int TIP_LINES = 18;

    static Witch* create();
    /// Builds the skeleton and the panel; a life of -1 (a fresh state) gives her the full capacity of the level.
    bool initWithBoard(MergeBoard1* board, int level, int life);

    /// The capacity of a level (entry min(level, 31); 0 below level 1).
    static int capacityOf(int level);

    int getComponentType() const override { return COMPONENT_WITCH; }
    /// Inside the box of the skeleton's "touch" slot.
    bool checkHit(const engine::Touch& touch) override;
    /// The taunt; ignored while a hit plays. Never asks for a save.
    bool onClick() override;
    /// The witch lives as long as her board.
    void destroy() override {}

    /// New level: its capacity is added to the life left (the excess of a defeating hit carries over);
    /// stored under "witch_level".
    void setLevel(int level);
    /// Life and panel; the clouds of the region she guards grow thinner with it (255 full, 127 none).
    void setLife(int life);
    /// One level up on landing; the cage marks of the region she now guards go.
    void increseLevel();
    /// A magic ball's hit. A hit that leaves no life is her defeat; it opens the region once its
    /// animation ends.
    void onHit(int damage);
    void showTip(bool show);

    int level = 0;
    int capacity = 0;
    int life = 0;  // below 0 by the excess of the last hit; shown as 0
    bool hitPlaying = false;
    MergeBoard1* board = nullptr;  // not owned
    pro::Spine* spine = nullptr;
    engine::Node* frame = nullptr;
    engine::ui::LoadingBar* bar = nullptr;
    engine::ui::Text* levelText = nullptr;
    engine::ui::Text* progressText = nullptr;
    engine::Node* tip = nullptr;

private:
    void showLife();
    void idle();
};
