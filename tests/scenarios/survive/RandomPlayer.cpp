/*
 * Plays a seeded run of random inputs against the real game in this process and stops at the first
 * board that breaks a rule. One loop draws an input, lets a few frames pass and checks the board,
 * and from time to time closes the game and launches it again on the same directory. The choices
 * come from one generator, and the game gets the same seed, so the order and number of draws are
 * part of what a seed means: one draw more or less changes the rest of the run. The game's clock
 * is carried from launch to launch, and the counters for the test's report add up over all of
 * them.
 */
#include "scenarios/survive/RandomPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Driver.h"
#include "app/SplashScene.h"
#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "data/MergeGameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "items/MergeItem.h"
#include "pro/Util.h"
#include "scenarios/ScenarioHelpers.h"
#include "scenarios/ScreenTouch.h"
#include "scenarios/saves/PreparedSaves.h"
#include "scenarios/survive/BoardInvariants.h"
#include "scenarios/survive/Watchdog.h"
#include "scenes/MergeGameSceneBase.h"

namespace survive {

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using scenario::centreOf;
using scenario::director;
using scenario::FRAME;
using scenario::onScreen;
using scenario::runningBoard;
using scenario::shown;

/// Frames between two inputs at most: a player taps on without waiting for the board.
constexpr int MOST_PAUSE_FRAMES = 3;
/// Game seconds the animations get to end before the board counts as left busy.
constexpr float SETTLE_SECONDS = 20;
/// Inputs between two drawn frames. No touch needs one (the pixel hit tests draw for themselves), but
/// the drawing code should run on what the play makes of the screens.
constexpr long DRAW_EVERY = 50;
/// Inputs between two launches: the game is closed and started again on what it saved.
constexpr long SESSION_INPUTS = 2500;
/// The design's own screen.
constexpr int SCREEN_WIDTH = 720, SCREEN_HEIGHT = 1280;

// A name other than these three prepares nothing, and the launch then finds the directory as
// play() left it, removed.
void prepare(const std::string& save, const fs::path& dir) {
    if (save == "fresh") saves::fresh(dir);
    if (save == "middle") saves::middle(dir);
    if (save == "late") saves::late(dir);
}

/// The widgets a touch at their centre would reach now, topmost first: those of an open dialog, whose
/// mask takes every other touch (modal then says so), or else those of the screen.
std::vector<engine::ui::Widget*> touchableWidgets(bool* modal = nullptr) {
    std::vector<engine::ui::Widget*> out;
    if (modal) *modal = false;
    // Listeners come topmost first, so the walk can stop at the first shown one that is no widget
    // but swallows touches: what was gathered by then lies above it, and what follows is out of a
    // finger's reach.
    for (engine::EventListener* l :
         director()->getEventDispatcher()->listenersInOrder(engine::EventListener::Type::TOUCH_ONE_BY_ONE)) {
        engine::Node* owner = l->getSceneGraphNode();
        if (!owner || !owner->isRunning() || !shown(owner)) continue;
        if (auto* w = dynamic_cast<engine::ui::Widget*>(owner)) {
            Vec2 at = centreOf(w);
            // The test is made at the centre because input() taps there; a widget with its centre
            // off the screen is left out even if an edge of it shows.
            if (w->isTouchEnabled() && onScreen(at) && w->isTouchable(at)) out.push_back(w);
        } else if (static_cast<engine::EventListenerTouchOneByOne*>(l)->isSwallowTouches()) {
            if (modal) *modal = true;
            break;
        }
    }
    return out;
}

}  // namespace

RandomPlayer::RandomPlayer(std::string save, uint32_t seed, fs::path dir)
    : save_(std::move(save)), seed_(seed), dir_(std::move(dir)), rng_(seed) {}

RandomPlayer::~RandomPlayer() { close(); }

