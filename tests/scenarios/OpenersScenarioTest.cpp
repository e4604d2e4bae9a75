// Every button of the island's bars opens its dialog, played by touches in the real game: the top bar's
// three counters open the shop on their own tabs, the right-hand column its settings, wand offer (by the
// button and by its plus), sign-in and lucky draw, the bottom row its five dialogs, the task list its
// dialog, and Back the question before quitting. Beside them, what the families' own scenarios leave: the
// settings played through (music off, German chosen and the current language chosen again, the sign-out
// question declined), gold bought from the top bar's shop until the diamonds run short, and a house that
// needs a wand when none is left, which brings the wand offer with its notice.

#include <rapidjson/document.h>

#include <sstream>
#include <string>
#include <vector>

#include "PlayScenario.h"
#include "ScenarioHelpers.h"

namespace {

using namespace scenario;

// The first region of the island as its map lays it out: the alpaca's place and an empty cell beside it.
constexpr int ALPACA_ROW = 55, ALPACA_COL = 7;
constexpr int HOUSE_ROW = 57, HOUSE_COL = 8;
constexpr int DIAMONDS = 60;

/// Each opener, the touch that plays it, and the layout its dialog is built from; a shop opener also
/// names the tab (its node under "shopbuttons") it must open on.
struct Opener {
    const char* what;
    const char* touch;
    const char* dialog;
    const char* tab = nullptr;
};
const Opener OPENERS[] = {
    {"the energy counter", "tap TopBar/power/btn", "ShopDlg", "3"},
    {"the gold counter", "tap TopBar/gold/btn", "ShopDlg", "4"},
    {"the diamond counter", "tap TopBar/diamond/btn", "ShopDlg", "5"},
    {"the settings button", "tap RightBar/btn_setting", "SettingsDlg"},
    {"the wand button", "tap RightBar/btn_magic", "ExtramagicWandDlg"},
    {"the wand's plus", "tap RightBar/btn_magic/btn_add", "ExtramagicWandDlg"},
    {"the sign-in button", "tap RightBar/btn_signin", "SignInDlg"},
    {"the lucky draw button", "tap RightBar/btn_luckdraw", "LotteryDlg"},
    {"Daily", "tap BottomBar/1/btn", "DailyDlg"},
    {"Rewards", "tap BottomBar/2/btn", "RewardDlg"},
    {"Feeding", "tap BottomBar/3/btn", "FeedingDlg"},
    {"Collection", "tap BottomBar/4/btn", "ArchiveDlg"},
    {"Shop (the free box waits: Buildings)", "tap BottomBar/5/btn", "ShopDlg", "1"},
    {"a task of the task list", "tap LeftBar/1/btn", "TaskDlg"},
    {"Back on the island", "back", "ExitDlg"},
};

/// The shop tab whose "sel" mark shows in a tree, or "" when the shop isn't open. The tabs are the nodes
/// one level below "shopbuttons"; the mark is a child of the current one.
std::string shopTab(const std::string& tree) {
    size_t at = tree.find("ShopDlg [");
    if (at == std::string::npos || (at = tree.find(" shopbuttons [", at)) == std::string::npos) return {};
    std::istringstream lines(tree.substr(tree.find('\n', at) + 1));
    std::string tab;
    for (std::string line; std::getline(lines, line);) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent <= 4) break;  // past the tabs
        if (indent == 6) tab = line.substr(6, line.find(' ', 6) - 6);
        if (line.find(" sel [") != std::string::npos) return tab;
    }
    return {};
}

