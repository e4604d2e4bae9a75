// The story of a new region and of a finished castle: who speaks, from which side, and that each line
// waits for the box before it to close, the chain ending when its scene has gone.

#include <set>
#include <string>
#include <vector>

#include "dialogs/castles/StoryLines.h"
#include "scenes/BarsTest.h"

namespace {

using namespace bars_test;

/// A scene that keeps the speech boxes it is asked for, with their close handlers.
class SpeechScene : public FakeScene {
public:
    struct Box {
        bool left;
        int speaker;
        std::string key;
        std::function<void(int)> onClose;
    };
    void showDialogLeftDlg(int speaker, const char* key, const std::function<void(int)>& onClose) override {
        boxes.push_back({true, speaker, key, onClose});
    }
    void showDialogRightDlg(int speaker, const char* key, const std::function<void(int)>& onClose) override {
        boxes.push_back({false, speaker, key, onClose});
    }
    std::vector<Box> boxes;
};

/// Who speaks each line and from which side: "L4" is animal 4 in a box from the left, "R0" the witch from the right.
std::vector<std::string> speakers(const std::vector<StoryLine>& lines) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const StoryLine& l : lines)
        out.push_back((l.left ? "L" : "R") + std::to_string(l.speaker));
    return out;
}

TEST(StoryLines, WhoSpeaksWhenARegionOpens) {
    struct Case {
        std::vector<std::string> who;
        const char* first;  // nullptr: drawn at random
        int cage;           // 0: no cage
        bool hasCastle;
    } cases[] = {
        {{"L4", "R1", "L4"}, "Hey, hey! I'm here. Let me out!", 4, false},
        {{"R3", "L1", "R1"}, "A few more days in this cage, then I almost forget how to fly.", 3, true},
        {{"R2", "L1", "R1"}, "H...e...l...p...m...e!", 2, false},
        {{"L0", "R5", "L1", "R5"}, nullptr, 5, false},
        {{"L0", "R1", "L0"}, "Stop! Maybe we can be friends.", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cage);
        std::vector<StoryLine> lines = regionConversation(c.cage > 0, c.cage, c.hasCastle);
        EXPECT_EQ(speakers(lines), c.who);
        if (c.first) {
            EXPECT_STREQ(lines[0].key, c.first);
        }
    }
    // A castle region: one of two conversations, each of three lines, both drawn in a few tries.
    std::set<std::string> openings;
    for (int i = 0; i < 40; ++i) {
        std::vector<StoryLine> lines = regionConversation(false, 0, true);
        ASSERT_EQ(lines.size(), 3u);
        openings.insert(lines[0].key);
    }
    EXPECT_EQ(openings, (std::set<std::string>{"If I didn't lose my magic wands, I would never run away.",
                                               "Wonderful! You get one chance to win from the start!"}));
    std::vector<StoryLine> thanks = castleThanks(7);
    ASSERT_EQ(thanks.size(), 1u);
    EXPECT_EQ(speakers(thanks), std::vector<std::string>{"R7"});
}

using StoryTest = BarsTest;

TEST_F(StoryTest, EachLineWaitsForTheBoxBeforeItAndTheChainEndsWithItsScene) {
    auto speech = std::make_unique<SpeechScene>();
    SpeechScene* s = speech.get();
    scene = std::move(speech);
    tellStory(s, regionConversation(false, 0, false));
    ASSERT_EQ(s->boxes.size(), 1u);
    EXPECT_TRUE(s->boxes[0].left);
    s->boxes[0].onClose(pro::POPUP_CLOSE_NORMAL);
    ASSERT_EQ(s->boxes.size(), 2u);
    EXPECT_EQ(s->boxes[1].key, "Don't listen to the witch. We win victory after victory.");
    // Another scene has come meanwhile: the rest is not told.
    MergeGameSceneBase::_instance = nullptr;
    s->boxes[1].onClose(pro::POPUP_CLOSE_BACK_KEY);
    EXPECT_EQ(s->boxes.size(), 2u);
    MergeGameSceneBase::_instance = s;
}

}  // namespace
