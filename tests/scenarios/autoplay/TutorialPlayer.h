#pragma once
// Plays a fresh install from the login screen through the opening story and the first tutorial into free
// play, by touches and the Back key alone, as a player who reads the screen: it follows the guide hand, the
// arrows and the speech boxes, and taps the main button of whatever dialog is open. It reads the game's model
// only to see where things are.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace play {
class Driver;
}

namespace autoplay {

/// What a tutorial run does besides the right moves, and what it reports on the way.
struct TutorialPlay {
    /// Called each time the tutorial step is seen to change, with the new step (from 0, on the island).
    std::function<void(int step)> onStep;
    /// Not 0: before each move a few stray touches on random points and cells, stray drags and Back presses,
    /// drawn from this seed; the run must still reach free play.
    uint32_t straySeed = 0;
    int straysPerMove = 4;
    /// Not empty: a screenshot of each step as it begins, named step-NN.png in this folder.
    std::string shotDir;
    /// Not negative: the run ends (successfully) as soon as the tutorial reaches this step.
    int stopAt = -1;
    /// Not null: each look at the screen and the move it led to, a line each.
    std::ostream* log = nullptr;
    /// Game seconds the whole run may take before it gives up.
    float patience = 900;
};

/// Takes a freshly started application (a fresh install on its login screen) offline as a guest through
/// the privacy notice, the story and the tutorial's steps 0 to 17, and returns with the island in free play
/// and no dialog open. False, with what was on screen in why, when it gets stuck.
bool playTutorial(play::Driver& driver, std::string* why);
bool playTutorial(play::Driver& driver, std::string* why, const TutorialPlay& how);

}  // namespace autoplay
