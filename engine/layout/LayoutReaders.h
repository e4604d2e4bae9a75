#pragma once
// The readers of the node types the engine itself knows, registered on the loader's first use.

namespace engine {

void registerBuiltinLayoutReaders();
/// The UI widgets' readers (WidgetReaders.cpp).
void registerWidgetLayoutReaders();
/// The skeleton node's reader (SkeletonReader.cpp).
void registerSkeletonLayoutReader();
/// The particle emitter's reader (ParticleReader.cpp).
void registerParticleLayoutReader();

}  // namespace engine
