#pragma once
// pro::Util: the small helpers that scenes, dialogs, boards and items share: node geometry across the tree,
// the number and countdown texts of the interface, printf-style texts filled in safely, the press animation
// every button handler runs through, child search by name, layout files with their timelines, directions,
// and calendar tests on times in whole seconds since the epoch (read in local time).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Types.h"
#include "pro/IntVec2.h"
#include "pro/List.h"

namespace engine {
class Action;
class FiniteTimeAction;
class Node;
class Timeline;
}  // namespace engine

namespace pro {

/// One value for a placeholder of `Util::formatText`.
using FormatArg = std::variant<long long, double, std::string>;

template <class T>
FormatArg toFormatArg(T&& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {  // bool among them, as 0 or 1
        return static_cast<long long>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<double>(value);
    } else if constexpr (!std::is_array_v<std::remove_reference_t<T>> &&
                         (std::is_same_v<V, const char*> || std::is_same_v<V, char*>)) {
        return std::string(value ? value : "");
    } else {
        static_assert(std::is_convertible_v<T, std::string_view>, "texts take numbers and strings");
        return std::string(std::string_view(value));
    }
}

class Util {
public:
    /// Seconds of each half of the button press animation.
    static constexpr float BUTTON_CLICKANIMTIME = 0.06f;
    /// Scale factor at the top of the press animation.
    static constexpr float BUTTON_CLICKSCALETO = 1.08f;

    // Node geometry. The ancestors of a node are its parent, the parent's parent, and so on.

    /// False when the node or an ancestor is hidden (true for null).
    static bool getWorldVisible(const engine::Node* node);
    /// The node's position in world coordinates (its own position when it has no parent).
    static engine::Vec2 getWorldPosition(const engine::Node* node);
    /// A node-local point in world coordinates.
    static engine::Vec2 getWorldPosition(const engine::Node* node, engine::Vec2 p);
    /// A world point in the node's coordinates.
    static engine::Vec2 getLocalPosition(const engine::Node* node, engine::Vec2 p);
    static void swapPosition(engine::Node* a, engine::Node* b);
    static void movePosition(engine::Node* node, engine::Vec2 delta);
    /// A node-local point in the space of an ancestor (the world when it is not one).
    static engine::Vec2 convertToParentSpace(const engine::Node* node, engine::Vec2 p, const engine::Node* ancestor);
    /// The node's anchor point in the space of an ancestor.
    static engine::Vec2 convertToParentSpace(const engine::Node* node, const engine::Node* ancestor);
    /// Products of the X and of the Y scales of the node and all its ancestors.
    static engine::Vec2 getWorldScale(const engine::Node* node);
    /// worldScale divided, axis by axis, by the node's world scale.
    static engine::Vec2 getLocalScale(const engine::Node* node, engine::Vec2 worldScale);
    /// Content size times the node's own scale.
    static engine::Size getRealSize(const engine::Node* node);
    static void setScaleForSize(engine::Node* node, engine::Size size);
    /// Content size times the world scale.
    static engine::Size getRealWorldSize(const engine::Node* node);
    /// Scales the node so that it has that size in world space.
    static void setScaleForWorldSize(engine::Node* node, engine::Size size);
    /// Moves a node to a new parent, keeping its place and size on screen when asked.
    static void changeParent(engine::Node* node, engine::Node* newParent, bool keepWorldPosition, bool keepWorldScale);
    /// min(design height / width, 1).
    static float getScaleForWidth(float width);

    // Texts.

