#pragma once
// pro::HitDetectHelper: does a touch hit what is drawn, not just a rectangle?
//
// Items, the witch, dandelions and bubbles are pictures with transparent corners standing close together,
// so a touch is tested against a node's content rectangle and then against the pixel under it: the node
// is rendered alone, shifted so that the touched point falls on a shared 1 x 1 target, and that pixel is
// read back. Any byte not 0 (colour or alpha) counts as drawn. One target and one helper node serve every
// test; nothing is allocated per test after the first. Engine thread only, outside drawing.

#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/scene/Node.h"
#include "pro/List.h"

namespace engine {
class RenderTexture;
struct Touch;
}  // namespace engine

namespace pro {

class HitDetectHelper {
public:
    /// Draws nothing; reads the pixel under it once the nodes before it have been drawn.
    class HitDetectHelperNode : public engine::Node {
    public:
        static HitDetectHelperNode* create(engine::Vec2 position);
        bool init(engine::Vec2 position);
        void reset();
        uint8_t getPixelValue(unsigned index) const { return index < pixel.size() ? pixel[index] : 0; }
        void draw(engine::Renderer& renderer, const engine::Affine& transform, uint32_t flags) override;
        /// Reads the pixel at readPosition of the target being drawn into (RGBA bytes) and marks it read.
        void readPixel(engine::Renderer& renderer);

        std::array<uint8_t, 4> pixel{};
        bool pixelRead = false;
        /// Pixel of the target to read.
        engine::Vec2 readPosition{0, 0};
    };

    /// Drops the shared 1-pixel target, which belongs to the GL context of its time; the next test makes
    /// a new one.
    static void purge();
    /// The pixel test at p in node space.
    static bool hitObjectJustPixels(engine::Node* node, engine::Vec2 p);
    static bool hitObjectJustPixels(engine::Node* node, const engine::Touch& touch);
    /// The content rectangle, lengthened by the margins, contains the point.
    static bool hitObjectJustBounds(const engine::Node* node, engine::Vec2 p, float mx, float my);
    static bool hitObjectJustBounds(const engine::Node* node, const engine::Touch& touch, float mx, float my);
    /// The rectangle with margins contains the point; a margin above 0 turns the pixel test off.
    static bool hitObject(engine::Node* node, engine::Vec2 p, float mx, float my);
    static bool hitObject(engine::Node* node, const engine::Touch& touch, float mx, float my);
    /// The top-most visible direct child whose rectangle and pixel the touch hits, or null.
    static engine::Node* hitChildren(engine::Node* node, const engine::Touch& touch);
    /// Every direct child hit, top-most first, appended to out; returns how many.
    static int hitChildren(engine::Node* node, const engine::Touch& touch, List<engine::Node*>& out);
    /// The top-most visible node hit below node (a child before its own children); never node itself.
    static engine::Node* hitAllChildren(engine::Node* node, const engine::Touch& touch);

private:
    static engine::Ref<engine::RenderTexture> _sharedRenderTexture;
    static engine::Ref<HitDetectHelperNode> _helperNode;
};

}  // namespace pro
