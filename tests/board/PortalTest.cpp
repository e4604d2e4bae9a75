// The zones portal: where the island puts it, what a tap on it does below and from its level, and the
// level-9 hint that shows it, centres the view on it and points at it.

#include <cmath>

#include "board/DandelionTestSupport.h"
#include "board/ZonesPortal.h"

using namespace floaters_test;

namespace {

/// An island that remembers where its tutorial arrow was pointed.
class PointingBoard : public MergeBoard1 {
public:
    void showTutorialArrow(const engine::Vec2& point) override { arrows.push_back(point); }
    std::vector<engine::Vec2> arrows;
};

class PortalTest : public FloaterTest {
protected:
    /// Tall enough for the portal's row, with room below it for the view to centre on it.
    static Layout tall() { return Layout(64, 8); }

    void tapPortal(MergeBoard1* board) {
        board->focus(board->zonesPortal->getPosition());
        frame();
        tapNode(picture(board->zonesPortal, "portal"));
    }
};

TEST_F(PortalTest, TheIslandPutsThePortalOnItsMapAQuarterCellBelowItsCell) {
    MergeBoard1* board = island(tall());
    ZonesPortal* portal = board->zonesPortal;
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->getParent(), board->mapLayer);
    EXPECT_EQ(portal->getLocalZOrder(), 900);
    EXPECT_EQ(portal->getComponentType(), COMPONENT_ZONES_PORTAL);
    EXPECT_EQ(portal->getPosition(), board->getCellPos(48, 4) - engine::Vec2(0, board->cellSize.height / 4));
    EXPECT_EQ(portal->getScaleX(), board->nodeScale.x);
    EXPECT_TRUE(portal->isVisible());
    portal->destroy();  // the portal stays with its board
    EXPECT_EQ(portal->getParent(), board->mapLayer);
}

TEST_F(PortalTest, ATapBelowLevelNineSaysWhenItOpensAndFromNineOpensTheWayAtOnce) {
    MergeBoard1* board = island(tall());
    struct Case {
        int level, hints, dialogs;
    } cases[] = {{1, 1, 0}, {8, 1, 0}, {9, 0, 1}, {20, 0, 1}};
    for (const Case& c : cases) {
        floaterScene->unlockHints = floaterScene->portalDialogs = 0;
        MergeGameData::getInstance()->crownLevel = c.level;
        tapPortal(board);
        EXPECT_EQ(floaterScene->unlockHints, c.hints) << c.level;
        EXPECT_EQ(floaterScene->portalDialogs, c.dialogs) << c.level;
        EXPECT_EQ(board->drag.touchedComponent.get(), nullptr);
    }
    // Hidden, it answers nothing.
    board->showZonesPortal(false);
    floaterScene->portalDialogs = 0;
    tapPortal(board);
    EXPECT_EQ(floaterScene->portalDialogs, 0);
}

TEST_F(PortalTest, TheLevelNineHintShowsThePortalCentresTheViewOnItAndPointsAtIt) {
    PointingBoard* board = island<PointingBoard>(tall());
    board->showZonesPortal(false);
    board->focus(board->getCellPos(2, 2));
    board->showTutorial_Zone();
    const engine::Vec2 portal = board->zonesPortal->getPosition();
    EXPECT_TRUE(board->zonesPortal->isVisible());
    engine::Vec2 off = board->getCurrentFocus() - portal;
    EXPECT_LT(std::hypot(off.x, off.y), 1.0f) << "at once";
    ASSERT_EQ(board->arrows.size(), 1u);
    EXPECT_EQ(board->arrows[0], portal + engine::Vec2(0, board->cellSize.height / 3));
}

}  // namespace
