// The main island's tutorial dispatcher: what the scene shows at each tutorial step (the story, a help
// card, a conversation, a tutorial task) before the board sets up its guidance, and the skip paths.

#include "board/MergeBoard1.h"
#include "board/MergeCell.h"
#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "engine/ui/Widget.h"
#include "items/MergeItem.h"
#include "pro/SoundManager.h"
#include "scenes/MergeGameScene1.h"
#include "scenes/tutorial/HelpDialog.h"
#include "scenes/tutorial/MergeStoryLayer.h"
#include "scenes/tutorial/SpeechBox.h"
#include "scenes/tutorial/TutorialStep.h"

namespace {

constexpr int SOUND_CLICK = 0;
/// Where the witch waits once the tutorial no longer needs her.
constexpr int WITCH_AFTER_TUTORIAL = 2;

// The tasks the tutorial seeds.
const MergeTask CROP_TASK(TASK_GET_CROP, {ITEM_TREE, 1, 4, 0, 0}, 1);
const MergeTask FEED_TASK(TASK_FEED_ANIMALS, {ITEM_ANIMAL, 1, 0, 0, 0}, 1);
const MergeTask WAND_TASK(TASK_USE_WANDS, {ITEM_RESOURCE, 1, 1, 0, 0}, 2);
const MergeTask BUILDING_TASK(TASK_MAKE_BUILDINGS, {ITEM_HOUSE, 1, 2, 0, 0}, 5);
const MergeTask CHEST_TASK(TASK_OPEN_CHESTS, {ITEM_BOX, 0, 1, 0, 0}, 2);

MergeGameData* data() { return MergeGameData::getInstance(); }

}  // namespace

// Adds the task first, because its card is shown by the slot that the task manager returns. An
// empty "then" is allowed and means nothing follows the card.
void MergeGameScene1::seedTutorialTask(const MergeTask& task, const std::function<void()>& then) {
    int slot = TaskManager::getInstance()->generateNewTask(task);
    showNewTaskDlg(slot, [then](int) {
        if (then) then();
    });
}

// The step is raised before showTutorial(), which chooses what to show by the new number.
void MergeGameScene1::nextTutorialStep() {
    ++data()->tutorialStep;
    showTutorial();
}

// The handler is attached before the card is shown or queued, so it is there however soon the card
// closes. If the card can't be made, onClose isn't called and the step stays as it is.
void MergeGameScene1::showHelpDialog(TutorialStep step, const std::function<void(int)>& onClose) {
    HelpDialog* card = HelpDialog::create();
    if (!card) return;
    if (!card->initWithDialog(this, step)) return;
    if (onClose) card->closeHandlers.push_back(onClose);
    showDialog(card, false);
}

void MergeGameScene1::closeHelpDialog() {
    HelpDialog* card = HelpDialog::_instance;
    if (!card) return;
    // Cleared before closing, so a second call finds no card and returns.
    HelpDialog::_instance = nullptr;
    card->closeReason = pro::POPUP_CLOSE_NORMAL;
    if (!card->getParent()) {
        // Still waiting in the queue: it is no longer needed, so it never shows.
        for (int i = 0; i < registeredPopups.count; ++i) {
            if (registeredPopups[i].get() == card) {
                registeredPopups.remove(i);
                // The two lists are matched by index, so the same position leaves both and later
                // popups keep their own effects. The effects may be the shorter list: with a card
                // at index 2 and only two effects, there is nothing to remove here. The card's
                // close() isn't called on this path.
                if (i < registeredEffects.count) registeredEffects.remove(i);
                break;
            }
        }
        return;
    }
    card->close();
}

// Jumps straight to the end without finishTutorial(), so neither the chest task nor the tasks that
// follow it are generated here.
void MergeGameScene1::endTutorialAtOnce() {
    if (board) {
        board->moveWitch(WITCH_AFTER_TUTORIAL);
        board->clearTutorial();
    }
    data()->tutorialStep = TUTORIAL_OVER;
    data()->setFirstTutorialEnded();
}

void MergeGameScene1::onStoryEnd() {
    // This isn't the flag that the story's own skip button sets: skipping just the story still
    // leads on to the first help card, from step 0 to 1.
    if (!data()->isTutorialSkip()) {
        nextTutorialStep();
        return;
    }
    endTutorialAtOnce();
    if (!board) return;
    // The story hid the trees; with the tutorial skipped nothing will show them again.
    board->getUnlockedCellsAndItems(
        [](MergeCell*, MergeItem* item) {
            // A cell can be without an item, and only the trees need to be shown again.
            if (item && item->kind.type == ITEM_TREE) item->setVisible(true);
            return false;
        },
        nullptr, nullptr);
}

void MergeGameScene1::onTutorialSkipPressed() {
    pro::SoundManager::playEffectSound(SOUND_CLICK);
    hideTutorialArrow();
    if (board) board->clearTutorial1();
    // Set before the card is closed, because a closing card's handler can lead to showTutorial(),
    // which reads this flag.
    data()->setTutorialSkip();
    closeHelpDialog();
    if (btnSkip) btnSkip->setVisible(false);
}

