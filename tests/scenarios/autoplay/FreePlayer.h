#pragma once
// A simple automatic player of the main island. It looks at the game as a player would (the kinds on the
// cells, what lies open, its energy, wands and food, the dialog on screen) and acts only by touches, keys
// and the clock, through the play driver: each move is one of a short list tried in order, and when none
// finds anything to do it goes away for a while so that timers run. With HOOFHAVEN_AUTOPLAY_TRACE=1 in the
// environment it prints each move as it goes.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {
class Node;
}
namespace play {
class Driver;
}
class MergeBoardBase;
class MergeItem;

namespace autoplay {

class FreePlayer {
public:
    explicit FreePlayer(play::Driver& driver);

    /// Moves until done() holds; false, with why, when the game time runs out first or the game showed
    /// trouble (a missing asset, node or text).
    bool playUntil(const std::function<bool()>& done, double maxGameSeconds, std::string* why);
    /// One move: the first in the list that finds something to do, else a wait away. False only on trouble.
    bool move();

    /// In by the dragon button, a look around, and home again by the event's own button.
    bool visitDragonEvent(std::string* why);

    // What the player has reached.
    static int level();
    static int freedAnimals();
    static bool castleFinished();
    static int region();
    /// The player's state in a few lines: levels, stocks and the kinds on the open board.
    static std::string describe();

    int inputs() const { return inputs_; }
    /// Trouble the game reported while playing, and commands that failed.
    const std::vector<std::string>& trouble() const { return trouble_; }
    /// The last moves, newest last: what the player did before it stopped.
    std::string history() const;

private:
    using Move = bool (FreePlayer::*)();

    // The round (FreePlayer.cpp).
    /// One input (a touch, a drag, a key, the clock away); false when the game reported trouble.
    bool send(const std::string& command);
    void wait(float seconds);
    /// Frames until the board is at rest after a touch.
    void settle();
    /// A target tried a little while ago is left alone until the clock has moved on.
    bool tried(const std::string& key, double cooldown = 300);

    // How it touches (FreePlayerTouches.cpp).
    /// Touches the node a path of names leads to, when a touch would reach it now.
    bool tapPath(const std::string& path);
    bool tapNode(engine::Node* node);
    void note(int row, int col);
    bool pointOn(int row, int col, engine::Vec2* at);
    void bringIntoView(engine::Vec2 boardPoint);
    /// Touches the item on a cell where a touch would pick it; false when no point of it can be reached.
    bool tapCell(int row, int col);
    /// Slides the item of one cell onto another cell (its item, or the empty cell).
    bool drag(int fromRow, int fromCol, int toRow, int toCol);
    /// Touches the item on a cell, then the main button of the panel it opens.
    void pressPanelButton(int row, int col);

    // Finding what to play on (FreePlayerBoardMoves.cpp).
    /// The first item on a living cell that wanted accepts and that was not tried lately as "what ROW COL".
    bool untried(const char* what, const std::function<bool(MergeItem*)>& wanted, int* row, int* col);
    /// Touches the first such item, or presses the main button of its panel; false when there is none.
    bool tapFirst(const char* what, const std::function<bool(MergeItem*)>& wanted);
    bool pressFirst(const char* what, const std::function<bool(MergeItem*)>& wanted);

    // The moves, in the order they are tried: on dialogs and bars (FreePlayerDialogs.cpp), merging
    // (FreePlayerMerge.cpp), and the rest on the board (FreePlayerBoardMoves.cpp).
    bool answerDialog();
    bool collectResults();
    bool freeAnimal();
    bool throwBall();
    bool merge();
    bool collectPickups();
    bool feedAnimal();
    bool buildHouse();
    bool startProducer();
    bool clearDeadTree();
    bool openBox();
    bool openBubble();
    bool signIn();
    bool spinLottery();
    bool shop();
    bool waitForTimers();

    play::Driver& driver_;
    int inputs_ = 0;
    bool troubled_ = false;
    std::vector<std::string> trouble_;
    std::vector<std::string> history_;
    const char* moveName_ = "";
    int feeding_ = 0;   // the animal whose feeding dialog the player opened
    std::string note_;  // what the next history line is about
    std::map<std::string, double> triedAt_;
};

}  // namespace autoplay
