/*
 * Plays keyframe tracks on the nodes below a target. Starting a play sets the range, the playhead
 * and the flags; each step then moves the playhead, shows the frame reached and fires the events
 * and end calls passed on the way. Tracks are matched to nodes when the timeline starts on a
 * target, and `nodes_` and `applied_` then run parallel to the data's tracks. Callbacks can
 * re-enter the timeline, so `generation_` changes with every play, goto and stop, and a pass that
 * finds it changed gives up.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Easings may overshoot, so a fade from 0 to 255 can ask for 270: clamping comes before the cast,
// which would not stop at 255.
uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Differs from every key index and from -1, which `apply` records for the time before a track's
// first key.
constexpr int NEVER_SHOWN = INT_MIN;

}  // namespace

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) {
    if (!data) return nullptr;
    auto* t = makeAutoreleased<Timeline>();
    t->data_ = std::move(data);
    t->applied_.assign(t->data_->tracks.size(), NEVER_SHOWN);
    t->end_ = t->data_->duration;
    return t;
}

// The copy shares the data and takes the speed; its range, playhead and callbacks are those of a
// new timeline.
Timeline* Timeline::clone() const {
    Timeline* t = create(data_);
    t->speed_ = speed_;
    return t;
}

// The first animation of that name wins. An unknown name never reaches `startRange`, so whatever
// was playing goes on.
void Timeline::play(const std::string& name, bool loop) {
    for (auto& a : data_->animations) {
        if (a.name == name) {
            startRange(a.startIndex, a.endIndex, loop);
            return;
        }
    }
    fail("layout {}: no animation {}", data_->file, name);
}

void Timeline::gotoFrameAndPlay(int start, bool loop) { gotoFrameAndPlay(start, data_->duration, loop); }

void Timeline::gotoFrameAndPlay(int start, int end, bool loop) { startRange(start, end, loop); }

void Timeline::startRange(int start, int end, bool loop) {
    start_ = std::clamp(start, 0, data_->duration);
    // Clamped against the clamped start, so a range never runs backwards: with a duration of 60,
    // 50 to 40 becomes 50 to 50.
    end_ = std::clamp(end, start_, data_->duration);
    ++generation_;
    time_ = static_cast<float>(start_);
    // One frame before the start, so the start frame's own events still count as not fired.
    fired_ = start_ - 1;
    loop_ = loop;
    playing_ = true;
    paused_ = false;
    fresh_ = true;
    forgetShown();
}

void Timeline::gotoFrameAndPause(int frame) {
    ++generation_;
    playing_ = fresh_ = false;
    time_ = static_cast<float>(std::clamp(frame, 0, data_->duration));
    fired_ = static_cast<int>(time_);
    forgetShown();
    // Without a target no node is bound yet; `startWithTarget` shows the frame once they are.
    if (target_)
        apply(time_);
    else
        pendingShow_ = true;
}

bool Timeline::isAnimationInfoExists(const std::string& name) const {
    return std::any_of(data_->animations.begin(), data_->animations.end(), [&](auto& a) { return a.name == name; });
}

AnimationInfo Timeline::getAnimationInfo(const std::string& name) const {
    for (auto& a : data_->animations)
        if (a.name == name) return a;
    fail("layout {}: no animation {}", data_->file, name);
    return {};
}

// The margin lets a playhead that rounding left at 11.9999 count as frame 12; `step` uses the same
// one to choose which events are due.
int Timeline::getCurrentFrame() const { return static_cast<int>(std::floor(time_ + 1e-3f)); }

void Timeline::setAnimationEndCallFunc(const std::string& name, std::function<void()> fn) {
    if (fn)
        endCalls_[name] = std::move(fn);
    else
        endCalls_.erase(name);
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    belowOffScreen_ = target && target->liesBelowOffScreen();
    removed_ = false;  // a timeline may be run again after it was taken off a node
    // Comes before the pending frame is shown, since `apply` passes over tracks that have no node.
    bind();
    if (pendingShow_) {
        pendingShow_ = false;
        apply(time_);
    }
}

void Timeline::stop() {
    // Makes a `step` or `fire` whose callback called this give up when the callback returns.
    ++generation_;
    // Stopped while its frame waited: the frame it reached stays, as if it had been shown.
    showWaiting();
    Action::stop();
}

void Timeline::markRemoved() {
    // Taken off while its frame waited: the frame it reached stays, as if it had been shown.
    showWaiting();
    Action::markRemoved();
}

void Timeline::bind() {
    nodes_.assign(data_->tracks.size(), WeakRef<Node>());
    forgetShown();
    // A node has one track per animated property, so several tracks may miss the same node: it is
    // reported once.
    std::unordered_set<std::string> missing;
    for (size_t i = 0; i < data_->tracks.size(); ++i) {
        const std::string& name = data_->tracks[i].node;
        Node* node = name == "." ? target_ : LayoutLoader::findNode(target_, name);
        if (node)
            nodes_[i] = node;
        else if (missing.insert(name).second)
            fail("layout {}: the timeline's node {} is missing", data_->file, name);
    }
}

void Timeline::forgetShown() {
    std::fill(applied_.begin(), applied_.end(), NEVER_SHOWN);
    // Below any playhead, so the next step sets the held values even while the frame itself is put
    // off.
    nextHold_ = -FLT_MAX;
}

// Climbs from each bound node through its parents; running out of them means the target isn't
// above it. Nodes that are gone don't count.
bool Timeline::drivesOnlyBelowTarget() const {
    for (const WeakRef<Node>& bound : nodes_) {
        const Node* n = bound.get();
        while (n && n != target_)
            n = n->getParent();
        if (bound.get() && !n) return false;
    }
    return true;
}

void Timeline::setBelowOffScreen(bool below) {
    // A node it drives that was moved out from below its target may be on screen: that keeps it showing.
    belowOffScreen_ = below && drivesOnlyBelowTarget();
    if (!below) showWaiting();
}

void Timeline::apply(float t, bool holdsOnly) {
    using P = TimelineData::Property;
    // A pass over the holds alone leaves the flag set, as the tweened tracks still wait for their
    // frame.
    if (!holdsOnly) putOff_ = false;
    // The first hold strictly after `t`: with holds at 10 and 40, frame 12 gives 40, and frame 40
    // gives none.
    auto hold = std::upper_bound(data_->holds.begin(), data_->holds.end(), t, [](float f, int h) { return f < h; });
    nextHold_ = hold == data_->holds.end() ? FLT_MAX : static_cast<float>(*hold);
    for (size_t i = 0; i < data_->tracks.size(); ++i) {
        const auto& track = data_->tracks[i];
        if (track.property == P::EVENT || track.keys.empty()) continue;
        const auto& keys = track.keys;
        auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float f, auto& k) { return f < k.frame; });
        // The last key at or before `t`. With keys at 10 and 20, frame 15 gives 0, halfway to the
        // next key; frame 5 gives -1, and the first key's value is held until its frame comes.
        int index = static_cast<int>(after - keys.begin()) - 1;
        const auto& a = keys[std::max(index, 0)];
        const bool tweened = index >= 0 && !TimelineData::holdsFrom(track, static_cast<size_t>(index));
        if (tweened && holdsOnly) {
            applied_[i] = NEVER_SHOWN;  // as if shown, so the next hold is set when reached
            continue;
        }
        // A held value is set once, so game code may change the node until the next keyframe.
        if (!tweened && applied_[i] == index) continue;
        Node* node = nodes_.size() > i ? nodes_[i].get() : nullptr;
        if (!node) continue;
        float v[3] = {a.value[0], a.value[1], a.value[2]};
        if (tweened) {
            // The last key always holds, so a tweened one has a successor. As a.frame <= t <
            // b.frame, the division below is never by zero.
            const auto& b = *after;
            float p = ease(a.easing, (t - a.frame) / static_cast<float>(b.frame - a.frame));
            for (int c = 0; c < 3; ++c)
                v[c] = a.value[c] + (b.value[c] - a.value[c]) * p;
            applied_[i] = NEVER_SHOWN;
        } else {
            // Recorded before the value is set, so a missing sprite frame is reported once per
            // hold and not on every step.
            applied_[i] = index;
        }
        switch (track.property) {
            case P::POSITION:
                node->setPosition(v[0], v[1]);
                break;
            case P::SCALE:
                node->setScale(v[0], v[1]);
                break;
            case P::ROTATION:
                node->setRotationSkew(v[0], v[1]);
                break;
            case P::SKEW:
                node->setSkewX(v[0]);
                node->setSkewY(v[1]);
                break;
            case P::OPACITY:
                node->setOpacity(channel(v[0]));
                break;
            case P::COLOR:
                node->setColor({channel(v[0]), channel(v[1]), channel(v[2])});
                break;
            case P::VISIBLE:
                node->setVisible(v[0] != 0);
                break;
            case P::Z_ORDER:
                if (node->getLocalZOrder() != static_cast<int>(v[0])) node->setLocalZOrder(static_cast<int>(v[0]));
                break;
            case P::FRAME:
                if (auto* sprite = dynamic_cast<Sprite*>(node)) {
                    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(a.text))
                        sprite->setSpriteFrame(frame);
                    else
                        fail("layout {}: the timeline's sprite frame {} is missing", data_->file, a.text);
                }
                break;
            case P::EVENT:
                break;
        }
    }
}

bool Timeline::fire(int from, int to) {
    if (to <= fired_) return true;
    from = std::max(from, fired_);
    // Set before any callback runs: set afterwards, it would overwrite the mark of a play that a
    // callback started.
    fired_ = to;
    unsigned generation = generation_;
    Node* target = target_;
    bool wasRunning = target && target->isRunning();
    // A callback took over when it played, stopped or moved the timeline, or took its node off the stage.
    auto takenOver = [&] {
        return generation != generation_ || target_ != target || isRemoved() || (wasRunning && !target->isRunning());
    };
    const auto& events = data_->events;
    auto e = std::upper_bound(events.begin(), events.end(), from, [](int f, auto& ev) { return f < ev.frame; });
    // Visits in order the frames that have something to call, events before end calls. With an
    // event at 4 and watched animations ending at 4 and 9, a pass over (0, 10] stops at 4, then at
    // 9.
    for (int cur = from;;) {
        int next = INT_MAX;
        if (e != events.end() && e->frame <= to) next = e->frame;
        // An animation ending on the range's first frame was not played: with 0 to 30 and 30 to
        // 60, playing the second doesn't call the end of the first.
        if (!endCalls_.empty()) {
            for (auto& a : data_->animations)
                if (a.endIndex > cur && a.endIndex <= to && a.endIndex > start_ && a.endIndex < next) next = a.endIndex;
        }
        if (next == INT_MAX) return true;
        for (; e != events.end() && e->frame == next; ++e) {
            Node* node = nodes_.size() > e->track ? nodes_[e->track].get() : nullptr;
            if (!node || !frameEvent_) continue;
            // Called through a copy, as the callback may replace or clear `frameEvent_` while it
            // runs.
            auto fn = frameEvent_;
            fn(data_->tracks[e->track].keys[e->key].text, node);
            if (takenOver()) return false;
        }
        for (auto& a : data_->animations) {
            if (a.endIndex != next || a.endIndex <= start_) continue;
            auto it = endCalls_.find(a.name);
            if (it == endCalls_.end()) continue;
            auto fn = it->second;
            fn();
            if (takenOver()) return false;
        }
        cur = next;
    }
}

void Timeline::step(float dt) {
    if (!target_ || !playing_ || paused_ || isRemoved()) return;
    // A callback may drop the last other reference to this timeline, whose members are still read
    // afterwards.
    Ref<Timeline> keep(this);
    unsigned generation = generation_;
    Node* target = target_;
    if (fresh_) {
        // The first frame of a play: show the start and run its events, then count this frame's time.
        fresh_ = false;
        show();
        if (!fire(start_ - 1, start_)) return;
    }
    // A negative speed counts as 0: the playhead stands still and never runs back.
    float to = time_ + std::max(dt * speed_, 0.f) * FRAMES_PER_SECOND;
    if (to < static_cast<float>(end_)) {
        time_ = to;
        show();
        fire(fired_, static_cast<int>(std::floor(time_ + 1e-3f)));
        return;
    }
    // Stops exactly on the end, however far the step went, so the last frame is shown and its
    // events fire before the last-frame call.
    time_ = static_cast<float>(end_);
    show();
    if (!fire(fired_, end_)) return;
    if (lastFrame_) {
        bool wasRunning = target->isRunning();
        auto fn = lastFrame_;
        fn();
        if (generation != generation_ || target_ != target || isRemoved() || (wasRunning && !target->isRunning()))
            return;
    }
    if (!loop_) {
        playing_ = false;
        return;
    }
    // Around again, carrying the time past the end (at most one pass a frame).
    float length = static_cast<float>(end_ - start_);
    // With a range of 10 to 60, a step that would reach 64 lands on 14, and the events from 10 to
    // 14 fire below.
    time_ = static_cast<float>(start_) + (length > 0 ? std::fmod(to - static_cast<float>(end_), length) : 0.f);
    fired_ = start_ - 1;
    // Otherwise it would still name a hold after the old playhead, and the held values at the
    // start would be skipped while the frame is put off.
    nextHold_ = -FLT_MAX;  // back at the start of the range
    show();
    fire(fired_, static_cast<int>(std::floor(time_ + 1e-3f)));
}

}  // namespace engine