// Returns an empty string when the run held, also when the budget cut it short, else the place and
// the reason. The directory is emptied and prepared anew, so that leftovers of an earlier run
// can't change what a seed plays. After a failure the game is still open, and the destructor
// closes it.
std::string RandomPlayer::play(long count, Watchdog& watchdog) {
    fs::remove_all(dir_);
    prepare(save_, dir_);
    clock_ = saves::SAVED_AT + 60;
    if (std::string why = launch(); !why.empty()) return where(0, "launch") + why;
    const auto start = std::chrono::steady_clock::now();
    for (long n = 1; n <= count; ++n) {
        // The budget is real time, not game time, and is looked at every 100 inputs, so a run may
        // go over it by up to 99 of them. Zero or less means no limit. The break still leads to
        // the last check and the close.
        if (budget > 0 && n % 100 == 0 && std::chrono::steady_clock::now() - start > std::chrono::seconds(budget)) {
            break;
        }
        // An input may have ended the game, Back for one, and the next input needs a running one.
        // The other reason is the count: a run of 2000 inputs stays below SESSION_INPUTS, so there
        // just an ended game brings a relaunch.
        if (director()->isEnding() || n % SESSION_INPUTS == 0) {
            if (std::string why = relaunch(); !why.empty()) return where(n, "relaunch") + why;
        }
        std::string what = input();
        pause();
        if (std::string why = check(n % REST_EVERY == 0); !why.empty()) return where(n, what) + why;
        if (n % DRAW_EVERY == 0) director()->draw();
        // Reported after the input was played and checked, so the text names the last input that
        // finished, not one that hangs.
        watchdog.progress(where(n, what));
        ++played;
    }
    if (std::string why = check(true); !why.empty()) return where(played, "the end") + why;
    close();
    return {};
}

std::string RandomPlayer::where(long n, const std::string& what) const {
    return "save " + save_ + ", seed " + std::to_string(seed_) + ", input " + std::to_string(n) + " (" + what + "): ";
}

// Returns why the game didn't start, or an empty string. The time comes from clock_, which close()
// sets to the moment the launch before it ended.
std::string RandomPlayer::launch() {
    driver_ = std::make_unique<play::Driver>(play::Settings{.dataDir = dir_.string(),
                                                            .now = clock_,
                                                            .seed = seed_,
                                                            .width = SCREEN_WIDTH,
                                                            .height = SCREEN_HEIGHT,
                                                            .java = false});
    std::string why;
    if (!driver_->start(&why)) return why;
    ++launches;
    // The clock as the driver keeps it, which the test may set forward or back like a player's phone.
    offset_ = 0;
    // Set after start(), so that it replaces the clock in force until then. The launch time is
    // captured by value because close() changes clock_; the game seconds are read through driver_,
    // so this clock can be asked only while a driver exists. Launched at 1000 with 90.7 seconds
    // played and an offset of 3600, it says 4690.
    engine::setClock([this, launched = clock_] {
        return launched + static_cast<int64_t>(std::floor(driver_->gameSeconds())) + offset_;
    });
    return {};
}

void RandomPlayer::close() {
    if (!driver_) return;
    // Read first, while the driver still lives, since the clock asks it. The offset is part of
    // this time, which is why launch() can begin again at zero without losing a change of the
    // clock.
    clock_ = engine::now();
    if (const MergeGameData* data = MergeGameData::_instance) {
        crownLevel = data->crownLevel;
        experience = data->expCount;
    }
    driver_->stop();
    // Gathered after stop(), so that trouble met while stopping counts too, and before the reset,
    // which destroys the list's owner.
    for (const std::string& what : driver_->troubleSeen())
        trouble.push_back("launch " + std::to_string(launches) + ": " + what);
    driver_.reset();
}

std::string RandomPlayer::relaunch() {
    close();
    return launch();
}

float RandomPlayer::uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

// From 0 to n - 1; n must be at least 1, so callers check a list for emptiness before they pick
// from it.
int RandomPlayer::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

Vec2 RandomPlayer::anywhere() {
    engine::Size win = director()->getWinSize();
    // Braces evaluate from left to right, so x is drawn before y with every compiler; as plain
    // function arguments the order would be open, and a seed could play differently.
    return {uniform(0, win.width), uniform(0, win.height)};
}

std::vector<pro::IntVec2> RandomPlayer::itemsOnScreen(MergeBoardBase& b) {
    std::vector<pro::IntVec2> out;
    for (int r = 0; r < b.rows; ++r) {
        for (int c = 0; c < b.cols; ++c) {
            const MergeCell* cell = b.cellGrid[r][c];
            if (b.itemGrid[r][c] && cell && !cell->locked && cell->active && onScreen(b.getCellWorldPos(r, c)))
                out.push_back({r, c});
        }
    }
    return out;
}

