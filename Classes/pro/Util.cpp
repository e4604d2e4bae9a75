/*
 * Static helpers for node geometry, number and time texts, printf-like formatting, searches in the
 * node tree, directions and calendar days. The geometry functions work by climbing the parent
 * chain or through the engine's own conversions, and the setters undo what the matching getters
 * multiply. formatTextWith parses the placeholders itself and passes them to fmt one at a time.
 * The calendar functions share two small helpers and count days in local time. Only the reordering
 * counter outlives a call.
 */
#include "pro/Util.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "pro/Math.h"

namespace pro {

using engine::Node;
using engine::Size;
using engine::Vec2;

// Node geometry

bool Util::getWorldVisible(const Node* node) {
    // One hidden ancestor hides the node. A null node runs no step and counts as visible.
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

Vec2 Util::getWorldPosition(const Node* node) {
    // A node's position is given in its parent's space, so the parent does the conversion; without
    // one it is already the world position.
    if (!node) return {0, 0};
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

Vec2 Util::getWorldPosition(const Node* node, Vec2 p) { return node ? node->convertToWorldSpace(p) : p; }

Vec2 Util::getLocalPosition(const Node* node, Vec2 p) { return node ? node->convertToNodeSpace(p) : p; }

// The raw positions are exchanged, each in its own parent's space, so the nodes trade places on
// screen only when those spaces agree.
void Util::swapPosition(Node* a, Node* b) {
    if (!a || !b) return;
    Vec2 pa = a->getPosition();
    a->setPosition(b->getPosition());
    b->setPosition(pa);
}

void Util::movePosition(Node* node, Vec2 delta) {
    if (node) node->setPosition(node->getPosition() + delta);
}

Vec2 Util::convertToParentSpace(const Node* node, Vec2 p, const Node* ancestor) {
    return node ? node->getNodeToParentTransform(ancestor).apply(p) : p;
}

// Converts the anchor point, which is the spot that the node's position refers to.
Vec2 Util::convertToParentSpace(const Node* node, const Node* ancestor) {
    return node ? convertToParentSpace(node, node->getAnchorPointInPoints(), ancestor) : Vec2(0, 0);
}

// Multiplies the scales up to the root and leaves rotation out. Null gives (1, 1), which
// setScaleForWorldSize relies on for a node without a parent.
Vec2 Util::getWorldScale(const Node* node) {
    Vec2 scale(1, 1);
    for (const Node* n = node; n; n = n->getParent())
        scale *= Vec2(n->getScaleX(), n->getScaleY());
    return scale;
}

Vec2 Util::getLocalScale(const Node* node, Vec2 worldScale) { return worldScale / getWorldScale(node); }

Size Util::getRealSize(const Node* node) {
    if (!node) return {};
    const Size& s = node->getContentSize();
    return {s.width * node->getScaleX(), s.height * node->getScaleY()};
}

void Util::setScaleForSize(Node* node, Size size) {
    if (!node) return;
    const Size& s = node->getContentSize();
    // A node without content has no scale that gives it a size; it keeps the one it has.
    float sx = s.width != 0 ? size.width / s.width : node->getScaleX();
    float sy = s.height != 0 ? size.height / s.height : node->getScaleY();
    node->setScale(sx, sy);
}

Size Util::getRealWorldSize(const Node* node) {
    if (!node) return {};
    Vec2 scale = getWorldScale(node);
    const Size& s = node->getContentSize();
    return {s.width * scale.x, s.height * scale.y};
}

void Util::setScaleForWorldSize(Node* node, Size size) {
    if (!node) return;
    // Only the scale above the node is divided out, as its own is being replaced. For a width of
    // 400 with content 100 wide under a scale of 2, sx is 400 / 100 / 2 = 2.
    Vec2 above = getWorldScale(node->getParent());
    const Size& s = node->getContentSize();
    float sx = s.width != 0 && above.x != 0 ? size.width / s.width / above.x : node->getScaleX();
    float sy = s.height != 0 && above.y != 0 ? size.height / s.height / above.y : node->getScaleY();
    node->setScale(sx, sy);
}

void Util::changeParent(Node* node, Node* newParent, bool keepWorldPosition, bool keepWorldScale) {
    if (!node || !newParent) return;
    // Both are measured before the move, while the old parents still count.
    Vec2 world = getWorldPosition(node);
    Vec2 scale = getWorldScale(node);
    // Holds the node while it has left one parent and not yet joined the next.
    engine::Ref<Node> keep(node);
    // Its actions go on in the new place.
    node->removeFromParentAndCleanup(false);
    newParent->addChild(node);
    if (keepWorldPosition) node->setPosition(newParent->convertToNodeSpace(world));
    if (keepWorldScale) {
        Vec2 local = getLocalScale(newParent, scale);
        node->setScale(local.x, local.y);
    }
}

float Util::getScaleForWidth(float width) {
    float design = engine::Director::getInstance()->getWinSize().height;
    return std::min(design / width, 1.f);
}

// Texts

std::string Util::getString(int n) { return std::to_string(n); }

std::string Util::getCommaString(int n, const char* separator) {
    // Group the magnitude and put one sign in front (-1,234,567), whatever the size of n.
    long long magnitude = std::llabs(static_cast<long long>(n));
    std::string digits = std::to_string(magnitude);
    std::string sep = separator ? separator : "";
    std::string out = n < 0 ? "-" : "";
    // The first group takes the digits left over: 1 of 7, giving 1,234,567. When nothing is left
    // over it takes three, so no separator comes first.
    size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += digits.substr(0, head);
    for (size_t i = head; i < digits.size(); i += 3)
        out += sep + digits.substr(i, 3);
    return out;
}

std::string Util::getTimeString(int seconds, bool pad) {
    constexpr int HOUR = 3600, DAY = 86400;
    // m counts all the minutes, hence the m % 60 once hours are shown: 3725 has m = 62 and gives
    // 1:02:05. From a day on only days and hours remain, so 90000 gives 1d 1h.
    int s = seconds % 60, m = seconds / 60;
    if (seconds < HOUR) return pad ? fmt::format("{:02d}:{:02d}", m, s) : fmt::format("{}:{:02d}", m, s);
    if (seconds < DAY) return fmt::format("{}:{:02d}:{:02d}", seconds / HOUR, m % 60, s);
    return fmt::format("{}d {}h", seconds / DAY, (seconds / HOUR) % 24);
}

namespace {

enum class Kind { INTEGER, CHARACTER, REAL, TEXT };

/// The kind of a printf conversion letter, false for one we don't know.
bool conversionKind(char c, Kind& kind) {
    switch (c) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            kind = Kind::INTEGER;
            return true;
        case 'c':
            kind = Kind::CHARACTER;
            return true;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            kind = Kind::REAL;
            return true;
        case 's':
        case '@':
            kind = Kind::TEXT;
            return true;
        default:
            return false;
    }
}

std::string plainText(const FormatArg& value) {
    if (auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) return fmt::format("{}", *d);
    return std::get<std::string>(value);
}

// Converting a double outside the range of long long is undefined, so the value is clamped just
// inside it first; infinities and NaN become 0.
long long asInteger(double d) {
    if (!std::isfinite(d)) return 0;
    constexpr double LIMIT = 9.2e18;
    return static_cast<long long>(std::clamp(d, -LIMIT, LIMIT));
}

/// One placeholder with its value; `spec` holds flags, width and precision, ready for the letter.
std::string formatOne(const std::string& spec, char letter, Kind kind, const FormatArg& value) {
    try {
        if (auto* text = std::get_if<std::string>(&value)) {
            // A text for a number shows as it is; only %s and %@ get its width and precision.
            return kind == Kind::TEXT ? fmt::sprintf(spec + "s", *text) : *text;
        }
        // Both forms of the number are prepared, so the letter decides and not the value's type:
        // 3.7 for %d prints 3, and the integer 3 for %.1f prints 3.0.
        double real = std::holds_alternative<double>(value) ? std::get<double>(value) : 0;
        long long integer = std::holds_alternative<long long>(value) ? std::get<long long>(value) : asInteger(real);
        if (std::holds_alternative<long long>(value)) real = static_cast<double>(integer);
        switch (kind) {
            case Kind::INTEGER:
                return fmt::sprintf(spec + letter, integer);
            case Kind::CHARACTER:
                return fmt::sprintf(spec + "c", static_cast<char>(integer));
            case Kind::REAL:
                return fmt::sprintf(spec + letter, real);
            case Kind::TEXT:
                return fmt::sprintf(spec + "s", plainText(value));
        }
    } catch (const fmt::format_error&) {
    }
    // Reached when fmt rejects the spec; the value then shows without its width and precision.
    return plainText(value);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Walks the format once, copying plain text and replacing placeholders. A placeholder that can't
// be filled is left readable: "%d %d" with the single value 5 gives "5 %d".
std::string Util::formatTextWith(std::string_view format, const std::vector<FormatArg>& values) {
    std::string out;
    size_t nextValue = 0;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        size_t start = i++;
        // An explicit position: %2$s.
        size_t position = 0;
        // Looks ahead without moving i, since digits are a position only if a $ follows. In %05d
        // they are read again below as flag and width.
        size_t digits = i;
        while (digits < format.size() && isDigit(format[digits]))
            ++digits;
        if (digits > i && digits < format.size() && format[digits] == '$') {
            position = static_cast<size_t>(std::atoi(std::string(format.substr(i, digits - i)).c_str()));
            i = digits + 1;
        }
        std::string spec = "%";
        while (i < format.size() && std::string_view("-+ 0#").find(format[i]) != std::string_view::npos)
            spec += format[i++];
        while (i < format.size() && isDigit(format[i]))
            spec += format[i++];
        if (i < format.size() && format[i] == '.') {
            spec += format[i++];
            while (i < format.size() && isDigit(format[i]))
                spec += format[i++];
        }
        // Length modifiers say nothing here: each value carries its own type.
        while (i < format.size() && std::string_view("hlLqjzt").find(format[i]) != std::string_view::npos)
            ++i;
        Kind kind;
        if (i >= format.size() || !conversionKind(format[i], kind)) {
            // Not a placeholder we know: the text stays as it was.
            out += format.substr(start, i - start);
            // The unknown letter itself is not consumed; the next round copies it as text, or
            // starts a new placeholder if it is a percent sign.
            continue;
        }
        char letter = format[i++];
        // Positions count from 1. A numbered placeholder doesn't advance nextValue, so in "%2$s
        // %s" the second one takes the first value.
        size_t index = position > 0 ? position - 1 : nextValue++;
        if (index >= values.size()) {
            out += format.substr(start, i - start);
            continue;
        }
        out += formatOne(spec, letter, kind, values[index]);
    }
    return out;
}

// Children

Node* Util::getChildByName(const Node* node, const char* name) {
    if (!node || !name) return nullptr;
    // Direct children are tried before any deeper level, so a near match wins over one inside an
    // earlier sibling.
    if (Node* direct = node->getChildByName(name)) return direct;
    for (Node* child : node->getChildren()) {
        if (Node* found = getChildByName(child, name)) return found;
    }
    return nullptr;
}

// Goes on below a match too, and adds to out without clearing it. The count covers this call's
// finds only, not what out held before.
int Util::getAllChildrenByName(const Node* node, const char* name, List<Node*>& out) {
    if (!node || !name) return 0;
    int found = 0;
    for (Node* child : node->getChildren()) {
        if (child->getName() == name) {
            out.add(child);
            ++found;
        }
        found += getAllChildrenByName(child, name, out);
    }
    return found;
}

// Climbs from the descendant instead of searching downwards, so the cost is the depth of the tree.
// A node counts as containing itself.
bool Util::containsChild(const Node* node, const Node* descendant) {
    if (!node) return false;
    for (const Node* n = descendant; n; n = n->getParent()) {
        if (n == node) return true;
    }
    return false;
}

namespace {
int gReorderCounter = 0;
}

void Util::reorderAllChildren(Node* node, int start) {
    if (!node) return;
    if (start != -1) gReorderCounter = start;
    node->sortAllChildren();
    const auto& children = node->getChildren();
    bool numbered = false;
    // Copy: numbering must not depend on the tree changing under it.
    std::vector<Node*> ordered(children.begin(), children.end());
    for (Node* child : ordered) {
        if (!numbered && child->getLocalZOrder() >= 0) {
            node->setTag(gReorderCounter++);
            numbered = true;
        }
        reorderAllChildren(child, 0);
    }
    if (!numbered) node->setTag(gReorderCounter++);
}

// Directions

Direction Util::getDirection(Vec2 v) {
    if (v.x == 0 && v.y == 0) return DIRECTION_NONE;
    // A tie goes to the vertical: (5, 5) is up.
    if (std::abs(v.y) >= std::abs(v.x)) return v.y > 0 ? DIRECTION_UP : DIRECTION_DOWN;
    return v.x > 0 ? DIRECTION_RIGHT : DIRECTION_LEFT;
}

int Util::getDirection6(Vec2 v) {
    // The 30 degrees centre the first sector on rotation 0, so 350 becomes 380, then 20, and falls
    // in sector 0. The result is a single bit, 1 to 32: a rotation of 100 gives 130 / 60 = 2, so
    // 4.
    float r = Math::getRotation(v) + 30;
    while (r < 0)
        r += 360;
    while (r >= 360)
        r -= 360;
    return 1 << static_cast<int>(r / 60);
}

int Util::indexOf(int value, const int* table) {
    // The table carries no length: it must have eight entries unless the value comes earlier.
    constexpr int TABLE_SIZE = 8;
    if (!table) return -1;
    for (int i = 0; i < TABLE_SIZE; ++i) {
        if (table[i] == value) return i;
    }
    return -1;
}

// Calendar

namespace {

std::tm localTime(long t) {
    std::time_t time = static_cast<std::time_t>(t);
    std::tm out{};
    localtime_r(&time, &out);
    return out;
}

// Takes the day by value, so the caller's copy keeps its hour.
long midnightOf(std::tm day) {
    // Midnight may fall in other daylight-saving time than the hour we came from: let the library decide.
    day.tm_isdst = -1;
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    return static_cast<long>(std::mktime(&day));
}

constexpr long SECONDS_PER_DAY = 86400;
// From the first second of a week to its last, 604799 seconds.
constexpr long LONGEST_WEEK_SPAN = 7 * SECONDS_PER_DAY - 1;

}  // namespace

bool Util::isSameDay(long a, long b) {
    std::tm ta = localTime(a), tb = localTime(b);
    // The day of the year alone would match the same day in other years.
    return ta.tm_year == tb.tm_year && ta.tm_yday == tb.tm_yday;
}

// The order matters: b must be the day after a.
bool Util::isNextDay(long a, long b) { return isSameDay(a + SECONDS_PER_DAY, b); }

long Util::getTodayRemainTime(long now) { return midnightOf(localTime(now + SECONDS_PER_DAY)) - now; }

long Util::getTodayStartTime(long now) { return midnightOf(localTime(now)); }

bool Util::isSameWeek(long a, long b) {
    long early = std::min(a, b), late = std::max(a, b);
    if (late - early > LONGEST_WEEK_SPAN) return false;
    if (isSameDay(early, late)) return true;
    // Within this span the weekday number, 0 for Sunday, falls or repeats once a new week has
    // begun. Monday to Thursday is 1 < 4, the same week; Friday to Monday is 5 and 1, another.
    // Weeks therefore start on Sunday. Equal weekdays here lie almost seven days apart, since the
    // same day was settled above.
    return localTime(early).tm_wday < localTime(late).tm_wday;
}

}  // namespace pro
