#pragma once
// Particles drawn as textured quads in one batch: an emitter sends them out at a rate for a while or
// for ever, and each one lives, moves, grows, turns and changes colour on its own.
//
// A particle file (under a ".plist" name) is JSON of our own, for example:
//   {
//     "maxParticles": 60, "duration": -1, "emissionRate": 30,
//     "positionType": "free", "blend": "additive", "texture": "merge/images/effect/spark.png",
//     "life": 1.2, "lifeVar": 0.3, "angle": 90, "angleVar": 20,
//     "position": [0, 0], "positionVar": [40, 0],
//     "startSize": 30, "startSizeVar": 6, "endSize": 4, "startSpin": 0, "endSpin": 90,
//     "startColor": [255, 240, 160, 255], "endColor": [255, 120, 40, 0], "endColorVar": [0, 40, 0, 0],
//     "gravity": {"gravity": [0, -300], "speed": 200, "speedVar": 50, "radialAccel": 0, "tangentialAccel": 0}
//   }
// Top-level keys: maxParticles (required, above 0); duration (seconds, -1 endless; default -1);
// emissionRate (per second; default maxParticles / life); positionType ("free", "relative" or
// "grouped"; default free); blend ("additive" or "normal"; default normal); texture (a frame of a
// loaded sheet, else an image file by asset name or beside the particle file; default a soft dot);
// life, angle, startSize, endSize (-1: the start size), startSpin, endSpin, each with a "...Var";
// position and positionVar ([x, y]); startColor, endColor and their "...Var" ([r, g, b, a], 0..255).
// Exactly one of two objects sets the mode: "gravity" (gravity [x, y], speed, radialAccel,
// tangentialAccel, each with a "...Var", and rotationIsDir true or false) or "radius" (startRadius,
// endRadius (-1: the start radius), rotatePerSecond, each with a "...Var"). Without either the mode is
// gravity with everything 0. A "...Var" is a random spread of plus or minus that much. Unknown keys and
// values of the wrong type are reported by name; the rest of the file still applies.
//
// Units: design units and seconds; angles in degrees counter-clockwise from +x (90 is up); spins in
// degrees clockwise, like node rotation; colours not premultiplied.

