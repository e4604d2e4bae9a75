// The board state file: whatever "state1.json" holds, the reader neither crashes nor takes a board that
// it could not write back. A file it takes must come back unchanged from its own save, or the next start
// would lose the board.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "data/MergeGameState.h"

namespace {

std::unique_ptr<MergeGameState1> freshState() {
    auto state = std::make_unique<MergeGameState1>();
    state->initWithInfo(1, fuzz::islandLayout());
    return state;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::fs::path& dir = fuzz::workDir();
    std::string path = MergeGameStateBase::getPath(1);
    writeFile(path, std::string(reinterpret_cast<const char*>(data), size));
    auto state = freshState();
    if (state->load()) {
        std::string saved = state->toJson();
        writeFile(path, saved);
        auto again = freshState();
        if (!again->load() || again->toJson() != saved) std::abort();
    }
    // A file the reader refused is kept aside beside it; each input starts in an empty directory.
    std::error_code ignored;
    for (const auto& entry : fuzz::fs::directory_iterator(dir, ignored))
        fuzz::fs::remove_all(entry.path(), ignored);
    return 0;
}
