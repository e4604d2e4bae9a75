#pragma once
// Plays animations on a skeleton in tracks: each track shows one entry at a time, with more queued
// behind it; higher tracks are applied over lower ones.
//
// Listeners (for all tracks, and for one entry) hear when an entry starts, is interrupted, ends, completes
// a pass, or passes a keyed event. Events are queued while the state updates and delivered afterwards
// (`deliverEvents`), so a listener may set, queue or clear animations, or drop the whole node.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/skeleton/Animation.h"

namespace engine {

class AnimationState;
class Skeleton;
class SkeletonData;
class TrackEntry;

using TrackListener = std::function<void(TrackEntry*)>;
using TrackEventListener = std::function<void(TrackEntry*, const AnimationEvent&)>;

/// One animation played on a track. Held by the state while it plays; hold a Ref to keep it longer.
class TrackEntry : public Object {
public:
    const Animation& getAnimation() const { return *animation_; }
    int getTrackIndex() const { return track_; }
    bool getLoop() const { return loop_; }
    /// Turning looping off lets the pass in progress finish; then the entry ends (or hands over to the next).
    void setLoop(bool loop);
    /// Speed of this entry, multiplied with the state's.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    /// For a queued entry: seconds into the previous entry at which it takes over; 0 or less: when the
    /// previous entry's pass in progress ends.
    float getDelay() const { return delay_; }
    /// Seconds played (negative while waiting on an empty track).
    float getTrackTime() const { return trackTime_; }
    /// Where the entry is in its animation, 0 to the duration.
    float getAnimationTime() const;
    /// Seconds over which it blends in from the entry it replaces (0: at once).
    void setMixDuration(float seconds) { mixDuration_ = seconds; }
    float getMixDuration() const { return mixDuration_; }
    /// Passes completed so far.
    int getCompletedPasses() const { return passes_; }
    /// The entry queued behind this one, or null.
    TrackEntry* getNext() const { return next_.get(); }
    /// The entry this one is blending in from, or null.
    TrackEntry* getMixingFrom() const { return mixingFrom_.get(); }

    // Listeners of this entry alone, heard before the state's own. An empty function removes one.
    void setStartListener(TrackListener fn) { set(start_, std::move(fn)); }
    void setInterruptListener(TrackListener fn) { set(interrupt_, std::move(fn)); }
    void setEndListener(TrackListener fn) { set(end_, std::move(fn)); }
    /// At the end of every pass (each loop, or the one pass of an entry that does not loop).
    void setCompleteListener(TrackListener fn) { set(complete_, std::move(fn)); }
    void setEventListener(TrackEventListener fn) { set(event_, std::move(fn)); }

private:
    friend class AnimationState;
    TrackEntry(const Animation& animation, int track, bool loop) : animation_(&animation), track_(track), loop_(loop) {}
    template <class F>
    static void set(std::shared_ptr<const F>& slot, F fn) {
        slot = fn ? std::make_shared<const F>(std::move(fn)) : nullptr;
    }
    void dropListeners();

    const Animation* animation_;
    int track_;
    bool loop_;
    float timeScale_ = 1;
    float delay_ = 0;
    float trackTime_ = 0;
    float handledTime_ = -1;  // events and passes up to this track time are told
    float mixDuration_ = 0, mixTime_ = 0;
    int lastPass_ = 1;  // an entry that does not loop ends after this many passes
    int passes_ = 0;
    Ref<TrackEntry> next_, mixingFrom_;
    std::shared_ptr<const TrackListener> start_, interrupt_, end_, complete_;
    std::shared_ptr<const TrackEventListener> event_;
};

class AnimationState {
public:
    /// The data must outlive the state.
    explicit AnimationState(const SkeletonData& data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Advances every track by dt seconds (times the time scales), handing over to queued entries and
    /// queueing events.
    void update(float dt);
    /// Poses the skeleton: the setup pose, then each track in order, shown by its entry (or, after an entry
    /// ended by itself, by that animation's last frame). When no track shows anything the pose is left as
    /// it is and the result is false. The caller updates world transforms afterwards.
    bool apply(Skeleton& skeleton);
    /// Tells the listeners what was queued. Safe to call from a listener (it returns at once; the outer
    /// call goes on with whatever that listener caused).
    void deliverEvents();

    /// Replaces what the track plays (queued entries are dropped). Null (and a loud failure) for an
    /// animation the skeleton lacks.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* setAnimation(int track, const Animation& animation, bool loop);
    /// Queues an animation behind the last entry of the track; see TrackEntry::getDelay. On an empty track
    /// it starts at once, or waits `delay` seconds.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* addAnimation(int track, const Animation& animation, bool loop, float delay);
    /// Ends the track's entries; the pose stays as it is.
    void clearTrack(int track);
    void clearTracks();
    /// The entry the track plays now, or null.
    TrackEntry* getCurrent(int track) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    /// Blend time between any two animations, unless set for the pair.
    void setDefaultMix(float seconds) { defaultMix_ = seconds; }
    void setMix(const std::string& from, const std::string& to, float seconds);
    float getMix(const Animation* from, const Animation& to) const;

    // Listeners for every entry of every track, heard after the entry's own.
    void setStartListener(TrackListener fn) { TrackEntry::set(start_, std::move(fn)); }
    void setInterruptListener(TrackListener fn) { TrackEntry::set(interrupt_, std::move(fn)); }
    void setEndListener(TrackListener fn) { TrackEntry::set(end_, std::move(fn)); }
    void setCompleteListener(TrackListener fn) { TrackEntry::set(complete_, std::move(fn)); }
    void setEventListener(TrackEventListener fn) { TrackEntry::set(event_, std::move(fn)); }

    /// Grows with every change of what the tracks play, so a caller can tell whether listeners changed it.
    uint32_t getChangeCount() const { return changes_; }

private:
    enum class Told { START, INTERRUPT, END, COMPLETE, EVENT };
    struct Pending {
        Told what;
        Ref<TrackEntry> entry;
        const AnimationEvent* event;
    };
    struct Track {
        Ref<TrackEntry> current;
        const Animation* held = nullptr;  // shown after an entry ended by itself
    };
    const Animation* find(const std::string& name) const;
    Track* track(int index);
    TrackEntry* makeEntry(int track, const Animation& animation, bool loop, const Animation* before);
    void advance(Track& track, float dt);
    /// Queues the keyed events and completed passes in (from, to] of the entry's track time.
    void tell(TrackEntry& e, float from, float to);
    /// The track time of `e` at which its queued entry takes over, within (from, to]; or a time past `to`.
    float handOverTime(const TrackEntry& e, float from, float to) const;
    void begin(Track& track, const Ref<TrackEntry>& entry, float time, bool interrupting);
    void endMixing(TrackEntry& e);
    void queue(Told what, TrackEntry* entry, const AnimationEvent* event = nullptr);

    const SkeletonData* data_;
    std::vector<Track> tracks_;
    std::vector<Pending> pending_;
    struct MixPair {
        const Animation *from, *to;
        float seconds;
    };
    std::vector<MixPair> mixes_;
    float defaultMix_ = 0;
    float timeScale_ = 1;
    bool delivering_ = false;
    uint32_t changes_ = 0;
    std::shared_ptr<const TrackListener> start_, interrupt_, end_, complete_;
    std::shared_ptr<const TrackEventListener> event_;
};

}  // namespace engine
