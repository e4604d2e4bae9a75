// The reader of `Particle` nodes: an emitter standing in a layout.
//
//     Particle sparkle { file: "merge/effects/particles/halostar.plist"; position: 0 120 }
//
// `file`: a particle file (engine/scene/effects/ParticleSystem.h); it starts emitting when the layout
// comes on stage.

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutReaders.h"
#include "engine/scene/effects/ParticleSystem.h"

namespace engine {

namespace {

Node* readParticle(const LayoutValue& v, LoadContext&) {
    std::string file = v.string("file");
    if (file.empty()) {
        fail("{}: a Particle needs a particle file", v.where());
        return nullptr;
    }
    return ParticleSystem::create(file);
}

}  // namespace

void registerParticleLayoutReader() { LayoutLoader::registerType("Particle", readParticle); }

}  // namespace engine
