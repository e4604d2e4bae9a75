/*
 * Plays the game headless by turning script lines into touches, keys and simulated frames. After
 * start has launched the host, run hands lines to execute, which picks a built-in verb or a
 * registered command. Touches go through the engine's event dispatcher, while frames advances
 * seconds_ and ticks the director, and the game's clock reads that same counter. A tap resolves a
 * path of node names to a reachable node and waits for it to settle before touching it. Failures
 * the engine reports collect in failures_ and turn the running command's result into an error.
 */
#include "Driver.h"

#include <cxxabi.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include "Host.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace play {

namespace {

constexpr float FRAME = 1.f / 60;
constexpr float TAP_PATIENCE = 30;  // seconds of game time a tap waits for its node
/// How many of a run's troubles the driver keeps for troubleSeen: enough to name what went wrong.
constexpr size_t TROUBLE_KEPT = 20;

// The table is a function-local static, so it is built on first use. Commands registered by static
// initialisers in other source files therefore find it ready, whatever order those initialisers
// run in.
std::map<std::string, Driver::Command>& commands() {
    static std::map<std::string, Driver::Command> table;
    return table;
}

engine::Director* director() { return engine::Director::getInstance(); }

// Every ancestor must be visible too, and the climb must end at the running scene, so a node in a
// detached tree or in another scene doesn't count.
bool visibleInScene(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (!node->getParent()) return dynamic_cast<const engine::Scene*>(node) == director()->getRunningScene();
    }
    return false;
}

Rect worldBox(const Node* node) {
    engine::Size s = node->getContentSize();
    // A node without an area becomes a zero-sized box at its own origin, which still gives callers
    // a point to aim at.
    if (s.width <= 0 || s.height <= 0) {
        Vec2 p = node->convertToWorldSpace({0, 0});
        return Rect(p.x, p.y, 0, 0);
    }
    return node->getNodeToWorldTransform().applyRect(Rect(0, 0, s.width, s.height));
}

Vec2 centre(const Rect& r) { return {r.midX(), r.midY()}; }

// True when one node is the other or lies above it in the tree, in either direction; siblings are
// not related.
bool related(const Node* a, const Node* b) {
    for (const Node* n = a; n; n = n->getParent()) {
        if (n == b) return true;
    }
    for (const Node* n = b; n; n = n->getParent()) {
        if (n == a) return true;
    }
    return false;
}

/// Visible nodes in drawing order, each with its place in that order.
void walk(Node* node, std::vector<Node*>& out) {
    if (!node->isVisible()) return;
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    // Children with a negative z order are drawn behind their parent, so they go first. Children
    // at z -1, 0 and 2 give the order -1, parent, 0, 2. The loop stops at the first child that
    // isn't negative, so it depends on the sort just before it.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        walk(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i)
        walk(children[i], out);
}

std::string typeName(const Node* node) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : typeid(*node).name();
    // Keeps only what follows the last "::", so engine::ui::ScrollView is shown as ScrollView.
    auto colon = text.rfind("::");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) {
        // Empty parts are dropped, so "/A//B/" splits into A and B just as "A/B" does.
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

}  // namespace

// Registering a name again replaces the earlier command. execute tries its own verbs first, so a
// table entry is reached only by a line that none of them accepted.
void Driver::addCommand(const std::string& name, Command command) { commands()[name] = std::move(command); }

Driver::Driver(Settings settings) : settings_(std::move(settings)) {}

Driver::~Driver() { stop(); }

bool Driver::start(std::string* error) {
    int64_t launch = settings_.now > 0 ? settings_.now : engine::now();
    // The clock, seed and failure handler are in place before host::start, so the launch itself
    // already runs under them. The clock gives whole seconds: launched at 1000 with 2.7 s played,
    // it reads 1002.
    engine::setClock([this, launch] { return launch + static_cast<int64_t>(std::floor(seconds_)); });
    engine::setFixedSeed(true, settings_.seed);
    seen_.clear();
    engine::setFailureHandler([this](const std::string& what) {
        // Two lists with different lives: execute and run empty failures_ once they have reported
        // it, while seen_ keeps the first entries for the whole run.
        failures_.push_back(what);
        if (seen_.size() < TROUBLE_KEPT) seen_.push_back(what);
    });
    host::Options options;
    options.dataDir = settings_.dataDir;
    options.headless = true;
    options.width = settings_.width;
    options.height = settings_.height;
    options.java = settings_.java;
    if (!host::start(options, error)) return false;
    started_ = true;
    frames(FRAME);
    // One frame is drawn as a real screen would: the pixel-exact hit tests draw with the renderer that
    // the first frame makes, and find nothing touchable before it.
    director()->draw();
    return true;
}