    static std::string getString(int n);
    /// n with its digits grouped by threes: 1,234,567 and -1,234,567.
    static std::string getCommaString(int n, const char* separator = ",");
    /// A countdown: "m:ss" ("mm:ss" when padded) below an hour, "h:mm:ss" below a day, "Nd Nh" from a day.
    static std::string getTimeString(int seconds, bool pad);
    /// Fills the printf-style placeholders of a text (%d %i %u %x %f %g %e %s %@ %c %%, with flags, width,
    /// precision and "n$" positions) from values of any kind. A placeholder of the wrong kind shows its
    /// value as best it can; an unknown placeholder, or one without a value, stays in the text as it is.
    template <class... Args>
    static std::string formatText(std::string_view format, Args&&... args) {
        std::vector<FormatArg> values{toFormatArg(std::forward<Args>(args))...};
        return formatTextWith(format, values);
    }
    static std::string formatTextWith(std::string_view format, const std::vector<FormatArg>& values);

    // Buttons.

    /// The press animation of a node (a bounce of 2 x 0.06 s to 1.08 times its scale and back), ending with
    /// fn when fn is set. fn is skipped when the node's popup has begun to close by then.
    static engine::FiniteTimeAction* getButtonClickAction(engine::Node* node, const std::function<void()>& fn);
    /// Disables the button, plays the press animation on it, then enables it and calls fn (unless the
    /// button's popup has begun to close): a button can't be pressed twice while it bounces, and the work
    /// happens after the bounce. Any widget with setEnabled(bool) will do.
    template <class Button>
    static void doButtonClick(Button* button, const std::function<void()>& fn) {
        if (!button) return;
        doButtonClick(
            button, [button](bool on) { button->setEnabled(on); }, fn);
    }
    static void doButtonClick(engine::Node* button, const std::function<void(bool)>& setEnabled,
                              const std::function<void()>& fn);

    // Children and layout files.

    /// A direct child of that name, else the first match in each child's subtree in turn; null when none.
    static engine::Node* getChildByName(const engine::Node* node, const char* name);
    template <class T>
    static T* getChildByName(const engine::Node* node, const char* name) {
        return dynamic_cast<T*>(getChildByName(node, name));
    }
    /// Appends every descendant of that exact name, each before its own children; returns how many.
    static int getAllChildrenByName(const engine::Node* node, const char* name, List<engine::Node*>& out);
    /// True when node is the descendant or one of its ancestors.
    static bool containsChild(const engine::Node* node, const engine::Node* descendant);
    /// Numbers a tree in drawing order into the nodes' tags, counting from start (-1: go on counting).
    static void reorderAllChildren(engine::Node* node, int start);
    /// The node tree of a layout file, handed to fn (when set) before it is returned; null when the file
    /// is missing or broken (loudly).
    static engine::Node* loadCsb(const char* file, const std::function<void(engine::Node*)>& fn = nullptr);
    /// The node tree with its timeline running on it: the named animation when given, else the whole
    /// timeline from frame 0 (an animation the file lacks is loud).
    static engine::Node* loadCsb(const char* file, const char* animation, bool loop,
                                 const std::function<void(engine::Node*, engine::Timeline*)>& fn = nullptr);
    /// Seconds of a named animation at the timeline's speed; 0 for a null timeline or an unknown name.
    static float getAnimLength(const engine::Timeline* timeline, const std::string& name);

    // Directions.

    /// The dominant axis of v: up, down, right, left, or none for the zero vector.
    static Direction getDirection(engine::Vec2 v);
    /// One of six 60-degree sectors as a bit: 1 around up, then 2, 4, 8, 16, 32 clockwise.
    static int getDirection6(engine::Vec2 v);
    /// Index 0..7 of the first of eight table entries equal to value, or -1.
    static int indexOf(int value, const int* table);

    // Calendar: whole seconds since the epoch, read in local time.

    static bool isSameDay(long a, long b);
    /// a + 86400 falls on b's local day.
    static bool isNextDay(long a, long b);
    /// Seconds from now to the next local midnight.
    static long getTodayRemainTime(long now);
    /// The local midnight that starts now's day.
    static long getTodayStartTime(long now);
    /// a and b fall in the same local week, Sunday to Saturday.
    static bool isSameWeek(long a, long b);
};

}  // namespace pro