// Cell positions on the screen go stale while the view glides, so a touch aimed at a cell waits
// for two frames with the same position and scale. After 60 frames it gives up waiting and says
// true if the board is still the running one. False means there is no board, or another took its
// place.
bool RandomPlayer::waitForStillView() {
    // Held weakly, since a frame may close the scene and destroy the board between two looks at
    // it.
    const engine::WeakRef<MergeBoardBase> watched(runningBoard());
    for (int frame = 0; frame < 60 && watched; ++frame) {
        const Vec2 at = watched->getViewPosition();
        const float scale = watched->getViewScale();
        driver_->frames(FRAME);
        if (!watched || runningBoard() != watched.get()) return false;
        if (watched->getViewPosition() == at && watched->getViewScale() == scale) return true;
    }
    return watched && runningBoard() == watched.get();
}

// Drags the view towards a random item in an open cell, on the screen or not, in a straight line
// about the centre. In a 720 by 1280 window a drag is at most 288 long: for an item 1000 to the
// right of the centre, the step of -1000 shrinks to -288 and the finger goes from x 504 to x 216.
bool RandomPlayer::panToAnItem(std::string& what) {
    MergeBoardBase* b = runningBoard();
    if (!b) return false;
    std::vector<Vec2> far;
    for (int r = 0; r < b->rows; ++r) {
        for (int c = 0; c < b->cols; ++c) {
            const MergeCell* cell = b->cellGrid[r][c];
            if (b->itemGrid[r][c] && cell && !cell->locked && cell->active) far.push_back(b->getCellWorldPos(r, c));
        }
    }
    if (far.empty()) return false;
    engine::Size win = director()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    Vec2 step = centre - far[below(static_cast<int>(far.size()))];
    const float longest = std::min(win.width, win.height) * 0.4f;
    if (glm::length(step) > longest) step *= longest / glm::length(step);
    drag(centre - step / 2.f, centre + step / 2.f);
    what = "pan";
    return true;
}

// Chooses a drag that often means something to the board: from a visible item to an equal one
// nearby, to any cell nearby, or to a free point. On false, from, to and what are unchanged, and
// the caller takes another input.
bool RandomPlayer::pickDrag(Vec2& from, Vec2& to, std::string& what) {
    if (!waitForStillView()) return false;
    MergeBoardBase* b = runningBoard();
    std::vector<pro::IntVec2> items = itemsOnScreen(*b);
    if (items.empty()) return false;
    pro::IntVec2 source = items[below(static_cast<int>(items.size()))];
    const MergeKind kind = b->itemGrid[source.x][source.y]->kind;
    std::vector<pro::IntVec2> equal, near;
    for (int r = source.x - 3; r <= source.x + 3; ++r) {
        for (int c = source.y - 2; c <= source.y + 2; ++c) {
            if (!b->isInside(r, c) || (r == source.x && c == source.y)) continue;
            near.push_back({r, c});
            const MergeItem* other = b->itemGrid[r][c];
            if (other && sameItem(other->kind, kind)) equal.push_back({r, c});
        }
    }
    from = b->getCellWorldPos(source);
    // With an equal item near, 5 in 10 drags go to one, 3 to any near cell and 2 anywhere; without
    // one, it is 8 near and 2 anywhere. Near cells may be empty, taken or locked, so refused drops
    // are played too.
    const int how = below(10);
    pro::IntVec2 target{-1, -1};
    if (how < 5 && !equal.empty()) target = equal[below(static_cast<int>(equal.size()))];
    if (target.x < 0 && how < 8) target = near[below(static_cast<int>(near.size()))];
    to = target.x >= 0 ? b->getCellWorldPos(target) : anywhere();
    what = "drag " + std::to_string(source.x) + " " + std::to_string(source.y) + " to " +
           (target.x >= 0 ? std::to_string(target.x) + " " + std::to_string(target.y)
                          : std::to_string(std::lround(to.x)) + "," + std::to_string(std::lround(to.y)));
    return true;
}

void RandomPlayer::drag(Vec2 from, Vec2 to) {
    driver_->dragAlong(scenario::dragPath(from, to, 2 + below(6)));
    driver_->frames(FRAME);
}