void Driver::stop() {
    // Makes a second call harmless, as when the destructor follows an explicit stop, and skips the
    // teardown if the launch never succeeded.
    if (!started_) return;
    started_ = false;
    // The host goes first, while the clock and failure handler still work; both capture this
    // driver and must be removed before it is gone.
    host::stop();
    engine::setFailureHandler(nullptr);
    engine::setClock(nullptr);
    engine::setFixedSeed(false);
}

void Driver::frames(float seconds) {
    // Rounds to whole frames and runs at least one: 0.05 s gives 3 frames, and 0 s still gives 1.
    int count = std::max(1, static_cast<int>(std::lround(seconds / FRAME)));
    for (int i = 0; i < count; ++i) {
        // Time moves before the tick, so code that asks for the time during a frame sees that
        // frame already counted.
        seconds_ += FRAME;
        director()->tick(FRAME);
    }
}

void Driver::touchAt(Vec2 at) { dragAlong({at}); }

// Presses at the first point, moves once to each further point and lifts at the last, with frames
// after the press and after each move. None run after the lift, so a caller that needs the release
// to take effect must run them. A single point makes a plain tap with no move.
void Driver::dragAlong(const std::vector<Vec2>& points, float secondsPerStep) {
    if (points.empty()) return;
    using Phase = engine::EventDispatcher::TouchPhase;
    auto* events = director()->getEventDispatcher();
    engine::Touch touch;
    touch.id = 0;
    touch.location = touch.previous = touch.start = points.front();
    touch.viewHeight = director()->getWinSize().height;
    events->dispatchTouches(Phase::BEGAN, {&touch});
    frames(secondsPerStep);
    for (size_t i = 1; i < points.size(); ++i) {
        touch.previous = touch.location;
        touch.location = points[i];
        events->dispatchTouches(Phase::MOVED, {&touch});
        frames(secondsPerStep);
    }
    touch.previous = touch.location;
    events->dispatchTouches(Phase::ENDED, {&touch});
}

std::string Driver::touch(const std::vector<std::string>& args) {
    using Phase = engine::EventDispatcher::TouchPhase;
    auto* events = director()->getEventDispatcher();
    std::vector<Vec2> points;
    // Coordinates start after the word down, move or up, or at the first argument for a plain tap.
    for (size_t i = args.empty() || args[0] == "down" || args[0] == "move" || args[0] == "up" ? 1 : 0; i < args.size();
         i += 2) {
        if (i + 1 >= args.size()) return "wants pairs of numbers";
        try {
            size_t usedX = 0, usedY = 0;
            float x = std::stof(args[i], &usedX), y = std::stof(args[i + 1], &usedY);
            // stof stops at the first character it can't use, so the used lengths are compared to
            // reject input such as "12px".
            if (usedX != args[i].size() || usedY != args[i + 1].size()) return "not a point: " + args[i];
            points.emplace_back(x, y);
        } catch (...) {
            return "not a point: " + args[i] + " " + args[i + 1];
        }
    }
    std::string how = args.empty() ? "" : args[0];
    if (how != "down" && how != "move" && how != "up") {
        if (points.size() != 1) return "a tap wants one point";
        touchAt(points[0]);
        frames(FRAME);
        return {};
    }
    auto all = [this] {
        std::vector<engine::Touch*> touches;
        for (engine::Touch& t : fingers_)
            touches.push_back(&t);
        return touches;
    };
    if (how == "down") {
        if (points.empty() || !fingers_.empty()) return points.empty() ? "wants a point" : "fingers are down already";
        // Reserving first keeps emplace_back from reallocating, so each finger's Touch stays at
        // the address given to the dispatcher from its press to its lift.
        fingers_.reserve(points.size());
        for (Vec2 p : points) {
            engine::Touch& t = fingers_.emplace_back();
            t.id = static_cast<int>(fingers_.size()) - 1;
            t.location = t.previous = t.start = p;
            t.viewHeight = director()->getWinSize().height;
            events->dispatchTouches(Phase::BEGAN, {&t});
            frames(FRAME);
        }
        return {};
    }
    if (fingers_.empty()) return "no finger is down";
    if (how == "up") {
        if (!points.empty()) return "up takes no points";
        // With previous equal to location, the lift itself reports no movement.
        for (engine::Touch& t : fingers_)
            t.previous = t.location;
        events->dispatchTouches(Phase::ENDED, all());
        // Cleared only after the dispatch, because the pointers handed over point into this
        // vector. An empty vector is also what lets the next "touch down" begin.
        fingers_.clear();
        frames(FRAME);
        return {};
    }
    if (points.size() != fingers_.size()) return fmt::format("wants {} points, one a finger", fingers_.size());
    constexpr int MOVE_STEPS = 12;
    // Each step is worked out from these starting points, not from the step before, so rounding
    // doesn't build up. A finger going from x 100 to 220 is at 110 after step 1, at 160 after step
    // 6 and at 220 after step 12.
    std::vector<Vec2> from;
    for (const engine::Touch& t : fingers_)
        from.push_back(t.location);
    for (int step = 1; step <= MOVE_STEPS; ++step) {
        float f = static_cast<float>(step) / MOVE_STEPS;
        // All fingers are moved before the single dispatch, so a listener sees them change
        // together, as in a pinch.
        for (size_t i = 0; i < fingers_.size(); ++i) {
            fingers_[i].previous = fingers_[i].location;
            fingers_[i].location = from[i] + (points[i] - from[i]) * f;
        }
        events->dispatchTouches(Phase::MOVED, all());
        frames(FRAME);
    }
    return {};
}

