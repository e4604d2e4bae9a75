/*
 * Turns the parsed entries of a timeline block into `TimelineData`, in two stages.
 * `readLayoutTimeline` fills in the duration, animations and tracks through a `Reader`, which
 * stops at the first broken entry and leaves what it had read in place. `finishLayoutTimeline`
 * then derives the event list, the hold frames and the final duration, so it must run after the
 * tracks are complete. `Timeline` finds its place by binary search and relies on the sorting done
 * here.
 */
#include "engine/layout/TimelineReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "engine/core/Log.h"
#include "engine/layout/LayoutResolver.h"

namespace engine {

namespace {

/// One timeline block of one file; remembers whether any of it was broken.
class Reader {
public:
    Reader(const std::string& file, const std::string& dir) : file_(file), dir_(dir) {}

    void read(const LayoutEntry& e, TimelineData& t) {
        using P = TimelineData::Property;
        static const std::pair<const char*, P> PROPERTIES[] = {
            {"position", P::POSITION}, {"scale", P::SCALE}, {"rotation", P::ROTATION}, {"skew", P::SKEW},
            {"opacity", P::OPACITY},   {"color", P::COLOR}, {"visible", P::VISIBLE},   {"frame", P::FRAME},
            {"z", P::Z_ORDER},         {"event", P::EVENT},
        };
        // Stands for a duration not given; `finishLayoutTimeline` raises it to the last frame in
        // use.
        t.duration = -1;
        for (auto& entry : e.entries) {
            const std::string& w = entry.word(0);
            if (!entry.block && w == "duration" && entry.values.size() == 1 && entry.values[0].isNumber()) {
                t.duration = static_cast<int>(entry.values[0].number);
            } else if (!entry.block && w == "animation" && entry.head.size() == 2 && entry.values.size() == 2 &&
                       entry.values[0].isNumber() && entry.values[1].isNumber()) {
                AnimationInfo a{entry.word(1), static_cast<int>(entry.values[0].number),
                                static_cast<int>(entry.values[1].number)};
                if (a.startIndex < 0 || a.endIndex < a.startIndex)
                    return broken(entry, "an animation runs from its start frame to a later end frame");
                t.animations.push_back(a);
            } else if (entry.block && w == "track" && entry.head.size() == 2) {
                // Each property block becomes a track of its own, so a node with position and
                // scale blocks gives two tracks with the same node name.
                for (auto& prop : entry.entries) {
                    auto known = std::find_if(std::begin(PROPERTIES), std::end(PROPERTIES),
                                              [&](auto& p) { return prop.word(0) == p.first; });
                    if (!prop.block || known == std::end(PROPERTIES))
                        return broken(prop,
                                      "a track holds blocks of keyframes: position, scale, rotation, "
                                      "skew, opacity, color, visible, frame, z or event");
                    TimelineData::Track track{entry.word(1), known->second, {}};
                    for (auto& key : prop.entries) {
                        TimelineData::Key k;
                        // `readKey` has already reported the trouble and cleared `ok`; the track
                        // being built is dropped.
                        if (!readKey(key, track.property, k)) return;
                        track.keys.push_back(std::move(k));
                    }
                    // Keys may be written in any order. Those on the same frame keep the file's
                    // order, which makes a jump: with keys at 0, 10 and 10, the value eases toward
                    // the first 10 and takes the second one's value on reaching it.
                    std::stable_sort(track.keys.begin(), track.keys.end(),
                                     [](auto& a, auto& b) { return a.frame < b.frame; });
                    t.tracks.push_back(std::move(track));
                }
            } else {
                return broken(entry,
                              "a timeline holds 'duration: N', 'animation NAME: START END' and "
                              "'track NODE { ... }'");
            }
        }
    }

