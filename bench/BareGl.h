#pragma once
// The floor under any engine: bare GLES 2 drawing a frame of textured, blended quads in one call, with a
// program, a buffer and a sheet of its own, in the context that is current.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class Texture2D;
}

namespace bench {

class BareGl {
public:
    /// `quads` in screen pixels (origin bottom left) on a screen of that size.
    BareGl(engine::Size screen, const std::vector<engine::Rect>& quads);
    ~BareGl();
    /// Clears, draws every quad in one call, and waits with glFinish; milliseconds.
    double frame();

private:
    unsigned program_ = 0, vbo_ = 0, ibo_ = 0;
    int indexCount_ = 0;
    engine::Ref<engine::Texture2D> sheet_;
};

}  // namespace bench