Node* Driver::findTarget(const std::vector<std::string>& path, std::string* why) {
    engine::Scene* scene = director()->getRunningScene();
    if (!scene || path.empty()) {
        *why = "no scene";
        return nullptr;
    }
    std::vector<Node*> order;
    walk(scene, order);
    // Follow the path: each name must be found below a node matched by the one before.
    std::vector<Node*> matches;
    for (size_t step = 0; step < path.size(); ++step) {
        std::vector<Node*> next;
        for (Node* n : order) {
            if (n->getName() != path[step]) continue;
            // The first name may match anywhere in the scene; a later one needs an earlier match
            // among its ancestors, at any depth.
            bool below = step == 0 || std::any_of(matches.begin(), matches.end(), [&](Node* m) {
                             for (Node* p = n->getParent(); p; p = p->getParent()) {
                                 if (p == m) return true;
                             }
                             return false;
                         });
            if (below) next.push_back(n);
        }
        matches = std::move(next);
        if (matches.empty()) {
            *why = "no visible node " + path[step];
            return nullptr;
        }
    }
    Node* target = matches.back();  // drawn last: the topmost
    // A node in a list is scrolled into view first, as a player would.
    for (Node* p = target->getParent(); p; p = p->getParent()) {
        if (auto* list = dynamic_cast<engine::ui::ScrollView*>(p)) {
            // Boxes are measured afresh for each enclosing list, from the innermost outwards,
            // since an earlier jump may have moved the target.
            if (!worldBox(list).containsPoint(centre(worldBox(target)))) list->jumpToShow(target);
        }
    }
    Rect box = worldBox(target);
    Vec2 at = centre(box);
    engine::Size win = director()->getWinSize();
    if (at.x < 0 || at.y < 0 || at.x > win.width || at.y > win.height) {
        *why = fmt::format("{} is off the screen at ({:.0f}, {:.0f})", path.back(), at.x, at.y);
        return nullptr;
    }
    // A swallowing listener drawn above it, over the same point, would take the touch.
    for (auto* listener :
         director()->getEventDispatcher()->listenersInOrder(engine::EventListener::Type::TOUCH_ONE_BY_ONE)) {
        Node* owner = listener->getSceneGraphNode();
        if (!owner || !visibleInScene(owner) || !worldBox(owner).containsPoint(at)) continue;
        // A listener on the target, on a node inside it or on one of its ancestors counts as the
        // target's own, so the search for a cover ends there.
        if (related(owner, target)) break;
        if (static_cast<engine::EventListenerTouchOneByOne*>(listener)->isSwallowTouches()) {
            *why = fmt::format("{} is covered by {}", path.back(),
                               owner->getName().empty() ? typeName(owner) : owner->getName());
            return nullptr;
        }
    }
    return target;
}

std::vector<std::string> Driver::pathNames(const std::string& path) { return split(path, '/'); }

std::string Driver::tap(const std::string& pathText) {
    std::vector<std::string> path = pathNames(pathText);
    std::string why;
    // No box has a width near -1, so the first sighting never counts as at rest and a tap needs
    // two matching looks.
    Rect last(-1, -1, -1, -1);
    // Wait until the node is there, reachable and at rest (not still flying in).
    for (long left = std::lround(TAP_PATIENCE / FRAME); left >= 0; --left) {
        if (Node* target = findTarget(path, &why)) {
            Rect box = worldBox(target);
            if (std::abs(box.minX() - last.minX()) < 0.5f && std::abs(box.minY() - last.minY()) < 0.5f &&
                std::abs(box.size.width - last.size.width) < 0.5f) {
                touchAt(centre(box));
                return {};
            }
            last = box;
        }
        frames(FRAME);
    }
    return why.empty() ? "never came to rest" : why;
}