class OpenersScenarioTest : public PlayScenarioTest {
protected:
    /// A player past the tutorial at crown level 12 (every button unlocked), without wands, on a board with
    /// the alpaca hungry and a house that waits to be built.
    fs::path prepared(const std::string& name) {
        fs::path data = freshData(name, {MergeTask(TASK_MERGE_OBJECTS, {}, 30)});
        editStore(data, [](engine::KeyValueStore& store) {
            for (auto [key, value] : {std::pair{"cro", 12}, {"gol", 5000}, {"dia", DIAMONDS}, {"wn", 0}, {"wc", 0}})
                store.setIntegerForKey(key, value);
            store.flush();
        });
        // A first run leaves the board's state file, which the test then arranges.
        Result first = play(data, "720x1280", launch() + "wait 1\n");
        EXPECT_EQ(first.status, 0) << first.output;
        arrangeState(data, [](rapidjson::Document& state) {
            setSavedKind(state, ALPACA_ROW, ALPACA_COL, {ITEM_ANIMAL, 1, 0, 0, 30});
            setSavedKind(state, HOUSE_ROW, HOUSE_COL, {ITEM_HOUSE, 1, 3, 0, 0});
        });
        return data;
    }
};

TEST_F(OpenersScenarioTest, EveryBarButtonOpensItsDialog) {
    fs::path data = prepared("openers");
    std::string script = launch();
    for (const Opener& o : OPENERS)
        script += std::string(o.touch) + "\nwait 1\ntree\nback\nwait 1\n";
    script += "tree\n";
    Result run = play(data, "720x1280", script);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> seen = trees(run.output);
    ASSERT_EQ(seen.size(), std::size(OPENERS) + 1) << run.output;
    for (size_t i = 0; i < std::size(OPENERS); ++i) {
        const Opener& o = OPENERS[i];
        SCOPED_TRACE(o.what);
        EXPECT_NE(seen[i].find(std::string("\n  ") + o.dialog + " ["), std::string::npos) << seen[i];
        if (o.tab) {
            EXPECT_EQ(shopTab(seen[i]), o.tab) << seen[i];
        }
    }
    // Back closed each of them: nothing is left open over the island.
    EXPECT_EQ(seen.back().find("Dlg ["), std::string::npos) << seen.back();
}

