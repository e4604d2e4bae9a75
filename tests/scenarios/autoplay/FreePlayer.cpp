#include "scenarios/autoplay/FreePlayer.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

#include "board/MergeBoard1.h"
#include "board/MergeBoard2.h"
#include "board/MergeCell.h"
#include "board/MergeComponent.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "dialogs/animals/BuyFoodDialog.h"
#include "dialogs/animals/FeedingDialog.h"
#include "dialogs/daily/LotteryDialog.h"
#include "dialogs/daily/SignInDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "items/AnimalMergeItem.h"
#include "items/BalanceTables.h"
#include "items/BubbleMergeItem.h"
#include "items/BuildingMergeItem.h"
#include "items/CastleMergeItem.h"
#include "items/ProducerMergeItem.h"
#include "items/TreeMergeItem.h"
#include "items/panels/ItemResultTipUI.h"
#include "pro/Popup.h"
#include "scenarios/ScreenTouch.h"
#include "scenes/MergeGameSceneBase.h"
#include "tools/play/Driver.h"

namespace autoplay {

namespace {

/// Game seconds before a target that was tried is tried again.
constexpr double RETRY_AFTER = 300;
/// Waits away: at least this long, at most that, when nothing is left to do but wait.
constexpr double SHORTEST_AWAY = 30;
constexpr double LONGEST_AWAY = 3600;
/// Moves kept for the report of a player that stopped.
constexpr size_t HISTORY = 40;
/// The shop opens from this level; the player looks in now and then, and at the daily offers once a day.
constexpr int SHOP_LEVEL = 4;
constexpr double SHOPPING_INTERVAL = 3600;
constexpr double DAILY = 86400;
constexpr int FOOD_PRICE = 25;
constexpr int TREE_PRICE = 15;
/// Days the player comes back for a closed dragon event; dialogs answered before looking for its button;
/// steps of SETTLE a scene change may take.
constexpr int DRAGON_PATIENCE_DAYS = 7;
constexpr int DIALOGS_IN_A_ROW = 10;
constexpr int SCENE_CHANGE_FRAMES = 100;
/// Where a touch on an item is looked for: up to this many steps of this size above its cell's centre.
constexpr int PICK_RISES = 12;
constexpr float PICK_STEP = 12;
/// The farthest a drag goes in one slide when its ends don't fit on one screen (board units).
constexpr float DRAG_STEP = 420;
/// The bars' depth along the edges of the screen, where a touch would reach a bar rather than the board.
constexpr float SIDE_BARS = 145, BOTTOM_BAR = 165, TOP_BAR = 125;
/// Frames after the view has moved, before a touch; and at most this long for animations to end.
constexpr float SETTLE = 0.1f;
constexpr int SETTLE_STEPS = 60;
/// The foods' flight from the feeding dialog to the animal.
constexpr float FOOD_FLIGHT = 2;
/// A dialog's show or close animation.
constexpr float DIALOG_TIME = 0.5f;

/// The buttons of a dialog a player presses to take what it gives and move on, best first. Buttons that
/// pay with diamonds or ask for a video are not among them.
constexpr std::array DIALOG_BUTTONS = {"btn_claim", "btn_click", "btn_free", "btn_close", "btn_cancel"};

MergeBoardBase* board() {
    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    return scene ? scene->getBoard() : nullptr;
}

MergeBoard1* island() { return dynamic_cast<MergeBoard1*>(board()); }

MergeGameData& data() { return *MergeGameData::getInstance(); }

using scenario::shown;
using scenario::worldBox;

/// The first shown node of that name below root that would take a press.
engine::Node* findButton(engine::Node* root, const std::string& name) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->getName() == name) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(root);
        if (!widget || (widget->isEnabled() && widget->isTouchEnabled())) return root;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findButton(child, name)) return found;
    }
    return nullptr;
}

/// The dialog on top of the screen: the last shown popup of the running scene that is not closing.
pro::Popup* topDialog(engine::Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    pro::Popup* top = nullptr;
    if (auto* popup = dynamic_cast<pro::Popup*>(node); popup && !popup->isClosing()) top = popup;
    node->sortAllChildren();
    for (engine::Node* child : node->getChildren()) {
        if (pro::Popup* inner = topDialog(child)) top = inner;
    }
    return top;
}

