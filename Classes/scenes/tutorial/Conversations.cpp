// The island's conversations: speech boxes strung into chains through the scene's popup queue. Each box
// queues the next when it closes, so lines never overlap and a chain started meanwhile waits its turn.

#include <new>

#include "pro/Math.h"
#include "scenes/MergeGameScene1.h"
#include "scenes/tutorial/SpeechBox.h"

namespace {

using pro::Math;

/// One line; then runs next (when set) as the box closes.
template <class Box>
void say(MergeGameScene1& scene, int speaker, const char* key, const std::function<void(int)>& onClose) {
    // The handler is attached before the box goes to the queue, so it is in place however soon the
    // box closes.
    Box* box = Box::create();
    // A box that can't be built ends its chain: onClose is dropped without being run, so the later
    // lines are never queued.
    if (!box || !box->initWithAnimal(speaker, key)) return;
    // A nullptr passed as onClose arrives as an empty function and is not attached; that is how a
    // chain marks its last line.
    if (onClose) box->closeHandlers.push_back(onClose);
    scene.showDialog(box, false);
}

/// One of several lines, by the game's random draws: the first whose draw of random(n) gives 0, counting n
/// down, and the last two split by a coin.
const char* pickLine(std::initializer_list<const char*> lines) {
    // Needs at least two lines, since the final coin reads two entries. The returned pointer
    // outlives the list because the callers pass string literals.
    const int n = static_cast<int>(lines.size());
    const char* const* line = lines.begin();
    // With three lines there is one draw, random(3): 0 returns the first, anything else moves on
    // and the coin picks the second or third. With five lines the draws are random(5), random(4)
    // and random(3) before the coin.
    for (int left = n; left > 2; --left, ++line) {
        if (Math::random(left) == 0) return *line;
    }
    return Math::random() ? line[0] : line[1];
}

}  // namespace

// The side is independent of the speaker: the same animal may talk from the left in one line and
// from the right in the next.
void MergeGameScene1::showDialogLeftDlg(int speaker, const char* key, const std::function<void(int)>& onClose) {
    say<DialogLeftDialog>(*this, speaker, key, onClose);
}

void MergeGameScene1::showDialogRightDlg(int speaker, const char* key, const std::function<void(int)>& onClose) {
    say<DialogRightDialog>(*this, speaker, key, onClose);
}

// Picks one chain per region. Cages are tested before castles, so a region with both gets only the
// cage's talk, and a region with neither gets the witch's plea at the end. The two unnamed
// arguments have no influence.
void MergeGameScene1::showNewRegionDialogs(int, bool hasCage, int cageAnimal, bool hasCastle, int) {
    // These numbers serve twice: they are compared with cageAnimal and passed on as the speaker of
    // a line.
    constexpr int SQUIRREL = 4, PARROT = 3, SLOTH = 2, ALPACA = 1;
    if (hasCage && cageAnimal == SQUIRREL) {
        // Each lambda holds the rest of the chain and runs when its box closes, long after this
        // method has returned. They capture the scene as this, so the scene must outlive its open
        // boxes.
        showDialogLeftDlg(SQUIRREL, "Hey, hey! I'm here. Let me out!", [this](int) {
            showDialogRightDlg(
                ALPACA, "Do you see the squirrel? There are half of the acorns in the forest storing in her hole.",
                [this](int) {
                    showDialogLeftDlg(SQUIRREL, "My friends, find the magic hammer and I'll be out of here.", nullptr);
                });
        });
    } else if (hasCage && cageAnimal == PARROT) {
        showDialogRightDlg(PARROT, "A few more days in this cage, then I almost forget how to fly.", [this](int) {
            showDialogLeftDlg(ALPACA, "You'd better stay in the cage a little longer. The sky is mine.", [this](int) {
                showDialogRightDlg(
                    ALPACA, "Please find magic wings by all means, which is the key to dispel the magic.", nullptr);
            });
        });
    } else if (hasCage && cageAnimal == SLOTH) {
        showDialogRightDlg(SLOTH, "H...e...l...p...m...e!", [this](int) {
            showDialogLeftDlg(ALPACA, "Stop it, my friend. We get it. You don't need to continue.", [this](int) {
                showDialogRightDlg(
                    ALPACA, "There is a bottle of Potion.It's just what we need to release the magic cage. Find more!",
                    nullptr);
            });
        });
    } else if (hasCage) {
        // The animal's number is copied from lambda to lambda, because the second and the fourth
        // box still need it as their speaker.
        const int a = cageAnimal;
        showDialogLeftDlg(
            SPEAKER_WITCH,
            pickLine({"Why am I always escaping?", "It's so cold now. Don't you need a rest?", "Don't be so rude!"}),
            [this, a](int) {
                // This line is drawn when the witch's box closes, while hers was drawn during the
                // call itself.
                showDialogRightDlg(
                    a,
                    pickLine({"Help! The witch is coming to me. Save me out of here.",
                              "How narrow this cage is! I can't breathe!",
                              "If you came here a little bit later, the witch would take me away as her pet."}),
                    [this, a](int) {
                        showDialogLeftDlg(
                            ALPACA, "Don't be scared. We've beaten the witch many times.", [this, a](int) {
                                showDialogRightDlg(
                                    a, "How brave you guys are! I'm gonna join your team after I'm free out of here.",
                                    nullptr);
                            });
                    });
            });
    } else if (hasCastle && Math::random()) {
        // The coin is tossed only when there is a castle, as && stops at a false hasCastle. A zero
        // falls through to the next branch, which tests hasCastle alone and tosses no second time.
        showDialogLeftDlg(SPEAKER_WITCH, "If I didn't lose my magic wands, I would never run away.", [this](int) {
            showDialogRightDlg(
                ALPACA, "Look! There is a building spelt by magic! Keep playing to dispel it.", [this](int) {
                    showDialogLeftDlg(
                        ALPACA, "This magic building can increase the destructive force of magic balls. Keep merging!",
                        nullptr);
                });
        });
    } else if (hasCastle) {
        // The castle's other chain, reached when the coin above gave zero.
        showDialogRightDlg(ALPACA, "Wonderful! You get one chance to win from the start!", [this](int) {
            showDialogLeftDlg(
                SPEAKER_WITCH, "The road is blocked by trees and grass. Can you catch up with me?", [this](int) {
                    showDialogRightDlg(
                        ALPACA, "There is a magic building hidden in the woods.Try to clean the obstacles.", nullptr);
                });
        });
    } else {
        showDialogLeftDlg(SPEAKER_WITCH, "Stop! Maybe we can be friends.", [this](int) {
            showDialogRightDlg(ALPACA, "Don't listen to the witch. We win victory after victory.", [this](int) {
                showDialogLeftDlg(SPEAKER_WITCH, "You can not always win. You shall be waiting for my revenge.",
                                  nullptr);
            });
        });
    }
}

