// The offer dialogs played by touches in the real game. On Halloween, above level 3, the holiday gift
// greets the island and is claimed once; three keys merged leave a glass whose offer is bought for
// diamonds; a regrowing tree is finished now for diamonds, and a producer's countdown, whose video isn't
// ready without the Java side, too. Then a dandelion flight brings the extra rewards, whose video isn't
// ready either: nothing is paid.

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "PlayScenario.h"
#include "ScenarioHelpers.h"
#include "board/Dandelion.h"
#include "board/MergeBoardBase.h"
#include "data/MergeKind.h"
#include "engine/layout/LayoutLoader.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

using namespace scenario;
using OffersScenarioTest = PlayScenarioTest;

constexpr const char* SCREEN = "720x1280";
constexpr int64_t HALLOWEEN_NOON = 1761912000;  // 31 October 2025, 12:00 UTC
constexpr int LEVEL = 5;
constexpr int DIAMONDS = 500;

struct Cell {
    int row, col;
};
// Cells of the island's first region: three keys in a row to merge, a tree, a producer.
constexpr Cell KEYS[] = {{58, 8}, {59, 7}, {59, 8}};
constexpr Cell TREE = {60, 6};
constexpr Cell PRODUCER = {58, 4};
constexpr MergeKind KEY4{ITEM_UNLOCK, 5, 4, 0, 0};
constexpr MergeKind KEY5{ITEM_UNLOCK, 5, 5, 0, 0};
constexpr MergeKind RIPE_TREE{ITEM_TREE, 1, 4, 0, 0};
constexpr MergeKind LONG_PRODUCER{ITEM_RESOURCE, 3, 1, 3, 0};  // its last step of 40 s
constexpr MergeKind BOX1{ITEM_BOX, 0, 1, 0, 0};

std::string cell(Cell c) { return std::to_string(c.row) + " " + std::to_string(c.col); }

int countOf(const rapidjson::Document& state, const MergeKind& k) {
    int n = 0;
    for (const auto& row : state["items"].GetArray()) {
        for (const auto& v : row.GetArray())
            n += v.GetInt() == packItemNumber(k);
    }
    return n;
}

bool shows(const std::string& tree, const std::string& node) {
    return tree.find(" " + node + " [") != std::string::npos;
}