// Lays a second finger down in the middle of a drag. With from at x 0 and to at x 600, the first
// finger goes to 100, 200 and 300 alone; then the second lands at a random point, and both move
// while the first goes on to 400, 500 and 600.
void RandomPlayer::twoFingers(Vec2 from, Vec2 to) {
    using Phase = engine::EventDispatcher::TouchPhase;
    auto* events = director()->getEventDispatcher();
    engine::Touch first, second;
    first.id = 0;
    second.id = 1;
    first.location = first.previous = first.start = from;
    first.viewHeight = second.viewHeight = director()->getWinSize().height;
    events->dispatchTouches(Phase::BEGAN, {&first});
    driver_->frames(FRAME);
    for (int i = 1; i <= 3; ++i) {
        first.previous = first.location;
        first.location = from + (to - from) * (static_cast<float>(i) / 6);
        events->dispatchTouches(Phase::MOVED, {&first});
        driver_->frames(FRAME);
    }
    second.location = second.previous = second.start = anywhere();
    events->dispatchTouches(Phase::BEGAN, {&second});
    driver_->frames(FRAME);
    const Vec2 away = anywhere() - second.location;
    for (int i = 4; i <= 6; ++i) {
        first.previous = first.location;
        first.location = from + (to - from) * (static_cast<float>(i) / 6);
        second.previous = second.location;
        second.location += away / 3.f;
        events->dispatchTouches(Phase::MOVED, {&first, &second});
        driver_->frames(FRAME);
    }
    // The last move is over: with previous equal to location, the lift carries no movement of its
    // own.
    first.previous = first.location;
    second.previous = second.location;
    // One lifts before the other, or both at once.
    if (below(2)) {
        events->dispatchTouches(Phase::ENDED, {&second});
        driver_->frames(FRAME);
        events->dispatchTouches(Phase::ENDED, {&first});
    } else {
        events->dispatchTouches(Phase::ENDED, {&first, &second});
    }
    driver_->frames(FRAME);
}

std::string RandomPlayer::setClock() {
    const int64_t now = engine::now();
    int64_t to = 0;
    std::string what;
    const int how = below(4);
    const bool across = how >= 2;  // to a second before a midnight, to be played across
    switch (how) {
        case 0:
            to = now + static_cast<int64_t>(uniform(60, 86400));
            what = "clock forward";
            break;
        case 1:
            to = now - static_cast<int64_t>(uniform(60, 86400));
            what = "clock back";
            break;
        case 2:
            to = pro::Util::getTodayStartTime(static_cast<long>(now)) + 86400 - 1;
            what = "clock to midnight";
            break;
        default: {
            int64_t day = pro::Util::getTodayStartTime(static_cast<long>(now));
            // The next Monday: a new week for the weekly counts.
            for (int i = 1; i <= 7; ++i) {
                // The days are counted from today's start until one falls in another week: from a
                // Wednesday, i = 1 to 4 reach Sunday, and i = 5 is the Monday. One second less is
                // then Sunday, 23:59:59.
                if (!pro::Util::isSameWeek(static_cast<long>(day), static_cast<long>(day + 86400 * i))) {
                    day += 86400 * i;
                    break;
                }
            }
            to = day - 1;
            what = "clock to a new week";
        }
    }
    // now already holds the old offset, so the difference is added, not assigned: with an offset
    // of 100, going from 5000 to 8600 makes it 3700.
    offset_ += to - now;
    // The clock counts whole seconds of play: the midnight a second away comes within this.
    driver_->frames(across ? 1.1f : FRAME);
    return what;
}

int RandomPlayer::itemCount() {
    MergeBoardBase* b = runningBoard();
    int n = 0;
    for (int r = 0; b && r < b->rows; ++r) {
        for (int c = 0; c < b->cols; ++c)
            n += b->itemGrid[r][c] != nullptr;
    }
    return n;
}