// Runs thanks, the witch's threat and a friend's answer, or only the thanks and the answer for the
// highest animal numbers. The thanks and the friend are both drawn up front, so the whole cast is
// settled before the first box shows.
void MergeGameScene1::showAnimalUnlockDialogs(int animal) {
    const char* thanks = pickLine({"Thank you...for...saving...me.", "Bravo! You save one more friend once again.",
                                   "Oh freedom! Even the air is so sweet.",
                                   "We should celebrate. Maybe I can sing a song and dance for you guys.",
                                   "Yo ho! Prison life is finally over. Happy days are coming."});
    // One of the animals freed before answers (the first answers itself).
    int friendSpeaker = Math::random(animal - 1);
    // A draw of 0 becomes 1, the alpaca's number. For animal 5 the draw is random(4), and a 0
    // there lets the alpaca answer.
    if (friendSpeaker == 0) friendSpeaker = 1;
    // Being constexpr, this text and LAST_ANIMAL can be used inside the lambdas below without
    // being captured.
    constexpr const char* TOGETHER =
        "As long as we work closely together, the evil witch will definitely be driven away.";
    constexpr int LAST_ANIMAL = 10;
    showDialogRightDlg(animal, thanks, [this, animal, friendSpeaker](int) {
        // The limit itself still hears the witch: animal 10 gets three boxes, animal 11 gets two,
        // as her line speaks of friends still caged.
        if (animal > LAST_ANIMAL) {
            showDialogRightDlg(friendSpeaker, TOGETHER, nullptr);
            return;
        }
        // The answer hangs on the witch's box here, so that it follows her line instead of being
        // queued beside it.
        showDialogLeftDlg(SPEAKER_WITCH, "Don't be so happy! Your friends are still in my cages.",
                          [this, friendSpeaker](int) { showDialogRightDlg(friendSpeaker, TOGETHER, nullptr); });
    });
}

// A single box with nothing to follow. The text is picked before the box is built, so its random
// draws are spent even if the box fails.
void MergeGameScene1::showCastleUnlockDialogs(int animal) {
    showDialogRightDlg(animal,
                       pickLine({"With...this villa, I...will...have a...sweeter dream.",
                                 "What a big house. There is certainly a space for me. Count me",
                                 "I used to sleep in a tree. Now in this palace, I feel like I'm dreaming.",
                                 "The house is quite big enough to store acorns.",
                                 "Only such a building can be worthy of me. (I deserve such a nice building)"}),
                       nullptr);
}
