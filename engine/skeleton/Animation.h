#pragma once
// Animations: timelines of keyframes that pose a skeleton, and the events keyed along them.
//
// Keys hold values relative to the setup pose (an angle added, an offset added, a scale multiplied) so
// that an animation survives changes to the setup pose. Each key says how the value eases to the next.

#include <memory>
#include <string>
#include <vector>

#include "engine/action/Tween.h"

namespace engine {

class Skeleton;

/// How a value moves from one key to the next, as a function of the fraction of time between them.
struct SkeletonEasing {
    Tween curve = Tween::LINEAR;  // STEP holds the key's value until the next key
    bool isBezier = false;        // a cubic from (0, 0) to (1, 1) through (x1, y1) and (x2, y2) instead
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    /// The eased fraction for t in [0, 1].
    float apply(float t) const;
    /// A named easing ("linear", "step", "quad-in", ..., "sine-in-out"); false for an unknown name.
    static bool fromName(const std::string& name, SkeletonEasing& out);
    static SkeletonEasing bezier(float x1, float y1, float x2, float y2) {
        return {Tween::LINEAR, true, x1, y1, x2, y2};
    }
};

class SkeletonTimeline {
public:
    virtual ~SkeletonTimeline() = default;
    /// Poses the skeleton as the timeline stands at `time` seconds, moving what the skeleton shows towards
    /// it by `alpha` (1: all the way). Before the first key the first key holds; after the last, the last.
    virtual void apply(Skeleton& skeleton, float time, float alpha) const = 0;
    float lastKeyTime() const { return times_.empty() ? 0 : times_.back(); }
    size_t keyCount() const { return times_.size(); }

protected:
    /// The last key at or before `time`, or -1 before the first.
    int keyAt(float time) const;
    std::vector<float> times_;  // increasing
};

/// Keys of `stride` numbers each, eased in between.
class CurveTimeline : public SkeletonTimeline {
public:
    explicit CurveTimeline(int stride) : stride_(stride) {}
    /// Keys must come in increasing time.
    void addKey(float time, const float* values, SkeletonEasing easing);
    /// The values at `time` into `out` (stride numbers).
    void sample(float time, float* out) const;

private:
    int stride_;
    std::vector<float> values_;
    std::vector<SkeletonEasing> easings_;  // from each key to the next
};

class BoneTimeline : public CurveTimeline {
public:
    enum class Property { ROTATE, TRANSLATE, SCALE, SHEAR };
    BoneTimeline(Property property, int bone)
        : CurveTimeline(property == Property::ROTATE ? 1 : 2), property_(property), bone_(bone) {}
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    Property property_;
    int bone_;
};

/// A slot's colour (r, g, b, a from 0 to 1) or its alpha alone.
class SlotColorTimeline : public CurveTimeline {
public:
    SlotColorTimeline(int slot, bool alphaOnly)
        : CurveTimeline(alphaOnly ? 1 : 4), slot_(slot), alphaOnly_(alphaOnly) {}
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    int slot_;
    bool alphaOnly_;
};

/// Switches a slot's attachment by name; an empty name hides it. Applied while blending past halfway.
class AttachmentTimeline : public SkeletonTimeline {
public:
    explicit AttachmentTimeline(int slot) : slot_(slot) {}
    void addKey(float time, std::string attachment);
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    int slot_;
    std::vector<std::string> names_;
};

/// The order slots are drawn in, back to front, as slot indices. Applied while blending past halfway.
class DrawOrderTimeline : public SkeletonTimeline {
public:
    void addKey(float time, std::vector<int> order);
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    std::vector<std::vector<int>> orders_;
};

/// Moves a mesh's vertices by offsets (x, y per vertex), while the slot shows that mesh.
class DeformTimeline : public SkeletonTimeline {
public:
    DeformTimeline(int slot, std::string attachment, int vertexCount)
        : slot_(slot), attachment_(std::move(attachment)), length_(2 * vertexCount) {}
    /// Shorter offset lists are padded with zeros.
    void addKey(float time, std::vector<float> offsets, SkeletonEasing easing);
    void apply(Skeleton& skeleton, float time, float alpha) const override;

private:
    int slot_;
    std::string attachment_;
    int length_;
    std::vector<std::vector<float>> offsets_;
    std::vector<SkeletonEasing> easings_;
};

/// A moment keyed in an animation, told to the listeners of whatever plays it.
struct AnimationEvent {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
};

class Animation {
public:
    std::string name;
    float duration = 0;  // seconds; one pass
    std::vector<std::unique_ptr<SkeletonTimeline>> timelines;
    std::vector<AnimationEvent> events;  // in time order

    /// Poses the skeleton at `time` seconds into the animation, blending by `alpha` (see SkeletonTimeline::apply).
    void apply(Skeleton& skeleton, float time, float alpha) const;
};

}  // namespace engine
