#pragma once
// A player of random inputs for the survival checks: taps on visible buttons and anywhere, drags between
// cells and anywhere, a second finger during a drag, Back, absences, the clock set forward and back, and
// now and then a new launch on what was saved; after each input the board's invariants are checked.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "pro/IntVec2.h"

namespace play {
class Driver;
}
class MergeBoardBase;

namespace survive {

class Watchdog;

/// One seeded run on one save: random inputs through the play driver, checked after each.
class RandomPlayer {
public:
    /// Inputs between two checks that the board comes to rest, which it must within the settle time.
    static constexpr long REST_EVERY = 20;

    RandomPlayer(std::string save, uint32_t seed, std::filesystem::path dir);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    /// Plays count inputs; empty when all went well, else what broke, where, and how to play it again.
    std::string play(long count, Watchdog& watchdog);

    /// Real seconds the run may take at most (0: no limit); it ends early, after a whole input, once spent.
    long budget = 0;
    long played = 0;
    long boardChecks = 0;
    long dragonChecks = 0;  // of them on the dragon event's board
    long restChecks = 0;    // of them after the board came to rest
    long launches = 0;
    long merges = 0;  // drags after which the board held fewer items
    /// The trouble the game reported (a missing asset, node or text), with the launch it came in.
    std::vector<std::string> trouble;
    /// The player's crown level and experience when the game last closed: how far the play went.
    int crownLevel = 0;
    int experience = 0;

private:
    /// The save, the seed and the input, as a failure names them.
    std::string where(long n, const std::string& what) const;
    /// A driver started on the directory at the run's clock, which the player may then set.
    std::string launch();
    void close();
    std::string relaunch();

    float uniform(float a, float b);
    int below(int n);
    engine::Vec2 anywhere();

    /// The grid positions of the board's living items (on open, woken cells) that are on screen now.
    static std::vector<pro::IntVec2> itemsOnScreen(MergeBoardBase& b);

    /// A view still gliding from a pan comes to rest first, as a player waits to take the item they aim at.
    /// False when there is no board, or when the board went meanwhile: a frame may change the scene.
    bool waitForStillView();

    /// A pan toward a living item off screen, as a player looks for something to play with; false when
    /// there is none.
    bool panToAnItem(std::string& what);

    /// An item and where to drop it: often on an equal item near it, as a player lines up a merge, else on
    /// a cell near it or anywhere on screen.
    bool pickDrag(engine::Vec2& from, engine::Vec2& to, std::string& what);

    void drag(engine::Vec2 from, engine::Vec2 to);

    /// A drag that a second finger joins half way; both fingers move on, then lift together.
    void twoFingers(engine::Vec2 from, engine::Vec2 to);

    /// The clock set as a player sets a phone's: on or back by minutes to a day, or to a second before the
    /// next midnight or the next week, with play across it.
    std::string setClock();

    /// The items on the board now; 0 without one.
    static int itemCount();

    /// One input, drawn at random; what it was.
    std::string input();

    /// Frames until the board is at rest, or the settle time has passed.
    void settle();

    /// The short pause before the next input: none to a few frames.
    void pause();

    /// The board's invariants, after it came to rest when `rest`; empty when all hold.
    std::string check(bool rest);

    std::string save_;
    uint32_t seed_;
    std::filesystem::path dir_;
    std::mt19937 rng_;
    std::unique_ptr<play::Driver> driver_;
    int64_t clock_ = 0;
    int64_t offset_ = 0;
};

}  // namespace survive
