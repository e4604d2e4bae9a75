#pragma once
// Plays the game by script: real touches and keys, frames on a simulated clock, screenshots and the
// visible tree. The play tool and the scenario tests both use it.
//
// One command a line, `#` starts a comment:
//   tap A/B        touch the topmost visible node B below a node A (any depth, any number of names),
//                  waiting up to 30 s of game time until a touch would reach it
//   tap-cell R C   touch a board cell; drag R C R C drags from one cell to another
//   touch X Y      a touch at design units (origin bottom left)
//   touch down X Y [X Y ...]   fingers go down there, one after another, and stay
//   touch move X Y [X Y ...]   each finger down slides to its point, all together, over 0.2 s
//   touch up       every finger down lifts
//   back           the Back key
//   wait S         S seconds of frames;   away S   S seconds in the background
//   shot FILE      a PNG of the screen;   tree     the visible nodes with names, texts and boxes
//   objects        how many engine objects are alive (a count that grows over repeated play is a leak)

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Types.h"

#include "engine/input/Event.h"

namespace engine {
class Node;
}

namespace play {

struct Settings {
    std::string dataDir;
    int64_t now = 0;  // the calendar time at launch; 0 for the real time
    uint32_t seed = 1;
    int width = 720, height = 1280;
    bool java = true;
};

class Driver {
public:
    /// A command added by a part of the game (the board adds tap-cell and drag). Returns an error, or empty;
    /// what it has to say besides goes to out.
    using Command = std::function<std::string(Driver&, const std::vector<std::string>& args, std::ostream& out)>;
    static void addCommand(const std::string& name, Command command);

    explicit Driver(Settings settings);
    ~Driver();
    /// Launches the application; false with a reason.
    bool start(std::string* error);
    /// Runs a script; false after the first command that fails (its line and reason go to `errors`).
    bool run(std::istream& script, std::ostream& out, std::ostream& errors);
    /// Runs one command line; empty on success, else why it failed.
    std::string execute(const std::string& line, std::ostream& out);
    /// Ends the application in order.
    void stop();

    // What commands are made of.
    void frames(float seconds);
    void touchAt(engine::Vec2 at);
    void dragAlong(const std::vector<engine::Vec2>& points, float secondsPerStep = 1.f / 60);
    /// The node a touch at its centre would reach, searched by a path of names; null if none yet.
    engine::Node* findTarget(const std::vector<std::string>& path, std::string* why);
    /// The names of a path such as "RightBar/btn_signin", as `tap` and findTarget take them.
    static std::vector<std::string> pathNames(const std::string& path);
    float gameSeconds() const { return seconds_; }
    /// The trouble the game reported since the launch (the first few, in order), whether or not the
    /// command that met it was asked about it: what a whole run met.
    const std::vector<std::string>& troubleSeen() const { return seen_; }

private:
    std::string tap(const std::string& path);
    /// The touch command: a tap, or fingers that go down, move and lift over several commands.
    std::string touch(const std::vector<std::string>& args);
    void printTree(engine::Node* node, int depth, std::ostream& out);

    Settings settings_;
    double seconds_ = 0;
    bool started_ = false;
    std::vector<std::string> failures_;
    std::vector<std::string> seen_;
    std::vector<engine::Touch> fingers_;  // down between `touch down` and `touch up`
};

}  // namespace play
