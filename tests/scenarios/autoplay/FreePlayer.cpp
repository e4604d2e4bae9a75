// The free player's round: each move is the first of a short list that finds something to do. Its inputs
// go through send(), which keeps the history and notes trouble. The moves themselves live beside this file:
// FreePlayerSight (what it sees), FreePlayerTouches (how it touches), FreePlayerMerge, FreePlayerBoardMoves
// and FreePlayerDialogs (what it decides).

#include "scenarios/autoplay/FreePlayer.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "board/MergeBoard1.h"
#include "board/MergeBoard2.h"
#include "scenarios/autoplay/FreePlayerSight.h"
#include "tools/play/Driver.h"

namespace autoplay {

namespace {

/// Moves kept for the report of a player that stopped.
constexpr size_t HISTORY = 40;
/// At most this many steps of SETTLE for animations to end.
constexpr int SETTLE_STEPS = 60;
/// Days the player comes back for a closed dragon event; dialogs answered before looking for its button;
/// steps of SETTLE a scene change may take.
constexpr int DRAGON_PATIENCE_DAYS = 7;
constexpr int DIALOGS_IN_A_ROW = 10;
constexpr int SCENE_CHANGE_FRAMES = 100;

}  // namespace

FreePlayer::FreePlayer(play::Driver& driver) : driver_(driver) {}

std::string FreePlayer::history() const {
    std::string out;
    for (const std::string& line : history_)
        out += line + "\n";
    return out;
}

bool FreePlayer::send(const std::string& command) {
    ++inputs_;
    history_.push_back(fmt::format("{:.0f}s L{} {}: {}{}", driver_.gameSeconds(), level(), moveName_, command, note_));
    note_.clear();
    if (history_.size() > HISTORY) history_.erase(history_.begin());
    std::ostringstream out;
    std::string error = driver_.execute(command, out);
    if (error.empty()) return true;
    trouble_.push_back(command + ": " + error);
    if (error.rfind("trouble:", 0) == 0) troubled_ = true;
    return !troubled_;
}

void FreePlayer::wait(float seconds) { driver_.frames(seconds); }

void FreePlayer::settle() {
    // Until the item animations are over and no dialog is still coming in, as a player waits to see what
    // a touch did; a few frames at least.
    wait(SETTLE);
    for (int step = 0; step < SETTLE_STEPS; ++step) {
        MergeBoardBase* b = runningBoard();
        if (!b || b->busyCount == 0) break;
        wait(SETTLE);
    }
}

bool FreePlayer::tried(const std::string& key, double cooldown) {
    auto it = triedAt_.find(key);
    if (it != triedAt_.end() && driver_.gameSeconds() - it->second < cooldown) return true;
    triedAt_[key] = driver_.gameSeconds();
    return false;
}

bool FreePlayer::playUntil(const std::function<bool()>& done, double maxGameSeconds, std::string* why) {
    const double end = driver_.gameSeconds() + maxGameSeconds;
    while (!done()) {
        if (!move()) {
            *why = "the game reported trouble: " + trouble_.back();
            return false;
        }
        if (driver_.gameSeconds() > end) {
            *why = fmt::format("not there after {:.0f} s of game time (level {}, {} animals, region {})",
                               maxGameSeconds, level(), freedAnimals(), region());
            return false;
        }
    }
    return true;
}

bool FreePlayer::move() {
    struct Named {
        const char* name;
        Move move;
    };
    static constexpr std::array<Named, 16> MOVES = {{
        {"dialog", &FreePlayer::answerDialog},
        {"results", &FreePlayer::collectResults},
        {"free", &FreePlayer::freeAnimal},
        {"ball", &FreePlayer::throwBall},
        {"merge", &FreePlayer::merge},
        {"pickups", &FreePlayer::collectPickups},
        {"feed", &FreePlayer::feedAnimal},
        {"build", &FreePlayer::buildHouse},
        {"produce", &FreePlayer::startProducer},
        {"clear", &FreePlayer::clearDeadTree},
        {"box", &FreePlayer::openBox},
        {"bubble", &FreePlayer::openBubble},
        {"signin", &FreePlayer::signIn},
        {"lottery", &FreePlayer::spinLottery},
        {"shop", &FreePlayer::shop},
        {"wait", &FreePlayer::waitForTimers},
    }};
    if (std::getenv("HOOFHAVEN_AUTOPLAY_TRACE") && !history_.empty())
        std::fprintf(stderr, "%s\n", history_.back().c_str());
    for (const Named& m : MOVES) {
        moveName_ = m.name;
        if ((this->*m.move)()) break;
    }
    return !troubled_;
}

bool FreePlayer::visitDragonEvent(std::string* why) {
    // The event is open three days in every six: the player comes back a day later while it is closed,
    // answering whatever the island shows meanwhile.
    for (int day = 0; day < DRAGON_PATIENCE_DAYS; ++day) {
        for (int i = 0; i < DIALOGS_IN_A_ROW && answerDialog(); ++i) {
        }
        if (tapPath("RightBar/btn_draon")) break;
        send(fmt::format("away {:.0f}", DAILY));
        settle();
    }
    for (int i = 0; i < SCENE_CHANGE_FRAMES && !dynamic_cast<MergeBoard2*>(runningBoard()); ++i)
        wait(SETTLE);
    if (!dynamic_cast<MergeBoard2*>(runningBoard())) {
        *why = "the dragon button did not lead to the event's board";
        return false;
    }
    wait(2);
    if (!tapPath("node_return/btn")) {
        *why = "no way home from the event's board";
        return false;
    }
    for (int i = 0; i < SCENE_CHANGE_FRAMES && !island(); ++i)
        wait(SETTLE);
    if (!island()) {
        *why = "the event's home button did not lead back to the island";
        return false;
    }
    wait(2);
    return !troubled_;
}

}  // namespace autoplay