TEST_F(OffersScenarioTest, TheHalloweenGiftAGlassBoughtAndTwoCountdownsFinishedNow) {
    fs::path data = freshData("offers", {MergeTask(TASK_MERGE_OBJECTS, {}, 30)});
    editStore(data, [](engine::KeyValueStore& kv) {
        kv.setIntegerForKey("cro", LEVEL);
        kv.setIntegerForKey("dia", DIAMONDS);
        kv.setIntegerForKey("pow", 80);
        // The producer's step takes a wand.
        kv.setIntegerForKey("wn", 2);
        kv.setIntegerForKey("wc", 2);
        kv.setStringForKey("lpbt", "0");
    });
    // An ordinary day: no gift. The first launch writes the board, which then gets the keys, tree and producer.
    Result ordinary = play(data, SCREEN, launch() + "tree\n");
    ASSERT_EQ(ordinary.status, 0) << ordinary.output;
    ASSERT_EQ(trees(ordinary.output).size(), 1u);
    EXPECT_FALSE(shows(trees(ordinary.output)[0], "HalloweenGift"));
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject() && state.HasMember("items"));
    for (Cell c : KEYS)
        setSavedKind(state, c.row, c.col, KEY4);
    setSavedKind(state, TREE.row, TREE.col, RIPE_TREE);
    setSavedKind(state, PRODUCER.row, PRODUCER.col, LONG_PRODUCER);
    writeState(data, state);

    auto shot = [&](const char* name) {
        return "shot " + (shots / (std::string("offers-") + name + ".png")).string() + "\ntree\n";
    };
    // Halloween: the gift at entry, claimed.
    std::string script = launch() + shot("halloween") + "tap HalloweenGift/btn\nwait 2\n" + shot("claimed");
    // Three keys merge into one of the next level and a glass holding another; its offer costs 100.
    script += "drag " + cell(KEYS[1]) + " " + cell(KEYS[0]) + "\nwait 3\n";
    script += "tap glass/top\nwait 1\n" + shot("glass-offer");
    script += "tap ExtraOfferDlg/btn_diam\nwait 2\n" + shot("glass-bought");
    // The tree harvested, then finished now: two hours for 120 diamonds.
    script += "tap-cell " + cell(TREE) + "\nwait 2\ntap-cell " + cell(TREE) + "\nwait 2\n";
    script += "tap box/btn\nwait 1\n" + shot("complete-now");
    script += "tap SpeedAndFinishTimeDlg1/btn\nwait 2\n" + shot("tree-finished");
    // The producer's last step, 40 s: its dialog's video isn't ready, one diamond finishes it.
    script += "tap-cell " + cell(PRODUCER) + "\nwait 0.5\ntap box/btn\nwait 1.5\n";
    script += "tap btn_dlg\nwait 1\n" + shot("complete-stop");
    script += "tap SpeedAndFinishTimeDlg/btn_finish\nwait 0.2\n" + shot("complete-stop-no-video");
    script += "tap SpeedAndFinishTimeDlg/btn_diam\nwait 2\n" + shot("producer-finished");
    script += "tap-cell " + cell(PRODUCER) + "\nwait 2\n";  // its box is collected
    clock = HALLOWEEN_NOON;
    Result r = play(data, SCREEN, script);
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> seen = trees(r.output);
    ASSERT_EQ(seen.size(), 9u) << r.output;
    const std::string &greeted = seen[0], &claimed = seen[1], &offer = seen[2], &bought = seen[3], &now = seen[4],
                      &finished = seen[5], &stop = seen[6], &noVideo = seen[7], &done = seen[8];

    EXPECT_EQ(textIn(greeted, "HalloweenGift [", "title"), "Happy Halloween!");
    EXPECT_EQ(textIn(greeted, "diamond [", "count"), "50");
    EXPECT_FALSE(shows(claimed, "HalloweenGift"));
    EXPECT_EQ(textIn(offer, "btn_diam [", "label"), "100") << offer;
    EXPECT_FALSE(shows(bought, "ExtraOfferDlg"));
    EXPECT_EQ(textIn(now, "SpeedAndFinishTimeDlg1 [", "label"), "120") << now;
    EXPECT_FALSE(shows(finished, "SpeedAndFinishTimeDlg1"));
    EXPECT_EQ(textIn(stop, "SpeedAndFinishTimeDlg [", "label"), "1") << stop;
    EXPECT_TRUE(shows(noVideo, "SpeedAndFinishTimeDlg")) << "no video: the dialog stays";
    EXPECT_FALSE(shows(done, "SpeedAndFinishTimeDlg"));

    // Paid once each: 50 diamonds of the gift, 100 for the glass, 120 for the tree, 1 for the producer.
    EXPECT_EQ(storedInteger(data, "dia"), DIAMONDS + 50 - 100 - 120 - 1);
    EXPECT_EQ(storedInteger(data, "gol"), 100);
    rapidjson::Document after = readState(data);
    EXPECT_EQ(countOf(after, KEY5), 2) << "the merged key and the glass's";
    const MergeKind made = savedKind(after, PRODUCER.row, PRODUCER.col);
    EXPECT_EQ(made.type, BOX1.type) << "the step finished at once, its box collected";
    EXPECT_EQ(made.level, BOX1.level);

    // The same day again: the gift has been claimed.
    clock = HALLOWEEN_NOON + 3600;
    Result again = play(data, SCREEN, launch() + "tree\n");
    ASSERT_EQ(again.status, 0) << again.output;
    ASSERT_EQ(trees(again.output).size(), 1u);
    EXPECT_FALSE(shows(trees(again.output)[0], "HalloweenGift"));
    for (const char* name : {"halloween", "glass-offer", "complete-now", "complete-stop", "complete-stop-no-video"})
        EXPECT_GT(fs::file_size(shots / (std::string("offers-") + name + ".png")), 1000u) << name;
}