void Driver::printTree(Node* node, int depth, std::ostream& out) {
    if (!node->isVisible()) return;
    std::string text = node->getDescription();
    bool shown = !node->getName().empty() || !text.empty();
    if (shown) {
        Rect b = worldBox(node);
        out << std::string(static_cast<size_t>(depth) * 2, ' ') << (node->getName().empty() ? "-" : node->getName())
            << " [" << typeName(node) << "]";
        if (!text.empty()) out << " \"" << text << "\"";
        out << fmt::format(" ({:.0f}, {:.0f}, {:.0f} x {:.0f})\n", b.minX(), b.minY(), b.size.width, b.size.height);
    }
    node->sortAllChildren();
    // A node with neither name nor text prints nothing and adds no indent, so its children appear
    // at the level it would have had.
    for (Node* child : node->getChildren())
        printTree(child, depth + (shown ? 1 : 0), out);
}

std::string Driver::execute(const std::string& rawLine, std::ostream& out) {
    // Without a '#', find returns npos and substr keeps the whole line. A '#' inside an argument
    // also cuts the line there.
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::istringstream words(line);
    std::vector<std::string> args;
    for (std::string w; words >> w;)
        args.push_back(w);
    // A blank or comment line returns before failures_ is looked at, so trouble from the launch
    // stays pending for the next real command or the end of the script.
    if (args.empty()) return {};
    const std::string& verb = args[0];
    auto number = [&](size_t i, double& v) {
        if (i >= args.size()) return false;
        try {
            size_t used = 0;
            v = std::stod(args[i], &used);
            return used == args[i].size();
        } catch (...) {
            return false;
        }
    };
    std::string error;
    double a = 0;
    auto* app = engine::Application::getInstance();
    // Argument checks are part of each condition, so a bad line such as "wait -1" falls through to
    // the registered commands and then to the final error.
    if (verb == "tap" && args.size() == 2) {
        error = tap(args[1]);
    } else if (verb == "touch") {
        error = touch(std::vector<std::string>(args.begin() + 1, args.end()));
    } else if (verb == "back" && args.size() == 1) {
        director()->getEventDispatcher()->dispatchKey(engine::KeyCode::BACK, true);
        director()->getEventDispatcher()->dispatchKey(engine::KeyCode::BACK, false);
        frames(FRAME);
    } else if (verb == "wait" && number(1, a) && args.size() == 2 && a >= 0) {
        frames(static_cast<float>(a));
    } else if (verb == "away" && number(1, a) && args.size() == 2 && a >= 0) {
        if (app) app->enterBackground();
        // Only the clock jumps; no frames run for the time away. After "away 3600" the game
        // returns to a clock one hour later and gets a single frame.
        seconds_ += a;
        if (app) app->enterForeground();
        frames(FRAME);
    } else if (verb == "shot" && args.size() == 2) {
        // Twice, as a screen that has been showing this picture: text whose size changed since it was last
        // drawn is rasterised again once its size has held for a frame.
        director()->draw();
        director()->draw();
        if (!engine::Platform::saveScreenshot(args[1])) error = "can't write " + args[1];
    } else if (verb == "tree" && args.size() == 1) {
        if (auto* scene = director()->getRunningScene()) printTree(scene, 0, out);
    } else if (verb == "objects" && args.size() == 1) {
        out << "objects " << engine::Object::liveObjects() << "\n";
    } else if (auto it = commands().find(verb); it != commands().end()) {
        error = it->second(*this, std::vector<std::string>(args.begin() + 1, args.end()), out);
    } else {
        error = "unknown or malformed command";
    }
    // The command's own error wins; otherwise the first reported failure becomes the error. The
    // list is then emptied so that the next command isn't blamed for it.
    if (error.empty() && !failures_.empty()) error = "trouble: " + failures_.front();
    failures_.clear();
    return error;
}

bool Driver::run(std::istream& script, std::ostream& out, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::string error = execute(line, out);
        if (!error.empty()) {
            errors << "line " << number << ": " << line << "\n  " << error << "\n";
            return false;
        }
    }
    // Trouble met with no command after it (at launch, before an empty script's end) fails the run too.
    if (!failures_.empty()) {
        errors << "end of script\n  trouble: " << failures_.front() << "\n";
        failures_.clear();
        return false;
    }
    return true;
}

}  // namespace play