/// Every item on a living cell (valid, uncovered, active), castle parts but their master left out.
template <typename Fn>
void forEachItem(Fn&& fn) {
    MergeBoardBase* b = board();
    if (!b) return;
    for (int r = 0; r < b->rows; ++r) {
        for (int c = 0; c < b->cols; ++c) {
            MergeCell* cell = b->getCell(r, c);
            MergeItem* item = b->getItem(r, c);
            if (!cell || !item || !cell->isLiving() || isCastleSlave(item->kind)) continue;
            fn(r, c, item);
        }
    }
}

bool canAfford(const AnimalFeedParam* option) {
    if (!option) return false;
    for (int n = 0; n < std::clamp(option->nFoods, 0, 3); ++n) {
        const AnimalFoodNeed& need = option->foods[n];
        if (data().getFoodCount(need.foodIndex - 1) < need.count) return false;
    }
    return true;
}

bool wandFree() {
    data().updateWand(false);
    return data().wandCount > 0;
}

}  // namespace

FreePlayer::FreePlayer(play::Driver& driver) : driver_(driver) {}

int FreePlayer::level() { return MergeGameData::_instance ? data().crownLevel : 0; }

int FreePlayer::freedAnimals() {
    int n = 0;
    if (MergeBoardBase* b = island()) {
        for (int r = 0; r < b->rows; ++r) {
            for (int c = 0; c < b->cols; ++c) {
                if (MergeItem* item = b->getItem(r, c); item && item->kind.type == ITEM_ANIMAL) ++n;
            }
        }
    }
    return n;
}

bool FreePlayer::castleFinished() {
    bool finished = false;
    forEachItem([&](int, int, MergeItem* item) {
        if (auto* castle = dynamic_cast<CastleMergeItem*>(item); castle && castle->isActive()) finished = true;
    });
    return finished;
}

int FreePlayer::region() {
    MergeBoardBase* b = island();
    return b && b->getState() ? b->getState()->region : 0;
}

std::string FreePlayer::history() const {
    std::string out;
    for (const std::string& line : history_)
        out += line + "\n";
    return out;
}

