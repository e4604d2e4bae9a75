#include "pro/HitDetectHelper.h"

#include "engine/input/Event.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

namespace pro {

using engine::Node;
using engine::Vec2;

namespace {
/// Every camera sees the node while it is tested.
constexpr uint16_t ALL_CAMERAS = 0xFFFF;
}  // namespace

engine::Ref<engine::RenderTexture> HitDetectHelper::_sharedRenderTexture;
engine::Ref<HitDetectHelper::HitDetectHelperNode> HitDetectHelper::_helperNode;

HitDetectHelper::HitDetectHelperNode* HitDetectHelper::HitDetectHelperNode::create(Vec2 position) {
    auto* node = engine::makeAutoreleased<HitDetectHelperNode>();
    return node->init(position) ? node : nullptr;
}

bool HitDetectHelper::HitDetectHelperNode::init(Vec2 position) {
    reset();
    readPosition = position;
    return Node::init();
}

void HitDetectHelper::HitDetectHelperNode::reset() {
    pixel = {0, 0, 0, 0};
    pixelRead = false;
}

void HitDetectHelper::HitDetectHelperNode::draw(engine::Renderer& renderer, const engine::Affine&, uint32_t) {
    // readPixels draws what is batched first, so the pixel holds everything visited before this node.
    readPixel(renderer);
}

void HitDetectHelper::HitDetectHelperNode::readPixel(engine::Renderer& renderer) {
    pixelRead = true;
    renderer.readPixels(static_cast<int>(readPosition.x), static_cast<int>(readPosition.y), 1, 1, pixel.data());
}

void HitDetectHelper::purge() {
    _sharedRenderTexture = nullptr;
    _helperNode = nullptr;
}

bool HitDetectHelper::hitObjectJustPixels(Node* node, Vec2 p) {
    if (!node) return false;
    auto* director = engine::Director::getInstance();
    if (!director->getRenderer()) return false;  // nothing has been drawn yet, so nothing can be touched
    if (!_sharedRenderTexture) _sharedRenderTexture = engine::RenderTexture::create(1, 1);
    if (!_helperNode) {
        _helperNode = HitDetectHelperNode::create({0, 0});
    } else {
        _helperNode->reset();
    }
    // The target's one pixel covers one screen pixel centred on the visible origin.
    Vec2 pixelSize = Vec2(1, 1) / director->getFrameScale();
    Vec2 origin = director->getVisibleOrigin();
    _sharedRenderTexture->setWorldArea(engine::Rect(origin - pixelSize / 2.f, {pixelSize.x, pixelSize.y}));
    if (!_sharedRenderTexture->beginWithClear({0, 0, 0, 0})) return false;

    Vec2 position = node->getPosition(), anchor = node->getAnchorPoint();
    float rotationX = node->getRotationSkewX(), rotationY = node->getRotationSkewY();
    float skewX = node->getSkewX(), skewY = node->getSkewY();
    float scaleX = node->getScaleX(), scaleY = node->getScaleY();
    uint16_t cameraMask = node->getCameraMask();

    // Local point p lands on the visible origin, the centre of the target's pixel.
    node->setAnchorPoint({0, 0});
    node->setPosition(origin - p);
    node->setRotationSkew(0, 0);
    node->setSkewX(0);
    node->setSkewY(0);
    node->setScale(1, 1);
    node->setCameraMask(ALL_CAMERAS, true);

    _sharedRenderTexture->render(node);
    _sharedRenderTexture->render(_helperNode);

    node->setAnchorPoint(anchor);
    node->setRotationSkew(rotationX, rotationY);
    node->setSkewX(skewX);
    node->setSkewY(skewY);
    node->setScale(scaleX, scaleY);
    node->setCameraMask(cameraMask, true);
    // The test drew the node as if its parent were the world; moving it always marks its transform stale,
    // so the next frame places it (and its subtree) under its real parent again.
    node->setPosition(position + Vec2(1, 0));
    node->setPosition(position);

    _sharedRenderTexture->end();
    const auto& pixel = _helperNode->pixel;
    return pixel[0] || pixel[1] || pixel[2] || pixel[3];
}

bool HitDetectHelper::hitObjectJustPixels(Node* node, const engine::Touch& touch) {
    return node && hitObjectJustPixels(node, node->convertTouchToNodeSpace(touch));
}

bool HitDetectHelper::hitObjectJustBounds(const Node* node, Vec2 p, float mx, float my) {
    if (!node) return false;
    const engine::Size& size = node->getContentSize();
    return engine::Rect(0, 0, size.width + mx, size.height + my).containsPoint(p);
}

bool HitDetectHelper::hitObjectJustBounds(const Node* node, const engine::Touch& touch, float mx, float my) {
    return node && hitObjectJustBounds(node, node->convertTouchToNodeSpace(touch), mx, my);
}

bool HitDetectHelper::hitObject(Node* node, Vec2 p, float mx, float my) {
    if (!hitObjectJustBounds(node, p, mx, my)) return false;
    if (mx > 0 || my > 0) return true;
    return hitObjectJustPixels(node, p);
}

bool HitDetectHelper::hitObject(Node* node, const engine::Touch& touch, float mx, float my) {
    return node && hitObject(node, node->convertTouchToNodeSpace(touch), mx, my);
}

namespace {

/// Walks the visible direct children top-most first; stops when visit returns true.
template <class Visit>
void topMostFirst(Node* node, Visit&& visit) {
    node->sortAllChildren();
    const auto& children = node->getChildren();
    for (size_t i = children.size(); i-- > 0;) {
        if (i >= children.size()) continue;  // a test can't change the tree, but stay in range regardless
        Node* child = children[i];
        if (child->isVisible() && visit(child)) return;
    }
}

}  // namespace

Node* HitDetectHelper::hitChildren(Node* node, const engine::Touch& touch) {
    if (!node || !node->isVisible()) return nullptr;
    Node* hit = nullptr;
    topMostFirst(node, [&](Node* child) {
        if (hitObject(child, touch, 0, 0)) hit = child;
        return hit != nullptr;
    });
    return hit;
}

int HitDetectHelper::hitChildren(Node* node, const engine::Touch& touch, List<Node*>& out) {
    if (!node || !node->isVisible()) return 0;
    int hits = 0;
    topMostFirst(node, [&](Node* child) {
        if (hitObject(child, touch, 0, 0)) {
            out.add(child);
            ++hits;
        }
        return false;
    });
    return hits;
}

Node* HitDetectHelper::hitAllChildren(Node* node, const engine::Touch& touch) {
    if (!node || !node->isVisible()) return nullptr;
    Node* hit = nullptr;
    topMostFirst(node, [&](Node* child) {
        hit = hitObject(child, touch, 0, 0) ? child : hitAllChildren(child, touch);
        return hit != nullptr;
    });
    return hit;
}

}  // namespace pro
