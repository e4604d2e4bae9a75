/*
 * Poses a skeleton from keyframes. Animation::apply() runs its timelines in turn; each finds the
 * key in force with keyAt(), works out a target and moves bones, slots or the draw order towards
 * it by alpha. Curves and mesh offsets ease between neighbouring keys through SkeletonEasing,
 * while attachments and draw order jump from key to key. Playing changes nothing in a timeline, so
 * a blend starts from whatever the skeleton shows at that moment.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float cubicBezier(float p1, float p2, float s) {
    // One coordinate of the curve from 0 to 1 with control values p1 and p2.
    float r = 1 - s;
    return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

/// The shortest turn from one angle to another, in [-180, 180).
float turn(float from, float to) {
    // From 350 to 10 this is -340 + 180 = -160, made positive as 200, and less 180 a turn of 20.
    // fmod keeps the sign of its first argument, hence the correction below.
    float d = std::fmod(to - from + 180.f, 360.f);
    if (d < 0) d += 360;
    return d - 180;
}

}  // namespace

float SkeletonEasing::apply(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    if (!isBezier) return tween(curve, t);
    // x(s) rises from 0 to 1 (control x values lie in [0, 1]): find s where x(s) = t, then y(s).
    float lo = 0, hi = 1;
    // Each round halves the interval, so 24 rounds pin s down to about 6e-8, near the limit of a
    // float.
    for (int i = 0; i < 24; ++i) {
        float mid = (lo + hi) / 2;
        (cubicBezier(x1, x2, mid) < t ? lo : hi) = mid;
    }
    return cubicBezier(y1, y2, (lo + hi) / 2);
}

bool SkeletonEasing::fromName(const std::string& name, SkeletonEasing& out) {
    Tween curve;
    // An unknown name leaves `out` as it was.
    if (!tweenByName(name, curve)) return false;
    out = SkeletonEasing{curve};
    return true;
}

int SkeletonTimeline::keyAt(float time) const {
    // upper_bound finds the first key after `time`, and the one before it is wanted. With keys at
    // 0, 0.5 and 1, time 0.5 gives 2 - 1 = 1.
    return static_cast<int>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin()) - 1;
}

void CurveTimeline::addKey(float time, const float* values, SkeletonEasing easing) {
    times_.push_back(time);
    // Keys lie end to end, so key i starts at i * stride_; the three lists must grow together.
    values_.insert(values_.end(), values, values + stride_);
    easings_.push_back(easing);
}

void CurveTimeline::sample(float time, float* out) const {
    int i = keyAt(time);
    int last = static_cast<int>(times_.size()) - 1;
    // Before the first key or from the last one on there is no pair to ease between, so the end
    // key is copied. At least one key must have been added.
    if (i < 0 || i >= last) {
        const float* v = &values_[static_cast<size_t>(i < 0 ? 0 : last) * stride_];
        std::copy(v, v + stride_, out);
        return;
    }
    float span = times_[i + 1] - times_[i];
    // Keys at 1 and 3 seconds and time 1.5 give the fraction 0.25; linear values 10 and 20 then
    // come out as 12.5.
    float e = easings_[i].apply(span > 0 ? (time - times_[i]) / span : 1.f);
    const float* a = &values_[static_cast<size_t>(i) * stride_];
    const float* b = a + stride_;
    for (int k = 0; k < stride_; ++k)
        out[k] = a[k] + (b[k] - a[k]) * e;
}

void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Bone& bone = skeleton.getBones()[bone_];
    const BoneData& setup = bone.getData();
    float v[2];
    sample(time, v);
    auto blend = [alpha](float& value, float target) { value += (target - value) * alpha; };
    switch (property_) {
        case Property::ROTATE: {
            float target = setup.rotation + v[0];
            // Blending turns the short way; a full key keeps the animator's own angle.
            bone.rotation = alpha >= 1 ? target : bone.rotation + turn(bone.rotation, target) * alpha;
            break;
        }
        case Property::TRANSLATE:
            blend(bone.x, setup.x + v[0]);
            blend(bone.y, setup.y + v[1]);
            break;
        case Property::SCALE:
            // Scale keys are factors: a setup scale of 2 and a key of 1.5 aim for 3, and a key of
            // 1 keeps the setup.
            blend(bone.scaleX, setup.scaleX * v[0]);
            blend(bone.scaleY, setup.scaleY * v[1]);
            break;
        case Property::SHEAR:
            blend(bone.shearX, setup.shearX + v[0]);
            blend(bone.shearY, setup.shearY + v[1]);
            break;
    }
}

void SlotColorTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Color4F& c = skeleton.getSlots()[slot_].color;
    float v[4] = {};
    sample(time, v);
    // With a stride of 1 the alpha sits in v[0], not v[3]. Colour keys replace the setup colour
    // instead of adding to it.
    if (alphaOnly_) {
        c.a += (v[0] - c.a) * alpha;
        return;
    }
    c.r += (v[0] - c.r) * alpha;
    c.g += (v[1] - c.g) * alpha;
    c.b += (v[2] - c.b) * alpha;
    c.a += (v[3] - c.a) * alpha;
}

void AttachmentTimeline::addKey(float time, std::string attachment) {
    times_.push_back(time);
    names_.push_back(std::move(attachment));
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    // A name cannot be blended, so the switch waits until alpha reaches 0.5.
    if (alpha < 0.5f || names_.empty()) return;
    const std::string& name = names_[std::max(keyAt(time), 0)];
    skeleton.getSlots()[slot_].setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slot_, name));
}

void DrawOrderTimeline::addKey(float time, std::vector<int> order) {
    times_.push_back(time);
    orders_.push_back(std::move(order));
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    if (alpha < 0.5f || orders_.empty()) return;
    const std::vector<int>& order = orders_[std::max(keyAt(time), 0)];
    // The list holds pointers into the skeleton's slots, so the keyed indices must be valid there.
    // Places beyond a shorter key keep their slot.
    auto& drawOrder = skeleton.getDrawOrder();
    for (size_t i = 0; i < order.size() && i < drawOrder.size(); ++i)
        drawOrder[i] = &skeleton.getSlots()[order[i]];
}

void DeformTimeline::addKey(float time, std::vector<float> offsets, SkeletonEasing easing) {
    // Longer lists are cut too, so that apply() can read length_ numbers from any key.
    offsets.resize(length_, 0.f);
    times_.push_back(time);
    offsets_.push_back(std::move(offsets));
    easings_.push_back(easing);
}

void DeformTimeline::apply(Skeleton& skeleton, float time, float alpha) const {
    Slot& slot = skeleton.getSlots()[slot_];
    const Attachment* shown = slot.getAttachment();
    // Offsets fit one mesh only. The test sees the attachment shown now, so a timeline that
    // switches it has to run earlier in the list to count in the same pass.
    if (!shown || shown->type() != Attachment::Type::MESH || shown->name != attachment_ || offsets_.empty()) return;
    int i = keyAt(time), last = static_cast<int>(times_.size()) - 1;
    const std::vector<float>& a = offsets_[std::clamp(i, 0, last)];
    const std::vector<float>* b = nullptr;
    float e = 0;
    if (i >= 0 && i < last) {
        b = &offsets_[i + 1];
        float span = times_[i + 1] - times_[i];
        e = easings_[i].apply(span > 0 ? (time - times_[i]) / span : 1.f);
    }
    slot.deform.resize(length_, 0.f);  // keeps its storage from frame to frame
    for (int k = 0; k < length_; ++k) {
        float target = b ? a[k] + ((*b)[k] - a[k]) * e : a[k];
        // A leftover offset of 4, a target of 10 and an alpha of 0.25 give 5.5.
        slot.deform[k] += (target - slot.deform[k]) * alpha;
    }
}

void Animation::apply(Skeleton& skeleton, float time, float alpha) const {
    for (const auto& t : timelines)
        t->apply(skeleton, time, alpha);
}

}  // namespace engine
