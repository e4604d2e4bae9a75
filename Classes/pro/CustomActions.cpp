/*
 * Moves nodes along computed curves, and supplies line geometry and the reversal of easings. The
 * actions store their shape when created, and update() turns progress into a position. The
 * parabolas work from fixed end points, while the circle and Bezier moves read the node's position
 * in startWithTarget(), which must therefore run before update(). The line tests share one
 * parameter form, in which 0 is the start and 1 the end.
 */
#include "pro/CustomActions.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "pro/Math.h"
#include "pro/ScaledLayer.h"

namespace pro {

using engine::Vec2;

namespace {

// Creates an autoreleased action, or gives null when the allocation or its initWithDuration fails;
// a caller that keeps the action must retain it.
template <class A, class... Args>
A* made(float duration, Args&&... args) {
    auto* action = new (std::nothrow) A();
    if (!action) return nullptr;
    if (!action->initWithDuration(duration, std::forward<Args>(args)...)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

/// The factor by which the design's vertical stretch is undone.
float screenRatio() {
    ScaledLayer::initValues();
    return ScaledLayer::_rateYX;
}

constexpr float RADIANS_PER_DEGREE = Math::PI / 180;

}  // namespace

// ParabolicSpline1To

ParabolicSpline1To* ParabolicSpline1To::create(float duration, Vec2 from, Vec2 to, float topY) {
    return made<ParabolicSpline1To>(duration, from, to, topY);
}

bool ParabolicSpline1To::initWithDuration(float duration, Vec2 from, Vec2 to, float topY) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    from_ = from;
    to_ = to;
    topY_ = topY;
    // Equal x would make halfWidth 0 and the curvature a division by zero, so update() handles
    // this case from the heights alone.
    vertical_ = from.x == to.x;
    if (vertical_) return true;
    // The ratio of the two half widths is the root of the ratio of the two drops from the apex.
    float r = std::sqrt((to.y - topY) / (from.y - topY));
    // From (0, 0) to (30, 75) with topY 100, r is sqrt(-25 / -100) = 0.5, the apex is at x = 20,
    // halfWidth is -20 and the curvature -100 / 400 = -0.25. At x = 30 that gives 100 - 0.25 * 100
    // = 75, the end height.
    apexX_ = (to.x + r * from.x) / (1 + r);
    float halfWidth = (from.x - to.x) / (1 + r);
    curvature_ = (from.y - topY) / (halfWidth * halfWidth);
    return true;
}

void ParabolicSpline1To::update(float t) {
    if (!target_) return;
    // Sets the given end itself, so that rounding in the curve can't leave the node beside it.
    if (t >= 1) {
        target_->setPosition(to_);
        return;
    }
    if (vertical_) {
        // The span is the whole way up and down, and turn the share of time spent before topY.
        // From 0 over 100 to 50 the span is 150 and turn 2/3; at t = 5/6 the node is back down at
        // 75.
        float up = topY_ - from_.y, span = 2 * topY_ - from_.y - to_.y;
        float turn = span != 0 ? up / span : 1;
        float y = t < turn ? from_.y + span * t : topY_ - span * (t - turn);
        target_->setPosition(from_.x, y);
        return;
    }
    float x = from_.x + (to_.x - from_.x) * t;
    target_->setPosition(x, topY_ + curvature_ * (x - apexX_) * (x - apexX_));
}

// ParabolicSpline2To

ParabolicSpline2To* ParabolicSpline2To::create(float duration, Vec2 from, Vec2 to, Vec2 control) {
    return made<ParabolicSpline2To>(duration, from, to, control);
}

bool ParabolicSpline2To::initWithDuration(float duration, Vec2 from, Vec2 to, Vec2 control) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    from_ = from;
    to_ = to;
    control_ = control;
    auto curvature = [&](Vec2 end) {
        // 0 marks a straight half for update(); a vertical one would otherwise divide by zero. For
        // an end (0, 0) and control (10, 20) the result is -20 / 100 = -0.2.
        if (end.x == control.x || end.y == control.y) return 0.f;
        float dx = end.x - control.x;
        return (end.y - control.y) / (dx * dx);
    };
    firstCurvature_ = curvature(from);
    secondCurvature_ = curvature(to);
    return true;
}

void ParabolicSpline2To::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setPosition(to_);
        return;
    }
    // Each half takes half the duration, however long it is; t = 0.75 is the middle of the second
    // half, u = 0.5.
    bool first = t <= 0.5f;
    Vec2 a = first ? from_ : control_, b = first ? control_ : to_;
    float k = first ? firstCurvature_ : secondCurvature_;
    float u = first ? 2 * t : 2 * (t - 0.5f);
    float x = a.x + (b.x - a.x) * u;
    // Without a curvature (a vertical or level half) the half is a straight line.
    float y = k != 0 ? control_.y + k * (x - control_.x) * (x - control_.x) : a.y + (b.y - a.y) * u;
    target_->setPosition(x, y);
}

// CircleTo

CircleTo* CircleTo::create(float duration, Vec2 centre, float sweepDegrees, bool ratioCorrection) {
    return made<CircleTo>(duration, centre, sweepDegrees, ratioCorrection);
}

bool CircleTo::initWithDuration(float duration, Vec2 centre, float sweepDegrees, bool ratioCorrection) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    centre_ = centre;
    sweep_ = sweepDegrees;
    ratioCorrection_ = ratioCorrection;
    return true;
}

void CircleTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    Vec2 v = target->getPosition() - centre_;
    // Radius and angle are measured with y stretched, and update() divides y by the same ratio, so
    // the move begins where the node stands. With a ratio of 2, an offset of (3, 2) becomes (3, 4)
    // and the radius 5.
    if (ratioCorrection_) v.y *= screenRatio();
    radius_ = glm::length(v);
    startAngle_ = Math::getRotation(v);
}

void CircleTo::update(float t) {
    if (!target_) return;
    // The angle runs clockwise from straight up, hence the sine for x and the cosine for y.
    float a = (startAngle_ + sweep_ * t) * RADIANS_PER_DEGREE;
    float f = ratioCorrection_ ? screenRatio() : 1;
    target_->setPosition(centre_.x + radius_ * std::sin(a), centre_.y + radius_ * std::cos(a) / f);
}

// BezierToEx

BezierToEx* BezierToEx::create(float duration, const engine::BezierConfig& config) {
    auto* action = new (std::nothrow) BezierToEx();
    if (!action) return nullptr;
    action->initWithDuration(duration);
    action->absolute_ = config;
    action->autorelease();
    return action;
}

void BezierToEx::startWithTarget(engine::Node* target) {
    // The engine's start: the configuration relative to where the node starts.
    ActionInterval::startWithTarget(target);  // NOLINT(bugprone-parent-virtual-call): BezierTo's would read it as given
    start_ = previous_ = target->getPosition();
    // absolute_ stays as given, so a restart or a clone can work out the offsets afresh: an end at
    // (100, 0) from a start at (40, 0) becomes (60, 0).
    config_.endPosition = absolute_.endPosition - start_;
    config_.controlPoint1 = absolute_.controlPoint1 - start_;
    config_.controlPoint2 = absolute_.controlPoint2 - start_;
}

void BezierToEx::update(float t) {
    if (!target_) return;
    float u = 1 - t;
    // The curve's first point is the origin here, so its term drops out; start_ is added
    // afterwards.
    Vec2 b = config_.controlPoint1 * (3 * t * u * u) + config_.controlPoint2 * (3 * t * t * u) +
             config_.endPosition * (t * t * t);
    // Other moves of the node since the last step carry the whole curve along.
    start_ += target_->getPosition() - previous_;
    Vec2 next = start_ + b;
    // Without movement there is no direction to face, so the rotation is kept.
    if (next != previous_) target_->setRotation(Math::getRotation(previous_, next));
    target_->setPosition(next);
    previous_ = next;
}

// Line

namespace {
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

float Line::distanceFrom(Vec2 point, float* s) const {
    Vec2 d = direction();
    if (d.x == 0 && d.y == 0) {
        if (s) *s = 0;
        return 0;
    }
    // The foot of the perpendicular is found as a crossing of two lines. For the line (0, 0) to
    // (10, 0) and the point (3, 4), s is 0.3 and the distance 4.
    Line perpendicular{point, point + Vec2(-d.y, d.x)};
    float along = 0, unused = 0;
    intersectWithLine(perpendicular, &along, &unused);
    if (s) *s = along;
    return glm::length(pointAt(along) - point);
}

bool Line::intersectWithLine(const Line& other, float* s, float* t) const {
    Vec2 d = direction(), e = other.direction();
    float denominator = cross(d, e);
    if (denominator == 0) return false;  // parallel, or no direction
    // Crossing start + d s = other.start + e t with e removes t and leaves s; crossing it with d
    // removes s and leaves t.
    Vec2 between = other.start - start;
    if (s) *s = cross(between, e) / denominator;
    if (t) *t = cross(between, d) / denominator;
    return true;
}

bool Line::intersectWithLine(const Line& other, Vec2* point) const {
    float s = 0;
    if (!intersectWithLine(other, &s, nullptr)) return false;
    if (point) *point = pointAt(s);
    return true;
}

bool Line::intersectWithCircle(Vec2 centre, float radius, float* s1, float* s2) const {
    Vec2 d = direction(), f = start - centre;
    float a = glm::dot(d, d);
    if (a == 0) return false;
    // Negative when the line passes the centre at more than the radius, and 0 for a tangent, where
    // both parameters are equal. For the line (0, 0) to (10, 0), centre (5, 3) and radius 5 it is
    // 2500 - 900 = 1600, giving s1 = 0.1 and s2 = 0.9.
    float disc = a * radius * radius - cross(d, f) * cross(d, f);
    if (disc < 0) return false;
    float q = std::sqrt(disc), p = glm::dot(d, f);
    if (s1) *s1 = (-p - q) / a;
    if (s2) *s2 = (q - p) / a;
    return true;
}

bool Line::intersectWithCircle(Vec2 centre, float radius, Vec2* p1, Vec2* p2) const {
    float s1 = 0, s2 = 0;
    if (!intersectWithCircle(centre, radius, &s1, &s2)) return false;
    if (p1) *p1 = pointAt(s1);
    if (p2) *p2 = pointAt(s2);
    return true;
}

// Easings

engine::Tween reverseTweenType(engine::Tween type) {
    // Families of three from 1: ease-in, ease-out, ease-in-out.
    int n = static_cast<int>(type);
    if (n < static_cast<int>(engine::Tween::SINE_IN) || n > static_cast<int>(engine::Tween::BOUNCE_IN_OUT)) return type;
    // Value 4 gives remainder 0 and becomes 5, 5 goes back to 4, and 6, an ease-in-out, stays.
    switch ((n - 1) % 3) {
        case 0:
            return static_cast<engine::Tween>(n + 1);
        case 1:
            return static_cast<engine::Tween>(n - 1);
        default:
            return type;
    }
}

}  // namespace pro
