#pragma once
// Actions of our own on top of the engine's: a parabolic throw between two points, a two-sided parabola
// through a control point, a move along a circle arc, a Bezier move that turns the node along its path;
// a two-point line with intersection tests; and the mirror of an easing. The feeding dialog throws food
// along a ParabolicSpline1To.

#include "engine/action/Actions.h"
#include "engine/action/Tween.h"
#include "engine/core/Types.h"

namespace pro {

/// A throw from one point to another along the parabola whose apex is at height topY, between them.
/// topY must lie beyond both end heights on the same side (above both for a jump). With from.x equal to
/// to.x the node goes straight up to topY and down to the end, at one speed.
class ParabolicSpline1To : public engine::ActionInterval {
public:
    static ParabolicSpline1To* create(float duration, engine::Vec2 from, engine::Vec2 to, float topY);
    bool initWithDuration(float duration, engine::Vec2 from, engine::Vec2 to, float topY);
    ParabolicSpline1To* clone() const override { return create(duration_, from_, to_, topY_); }
    /// The same curve from the end back to the start.
    ParabolicSpline1To* reverse() const override { return create(duration_, to_, from_, topY_); }
    void update(float t) override;

private:
    engine::Vec2 from_{0, 0}, to_{0, 0};
    float curvature_ = 0;  // k of y = topY + k (x - apexX)^2
    float apexX_ = 0;
    float topY_ = 0;
    bool vertical_ = false;
};

/// Two half parabolas with their vertex at the control point: from `from` to it, then on to `to`.
class ParabolicSpline2To : public engine::ActionInterval {
public:
    static ParabolicSpline2To* create(float duration, engine::Vec2 from, engine::Vec2 to, engine::Vec2 control);
    bool initWithDuration(float duration, engine::Vec2 from, engine::Vec2 to, engine::Vec2 control);
    ParabolicSpline2To* clone() const override { return create(duration_, from_, to_, control_); }
    ParabolicSpline2To* reverse() const override { return create(duration_, to_, from_, control_); }
    void update(float t) override;

private:
    engine::Vec2 from_{0, 0}, to_{0, 0}, control_{0, 0};
    float firstCurvature_ = 0, secondCurvature_ = 0;
};

/// A move along a circle round a centre, by a sweep in degrees (clockwise when positive). With ratio
/// correction the arc is stretched so that it looks round on a screen of another shape than the design.
class CircleTo : public engine::ActionInterval {
public:
    static CircleTo* create(float duration, engine::Vec2 centre, float sweepDegrees, bool ratioCorrection);
    bool initWithDuration(float duration, engine::Vec2 centre, float sweepDegrees, bool ratioCorrection);
    CircleTo* clone() const override { return create(duration_, centre_, sweep_, true); }
    CircleTo* reverse() const override { return create(duration_, centre_, -sweep_, true); }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vec2 centre_{0, 0};
    float sweep_ = 0;
    bool ratioCorrection_ = false;
    float radius_ = 0, startAngle_ = 0;
};

/// The engine's Bezier move to absolute points, turning the node to face where it goes. Like the engine's
/// own, it adds up with other moves of the same node.
class BezierToEx : public engine::BezierTo {
public:
    static BezierToEx* create(float duration, const engine::BezierConfig& config);
    BezierToEx* clone() const override { return create(duration_, absolute_); }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    engine::BezierConfig absolute_;
    engine::Vec2 previous_{0, 0};
};

/// A line through two points; a point on it is start + (end - start) s, for any s.
struct Line {
    engine::Vec2 start{0, 0}, end{0, 0};

    engine::Vec2 direction() const { return end - start; }
    engine::Vec2 pointAt(float s) const { return start + direction() * s; }
    /// Distance from a point to the line; s (when asked) is where the perpendicular meets it. 0 for a
    /// line without direction.
    float distanceFrom(engine::Vec2 point, float* s = nullptr) const;
    /// Whether two lines cross, with the parameters on this line (s) and on the other (t).
    bool intersectWithLine(const Line& other, float* s, float* t) const;
    bool intersectWithLine(const Line& other, engine::Vec2* point) const;
    /// Whether the line meets a circle, with the two parameters (points) in order along the line.
    bool intersectWithCircle(engine::Vec2 centre, float radius, float* s1, float* s2) const;
    bool intersectWithCircle(engine::Vec2 centre, float radius, engine::Vec2* p1, engine::Vec2* p2) const;
};

/// The mirror of an easing: each ease-in becomes its family's ease-out and back; others stay.
engine::Tween reverseTweenType(engine::Tween type);

}  // namespace pro