std::string FreePlayer::describe() {
    MergeGameData& d = data();
    std::string out = fmt::format("level {} exp {} energy {} wands {}/{} gold {} diamonds {} region {} witch {}\nfood",
                                  d.crownLevel, d.expCount, d.powerCount, d.wandCount, d.wandNumber, d.goldCount,
                                  d.diamondCount, region(), island() && island()->hasWitch());
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        out += fmt::format(" {}", d.getFoodCount(i));
    std::map<std::tuple<int, int, int>, int> kinds;
    forEachItem([&](int, int, MergeItem* item) { ++kinds[{item->kind.type, item->kind.index, item->kind.level}]; });
    out += "\nitems (type index level: count)";
    for (auto& [k, n] : kinds)
        out += fmt::format(" {}/{}/{}:{}", std::get<0>(k), std::get<1>(k), std::get<2>(k), n);
    return out + "\n";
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
        MergeBoardBase* b = board();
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

bool FreePlayer::tapNode(engine::Node* node) {
    engine::Rect box = worldBox(node);
    return send(fmt::format("touch {:.0f} {:.0f}", box.midX(), box.midY()));
}

void FreePlayer::note(int row, int col) {
    MergeItem* item = board() ? board()->getItem(row, col) : nullptr;
    note_ = item ? fmt::format("  # {} {} {} {} {}", item->kind.type, item->kind.index, item->kind.level,
                               item->kind.extra, item->kind.time)
                 : "";
}

bool FreePlayer::pointOn(int row, int col, engine::Vec2* at) {
    MergeBoardBase* b = board();
    MergeItem* item = b ? b->getItem(row, col) : nullptr;
    if (!item) return false;
    auto same = [](MergeComponent* picked, MergeItem* target) {
        auto* a = dynamic_cast<CastleMergeItem*>(picked);
        auto* t = dynamic_cast<CastleMergeItem*>(target);
        if (a && t) return a->getMaster() == t->getMaster();
        return picked == target;
    };
    // Pictures stand up from their cells and overlap those behind them: look up from the cell's centre for
    // a point where the item itself is what a touch would pick.
    const engine::Vec2 base = b->getCellWorldPos(row, col);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (int rise = 0; rise <= PICK_RISES; ++rise) {
        const float dy = PICK_STEP * static_cast<float>(rise);
        for (float dx : {0.f, -PICK_STEP, PICK_STEP, -2 * PICK_STEP, 2 * PICK_STEP}) {
            engine::Touch touch;
            touch.location = touch.previous = touch.start = base + engine::Vec2(dx, dy);
            touch.viewHeight = win.height;
            // Clear of the bars along the edges of the screen.
            if (touch.location.x < SIDE_BARS || touch.location.x > win.width - SIDE_BARS ||
                touch.location.y < BOTTOM_BAR || touch.location.y > win.height - TOP_BAR)
                continue;
            if (same(b->getSelectedItem(&touch, false, true), item)) {
                *at = touch.location;
                return true;
            }
        }
    }
    return false;
}

void FreePlayer::bringIntoView(engine::Vec2 boardPoint) {
    // As the play tool's cell commands do: the view moves there as a player's pan would.
    if (MergeBoardBase* b = board()) b->focus(boardPoint);
    wait(SETTLE);
}

bool FreePlayer::tapCell(int row, int col) {
    MergeBoardBase* b = board();
    if (!b) return false;
    note(row, col);
    bringIntoView(b->getCellPos(row, col));
    engine::Vec2 at;
    if (!pointOn(row, col, &at)) {
        history_.push_back(
            fmt::format("{:.0f}s {}: nothing to touch at {} {}{}", driver_.gameSeconds(), moveName_, row, col, note_));
        return false;
    }
    bool ok = send(fmt::format("touch {:.0f} {:.0f}", at.x, at.y));
    settle();
    return ok;
}

bool FreePlayer::drag(int fromRow, int fromCol, int toRow, int toCol) {
    MergeBoardBase* b = board();
    if (!b) return false;
    // Both cells on screen, as the play tool's drag has them.
    bringIntoView((b->getCellPos(fromRow, fromCol) + b->getCellPos(toRow, toCol)) * 0.5f);
    engine::Vec2 from, to = b->getCellWorldPos(toRow, toCol);
    bool reach = pointOn(fromRow, fromCol, &from) && (!b->getItem(toRow, toCol) || pointOn(toRow, toCol, &to));
    if (!reach) {
        // Too far apart for one screen: a step of the way, onto the free cell nearest the target that lies
        // near enough to be seen with the item.
        const engine::Vec2 start = b->getCellPos(fromRow, fromCol), goal = b->getCellPos(toRow, toCol);
        float best = glm::distance(start, goal);
        int stepRow = -1, stepCol = -1;
        for (int r = 0; r < b->rows; ++r) {
            for (int c = 0; c < b->cols; ++c) {
                MergeCell* cell = b->getCell(r, c);
                if (!cell || !cell->isLiving() || b->getItem(r, c)) continue;
                const engine::Vec2 p = b->getCellPos(r, c);
                if (glm::distance(p, start) > DRAG_STEP || glm::distance(p, goal) >= best) continue;
                best = glm::distance(p, goal);
                stepRow = r, stepCol = c;
            }
        }
        if (stepRow < 0) return false;
        bringIntoView((start + b->getCellPos(stepRow, stepCol)) * 0.5f);
        if (!pointOn(fromRow, fromCol, &from)) return false;
        toRow = stepRow, toCol = stepCol;
        to = b->getCellWorldPos(toRow, toCol);
    }
    note(fromRow, fromCol);
    const std::string line = fmt::format("{:.0f}s L{} {}: drag {} {} -> {} {}{}", driver_.gameSeconds(), level(),
                                         moveName_, fromRow, fromCol, toRow, toCol, note_);
    // The finger goes down, slides over and lifts: one input.
    bool ok = send(fmt::format("touch down {:.0f} {:.0f}", from.x, from.y));
    ok = ok && send(fmt::format("touch move {:.0f} {:.0f}", to.x, to.y));
    ok = ok && send("touch up");
    inputs_ -= 2;
    history_.resize(history_.size() >= 3 ? history_.size() - 3 : 0);
    history_.push_back(line);
    note_.clear();
    settle();
    return ok;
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

// ---- The moves ----

bool FreePlayer::answerDialog() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    pro::Popup* dialog = topDialog(scene);
    if (!dialog) return false;
    // The feeding dialog feeds the animal it was opened for when the stock holds what it asks for; the
    // food shop's claim asks for a video, so it closes.
    if (dynamic_cast<FeedingDialog*>(dialog)) {
        bool afford = false;
        forEachItem([&](int, int, MergeItem* item) {
            auto* animal = dynamic_cast<AnimalMergeItem*>(item);
            if (animal && animal->kind.index == feeding_ && animal->getState() == AnimalMergeItem::ANIMAL_HUNGRY)
                afford = canAfford(getAnimalFeedParam(animal->kind.index, animal->getFeedIndex()));
        });
        if (engine::Node* feed = findButton(dialog, "btn_feed"); feed && afford) {
            feeding_ = 0;
            tapNode(feed);
            // The foods fly to the animal; closing the dialog before they land would call the meal off.
            wait(FOOD_FLIGHT);
            return true;
        }
    }
    if (dynamic_cast<BuyFoodDialog*>(dialog)) {
        if (engine::Node* close = findButton(dialog, "btn_close")) {
            tapNode(close);
            wait(DIALOG_TIME);
            return true;
        }
    }
    // The day's line of the sign-in; the lottery's free spin (its claim asks for a video).
    if (dynamic_cast<SignInDialog*>(dialog)) {
        if (engine::Node* button = findButton(dialog, "btn"); button && !tried("signin line", RETRY_AFTER)) {
            tapNode(button);
            wait(2);
            return true;
        }
    }
    if (dynamic_cast<LotteryDialog*>(dialog)) {
        engine::Node* spin = findButton(dialog, "btn_free");
        if (spin && !tried("spin", RETRY_AFTER)) {
            tapNode(spin);
            wait(6);
            return true;
        }
        if (engine::Node* close = findButton(dialog, "btn_close")) {
            tapNode(close);
            wait(0.5f);
            return true;
        }
    }
    for (const char* name : DIALOG_BUTTONS) {
        if (engine::Node* button = findButton(dialog, name)) {
            tapNode(button);
            wait(0.5f);
            return true;
        }
    }
    if (dialog->closeOnBackKey) {
        send("back");
    } else if (engine::Node* button = findButton(dialog, "btn")) {
        tapNode(button);
    } else {
        // A dialog that closes on a touch, or one still showing; a touch in a corner does no harm.
        send("touch 20 20");
    }
    wait(0.5f);
    return true;
}

bool FreePlayer::collectResults() {
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (row >= 0) return;
        bool ready = false;
        if (auto* producer = dynamic_cast<ProducerMergeItem*>(item))
            ready = producer->getState() == ProducerMergeItem::STATE_READY;
        else if (auto* animal = dynamic_cast<AnimalMergeItem*>(item))
            ready = animal->getState() == AnimalMergeItem::ANIMAL_READY;
        else if (dynamic_cast<TreeMergeItem*>(item))
            ready =
                item->kind.level == TREE_RIPE_LEVEL || (item->kind.level == TREE_DEAD_LEVEL && item->kind.extra == 1);
        else if (auto* castle = dynamic_cast<CastleMergeItem*>(item))
            ready = castle->resultTip && shown(castle->resultTip);
        if (ready && !tried(fmt::format("collect {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    tapCell(row, col);
    return true;
}

bool FreePlayer::freeAnimal() {
    std::map<int, std::pair<int, int>> keys;
    std::map<int, bool> cages;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (item->kind.type == ITEM_UNLOCK && item->kind.level == unlockMaxLevelOf(item->kind.index))
            keys[item->kind.index] = {r, c};
        if (item->kind.type == ITEM_CAGE) cages[item->kind.index] = true;
    });
    for (auto& [index, at] : keys) {
        if (!cages[index] || tried(fmt::format("key {} {}", at.first, at.second))) continue;
        tapCell(at.first, at.second);
        return true;
    }
    return false;
}

bool FreePlayer::merge() {
    MergeBoardBase* b = board();
    if (!b) return false;
    // Equal mergeable items, by type, index and level.
    std::map<std::tuple<int, int, int>, std::vector<std::pair<int, int>>> groups;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (item->isMergable() && item->isMovable() && !isCastle(item->kind))
            groups[{item->kind.type, item->kind.index, item->kind.level}].emplace_back(r, c);
    });
    auto neighbours = [&](std::pair<int, int> p) {
        std::vector<std::pair<int, int>> out;
        for (auto dir : {pro::DIRECTION4_LEFT_TOP, pro::DIRECTION4_TOP_RIGHT, pro::DIRECTION4_RIGHT_BOTTOM,
                         pro::DIRECTION4_BOTTOM_LEFT}) {
            pro::IntVec2 next;
            if (b->getNeighborPos({p.first, p.second}, dir, &next)) out.emplace_back(next.x, next.y);
        }
        return out;
    };
    for (auto& [key, cells] : groups) {
        if (cells.size() < 3) continue;
        // Connected parts of the group.
        std::map<std::pair<int, int>, int> part;
        int parts = 0;
        for (auto start : cells) {
            if (part.count(start)) continue;
            std::vector<std::pair<int, int>> todo = {start};
            part[start] = parts;
            while (!todo.empty()) {
                auto p = todo.back();
                todo.pop_back();
                for (auto n : neighbours(p)) {
                    if (!part.count(n) && std::find(cells.begin(), cells.end(), n) != cells.end()) {
                        part[n] = parts;
                        todo.push_back(n);
                    }
                }
            }
            ++parts;
        }
        std::map<int, std::vector<std::pair<int, int>>> members;
        for (auto& [p, id] : part)
            members[id].push_back(p);
        // Five give two where three give one: gather five when there are, else three.
        const size_t want = cells.size() >= 5 ? 5 : 3;
        int largest = part[cells.front()];
        for (auto& [id, list] : members) {
            if (list.size() > members[largest].size()) largest = id;
        }
        const std::vector<std::pair<int, int>>& group = members[largest];
        // Enough together: drop one on its neighbour.
        if (group.size() >= want) {
            for (auto from : group) {
                for (auto n : neighbours(from)) {
                    if (part.count(n) && part[n] == largest &&
                        !tried(fmt::format("merge {} {} {} {}", from.first, from.second, n.first, n.second)) &&
                        drag(from.first, from.second, n.first, n.second))
                        return true;
                }
            }
        }
        // One short: bring one more onto them.
        if (group.size() >= 2 && group.size() + 1 >= want) {
            for (auto other : cells) {
                if (part[other] == largest) continue;
                if (tried(fmt::format("join {} {} {} {}", other.first, other.second, group[0].first, group[0].second)))
                    continue;
                if (drag(other.first, other.second, group[0].first, group[0].second)) return true;
            }
        }
        // Else grow the largest part: one more beside it, onto a free living cell.
        for (auto anchor : group) {
            for (auto n : neighbours(anchor)) {
                MergeCell* cell = b->getCell(n.first, n.second);
                if (!cell || !cell->isLiving() || b->getItem(n.first, n.second)) continue;
                for (auto other : cells) {
                    if (part[other] == largest) continue;
                    if (tried(fmt::format("gather {} {} {} {}", other.first, other.second, n.first, n.second)))
                        continue;
                    if (drag(other.first, other.second, n.first, n.second)) return true;
                }
            }
        }
        // Five could not be gathered: three will do.
        if (want > 3 && group.size() >= 3) {
            for (auto n : neighbours(group[0])) {
                if (part.count(n) && part[n] == largest &&
                    !tried(fmt::format("three {} {} {} {}", group[0].first, group[0].second, n.first, n.second)) &&
                    drag(group[0].first, group[0].second, n.first, n.second))
                    return true;
            }
        }
    }
    return false;
}

