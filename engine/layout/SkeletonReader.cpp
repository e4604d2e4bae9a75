// The reader of `Skeleton` nodes: a character standing in a layout.
//
//     Skeleton hero { skeleton: "nvwu"; animation: "idle"; loop: true; position: 360 400 }
//
// `skeleton`: the short name of "spine/<name>.json" with its atlas "spine/<name>.atlas"; `animation`: played
// on track 0 from its first frame (none when absent); `loop`: whether it repeats (true when absent).
// Layouts showing the same skeleton share its data while any of their nodes lives.

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutReaders.h"
#include "engine/skeleton/SkeletonNode.h"

namespace engine {

namespace {

SkeletonData* sharedData(const std::string& name) {
    // Watched, not held: the nodes keep the data, and it goes with the last of them.
    static std::unordered_map<std::string, WeakRef<SkeletonData>> shared;
    WeakRef<SkeletonData>& slot = shared[name];
    if (SkeletonData* data = slot.get()) return data;
    Atlas* atlas = Atlas::create("spine/" + name + ".atlas");
    SkeletonData* data = atlas ? SkeletonData::create("spine/" + name + ".json", atlas) : nullptr;
    slot = data;
    return data;
}

Node* readSkeleton(const LayoutValue& v, LoadContext&) {
    std::string name = v.string("skeleton");
    if (name.empty()) {
        fail("{}: a Skeleton needs a skeleton name", v.where());
        return nullptr;
    }
    SkeletonData* data = sharedData(name);
    if (!data) {
        fail("{}: no skeleton {}", v.where(), name);
        return nullptr;
    }
    SkeletonNode* node = SkeletonNode::create(data, true);
    std::string animation = v.string("animation");
    if (!animation.empty()) {
        node->setAnimation(0, animation, v.boolean("loop", true));
        node->update(0);  // the first frame shows with the layout
    }
    return node;
}

}  // namespace

void registerSkeletonLayoutReader() { LayoutLoader::registerType("Skeleton", readSkeleton); }

}  // namespace engine
