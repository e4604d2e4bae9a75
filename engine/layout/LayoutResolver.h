#pragma once
// Layout files as read: imports and styles, includes with their overrides ('set') and repeats, resolved
// into descriptions once for each file and kept (docs/assets.md). For the loader; code asks LayoutLoader.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/layout/LayoutValue.h"
#include "engine/layout/Timeline.h"

namespace engine {

/// A layout file as read and resolved: its entries, the styles it can use, its root and its timeline.
struct ParsedLayout {
    std::string name;
    std::string dir;  // for "./" paths, ending in '/' (or empty)
    std::vector<LayoutEntry> entries;
    std::vector<std::shared_ptr<const ParsedLayout>> imports;
    std::unordered_map<std::string, const LayoutEntry*> styles;
    std::shared_ptr<const LayoutValue> root;
    std::shared_ptr<const TimelineData> timeline;

    /// A style of this file or of the files it imports, with the file that wrote it.
    std::pair<const LayoutEntry*, const ParsedLayout*> style(const std::string& n) const {
        if (auto it = styles.find(n); it != styles.end()) return {it->second, this};
        for (auto& f : imports)
            if (auto s = f->style(n); s.first) return s;
        return {nullptr, nullptr};
    }
};

/// The file read and resolved, or as kept from before; null, loudly, when it is missing or broken, or
/// includes itself.
std::shared_ptr<const ParsedLayout> loadLayoutFile(const std::string& file);
/// Forgets the files read so far.
void purgeLayoutFiles();

/// A path as a layout in `dir` (ending in '/', or empty) wrote it: "./x" and "../x" stand beside that file,
/// any other path as it is.
std::string resolveLayoutPath(const std::string& dir, const std::string& path);

}  // namespace engine