std::string RandomPlayer::input() {
    std::ostringstream out;
    // The splash loads in real time; a player simply waits for it.
    if (!runningBoard()) SplashScene::waitForLoader();
    // An open dialog takes every touch: a player mostly answers it, or closes it with Back.
    bool modal = false;
    std::vector<engine::ui::Widget*> widgets = touchableWidgets(&modal);
    // The limits below rise, and a case with nothing to act on falls through to the next: a roll
    // of 10 without a widget taps anywhere, a roll of 40 without an item on the screen tries a
    // drag, then a pan, then a drag anywhere.
    int roll = below(100);
    // Under a dialog, rolls 0 to 49 become a tap on one of its widgets and 50 to 69 become Back;
    // the other 30 stay as drawn, so that touches on the mask, waits and absences also happen with
    // a dialog open.
    if (modal && roll < 70) roll = roll < 50 ? 0 : 84;
    if (roll < 22) {
        if (!widgets.empty()) {
            engine::ui::Widget* w = widgets[below(static_cast<int>(widgets.size()))];
            std::string what = "tap " + (w->getName().empty() ? std::string("a widget") : w->getName());
            driver_->touchAt(centreOf(w));  // the tap may take the widget away
            driver_->frames(FRAME);
            return what;
        }
    }
    if (roll < 36) {
        Vec2 at = anywhere();
        driver_->touchAt(at);
        driver_->frames(FRAME);
        return "tap " + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
    }
    if (roll < 46) {
        if (waitForStillView()) {
            MergeBoardBase* b = runningBoard();
            std::vector<pro::IntVec2> items = itemsOnScreen(*b);
            if (!items.empty()) {
                pro::IntVec2 at = items[below(static_cast<int>(items.size()))];
                driver_->touchAt(b->getCellWorldPos(at));
                driver_->frames(FRAME);
                return "tap-cell " + std::to_string(at.x) + " " + std::to_string(at.y);
            }
        }
    }
    Vec2 from, to;
    std::string what;
    if (roll < 72 && pickDrag(from, to, what)) {
        const int before = itemCount();
        drag(from, to);
        // An estimate for the report: any fall in the number of grid entries over the drag counts
        // as one merge, however many items went.
        merges += itemCount() < before;
        return what;
    }
    if (roll < 72 && panToAnItem(what)) return what;
    if (roll < 78) {
        from = anywhere();
        to = anywhere();
        drag(from, to);
        return "drag anywhere";
    }
    if (roll < 83) {
        if (!pickDrag(from, to, what)) from = anywhere(), to = anywhere();
        twoFingers(from, to);
        return "two fingers, " + what;
    }
    if (roll < 86) {
        driver_->execute("back", out);
        return "back";
    }
    if (roll < 94) {
        // One wait in 20 is long, 2 to 20 seconds, which gives slow animations and timers time to
        // run; the others stay within a second.
        float s = below(20) == 0 ? uniform(2, 20) : uniform(0.1f, 1);
        driver_->frames(s);
        return "wait " + std::to_string(s);
    }
    if (roll < 97) {
        // Seconds to three days, evenly over the orders of magnitude.
        auto s = static_cast<long>(std::exp(uniform(0, std::log(259200.f))));
        // The middle of this spread is the square root of 259200, about 509: half of the absences
        // are shorter than some eight and a half minutes.
        driver_->execute("away " + std::to_string(s), out);
        return "away " + std::to_string(s);
    }
    return setClock();
}

// Ends early when the board is at rest, gone, or the game is ending. It doesn't tell which, so
// check() looks again afterwards.
void RandomPlayer::settle() {
    for (int frame = 0; frame < static_cast<int>(SETTLE_SECONDS / FRAME); ++frame) {
        // Asked for anew each frame, because the frame before may have replaced the board.
        MergeBoardBase* b = runningBoard();
        if (!b || survive::isAtRest(*b) || director()->isEnding()) break;
        driver_->frames(FRAME);
    }
}

void RandomPlayer::pause() {
    for (int frame = below(MOST_PAUSE_FRAMES + 1); frame > 0; --frame)
        driver_->frames(FRAME);
}

// With rest, the board first gets time to settle and must then be at rest; without it, the grid is
// held to the looser rule for a moving board. No board, or a game that is ending, passes with
// nothing counted, which is why the test also asks for a least number of checks.
std::string RandomPlayer::check(bool rest) {
    if (rest) settle();
    MergeBoardBase* b = runningBoard();
    if (!b || director()->isEnding()) return {};
    if (rest && !survive::isAtRest(*b))
        return "the board is still busy (" + std::to_string(b->busyCount) + ") after " +
               std::to_string(static_cast<int>(SETTLE_SECONDS)) + " s";
    restChecks += rest;
    ++boardChecks;
    dragonChecks += b->getType() != 0;
    // The grid comes first and only the first disagreement is returned, so a report about wands
    // means that the grid agreed.
    if (std::string why = survive::checkGrid(*b, rest); !why.empty()) return why;
    return survive::checkWands(*b);
}

}  // namespace survive
