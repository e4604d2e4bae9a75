#include "scenarios/autoplay/TutorialPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

#include "Driver.h"
#include "board/MergeBoard1.h"
#include "board/MergeCell.h"
#include "data/MergeGameData.h"
#include "dialogs/GameDialog.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "items/MergeItem.h"
#include "scenarios/ScreenTouch.h"
#include "scenes/MergeGameScene1.h"
#include "scenes/tutorial/HelpDialog.h"
#include "scenes/tutorial/MergeStoryLayer.h"
#include "scenes/tutorial/TutorialStep.h"

namespace autoplay {

namespace {

using engine::Node;
using engine::Vec2;
using scenario::centreOf;
using scenario::director;
using scenario::dragPath;
using scenario::FRAME;
using scenario::worldBox;

/// A look at the screen between moves, when nothing asks for a touch: animations run, lines fly in.
constexpr float GLANCE = 0.25f;
/// The hand slides to and fro in 1.6 s: watching it this many frames shows both of its ends.
constexpr int HAND_WATCH_FRAMES = 102;
constexpr int DRAG_STEPS = 24;
/// After a touch a player watches what it did before the next one.
constexpr float REACTION = 0.4f;
/// Game seconds from the login screen to the island before the run gives up.
constexpr float LOGIN_PATIENCE = 120;
/// Free play is reached once nothing has opened for this long.
constexpr float SETTLED = 2;
/// Game seconds in which nothing changes on screen before the run gives up.
constexpr float STUCK_SECONDS = 60;

const char* const WATCH_KEY = "autoplay-tutorial-watch";

bool shownInScene(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (!node->getParent()) return node == director()->getRunningScene();
    }
    return false;
}

/// The first node of that name below root (depth first), or null.
Node* findNamed(Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

/// A button a player could press: on screen and enabled.
bool pressable(Node* node) {
    if (!node || !shownInScene(node)) return false;
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    return !widget || widget->isEnabled();
}

MergeGameScene1* islandScene() {
    auto* scene = dynamic_cast<MergeGameScene1*>(MergeGameSceneBase::_instance);
    if (!scene || !shownInScene(scene)) return nullptr;
    return scene;
}

/// The open popups of the scene, bottom to top: those shown at once above the bars, then the queue's,
/// whose layer lies above them.
std::vector<pro::Popup*> openPopups(MergeGameSceneBase* scene) {
    std::vector<pro::Popup*> out;
    auto collect = [&out](Node* parent) {
        if (!parent) return;
        parent->sortAllChildren();
        for (Node* child : parent->getChildren()) {
            auto* popup = dynamic_cast<pro::Popup*>(child);
            if (popup && popup->isVisible() && !popup->isClosing()) out.push_back(popup);
        }
    };
    collect(scene);
    collect(scene->getPopupLayer());
    return out;
}

MergeStoryLayer* storyOf(MergeGameSceneBase* scene) {
    for (Node* child : scene->getChildren()) {
        if (auto* story = dynamic_cast<MergeStoryLayer*>(child); story && story->isVisible()) return story;
    }
    return nullptr;
}

std::string nameOf(pro::Popup* popup) {
    if (auto* dialog = dynamic_cast<GameDialog*>(popup); dialog && dialog->getRoot())
        return dialog->getRoot()->getName();
    return popup->getName().empty() ? "popup" : popup->getName();
}

/// A card that lets touches through to the board (the tutorial's cards 1 and 3) blocks nothing.
bool blocks(pro::Popup* popup) { return !popup->passThroughEnabled; }

class Player {
public:
    Player(play::Driver& driver, const TutorialPlay& how) : driver_(driver), how_(how), random_(how.straySeed) {}

    ~Player() {
        if (director()) director()->getScheduler()->unschedule(WATCH_KEY, this);
    }

    bool run(std::string* why) {
        if (!login(why)) return false;
        watchSteps();
        const double start = driver_.gameSeconds();
        double quietSince = -1, changedAt = start;
        std::string lastScreen;
        while (driver_.gameSeconds() - start < how_.patience) {
            if (!failure_.empty()) return fail(why, failure_);
            MergeGameScene1* scene = islandScene();
            if (!scene) {
                // The curtain may still be closing over the splash.
                driver_.frames(GLANCE);
                continue;
            }
            const std::string screen = describe(scene);
            if (screen != lastScreen) changedAt = driver_.gameSeconds();
            lastScreen = screen;
            if (driver_.gameSeconds() - changedAt > STUCK_SECONDS) return fail(why, "nothing changes: " + screen);
            if (how_.stopAt >= 0 && MergeGameData::getInstance()->tutorialStep >= how_.stopAt) return true;
            if (inFreePlay(scene)) {
                if (quietSince < 0) quietSince = driver_.gameSeconds();
                if (driver_.gameSeconds() - quietSince >= SETTLED) return true;
                driver_.frames(GLANCE);
                continue;
            }
            quietSince = -1;
            if (screen != lastNoted_) note(screen);
            lastNoted_ = screen;
            std::string error = move(scene);
            if (!error.empty()) return fail(why, error + "; on screen: " + describe(scene));
        }
        MergeGameScene1* scene = islandScene();
        return fail(why, "out of time; on screen: " + (scene ? describe(scene) : std::string("no island")));
    }

private:
    bool fail(std::string* why, const std::string& what) {
        if (why) *why = what;
        if (how_.log) {
            note("stuck: " + what);
            driver_.execute("tree", *how_.log);
        }
        return false;
    }

    std::string command(const std::string& line) {
        note(line);
        std::ostringstream out;
        return driver_.execute(line, out);
    }

    void note(const std::string& what) {
        if (how_.log) *how_.log << fmt::format("{:8.2f} ", driver_.gameSeconds()) << what << "\n";
    }

    /// From the login screen to the island: the privacy notice of a first start, offline as a guest, the
    /// splash's loading and its Play button, whichever of them shows.
    bool login(std::string* why) {
        const double start = driver_.gameSeconds();
        bool loaded = false;
        std::string none;
        while (!islandScene()) {
            if (driver_.gameSeconds() - start > LOGIN_PATIENCE) return fail(why, "login: the island never came");
            std::string error;
            // The splash loads on a worker of its own, in real time: the game's clock waits for it.
            if (!loaded && findNamed(director()->getRunningScene(), "SplashScene")) {
                error = command("wait-loading");
                loaded = true;
            } else if (driver_.findTarget({"NoticePolicyDlg", "btn_ok"}, &none)) {
                error = command("tap NoticePolicyDlg/btn_ok");
            } else if (driver_.findTarget({"btn_guestMode"}, &none)) {
                error = command("tap btn_guestMode");
            } else if (driver_.findTarget({"btnPlay"}, &none)) {
                error = command("tap btnPlay");
            }
            if (!error.empty()) return fail(why, "login: " + error);
            driver_.frames(GLANCE);
        }
        return true;
    }

    /// Notes every change of the tutorial step, frame by frame, whatever command runs the frames.
    void watchSteps() {
        director()->getScheduler()->schedule([this](float) { noteStep(); }, this, 0, engine::Scheduler::REPEAT_FOREVER,
                                             0, false, WATCH_KEY);
        noteStep();
    }

    void noteStep() {
        if (!islandScene()) return;
        const int step = MergeGameData::getInstance()->tutorialStep;
        if (step == lastStep_) return;
        lastStep_ = step;
        if (how_.onStep) how_.onStep(step);
        if (!how_.shotDir.empty()) pendingShot_ = step;
    }

    /// The screenshot of a step, once its first frame has been drawn out of the watcher.
    void takePendingShot() {
        if (pendingShot_ < 0) return;
        const std::string file =
            (std::filesystem::path(how_.shotDir) / fmt::format("step-{:02}.png", pendingShot_)).string();
        pendingShot_ = -1;
        std::string error = command("shot " + file);
        if (!error.empty()) failure_ = error;
    }

    /// The tutorial has ended and nothing is open or waiting to open.
    static bool inFreePlay(MergeGameScene1* scene) {
        MergeGameData* data = MergeGameData::getInstance();
        return data->tutorialStep == TUTORIAL_OVER && data->firstTutorialEnded && !storyOf(scene) &&
               openPopups(scene).empty() && scene->getRegisteredPopupCount() == 0;
    }

    std::string describe(MergeGameScene1* scene) {
        std::string text = fmt::format("step {}", MergeGameData::getInstance()->tutorialStep);
        if (MergeStoryLayer* story = storyOf(scene)) text += fmt::format(", story at {}", story->getStep());
        for (pro::Popup* popup : openPopups(scene))
            text += ", " + nameOf(popup);
        if (auto* board = dynamic_cast<MergeBoard1*>(scene->getBoard())) {
            if (engine::Sprite* hand = board->tutorialHand.get(); hand && hand->isVisible()) text += ", hand";
            if (Node* arrow = board->tutorialArrow.get(); arrow && arrow->isVisible()) {
                Vec2 p = arrow->getPosition();
                text += fmt::format(", arrow at {:.0f} {:.0f}", p.x, p.y);
            }
            text += fmt::format(", {} allowed", board->guidance.allowedPositions.count);
        }
        return text;
    }

    /// One look and one move: the topmost thing that asks for a touch gets it.
    std::string move(MergeGameScene1* scene) {
        takePendingShot();
        auto* board = dynamic_cast<MergeBoard1*>(scene->getBoard());
        if (!board) return "the island has no board";
        if (how_.straySeed != 0) {
            // Strays once for each new screen, before its right move.
            const std::string situation = describe(scene);
            if (situation != strayedAt_) {
                strayedAt_ = situation;
                strays(scene, *board);
                return {};
            }
        }
        if (MergeStoryLayer* story = storyOf(scene)) return playStory(story);
        std::vector<pro::Popup*> popups = openPopups(scene);
        for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
            if (blocks(*it)) return answer(scene, *it);
        }
        return playBoard(*board);
    }

    /// The story: a caption waits for its tap once it has appeared.
    std::string playStory(MergeStoryLayer* story) {
        engine::ui::Widget* tap = story->getTapButton();
        if (tap && tap->isEnabled() && shownInScene(tap)) {
            note("tap the story");
            driver_.touchAt(centreOf(tap));
            driver_.frames(REACTION);
        } else {
            driver_.frames(GLANCE);
        }
        return {};
    }

    /// The button a player presses in a dialog: the one the scene's arrow points at, else its main one.
    std::string answer(MergeGameScene1* scene, pro::Popup* popup) {
        auto* dialog = dynamic_cast<GameDialog*>(popup);
        Node* root = dialog ? dialog->getRoot() : nullptr;
        if (!root) {
            driver_.frames(GLANCE);
            return {};
        }
        const std::string name = root->getName();
        if (Node* arrow = scene->getTutorialArrow(); arrow && shownInScene(arrow)) {
            if (Node* button = buttonUnder(root, arrow)) return press(name, button->getName());
        }
        // The main button first; the way out of a question last, never the one that leaves the game.
        static const char* const MAIN_BUTTONS[] = {"btn_click",  "btn_claim", "btn_feed", "btn",
                                                   "btn_cancel", "btn_close", "btn_ok"};
        for (const char* button : MAIN_BUTTONS) {
            if (name == "ExitDlg" && std::string(button) == "btn_ok") continue;
            if (pressable(findNamed(root, button))) return press(name, button);
        }
        // A toast closes by itself; another dialog without a button goes with the Back key.
        if (popup->closeOnBackKey && !popup->autoClose) {
            command("back");
            driver_.frames(REACTION);
            return {};
        }
        driver_.frames(GLANCE);
        return {};
    }

    /// The pressable button of root nearest to the arrow's tip, within a button's reach.
    static Node* buttonUnder(Node* root, Node* arrow) {
        const Vec2 tip = arrow->getParent()->convertToWorldSpace(arrow->getPosition());
        Node* best = nullptr;
        float bestDistance = 0;
        std::vector<Node*> todo{root};
        while (!todo.empty()) {
            Node* n = todo.back();
            todo.pop_back();
            for (Node* child : n->getChildren())
                todo.push_back(child);
            if (!dynamic_cast<engine::ui::Button*>(n) || n->getName().empty() || !pressable(n)) continue;
            engine::Rect box = worldBox(n);
            const float d = std::hypot(box.midX() - tip.x, box.midY() - tip.y);
            if (d < std::max(box.size.width, box.size.height) && (!best || d < bestDistance)) {
                best = n;
                bestDistance = d;
            }
        }
        return best;
    }

    std::string press(const std::string& dialog, const std::string& button) {
        // A button that went away or was covered meanwhile is no failure: the next look sees what came
        // instead. Only a screen that never changes is.
        if (std::string error = command("tap " + dialog + "/" + button); !error.empty()) note("  " + error);
        driver_.frames(REACTION);
        return {};
    }

    // ---- The board ----

    std::string playBoard(MergeBoard1& board) {
        // A player waits for a sliding view to come to rest before touching what it shows.
        if (board.isMoving()) {
            driver_.frames(GLANCE);
            return {};
        }
        if (engine::Sprite* hand = board.tutorialHand.get(); hand && shownInScene(hand)) return followHand(board);
        if (Node* arrow = board.tutorialArrow.get(); arrow && shownInScene(arrow)) return followArrow(board, arrow);
        // A card that shows the item to tap (the key at step 3): what may be touched is what it shows.
        if (board.isTutorialRunning() && !board.guidance.allowedPositions.empty() && HelpDialog::_instance) {
            for (const pro::IntVec2& pos : board.guidance.allowedPositions) {
                if (board.getItem(pos)) return tapCell(board, pos);
            }
        }
        driver_.frames(GLANCE);
        return {};
    }

    /// The cell whose centre is nearest to a point of the board's moving layer.
    static pro::IntVec2 nearestCell(MergeBoard1& board, Vec2 at) {
        pro::IntVec2 best{-1, -1};
        float bestDistance = 0;
        for (int r = 0; r < board.rows; ++r) {
            for (int c = 0; c < board.cols; ++c) {
                MergeCell* cell = board.getCell(r, c);
                if (!cell || !cell->valid) continue;
                const Vec2 p = board.getCellPos(r, c);
                const float d = std::hypot(p.x - at.x, p.y - at.y);
                if (best.x < 0 || d < bestDistance) {
                    best = {r, c};
                    bestDistance = d;
                }
            }
        }
        return best;
    }

    /// Watches the hand slide to and fro, then drags between its two ends: from the end whose item the
    /// hand picks up (the designated one, or the one that merges where the hand puts it down).
    std::string followHand(MergeBoard1& board) {
        std::vector<Vec2> seen;
        const int step = MergeGameData::getInstance()->tutorialStep;
        for (int frame = 0; frame < HAND_WATCH_FRAMES; ++frame) {
            engine::Sprite* hand = board.tutorialHand.get();
            // A hand that moves on to other cells meanwhile is watched afresh.
            if (!hand || !hand->isVisible() || MergeGameData::getInstance()->tutorialStep != step) return {};
            seen.push_back(hand->getPosition());
            driver_.frames(FRAME);
        }
        Vec2 a = seen.front(), b = seen.front();
        float widest = -1;
        for (const Vec2& p : seen) {
            for (const Vec2& q : seen) {
                const float d = std::hypot(p.x - q.x, p.y - q.y);
                if (d > widest) {
                    widest = d;
                    a = p;
                    b = q;
                }
            }
        }
        pro::IntVec2 from = nearestCell(board, a), to = nearestCell(board, b);
        MergeItem* designated = board.guidance.designatedItem.get();
        if (designated && pro::IntVec2{designated->row, designated->col} == to) std::swap(from, to);
        if (!designated && !board.getItem(from)) std::swap(from, to);
        // Where both ends hold items, the second try goes the other way.
        if (!designated && board.getItem(to) && triedDrag_ == std::make_pair(from, to)) std::swap(from, to);
        triedDrag_ = {from, to};
        return drag(board, from, to);
    }

    /// Taps what the arrow points at: a button of an item's panel, else the item it stands over.
    std::string followArrow(MergeBoard1& board, Node* arrow) {
        if (Node* button = board.itemUILayer ? buttonUnder(board.itemUILayer, arrow) : nullptr) {
            note("tap " + button->getName() + " of an item's panel");
            driver_.touchAt(centreOf(button));
            driver_.frames(REACTION);
            return {};
        }
        const Vec2 tip = arrow->getPosition();
        pro::IntVec2 best{-1, -1};
        float bestDistance = 0;
        for (const pro::IntVec2& pos : board.guidance.allowedPositions) {
            MergeItem* item = board.getItem(pos);
            if (!item) continue;
            Vec2 p = board.getCellPos(pos);
            const float d = std::hypot(p.x - tip.x, p.y - tip.y);
            if (best.x < 0 || d < bestDistance) {
                best = pos;
                bestDistance = d;
            }
        }
        if (best.x < 0) best = nearestCell(board, tip);
        return tapCell(board, best);
    }

    /// The screen point of a cell's centre; an error when a player couldn't see it.
    static std::string onScreen(MergeBoard1& board, const pro::IntVec2& cell, Vec2* at) {
        *at = board.getCellWorldPos(cell);
        if (!scenario::onScreen(*at))
            return fmt::format("cell {} {} is off the screen at ({:.0f}, {:.0f})", cell.x, cell.y, at->x, at->y);
        return {};
    }

    std::string tapCell(MergeBoard1& board, const pro::IntVec2& cell) {
        Vec2 at;
        if (std::string error = onScreen(board, cell, &at); !error.empty()) return error;
        note(fmt::format("tap cell {} {}", cell.x, cell.y));
        driver_.touchAt(at);
        driver_.frames(REACTION);
        return {};
    }

    std::string drag(MergeBoard1& board, const pro::IntVec2& from, const pro::IntVec2& to) {
        Vec2 a, b;
        if (std::string error = onScreen(board, from, &a); !error.empty()) return error;
        if (std::string error = onScreen(board, to, &b); !error.empty()) return error;
        note(fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
        driver_.dragAlong(dragPath(a, b, DRAG_STEPS));
        driver_.frames(REACTION);
        return {};
    }

    // ---- Strays ----

    /// A few touches a careless player makes: on random points and cells, drags, and Back presses. None
    /// presses the exit dialog's Ok, which would end the game rather than strand it.
    void strays(MergeGameScene1* scene, MergeBoard1& board) {
        engine::Size win = director()->getWinSize();
        std::uniform_real_distribution<float> x(0, win.width), y(0, win.height);
        std::uniform_int_distribution<int> kind(0, 3);
        for (int i = 0; i < how_.straysPerMove; ++i) {
            switch (kind(random_)) {
                case 0:
                    tapPoint(scene, {x(random_), y(random_)});
                    break;
                case 1: {
                    Vec2 at;
                    if (onScreen(board, randomCell(board), &at).empty()) tapPoint(scene, at);
                    break;
                }
                case 2: {
                    Vec2 a, b;
                    if (onScreen(board, randomCell(board), &a).empty() &&
                        onScreen(board, randomCell(board), &b).empty() && !exitOkAt(scene, a)) {
                        note(fmt::format("stray drag from {:.0f} {:.0f} to {:.0f} {:.0f}", a.x, a.y, b.x, b.y));
                        driver_.dragAlong(dragPath(a, b, DRAG_STEPS));
                    }
                    break;
                }
                default:
                    command("back");
                    break;
            }
            driver_.frames(FRAME);
        }
    }

    void tapPoint(MergeGameScene1* scene, Vec2 at) {
        if (exitOkAt(scene, at)) return;
        note(fmt::format("stray tap at {:.0f} {:.0f}", at.x, at.y));
        driver_.touchAt(at);
    }

    static bool exitOkAt(MergeGameScene1* scene, Vec2 at) {
        for (pro::Popup* popup : openPopups(scene)) {
            auto* dialog = dynamic_cast<GameDialog*>(popup);
            if (!dialog || !dialog->getRoot() || dialog->getRoot()->getName() != "ExitDlg") continue;
            if (Node* ok = findNamed(dialog->getRoot(), "btn_ok"); ok && worldBox(ok).containsPoint(at)) return true;
        }
        return false;
    }

    /// A random cell of those on screen, or of the whole board when none is.
    pro::IntVec2 randomCell(MergeBoard1& board) {
        std::vector<pro::IntVec2> seen;
        engine::Size win = director()->getWinSize();
        for (int r = 0; r < board.rows; ++r) {
            for (int c = 0; c < board.cols; ++c) {
                MergeCell* cell = board.getCell(r, c);
                if (!cell || !cell->valid) continue;
                Vec2 p = board.getCellWorldPos(r, c);
                if (p.x >= 0 && p.y >= 0 && p.x <= win.width && p.y <= win.height) seen.push_back({r, c});
            }
        }
        if (seen.empty()) return {0, 0};
        std::uniform_int_distribution<size_t> pick(0, seen.size() - 1);
        return seen[pick(random_)];
    }

    play::Driver& driver_;
    TutorialPlay how_;
    std::mt19937 random_;
    int lastStep_ = -1;
    int pendingShot_ = -1;
    std::string failure_;
    std::string strayedAt_;
    std::string lastNoted_;
    std::pair<pro::IntVec2, pro::IntVec2> triedDrag_{{-1, -1}, {-1, -1}};
};

}  // namespace

bool playTutorial(play::Driver& driver, std::string* why) { return playTutorial(driver, why, TutorialPlay{}); }

bool playTutorial(play::Driver& driver, std::string* why, const TutorialPlay& how) {
    Player player(driver, how);
    return player.run(why);
}

}  // namespace autoplay
