/*
 * Plays animations on numbered tracks, with queues, cross-fades and listeners. update() moves each
 * track's clock, hands over to queued entries and records what happened in pending_; apply() poses
 * a skeleton from the clocks; deliverEvents() then calls the listeners. Since listeners run only
 * in that last step, they can change tracks without disturbing an update in progress. A track has
 * at most one current entry, which may hold the entry it fades from and the next one in its queue,
 * and it remembers the last animation that ran out so that its final frame stays on show.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {
// Valid track indices are 0 to 31.
constexpr int kMaxTracks = 32;
// As a hand-over time it is later than any frame, so std::min() picks the frame's end and no
// hand-over follows.
constexpr float kNever = INFINITY;
// A frame that spans more passes than this (a stalled game) tells only the first ones.
constexpr int kMaxPassesPerUpdate = 1000;

template <class F, class... Args>
void call(const std::shared_ptr<const F>& listener, Args&&... args) {
    // Keep the function alive even if it replaces itself while it runs.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is the point
    if (std::shared_ptr<const F> keep = listener) (*keep)(std::forward<Args>(args)...);
}
}  // namespace

float TrackEntry::getAnimationTime() const {
    float d = animation_->duration;
    if (d <= 0) return 0;
    float t = std::max(trackTime_, 0.f);
    // At the very end fmod would wrap to 0 and show the first frame again. A single pass of 2
    // seconds therefore gives 2 at track time 2, while a looping one gives 0.
    if (!loop_ && t >= static_cast<float>(lastPass_) * d) return d;
    return std::fmod(t, d);
}

void TrackEntry::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    // With a duration of 2 and a track time of 5, the third pass is running, so lastPass_ becomes
    // 3 and the entry ends at 6.
    float d = animation_->duration;
    // Ends after the pass in progress.
    lastPass_ = !loop && d > 0 ? std::max(1, static_cast<int>(std::floor(std::max(trackTime_, 0.f) / d)) + 1) : 1;
}

void TrackEntry::dropListeners() {
    start_ = interrupt_ = end_ = complete_ = nullptr;
    event_ = nullptr;
}

AnimationState::AnimationState(const SkeletonData& data) : data_(&data) { pending_.reserve(16); }

AnimationState::~AnimationState() {
    // Entries may outlive the state in someone's Ref: cut what ties them to each other and to listeners.
    for (Track& t : tracks_) {
        for (TrackEntry* e = t.current.get(); e; e = e->next_.get()) {
            e->dropListeners();
            if (e->mixingFrom_) e->mixingFrom_->dropListeners();
            e->mixingFrom_ = nullptr;
        }
        // Each entry is unlinked before it is released, so a long queue goes one by one and not as
        // a chain of nested destructors.
        Ref<TrackEntry> e = t.current;
        while (e)
            e = std::exchange(e->next_, nullptr);
    }
}

const Animation* AnimationState::find(const std::string& name) const {
    const Animation* a = data_->findAnimation(name);
    if (!a) fail("skeleton {} has no animation {}", data_->getName(), name);
    return a;
}

AnimationState::Track* AnimationState::track(int index) {
    if (index < 0 || index >= kMaxTracks) {
        fail("animation track {} is out of range", index);
        return nullptr;
    }
    // Asking for a track past the end also creates the empty ones before it.
    if (static_cast<size_t>(index) >= tracks_.size()) tracks_.resize(index + 1);
    return &tracks_[index];
}

// The mix time is looked up here, once, so a later setMix() does not alter entries already made.
// The caller has to take ownership of the raw pointer, as both do with Ref::adopt().
TrackEntry* AnimationState::makeEntry(int track, const Animation& animation, bool loop, const Animation* before) {
    auto* e = new TrackEntry(animation, track, loop);
    e->mixDuration_ = getMix(before, animation);
    return e;
}

TrackEntry* AnimationState::setAnimation(int index, const std::string& name, bool loop) {
    const Animation* a = find(name);
    return a ? setAnimation(index, *a, loop) : nullptr;
}

TrackEntry* AnimationState::setAnimation(int index, const Animation& animation, bool loop) {
    Track* t = track(index);
    if (!t) return nullptr;
    // The mix is chosen by the current entry. A track that only holds a finished animation has
    // none, so the new one starts without a fade.
    auto entry =
        Ref<TrackEntry>::adopt(makeEntry(index, animation, loop, t->current ? t->current->animation_ : nullptr));
    begin(*t, entry, 0, true);
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int index, const std::string& name, bool loop, float delay) {
    const Animation* a = find(name);
    return a ? addAnimation(index, *a, loop, delay) : nullptr;
}

TrackEntry* AnimationState::addAnimation(int index, const Animation& animation, bool loop, float delay) {
    Track* t = track(index);
    if (!t) return nullptr;
    TrackEntry* last = t->current.get();
    while (last && last->next_)
        last = last->next_.get();
    auto entry = Ref<TrackEntry>::adopt(makeEntry(index, animation, loop, last ? last->animation_ : nullptr));
    // Behind another entry, a delay above 0 is a time on that entry's clock, and 0 or less means
    // the end of its pass; handOverTime() reads it.
    entry->delay_ = delay;
    if (last) {
        last->next_ = entry;
        ++changes_;
    } else {
        // With nothing to wait for, the delay becomes a negative start time: a delay of 0.5 starts
        // the clock at -0.5, and the entry poses nothing until it reaches 0.
        begin(*t, entry, delay > 0 ? -delay : 0, false);
    }
    return entry.get();
}

void AnimationState::clearTrack(int index) {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return;
    Track& t = tracks_[index];
    // Without this apply() would go on showing the last frame of a finished animation.
    t.held = nullptr;
    Ref<TrackEntry> e = std::exchange(t.current, nullptr);
    if (!e) return;
    endMixing(*e);
    queue(Told::END, e);
    e->next_ = nullptr;  // queued entries never started: nothing to tell them
    ++changes_;
}

void AnimationState::clearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i)
        clearTrack(static_cast<int>(i));
}

TrackEntry* AnimationState::getCurrent(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return nullptr;
    return tracks_[index].current.get();
}

void AnimationState::setMix(const std::string& from, const std::string& to, float seconds) {
    const Animation *a = find(from), *b = find(to);
    if (!a || !b) return;
    for (MixPair& m : mixes_) {
        // A pair counts in one direction only. It is overwritten in place because getMix() takes
        // the first match.
        if (m.from == a && m.to == b) {
            m.seconds = seconds;
            return;
        }
    }
    mixes_.push_back({a, b, seconds});
}

float AnimationState::getMix(const Animation* from, const Animation& to) const {
    if (!from) return 0;
    for (const MixPair& m : mixes_)
        if (m.from == from && m.to == &to) return m.seconds;
    return defaultMix_;
}

// Makes an entry current. The old one is told INTERRUPT only when setAnimation() cuts it off, not
// when the queue moves on; its END comes at once without a fade, else when the fade is over.
void AnimationState::begin(Track& t, const Ref<TrackEntry>& entry, float time, bool interrupting) {
    if (Ref<TrackEntry> old = t.current) {
        if (interrupting) queue(Told::INTERRUPT, old);
        endMixing(*old);  // one level of blending: an older fade ends now
        old->next_ = nullptr;
        // An entry still waiting at a negative time has shown nothing, so there is nothing to fade
        // from.
        if (entry->mixDuration_ > 0 && old->trackTime_ >= 0) {
            entry->mixingFrom_ = old;
            entry->mixTime_ = 0;
        } else {
            queue(Told::END, old);
        }
    }
    entry->trackTime_ = time;
    // A value below 0 makes events keyed at time 0 count as new in the first tell().
    entry->handledTime_ = -1;
    t.current = entry;
    queue(Told::START, entry);
    ++changes_;
}

void AnimationState::endMixing(TrackEntry& e) {
    if (Ref<TrackEntry> from = std::exchange(e.mixingFrom_, nullptr)) queue(Told::END, from);
}

void AnimationState::update(float dt) {
    for (Track& t : tracks_)
        advance(t, dt);
}

void AnimationState::advance(Track& t, float dt) {
    Ref<TrackEntry> e = t.current;
    if (!e) return;
    float scaled = dt * timeScale_;
    // The fade is moved on before the hand-over loop, so an END it brings is queued ahead of the
    // current entry's own events.
    if (TrackEntry* from = e->mixingFrom_.get()) {
        // A fading entry keeps moving but tells nothing more.
        from->trackTime_ += scaled * from->timeScale_;
        e->mixTime_ += scaled;
        if (e->mixTime_ >= e->mixDuration_) endMixing(*e);
    }
    float from = e->handledTime_;
    float to = e->trackTime_ + scaled * e->timeScale_;
    e->trackTime_ = to;
    // Each round hands over to a queued entry, which may in turn be due within the same frame.
    for (int round = 0; round < kMaxPassesPerUpdate; ++round) {
        if (to < 0) return;  // still waiting
        float handOver = handOverTime(*e, from, to);
        float upto = std::min(to, handOver);
        // Only the stretch up to the hand-over is told, so the old entry reports nothing from
        // after it was replaced.
        tell(*e, from, upto);
        e->handledTime_ = upto;
        if (handOver <= to) {
            Ref<TrackEntry> next = std::exchange(e->next_, nullptr);
            // The next entry starts with the time left over: a hand-over due at 2 in a frame that
            // reaches 2.05 starts it at 0.05.
            begin(t, next, to - handOver, false);
            e = next;
            from = -1;
            to = e->trackTime_;
            continue;
        }
        float d = e->animation_->duration;
        if (!e->loop_ && to >= static_cast<float>(e->lastPass_) * std::max(d, 0.f)) {
            // Done by itself: the track keeps showing the last frame.
            endMixing(*e);
            queue(Told::END, e);
            t.held = e->animation_;
            t.current = nullptr;
            ++changes_;
        }
        return;
    }
}

// The time on e's clock at which its queued entry takes over, never before `from`, as what lies
// earlier has already been told.
float AnimationState::handOverTime(const TrackEntry& e, float from, float to) const {
    const TrackEntry* next = e.next_.get();
    if (!next) return kNever;
    if (next->delay_ > 0) return std::max(next->delay_, from);
    float d = e.animation_->duration;
    if (d <= 0) return std::max(0.f, from);
    if (!e.loop_) return std::max(static_cast<float>(e.lastPass_) * d, from);
    // At the end of the pass in progress.
    float end = (std::floor(std::max(from, 0.f) / d) + 1) * d;
    // For a loop of 2 seconds, from 2.5 to 4.1, the pass ends at 4 and the hand-over is due. If
    // the frame stops at 3.9 it is not, and the next frame asks again.
    return end <= to ? end : kNever;
}

void AnimationState::tell(TrackEntry& e, float from, float to) {
    const Animation& a = *e.animation_;
    float d = a.duration;
    if (d <= 0) {
        // An animation without length has one moment, at time 0, so it tells its events and
        // completes just once, even when looping.
        if (from < 0 && to >= 0) {
            for (const AnimationEvent& ev : a.events)
                queue(Told::EVENT, &e, &ev);
            ++e.passes_;
            queue(Told::COMPLETE, &e);
        }
        return;
    }
    int lastPass = e.loop_ ? INT_MAX : e.lastPass_;
    int k = static_cast<int>(std::floor(std::max(from, 0.f) / d));
    // Walks the passes that the frame touches. With a duration of 2 and an event at 0.5, going
    // from 1.9 to 4.6 tells COMPLETE at 2, the event at 2.5, COMPLETE at 4 and the event at 4.5.
    for (int n = 0; k < lastPass && static_cast<float>(k) * d <= to && n < kMaxPassesPerUpdate; ++k, ++n) {
        float base = static_cast<float>(k) * d;
        for (const AnimationEvent& ev : a.events) {
            float at = base + ev.time;
            // Open at `from` and closed at `to`, so a moment on the border of two frames is told
            // once. The pointer leads into the animation, which must live until delivery.
            if (at > from && at <= to) queue(Told::EVENT, &e, &ev);
        }
        float end = base + d;
        if (end > from && end <= to) {
            ++e.passes_;
            queue(Told::COMPLETE, &e);
        }
    }
}

void AnimationState::queue(Told what, TrackEntry* entry, const AnimationEvent* event) {
    pending_.push_back({what, entry, event});
}

bool AnimationState::apply(Skeleton& skeleton) {
    bool shows = false;
    for (const Track& t : tracks_)
        shows = shows || (t.current && t.current->trackTime_ >= 0) || t.held;
    // The skeleton is left untouched, not reset, when no track has anything to show.
    if (!shows) return false;
    // Timelines blend from what the skeleton shows, so last frame's pose must go first. Tracks
    // then apply in index order, later ones over earlier ones.
    skeleton.setToSetupPose();
    for (const Track& t : tracks_) {
        TrackEntry* e = t.current.get();
        if (e && e->trackTime_ >= 0) {
            float alpha = 1;
            if (TrackEntry* from = e->mixingFrom_.get()) {
                from->animation_->apply(skeleton, from->getAnimationTime(), 1);
                // The old animation is laid down in full and the new one blended over it: 0.1
                // seconds into a 0.4 second mix gives an alpha of 0.25.
                alpha = std::min(1.f, e->mixTime_ / e->mixDuration_);
            }
            e->animation_->apply(skeleton, e->getAnimationTime(), alpha);
        } else if (t.held) {
            // Also reached while a new entry still waits out its delay, so the finished pose stays
            // until that entry starts.
            t.held->apply(skeleton, t.held->duration, 1);
        }
    }
    return true;
}

void AnimationState::deliverEvents() {
    // A listener that calls this again returns here, and the outer loop delivers whatever was
    // added.
    if (delivering_) return;
    delivering_ = true;
    // Listeners may queue more while we go; the index walks on into what they add.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Copied, not referenced, since a listener that queues more can make pending_ move its
        // storage.
        Pending p = pending_[i];
        TrackEntry* e = p.entry.get();
        switch (p.what) {
            case Told::START:
                call(e->start_, e);
                call(start_, e);
                break;
            case Told::INTERRUPT:
                call(e->interrupt_, e);
                call(interrupt_, e);
                break;
            case Told::COMPLETE:
                call(e->complete_, e);
                call(complete_, e);
                break;
            case Told::EVENT:
                call(e->event_, e, *p.event);
                call(event_, e, *p.event);
                break;
            case Told::END:
                call(e->end_, e);
                call(end_, e);
                e->dropListeners();  // nothing more to hear; frees what the listeners hold
                break;
        }
    }
    pending_.clear();
    delivering_ = false;
}

}  // namespace engine
