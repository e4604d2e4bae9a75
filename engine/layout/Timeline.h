#pragma once
// A layout's timeline: keyframe tracks on named nodes, played as an action on the layout's root.
//
// Frames run at 60 a second (times the time speed). Each keyframe eases toward the next one with its
// own easing; visibility, sprite frames, z-order and events jump. Named animations are frame ranges.
// Run the timeline on the node that `LayoutLoader::createNode` gave (or an ancestor): tracks find their
// nodes by name below it when it starts. Any callback may play, stop or remove anything, the timeline
// and its node included; what it started takes over from the pass that called it.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Tween.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

/// How a keyframe moves toward the next one: one of the engine's curves (STEP holds the value until the
/// next keyframe).
using Easing = Tween;

/// The easing written `name` in a layout ("sineOut", "backInOut", "step"); false when unknown.
inline bool easingByName(const std::string& name, Easing& out) { return tweenByName(name, out); }
/// Eased progress for t in 0..1 (0 gives 0, 1 gives 1; back and elastic overshoot in between).
inline float ease(Easing easing, float t) { return tween(easing, t); }

/// What a timeline knows, shared by every timeline made from one file.
struct TimelineData {
    enum class Property { POSITION, SCALE, ROTATION, SKEW, OPACITY, COLOR, VISIBLE, FRAME, Z_ORDER, EVENT };
    struct Key {
        int frame = 0;
        Easing easing = Easing::LINEAR;
        float value[3] = {0, 0, 0};
        std::string text;  // a sprite frame or an event name
    };
    struct Track {
        std::string node;  // a name, a path "a/b", or "." for the node the timeline runs on
        Property property = Property::POSITION;
        std::vector<Key> keys;  // sorted by frame
    };
    struct EventRef {
        int frame;
        size_t track, key;
    };
    std::string file;
    int duration = 0;  // frames
    std::vector<AnimationInfo> animations;
    std::vector<Track> tracks;
    std::vector<EventRef> events;  // every event key, by frame
    std::vector<int> holds;        // frames at which some track's value starts to hold, sorted

    /// Properties that move smoothly between keyframes; the rest jump.
    static bool tweens(Property p) {
        return p == Property::POSITION || p == Property::SCALE || p == Property::ROTATION || p == Property::SKEW ||
               p == Property::OPACITY || p == Property::COLOR;
    }
    /// Whether the track's value holds from its key `index` on until the next key, rather than easing
    /// toward it (the last key holds, and so do jumps and steps).
    static bool holdsFrom(const Track& track, size_t index) {
        return index + 1 == track.keys.size() || track.keys[index].easing == Easing::STEP || !tweens(track.property);
    }
};

class Timeline : public Action {
public:
    static constexpr float FRAMES_PER_SECOND = 60;
    /// A timeline over shared data; null when `data` is.
    static Timeline* create(std::shared_ptr<const TimelineData> data);

    /// Plays a named animation; loud (and nothing plays) when the timeline has none of that name.
    void play(const std::string& name, bool loop);
    /// Plays from `start` to the end of the timeline, or to `end`.
    void gotoFrameAndPlay(int start, bool loop = true);
    void gotoFrameAndPlay(int start, int end, bool loop);
    /// Shows one frame and stops there.
    void gotoFrameAndPause(int frame);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return playing_ && !paused_; }

    bool isAnimationInfoExists(const std::string& name) const;
    /// The named frame range; loud, and an empty range, when there is none.
    AnimationInfo getAnimationInfo(const std::string& name) const;
    /// In frames.
    int getDuration() const { return data_->duration; }
    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    /// 1 is 60 frames a second.
    void setTimeSpeed(float speed) { speed_ = speed; }
    float getTimeSpeed() const { return speed_; }

    /// Called each time the played range reaches its last frame.
    void setLastFrameCallFunc(std::function<void()> fn) { lastFrame_ = std::move(fn); }
    /// Called each time the playhead, moving on, reaches the end frame of that animation.
    void setAnimationEndCallFunc(const std::string& name, std::function<void()> fn);
    /// Called with the event's name and its node as the playhead reaches an event keyframe.
    void setFrameEventCallFunc(std::function<void(const std::string&, Node*)> fn) { frameEvent_ = std::move(fn); }
    void clearFrameEventCallFunc() { frameEvent_ = nullptr; }

    const TimelineData& getData() const { return *data_; }

    Timeline* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void markRemoved() override;
    void step(float dt) override;
    void update(float) override {}
    void setBelowOffScreen(bool below) override;

private:
    void startRange(int start, int end, bool loop);
    void bind();
    /// Shows frame `t` (fractional between keyframes) on every bound node; with `holdsOnly`, only the
    /// values that hold from a keyframe on (those are set once, when reached).
    void apply(float t, bool holdsOnly = false);
    /// Nothing shown yet: every held value is set at the next apply, whatever it showed before.
    void forgetShown();
    /// Shows the frame reached when a step put it off.
    void showWaiting() {
        if (putOff_ && target_) apply(time_);
    }
    /// Whether every node that a track drives still lies below (or is) the target.
    bool drivesOnlyBelowTarget() const;
    /// In a step: shows the frame reached, or puts that off while the target lies below a node that
    /// its parent skipped for lying off screen (the tracks only change nodes below that one).
    void show() {
        if (!belowOffScreen_) {
            apply(time_);
            return;
        }
        // Held values are still set when reached, so that game code may change them until the next keyframe.
        putOff_ = true;
        if (time_ >= nextHold_) apply(time_, true);
    }
    /// Fires what lies in frames (from, to]; false when a callback took over.
    bool fire(int from, int to);
    bool unchanged(unsigned generation) const { return generation == generation_ && target_; }

    std::shared_ptr<const TimelineData> data_;
    std::vector<WeakRef<Node>> nodes_;  // per track
    std::vector<int> applied_;          // per track: the keyframe segment last shown when it was a hold
    std::unordered_map<std::string, std::function<void()>> endCalls_;
    std::function<void()> lastFrame_;
    std::function<void(const std::string&, Node*)> frameEvent_;
    float time_ = 0;  // frames
    int start_ = 0, end_ = 0;
    int fired_ = -1;  // the last frame whose events and end calls have run
    float speed_ = 1;
    unsigned generation_ = 0;  // bumped by every play, goto and stop
    bool loop_ = false, playing_ = false, paused_ = false, fresh_ = false, pendingShow_ = false;
    float nextHold_ = 0;  // the frame from which the held values must be set again
    bool belowOffScreen_ = false;
    bool putOff_ = false;  // a step's frame is not shown yet
};

}  // namespace engine