// Runs in two halves: the switch shows what the scene has for the step, then the board sets up its
// guidance. A case may change the step itself, and the board works with the number as it stands
// after the switch.
void MergeGameScene1::showTutorial() {
    hideTutorialArrow();
    MergeGameData* d = data();
    switch (d->tutorialStep) {
        case TUTORIAL_STORY:
            if (d->isTutorialSkip1()) {
                // The story was seen (or skipped) before: straight on, without the first card this time.
                d->tutorialStep = TUTORIAL_HELP_MERGE;
                // The switch isn't run again, so the merge card doesn't appear, but
                // processTutorial() below already works with step 1.
                break;
            }
            if (MergeStoryLayer* story = MergeStoryLayer::create()) {
                story->endCallback = [this] { onStoryEnd(); };
                addChild(story, Z_STORY);
            }
            break;
        case TUTORIAL_HELP_MERGE:
            // Closing this card doesn't move the tutorial on, unlike the next one, whose handler
            // raises the step.
            showHelpDialog(TUTORIAL_HELP_MERGE, nullptr);
            break;
        case TUTORIAL_HELP_ADVENTURE:
            // The card moves the tutorial on however it closes.
            showHelpDialog(TUTORIAL_HELP_ADVENTURE, [this](int) { nextTutorialStep(); });
            break;
        case TUTORIAL_HELP_CAGE:
            showHelpDialog(TUTORIAL_HELP_CAGE, nullptr);
            break;
        case TUTORIAL_THANKS:
            startThanksConversation();
            break;
        case TUTORIAL_PUMPKIN_PATCH:
            showDialogRightDlg(1, "You're awesome! You've made a pumpkin patch! Click it and get the food!", nullptr);
            break;
        case TUTORIAL_COLLECT:
            showDialogRightDlg(1, "Click to collect all pumpkins!", nullptr);
            break;
        case TUTORIAL_FEED_TASK:
            seedTutorialTask(FEED_TASK, [this] {
                showDialogRightDlg(1, "You've collected enough pumpkins. Feed me, and I'll give you a magic ball.",
                                   nullptr);
            });
            break;
        case TUTORIAL_ATTACK:
            showDialogRightDlg(1, "Click the magic ball and attack the witch!", nullptr);
            break;
        case TUTORIAL_WITCH_FLEES:
            // Each box is opened from the close handler of the one before, so they come one at a
            // time. The step stays at 14 until the wand task's handler runs, and then becomes 15.
            showDialogLeftDlg(SPEAKER_WITCH, "It hurts a lot. I'll let you go this time.", [this](int) {
                showDialogRightDlg(1, "You are so amazing! The witch left two magic wands when she ran away!",
                                   [this](int) { seedTutorialTask(WAND_TASK, [this] { nextTutorialStep(); }); });
            });
            break;
        case TUTORIAL_WANDS:
            showDialogRightDlg(1, "There seems to be something hidden in the grass. Use magic wands to clean.",
                               nullptr);
            break;
        case TUTORIAL_HELP_CLEAN:
            showHelpDialog(TUTORIAL_HELP_CLEAN, [this](int) {
                showDialogRightDlg(1, "Wow, you found beautiful violets! Get more flowers and see what you can make!",
                                   [this](int) {
                                       seedTutorialTask(BUILDING_TASK, [this] {
                                           nextTutorialStep();
                                           if (btnSkip) btnSkip->setVisible(false);
                                       });
                                   });
            });
            break;
        case TUTORIAL_OVER:
            // The check keeps the closing tasks from being handed out again when this step is
            // shown after the tutorial has been recorded as ended.
            if (!d->firstTutorialEnded) finishTutorial();
            break;
        // Steps 5, 6, 7, 10 and 12 come here: the scene shows nothing of its own for them and
        // leaves them to the board.
        default:
            break;
    }
    if (board) board->processTutorial();
    // Ends a skipped tutorial early, but only when the board has no witch and the step is at most
    // 1. At step 3, for example, the skip flag alone doesn't end it here.
    if (d->tutorialStep <= TUTORIAL_LAST_STEP && d->isTutorialSkip() && board && !board->hasWitch() &&
        d->tutorialStep <= TUTORIAL_HELP_MERGE) {
        endTutorialAtOnce();
    }
}

// Five boxes, each opened by the close of the one before, then the crop task, whose handler raises
// the step from 4 to 5. The witch is moved after the first line, before her own first one.
void MergeGameScene1::startThanksConversation() {
    showDialogRightDlg(1, "Thank you for saving me.", [this](int) {
        if (board) board->moveWitch(WITCH_AFTER_TUTORIAL);
        showDialogLeftDlg(
            SPEAKER_WITCH, "It was you who opened this cage? It is not where you should be.", [this](int) {
                showDialogRightDlg(1, "Evil witch, where did you imprison my friends?", [this](int) {
                    showDialogLeftDlg(
                        SPEAKER_WITCH,
                        "They're trapped in the cages with my magic. You want find them? Defeat me first.",
                        [this](int) {
                            showDialogRightDlg(
                                1, "Can you feed me some pumpkins? I can help you defeat the witch.",
                                [this](int) { seedTutorialTask(CROP_TASK, [this] { nextTutorialStep(); }); });
                        });
                });
            });
    });
}

void MergeGameScene1::finishTutorial() {
    MergeGameData* d = data();
    // Recorded first, before the refresh and the task cards, so that they already find the
    // tutorial ended.
    d->setFirstTutorialEnded();
    refresh();
    TaskManager* tasks = TaskManager::getInstance();
    showNewTaskDlg(tasks->generateNewTask(CHEST_TASK), nullptr);
    // Asks for tasks until the manager returns a negative number. Slot 0 is a valid one, hence the
    // comparison with zero.
    for (int slot = tasks->generateNewTask(); slot >= 0; slot = tasks->generateNewTask())
        showNewTaskDlg(slot, nullptr);
}