    bool readKey(const LayoutEntry& e, TimelineData::Property p, TimelineData::Key& k) {
        using P = TimelineData::Property;
        const std::string& frame = e.word(0);
        char* end = nullptr;
        long n = std::strtol(frame.c_str(), &end, 10);
        // `strtol` stops at the first character it can't use, so a leftover as in `12x` shows up
        // in `*end`.
        if (e.block || e.head.size() != 1 || frame.empty() || *end || n < 0) {
            broken(e, "a keyframe is 'FRAME: VALUES [EASING]'");
            return false;
        }
        k.frame = static_cast<int>(n);
        const auto& v = e.values;
        // How many values the property took: also the index where an easing may stand, and 0 when
        // the values don't suit.
        size_t used = 0;
        auto numberAt = [&](size_t i) { return i < v.size() && v[i].isNumber(); };
        switch (p) {
            case P::POSITION:
            case P::SKEW:
            case P::SCALE:
            case P::ROTATION:
                if (!numberAt(0)) break;
                // A single number serves both axes, so `scale: 2` scales x and y alike, and an
                // easing may follow it directly.
                k.value[0] = k.value[1] = v[0].number;
                used = 1;
                if (numberAt(1)) k.value[1] = v[1].number, used = 2;
                // A position needs both coordinates; going back to 0 makes the check below refuse
                // it.
                if (p == P::POSITION && used != 2) used = 0;
                break;
            case P::OPACITY:
            // Kept as written; `Timeline` rounds and clamps an opacity to 0..255 when it shows it.
            case P::Z_ORDER:
                if (numberAt(0)) k.value[0] = v[0].number, used = 1;
                break;
            case P::COLOR: {
                // Only red, green and blue are kept, as numbers so that each can be eased; alpha
                // is dropped.
                Color4B c;
                if (!v.empty() && parseLayoutColor(v[0].text, c))
                    k.value[0] = c.r, k.value[1] = c.g, k.value[2] = c.b, used = 1;
                break;
            }
            case P::VISIBLE:
                if (!v.empty() && (v[0].text == "true" || v[0].text == "false"))
                    k.value[0] = v[0].text == "true" ? 1.f : 0.f, used = 1;
                break;
            case P::FRAME:
            case P::EVENT:
                // A sprite frame's name is resolved against the layout's directory, while an
                // event's name is kept as written for the callback.
                if (!v.empty()) k.text = p == P::FRAME ? resolveLayoutPath(dir_, v[0].text) : v[0].text, used = 1;
                break;
        }
        if (used == 0) {
            broken(e, "a keyframe's value doesn't suit its property");
            return false;
        }
        // What follows the values must be an easing; with nothing there the key stays linear.
        if (used < v.size() && !easingByName(v[used].text, k.easing)) {
            broken(e, fmt::format("unknown easing {}", v[used].text));
            return false;
        }
        // Room for the easing and no more: `position` with two numbers uses 2, so a fourth value
        // is refused.
        if (used + 1 < v.size()) {
            broken(e, "too many values for a keyframe");
            return false;
        }
        return true;
    }

    bool ok = true;

private:
    // Only reports and marks the block as broken; the caller has to stop reading by itself.
    void broken(const LayoutEntry& e, const std::string& why) {
        fail("layout {} is broken: line {}: {}", file_, e.line, why);
        ok = false;
    }

    // References, so both strings must outlive the reader, which lives only for one
    // `readLayoutTimeline` call.
    const std::string& file_;
    const std::string& dir_;
};

}  // namespace

bool readLayoutTimeline(const std::string& file, const std::string& dir, const LayoutEntry& block, TimelineData& out) {
    Reader reader(file, dir);
    reader.read(block, out);
    return reader.ok;
}

// Meant for one run per timeline, since a second would append every event again.
void finishLayoutTimeline(TimelineData& t) {
    int last = 0;
    for (auto& a : t.animations)
        last = std::max(last, a.endIndex);
    for (size_t i = 0; i < t.tracks.size(); ++i) {
        for (size_t j = 0; j < t.tracks[i].keys.size(); ++j) {
            int frame = t.tracks[i].keys[j].frame;
            last = std::max(last, frame);
            const TimelineData::Track& track = t.tracks[i];
            if (track.property == TimelineData::Property::EVENT) {
                // Indexes, not pointers, so the references stay good when the track vectors move,
                // but not if tracks or keys are reordered later.
                t.events.push_back({frame, i, j});
            } else if (TimelineData::holdsFrom(track, j)) {
                // A position track with keys at 0 (linear), 30 (step) and 60 adds 30 and 60: it
                // eases from 0, holds from 30, and its last key holds too.
                t.holds.push_back(frame);
            }
        }
    }
    // Stable, so events on the same frame fire in the order of their tracks.
    std::stable_sort(t.events.begin(), t.events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    std::sort(t.holds.begin(), t.holds.end());
    t.holds.erase(std::unique(t.holds.begin(), t.holds.end()), t.holds.end());
    // The given duration can only grow: 60 with a key at 90 becomes 90, and an empty block without
    // one ends at 0.
    if (t.duration < last) t.duration = last;
}

}  // namespace engine