bool FreePlayer::collectPickups() {
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        int t = item->kind.type;
        if (row < 0 && (t == ITEM_FOOD || t == ITEM_GOLD || t == ITEM_DIAMOND || t == ITEM_ENERGY) &&
            !tried(fmt::format("pick {} {}", r, c)))
            row = r, col = c;
    });
    if (row < 0) return false;
    tapCell(row, col);
    return true;
}

bool FreePlayer::throwBall() {
    MergeBoard1* b = island();
    if (!b || !b->hasWitch()) return false;
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (row < 0 && item->kind.type == ITEM_MAGICBALL && !tried(fmt::format("ball {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    tapCell(row, col);
    return true;
}

bool FreePlayer::feedAnimal() {
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        auto* animal = dynamic_cast<AnimalMergeItem*>(item);
        if (row >= 0 || !animal || animal->getState() != AnimalMergeItem::ANIMAL_HUNGRY || animal->isFull()) return;
        if (!canAfford(getAnimalFeedParam(animal->kind.index, animal->getFeedIndex()))) return;
        if (!tried(fmt::format("animal {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    if (MergeItem* animal = board()->getItem(row, col)) feeding_ = animal->kind.index;
    tapCell(row, col);
    return true;
}

void FreePlayer::pressPanelButton(int row, int col) {
    tapCell(row, col);
    wait(0.3f);
    if (MergeBoardBase* b = board(); b && b->currentItemUI.get()) {
        if (engine::Node* button = findButton(b->currentItemUI.get(), "btn")) tapNode(button);
    }
    wait(0.3f);
}

bool FreePlayer::buildHouse() {
    if (!wandFree()) return false;
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        auto* house = dynamic_cast<BuildingMergeItem*>(item);
        if (row >= 0 || !house || isCastle(item->kind) || house->isActive() || house->isBuildingNow()) return;
        if (!tried(fmt::format("build {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    pressPanelButton(row, col);
    return true;
}

bool FreePlayer::startProducer() {
    if (!wandFree()) return false;
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        auto* producer = dynamic_cast<ProducerMergeItem*>(item);
        if (row >= 0 || !producer || producer->getState() != ProducerMergeItem::STATE_IDLE) return;
        const ResourceStepParam* step = producer->getStepParam();
        if (!step || data().powerCount < step->cost) return;
        if (!tried(fmt::format("produce {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    pressPanelButton(row, col);
    return true;
}

bool FreePlayer::clearDeadTree() {
    if (!wandFree()) return false;
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        auto* tree = dynamic_cast<TreeMergeItem*>(item);
        if (row >= 0 || !tree || item->kind.level != TREE_DEAD_LEVEL || item->kind.extra != 0 || item->kind.time != 0)
            return;
        const TreeDeadParam* dead = getTreeDeadParam(item->kind.index);
        if (!dead || data().powerCount < dead->powerCost) return;
        if (!tried(fmt::format("clear {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    pressPanelButton(row, col);
    return true;
}

bool FreePlayer::openBox() {
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (row < 0 && item->kind.type == ITEM_BOX && !tried(fmt::format("box {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    tapCell(row, col);
    return true;
}

bool FreePlayer::openBubble() {
    MergeBoardBase* b = board();
    if (!b) return false;
    for (BubbleMergeItem* bubble : b->bubbleList) {
        if (!bubble || tried(fmt::format("bubble {}", static_cast<const void*>(bubble)))) continue;
        bringIntoView(bubble->getPosition());
        engine::Vec2 at = bubble->convertToWorldSpace({0, 0});
        send(fmt::format("touch {:.0f} {:.0f}", at.x, at.y));
        wait(2);
        return true;
    }
    return false;
}

bool FreePlayer::tapPath(const std::string& path) {
    std::vector<std::string> names;
    std::istringstream in(path);
    for (std::string name; std::getline(in, name, '/');)
        names.push_back(name);
    std::string why;
    engine::Node* node = driver_.findTarget(names, &why);
    if (!node) return false;
    tapNode(node);
    return true;
}

bool FreePlayer::signIn() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* bar = scene ? scene->getChildByName("RightBar") : nullptr;
    engine::Node* button = bar ? bar->getChildByName("btn_signin") : nullptr;
    engine::Node* badge = button ? button->getChildByName("img_tip") : nullptr;
    if (!badge || !shown(badge) || tried("signin", DAILY)) return false;
    if (!tapPath("RightBar/btn_signin")) return false;
    wait(1.5f);
    return true;
}

bool FreePlayer::spinLottery() {
    if (tried("lottery", DAILY) || !tapPath("RightBar/btn_luckdraw")) return false;
    wait(1.5f);
    return true;
}

bool FreePlayer::shop() {
    if (level() < SHOP_LEVEL || tried("shop", SHOPPING_INTERVAL) || !tapPath("BottomBar/5/btn")) return false;
    wait(1.5f);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* root = nullptr;
    std::function<void(engine::Node*)> search = [&](engine::Node* n) {
        if (root || !n->isVisible()) return;
        if (n->getName() == "ShopDlg") root = n;
        for (engine::Node* child : n->getChildren())
            search(child);
    };
    if (scene) search(scene);
    if (!root) return true;
    // A cell's button on a page, scrolled into view as a finger would.
    auto press = [&](const char* tab, const std::string& page, const std::string& cell, const char* button) {
        if (engine::Node* tabs = root->getChildByName("shopbuttons")) {
            if (engine::Node* t = tabs->getChildByName(tab)) {
                if (engine::Node* b = findButton(t, "btn")) tapNode(b);
            }
        }
        wait(0.5f);
        auto* list = dynamic_cast<engine::ui::ScrollView*>(root->getChildByName(page));
        engine::Node* at = list ? list->getChildByName(cell) : root->getChildByName(page);
        if (at && list) at = list->getChildByName(cell);
        if (!at && root->getChildByName(page)) at = root->getChildByName(page)->getChildByName(cell);
        engine::Node* target = at ? findButton(at, button) : nullptr;
        if (!target) return false;
        if (list) list->jumpToShow(target);
        tapNode(target);
        wait(0.5f);
        return true;
    };
    MergeGameData& d = data();
    // The free box and the free energy, when they are free.
    if (engine::Node* page = root->getChildByName("1")) {
        engine::Node* cell = page->getChildByName("2");
        engine::Node* free = cell ? findButton(cell, "cnt") : nullptr;
        if (free && shown(free)) press("1", "1", "2", "btn");
    }
    if (d.powerCount < START_POWER) press("3", "3", "2", "btn");
    // Food that a hungry animal asks for and the stock lacks; a fruiting tree for an animal without one.
    std::map<int, int> missing;
    std::map<int, bool> hasTree;
    forEachItem([&](int, int, MergeItem* item) {
        if (item->kind.type == ITEM_TREE) hasTree[item->kind.index] = true;
        auto* animal = dynamic_cast<AnimalMergeItem*>(item);
        if (!animal || animal->getState() != AnimalMergeItem::ANIMAL_HUNGRY) return;
        const AnimalFeedParam* option = getAnimalFeedParam(animal->kind.index, animal->getFeedIndex());
        for (int n = 0; option && n < std::clamp(option->nFoods, 0, 3); ++n) {
            const AnimalFoodNeed& need = option->foods[n];
            missing[need.foodIndex] += std::max(0, need.count - d.getFoodCount(need.foodIndex - 1));
        }
    });
    for (auto& [food, count] : missing) {
        for (int i = 0; i < count && d.goldCount >= FOOD_PRICE; ++i)
            press("2", "2", std::to_string(2 * (food - 1) + 1), "btn");
    }
    for (int a = 1; a <= d.topUnlockedAnimal; ++a) {
        if (!hasTree[a] && d.diamondCount >= TREE_PRICE) press("2", "2", std::to_string(2 * (a - 1) + 2), "btn1");
    }
    if (engine::Node* close = findButton(root, "btn_close")) tapNode(close);
    wait(2);
    return true;
}

bool FreePlayer::waitForTimers() {
    // Until the first running countdown ends, or a while for energy and growing trees.
    double soonest = LONGEST_AWAY;
    forEachItem([&](int, int, MergeItem* item) {
        if (auto* work = dynamic_cast<WorkMergeItem*>(item); work && work->isWorkingNow())
            soonest = std::min<double>(soonest, work->getWorkRemainTime());
        if (auto* animal = dynamic_cast<AnimalMergeItem*>(item);
            animal && animal->getState() == AnimalMergeItem::ANIMAL_EATING)
            soonest = std::min<double>(soonest, animal->getRemainTime());
    });
    send(fmt::format("away {:.0f}", std::max(SHORTEST_AWAY, soonest + 1)));
    wait(1);
    return true;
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
    for (int i = 0; i < SCENE_CHANGE_FRAMES && !dynamic_cast<MergeBoard2*>(board()); ++i)
        wait(SETTLE);
    if (!dynamic_cast<MergeBoard2*>(board())) {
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
