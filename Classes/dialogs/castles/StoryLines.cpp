/*
 * Picks the conversation for a region or a finished castle as a list of lines, then plays it box
 * by box. Choosing and telling are separate: the first two public functions only build vectors,
 * and tellStory() hands one to tellFrom(), which shows a line and leaves the next to the box's
 * callback. The chain has no object of its own; its state is the list and the index captured in
 * that callback.
 */
#include "dialogs/castles/StoryLines.h"

#include <cstddef>
#include <utility>

#include "pro/Math.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr int WITCH = 0;
constexpr int FIRST_ANIMAL = 1;
// The animals whose cage has lines of its own.
constexpr int PARROT = 3;
constexpr int SLOTH = 2;
constexpr int SQUIRREL = 4;

/// One of three lines: the first with chance 1/3, then either of the others.
const char* oneOfThree(const char* a, const char* b, const char* c) {
    // If the bare random() is an even coin, b and c each get half of the remaining 2/3, so all
    // three stand at 1/3.
    if (pro::Math::random(3) == 0) return a;
    return pro::Math::random() ? b : c;
}

// Shows line i and returns; the callback makes the next call later. An empty list, the end of the
// list or a null scene stops the chain.
void tellFrom(MergeGameSceneBase* scene, std::vector<StoryLine> lines, size_t i) {
    if (!scene || i >= lines.size()) return;
    // Taken before the move below, after which lines can no longer be indexed.
    const StoryLine line = lines[i];
    auto next = [scene, lines = std::move(lines), i](int) {
        // Only the pointers are compared, so a scene that has been deleted is not dereferenced
        // here.
        if (MergeGameSceneBase::_instance != scene) return;  // its scene has gone meanwhile
        tellFrom(scene, lines, i + 1);
    };
    if (line.left)
        scene->showDialogLeftDlg(line.speaker, line.key, next);
    else
        scene->showDialogRightDlg(line.speaker, line.key, next);
}

}  // namespace

// The cases run from the most to the least specific: animals with lines of their own, other cages,
// castles, then the witch alone. A cage therefore wins over a castle, and cageAnimal counts only
// together with hasCage.
std::vector<StoryLine> regionConversation(bool hasCage, int cageAnimal, bool hasCastle) {
    const int a = cageAnimal;
    if (hasCage && a == SQUIRREL) {
        return {{true, SQUIRREL, "Hey, hey! I'm here. Let me out!"},
                {false, FIRST_ANIMAL,
                 "Do you see the squirrel? There are half of the acorns in the forest storing in her hole."},
                {true, SQUIRREL, "My friends, find the magic hammer and I'll be out of here."}};
    }
    if (hasCage && a == PARROT) {
        return {{false, PARROT, "A few more days in this cage, then I almost forget how to fly."},
                {true, FIRST_ANIMAL, "You'd better stay in the cage a little longer. The sky is mine."},
                {false, FIRST_ANIMAL, "Please find magic wings by all means, which is the key to dispel the magic."}};
    }
    if (hasCage && a == SLOTH) {
        return {{false, SLOTH, "H...e...l...p...m...e!"},
                {true, FIRST_ANIMAL, "Stop it, my friend. We get it. You don't need to continue."},
                {false, FIRST_ANIMAL,
                 "There is a bottle of Potion.It's just what we need to release the magic cage. Find more!"}};
    }
    if (hasCage) {
        // Taunt and plea are drawn independently, which gives 3 x 3 = 9 pairings.
        const char* taunt =
            oneOfThree("Why am I always escaping?", "It's so cold now. Don't you need a rest?", "Don't be so rude!");
        const char* plea = oneOfThree("Help! The witch is coming to me. Save me out of here.",
                                      "How narrow this cage is! I can't breathe!",
                                      "If you came here a little bit later, the witch would take me away as her pet.");
        return {{true, WITCH, taunt},
                {false, a, plea},
                {true, FIRST_ANIMAL, "Don't be scared. We've beaten the witch many times."},
                {false, a, "How brave you guys are! I'm gonna join your team after I'm free out of here."}};
    }
    // When this draw fails, the second castle conversation below is used.
    if (hasCastle && pro::Math::random()) {
        return {{true, WITCH, "If I didn't lose my magic wands, I would never run away."},
                {false, FIRST_ANIMAL, "Look! There is a building spelt by magic! Keep playing to dispel it."},
                {true, FIRST_ANIMAL,
                 "This magic building can increase the destructive force of magic balls. Keep merging!"}};
    }
    if (hasCastle) {
        return {{false, FIRST_ANIMAL, "Wonderful! You get one chance to win from the start!"},
                {true, WITCH, "The road is blocked by trees and grass. Can you catch up with me?"},
                {false, FIRST_ANIMAL, "There is a magic building hidden in the woods.Try to clean the obstacles."}};
    }
    return {{true, WITCH, "Stop! Maybe we can be friends."},
            {false, FIRST_ANIMAL, "Don't listen to the witch. We win victory after victory."},
            {true, WITCH, "You can not always win. You shall be waiting for my revenge."}};
}

std::vector<StoryLine> castleThanks(int animal) {
    const char* thanks = nullptr;
    // Each test runs only if those before it failed, so the shrinking range evens the odds: 1/5,
    // then 4/5 x 1/4 = 1/5, then 3/5 x 1/3 = 1/5, and the last two lines share the remaining 2/5.
    if (pro::Math::random(5) == 0)
        thanks = "With...this villa, I...will...have a...sweeter dream.";
    else if (pro::Math::random(4) == 0)
        thanks = "What a big house. There is certainly a space for me. Count me";
    else if (pro::Math::random(3) == 0)
        thanks = "I used to sleep in a tree. Now in this palace, I feel like I'm dreaming.";
    else if (pro::Math::random())
        thanks = "The house is quite big enough to store acorns.";
    else
        thanks = "Only such a building can be worthy of me. (I deserve such a nice building)";
    return {{false, animal, thanks}};
}

void tellStory(MergeGameSceneBase* scene, std::vector<StoryLine> lines) { tellFrom(scene, std::move(lines), 0); }