TEST_F(OffersScenarioTest, ADandelionBringsTheExtraRewardsWhoseVideoIsNotReadyWithoutJava) {
    fs::path data = freshData("dandelion-gift", {MergeTask(TASK_MERGE_OBJECTS, {}, 30)});
    Result first = play(data, SCREEN, launch());
    ASSERT_EQ(first.status, 0) << first.output;
    // Opened up to the fourth region, where dandelions fly.
    rapidjson::Document state = readState(data);
    ASSERT_TRUE(state.IsObject() && state.HasMember("region") && state.HasMember("unlocked"));
    state["region"].SetInt(4);
    state["unlocked"].SetArray();
    for (int region = 1; region <= 4; ++region)
        state["unlocked"].PushBack(region, state.GetAllocator());
    writeState(data, state);
    editStore(data, [](engine::KeyValueStore& kv) { kv.setIntegerForKey("dia", DIAMONDS); });

    // In the game itself, so that the flights can be watched as they come: about every other one carries
    // the gift as its last dandelion. Flights come until one does, with the gift clear of the others; none
    // in eight is a failure.
    play::Driver driver({.dataDir = data.string(), .now = clock, .width = 720, .height = 1280, .java = false});
    std::string why;
    ASSERT_TRUE(driver.start(&why)) << why;
    std::ostringstream out;
    auto run = [&](const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream errors;
        EXPECT_TRUE(driver.run(lines, out, errors)) << errors.str();
    };
    auto dandelions = [] {
        MergeBoardBase* board = MergeGameSceneBase::_instance ? MergeGameSceneBase::_instance->getBoard() : nullptr;
        return board ? std::vector<Dandelion*>(board->dandelionList.begin(), board->dandelionList.end())
                     : std::vector<Dandelion*>{};
    };
    auto giftFlying = [&] {
        for (Dandelion* d : dandelions()) {
            if (d->type == DANDELION_EXTRA_REWARD) return true;
        }
        return false;
    };
    // Where the gift's puff lies clear of the others of its flight, which fly beside it and would take a
    // touch on their overlap: a point of its picture that only it answers, as a player would aim.
    auto clearOfTheOthers = [&](engine::Vec2* at) {
        for (Dandelion* gift : dandelions()) {
            if (gift->type != DANDELION_EXTRA_REWARD) continue;
            engine::Node* puff = engine::LayoutLoader::findNode(gift, "puff");
            if (!puff) continue;
            const engine::Size size = puff->getContentSize();
            const engine::Rect box = puff->getNodeToWorldTransform().applyRect({0, 0, size.width, size.height});
            constexpr int GRID = 9;
            for (int i = 1; i < GRID; ++i) {
                for (int j = 1; j < GRID; ++j) {
                    engine::Touch t;
                    t.location = {box.origin.x + box.size.width * static_cast<float>(i) / GRID,
                                  box.origin.y + box.size.height * static_cast<float>(j) / GRID};
                    bool alone = gift->checkHit(t);
                    for (Dandelion* other : dandelions())
                        alone = alone && (other == gift || !other->checkHit(t));
                    if (alone) {
                        *at = t.location;
                        return true;
                    }
                }
            }
        }
        return false;
    };
    run(launch());

    auto shot = [&](const char* name) {
        return "shot " + (shots / (std::string("offers-") + name + ".png")).string() + "\ntree\n";
    };
    constexpr int MAX_FLIGHTS = 8;
    engine::Vec2 at;
    bool clear = false;
    for (int k = 0; k < MAX_FLIGHTS && !clear; ++k) {
        run("away 601\nwait 1\naway 130\nwait 1\n");
        clear = giftFlying() && clearOfTheOthers(&at);
    }
    ASSERT_TRUE(clear) << "no flight of " << MAX_FLIGHTS << " carried the extra rewards clear of the others";
    out.str("");
    driver.touchAt(at);
    run("wait 1.5\n" + shot("extra-rewards"));
    run("tap ExtraRewardsDlg/2/btn\nwait 1\n" + shot("extra-rewards-no-video"));
    run("tap ExtraRewardsDlg/btn_close\nwait 1\ntree\n");
    driver.stop();
    std::vector<std::string> seen = trees("\n" + out.str());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(textIn(seen[0], "ExtraRewardsDlg [", "title"), "Extra Rewards") << seen[0];
    EXPECT_EQ(textIn(seen[0], " 2 [Node]", "label"), "Shiny Diamond");
    EXPECT_TRUE(shows(seen[1], "ExtraRewardsDlg")) << "no video came: the dialog waits";
    EXPECT_FALSE(shows(seen[2], "ExtraRewardsDlg"));
    // Closed without a video: no gift, no bubble, nothing charged.
    EXPECT_EQ(storedInteger(data, "dia"), DIAMONDS);
    rapidjson::Document after = readState(data);
    ASSERT_TRUE(after.IsObject());
    EXPECT_TRUE(!after.HasMember("bubbles") || after["bubbles"].Size() == 0) << "no gift bubble";
}

}  // namespace