TEST_F(OpenersScenarioTest, SettingsGoldFromTheTopBarAndAWandNeededByAHouse) {
    fs::path data = prepared("paths");
    std::string script = launch() +
                         // Music off, then the language chooser over the settings: German, then German again.
                         "tap RightBar/btn_setting\nwait 1\ntap SettingsDlg/btn_music\nwait 0.5\n"
                         "tap SettingsDlg/btn\nwait 1\ntap LanguageDlg/3\nwait 0.5\ntree\n"
                         "tap LanguageDlg/3\nwait 0.5\ntree\n"
                         // Back closes only the chooser; the sign-out question declined by Back.
                         "back\nwait 1\ntap SettingsDlg/btn_google\nwait 1\ntree\nback\nwait 1\ntree\n"
                         "back\nwait 1\n"
                         // 300 gold for 49 of the 60 diamonds, then a second pack the 11 left can't pay.
                         "tap TopBar/gold/btn\nwait 1\ntap ShopDlg/4/1/btn\nwait 2\ntree\n"
                         "tap ShopDlg/4/1/btn\nwait 1\ntree\ntap ShopDlg/btn_close\nwait 1\n"
                         // The house wants a wand to be built and none is left: the offer with its notice,
                         // whose 15 diamonds the 11 can't pay either.
                         "tap-cell " +
                         cellArgs(HOUSE_ROW, HOUSE_COL) +
                         "\nwait 1\ntap box/btn\nwait 1\ntree\n"
                         "tap ExtramagicWandDlg/btn_diamond\nwait 1\ntree\n";
    Result run = play(data, "720x1280", script);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> seen = trees(run.output);
    ASSERT_EQ(seen.size(), 8u) << run.output;

    // German at once in both dialogs, the music switch showing off; choosing German again keeps it.
    for (int i : {0, 1}) {
        EXPECT_EQ(textIn(seen[i], "SettingsDlg [", "title"), "Einstellungen") << seen[i];
        EXPECT_EQ(textIn(seen[i], "LanguageDlg [", "title"), "Sprache") << seen[i];
        EXPECT_NE(seen[i].find("btn_music ["), std::string::npos);
        EXPECT_NE(seen[i].find("      disable ["), std::string::npos) << seen[i];
    }
    // The question over the settings; declined, the settings stay and no one is signed out.
    EXPECT_NE(seen[2].find("NoticeUserAgreeDlg ["), std::string::npos) << seen[2];
    EXPECT_EQ(seen[3].find("NoticeUserAgreeDlg ["), std::string::npos) << seen[3];
    EXPECT_NE(seen[3].find("SettingsDlg ["), std::string::npos) << seen[3];
    EXPECT_EQ(seen[3].find("LogInScene"), std::string::npos);
    editStore(data, [](engine::KeyValueStore& store) {
        EXPECT_EQ(store.getIntegerForKey("cur_lang_index"), 2) << "German stays chosen";
        EXPECT_FALSE(store.getBoolForKey("bgMusicOn", true)) << "the music stays off";
    });

    // The gold pack paid for; the second one short of diamonds: the Diamond tab with its notice.
    EXPECT_EQ(topBarCounter(seen[4], COUNTER_GOLD), "5300") << seen[4];
    EXPECT_EQ(topBarCounter(seen[4], COUNTER_DIAMONDS), "11") << seen[4];
    EXPECT_EQ(shopTab(seen[5]), "5") << seen[5];
    EXPECT_NE(seen[5].find("not_enough ["), std::string::npos) << seen[5];
    EXPECT_EQ(topBarCounter(seen[5], COUNTER_DIAMONDS), "11");
    EXPECT_EQ(topBarCounter(seen[5], COUNTER_GOLD), "5300");

    // The wand offer with its notice; short of diamonds it gives way to the shop, and nothing is spent.
    EXPECT_NE(seen[6].find("ExtramagicWandDlg ["), std::string::npos) << seen[6];
    EXPECT_NE(seen[6].find("not_enough ["), std::string::npos) << seen[6];
    EXPECT_EQ(seen[7].find("ExtramagicWandDlg ["), std::string::npos) << seen[7];
    EXPECT_EQ(shopTab(seen[7]), "5") << seen[7];
    EXPECT_EQ(topBarCounter(seen[7], COUNTER_DIAMONDS), "11");
}

TEST_F(OpenersScenarioTest, FeedingWithoutAnAnimalOnTheBoardSaysHowToGetOne) {
    // No animal freed yet: the board holds only the alpaca's cage. The notice is looked at in three
    // languages on a tall and a wide screen.
    struct Case {
        int language;  // the store's index: English, Japanese, German
        const char* screen;
        const char* text;  // the notice, where it is checked
    } cases[] = {
        {0, "720x1280", "Free an animal from its cage to feed it!"},
        {2, "720x1560", "Befreie ein Tier aus seinem Käfig, um es zu füttern!"},
        {1, "1280x720", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        fs::path data = freshData("no-animal-" + std::string(c.screen), {});
        editStore(data, [&c](engine::KeyValueStore& store) {
            store.setIntegerForKey("cro", 3);
            store.setIntegerForKey("cur_lang_index", c.language);
            store.flush();
        });
        std::string script = launch() + "tap BottomBar/3/btn\nwait 0.5\ntree\n";
        script += "shot " + (shots / ("openers-no-animal-" + std::string(c.screen) + ".png")).string() + "\n";
        Result run = play(data, c.screen, script);
        ASSERT_EQ(run.status, 0) << run.output;
        std::vector<std::string> seen = trees(run.output);
        ASSERT_EQ(seen.size(), 1u) << run.output;
        EXPECT_EQ(seen[0].find("FeedingDlg ["), std::string::npos) << "nothing to feed: no dialog";
        EXPECT_TRUE(boxOf(seen[0], "label", "no_animal [").has_value()) << seen[0];
        if (c.text) {
            EXPECT_EQ(textIn(seen[0], "no_animal [", "label"), c.text);
        }
    }
}

}  // namespace