#include <random>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class ParticleSystem : public Node {
public:
    /// Where particles live once emitted. FREE: in the world; they stay where they were emitted while
    /// the system or its parents move. RELATIVE: in the system's parent; they follow the parent but not
    /// the system's own moves. GROUPED: in the system; they move with it.
    enum class PositionType { FREE, RELATIVE, GROUPED };
    enum class Mode { GRAVITY, RADIUS };
    static constexpr float DURATION_INFINITY = -1;
    /// As an end size or end radius: the same as at the start.
    static constexpr float START_EQUAL_TO_END = -1;

    /// From a particle file; null (and a loud failure) when it is missing or damaged.
    static ParticleSystem* create(const std::string& file);
    /// An endless gravity emitter of up to `maxParticles`, to be set up in code.
    static ParticleSystem* createWithTotalParticles(int maxParticles);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTotalParticles(int maxParticles);

    /// Stops emitting; the particles alive finish their lives.
    void stopSystem();
    /// Kills every particle and starts emitting again from the start of the duration.
    void resetSystem();
    /// Emitting now.
    bool isActive() const { return active_; }
    /// Emission has stopped and the last particle has died.
    bool isFinished() const { return !active_ && particles_.empty(); }
    /// Removes the system from its parent once it has finished.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    size_t getParticleCount() const { return particles_.size(); }

    // The emitter. Emission rate defaults to maxParticles / life.
    void setTotalParticles(int maxParticles);
    int getTotalParticles() const { return maxParticles_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setEmitterMode(Mode mode) { mode_ = mode; }
    Mode getEmitterMode() const { return mode_; }
    /// Where particles are born, in the system's space, and the spread around it.
    void setSourcePosition(Vec2 p) { source_ = p; }
    Vec2 getSourcePosition() const { return source_; }
    void setPosVar(Vec2 v) { posVar_ = v; }
    Vec2 getPosVar() const { return posVar_; }

    // Each particle.
    void setLife(float s) { life_ = s; }
    float getLife() const { return life_; }
    void setLifeVar(float s) { lifeVar_ = s; }
    float getLifeVar() const { return lifeVar_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setStartSize(float s) { startSize_ = s; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float s) { startSizeVar_ = s; }
    void setEndSize(float s) { endSize_ = s; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float s) { endSizeVar_ = s; }
    void setStartSpin(float degrees) { startSpin_ = degrees; }
    void setStartSpinVar(float degrees) { startSpinVar_ = degrees; }
    void setEndSpin(float degrees) { endSpin_ = degrees; }
    void setEndSpinVar(float degrees) { endSpinVar_ = degrees; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }

    // Gravity mode.
    void setGravity(Vec2 g) { gravity_ = g; }
    Vec2 getGravity() const { return gravity_; }
    void setSpeed(float s) { speed_ = s; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float s) { speedVar_ = s; }
    /// Towards (negative) or away from (positive) the source, and around it (positive: counter-clockwise).
    void setRadialAccel(float a) { radialAccel_ = a; }
    void setRadialAccelVar(float a) { radialAccelVar_ = a; }
    void setTangentialAccel(float a) { tangentialAccel_ = a; }
    void setTangentialAccelVar(float a) { tangentialAccelVar_ = a; }
    /// Turns each particle to face the way it was sent.
    void setRotationIsDir(bool on) { rotationIsDir_ = on; }

    // Radius mode: particles circle the source, from their emission angle at the start radius.
    void setStartRadius(float r) { startRadius_ = r; }
    void setStartRadiusVar(float r) { startRadiusVar_ = r; }
    void setEndRadius(float r) { endRadius_ = r; }
    void setEndRadiusVar(float r) { endRadiusVar_ = r; }
    /// Degrees per second, counter-clockwise.
    void setRotatePerSecond(float degrees) { rotatePerSecond_ = degrees; }
    void setRotatePerSecondVar(float degrees) { rotatePerSecondVar_ = degrees; }

    // Looks.
    void setTexture(Texture2D* texture);
    void setSpriteFrame(SpriteFrame* frame);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    /// Additive: colours add up (for glows); otherwise normal premultiplied blending.
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    struct Particle {
        Vec2 pos, dir;  // gravity mode: velocity in dir
        Color4F color, deltaColor;
        float size, deltaSize, rotation, deltaRotation, timeToLive;
        float radialAccel, tangentialAccel;                  // gravity mode
        float angle, degreesPerSecond, radius, deltaRadius;  // radius mode (radians)
        Affine frame;  // FREE: the world transform at birth; RELATIVE: the transform in the parent at birth
    };
    void emit(const Affine& frame);
    float spread() { return std::uniform_real_distribution<float>(-1, 1)(random_); }
    bool load(const std::string& file, const std::string& text);

    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::minstd_rand random_;
    int maxParticles_ = 0;
    float duration_ = DURATION_INFINITY, emissionRate_ = 0, elapsed_ = 0, emitCounter_ = 0;
    bool active_ = true, autoRemove_ = false;
    PositionType positionType_ = PositionType::FREE;
    Mode mode_ = Mode::GRAVITY;
    Vec2 source_{0, 0}, posVar_{0, 0};
    float life_ = 1, lifeVar_ = 0, angle_ = 90, angleVar_ = 0;
    float startSize_ = 16, startSizeVar_ = 0, endSize_ = START_EQUAL_TO_END, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_{1, 1, 1, 1}, startColorVar_{0, 0, 0, 0}, endColor_{1, 1, 1, 0}, endColorVar_{0, 0, 0, 0};
    Vec2 gravity_{0, 0};
    float speed_ = 0, speedVar_ = 0, radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0,
          tangentialAccelVar_ = 0;
    bool rotationIsDir_ = false;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = START_EQUAL_TO_END, endRadiusVar_ = 0,
          rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
    Ref<Texture2D> texture_;
    Rect uv_{0, 0, 1, 1};  // texture coordinates of the picture, v0 at the top row
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
