/*
 * Turns a layout file into a resolved tree of node descriptions plus its timeline. Loading goes by
 * full path through a cache shared by all calls; on a miss the text is parsed, its top-level
 * entries are sorted into imports, styles, timeline and root, and only then is the root resolved
 * recursively. Included, style and own properties are appended in that order, and lookups take the
 * last one. A malformed entry makes the whole file fail, and a failed file gives null and is not
 * kept.
 */
#include "engine/layout/LayoutResolver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/layout/TimelineReader.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// Limits two things: the files open at once in one load, and the length of a chain of styles based
// on each other.
constexpr int MAX_INCLUDE_DEPTH = 16;

bool isRelative(const std::string& s) { return s.starts_with("./") || s.starts_with("../"); }

}  // namespace

// Peels one leading "./" or "../" per turn. With dir "ui/shop/" and "../icons/a.png", rest becomes
// "icons/a.png", d goes from "ui/shop/" to "ui/", and the result is "ui/icons/a.png".
std::string resolveLayoutPath(const std::string& dir, const std::string& s) {
    if (!isRelative(s)) return s;
    std::string d = dir, rest = s;
    for (;;) {
        if (rest.starts_with("./")) {
            rest = rest.substr(2);
        } else if (rest.starts_with("../")) {
            rest = rest.substr(3);
            // The closing '/' has to go first, or rfind would find that one and d would stay in
            // the same directory.
            if (!d.empty()) d.pop_back();
            size_t slash = d.rfind('/');
            d = slash == std::string::npos ? std::string() : d.substr(0, slash + 1);
        } else {
            return d + rest;
        }
    }
}

namespace {

// Keyed by full path, so different spellings of one file share an entry. The values are shared
// pointers to const: callers may hold a layout after the cache is cleared, but must copy what they
// want to change.
std::unordered_map<std::string, std::shared_ptr<const ParsedLayout>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const ParsedLayout>> c;
    return c;
}

std::string directoryOf(const std::string& file) {
    size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The search goes on behind the inserted value, so a value that contained the placeholder itself
// could not loop forever. "star{i}.png" with 12 becomes "star12.png".
void substitute(std::string& s, const std::string& placeholder, const std::string& value) {
    for (size_t at = s.find(placeholder); at != std::string::npos; at = s.find(placeholder, at + value.size()))
        s.replace(at, placeholder.size(), value);
}

// Works through the whole block, nested ones included. An inner repeat with the same placeholder
// therefore gets the outer counter's value before it runs; it needs its own "as" name to count for
// itself.
void substitute(LayoutEntry& e, const std::string& placeholder, const std::string& value) {
    for (auto& w : e.head)
        substitute(w, placeholder, value);
    // Strings stay strings even when they end up as digits; only bare words are classed anew.
    for (auto& t : e.values) {
        if (t.kind == LayoutToken::Kind::STRING) substitute(t.text, placeholder, value);
        if (t.kind == LayoutToken::Kind::WORD && t.text.find(placeholder) != std::string::npos) {
            substitute(t.text, placeholder, value);
            t = layoutWord(std::move(t.text));  // "{i}" may now be a number
        }
    }
    for (auto& child : e.entries)
        substitute(child, placeholder, value);
}

// The text is filled in too, since some lookups read the text and not the number.
LayoutToken numberToken(float n) {
    LayoutToken t;
    t.kind = LayoutToken::Kind::NUMBER;
    t.number = n;
    t.text = fmt::format("{}", n);
    return t;
}

/// A description below `root` by name path, searched like nodes are.
LayoutValue* findValue(LayoutValue& root, const std::string& path) {
    LayoutValue* at = &root;
    size_t begin = 0;
    bool first = true;
    while (begin <= path.size()) {
        size_t slash = path.find('/', begin);
        std::string part = path.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        // Looks at all direct children before going into any of them, so a near node wins over a
        // deeper one of the same name in an earlier sibling.
        std::function<LayoutValue*(LayoutValue&)> search = [&](LayoutValue& v) -> LayoutValue* {
            for (auto& c : v.children)
                if (c.name == part) return &c;
            for (auto& c : v.children)
                if (LayoutValue* r = search(c)) return r;
            return nullptr;
        };
        // Only the first part may name the root itself. Later parts are searched below the node
        // found so far, at any depth, so "panel/title" also finds a title that sits two levels
        // under panel.
        LayoutValue* found = first && at->name == part ? at : search(*at);
        if (!found) return nullptr;
        at = found;
        first = false;
        if (slash == std::string::npos) break;
        begin = slash + 1;
    }
    return at;
}

/// Reads files and resolves them, guarding against files that include themselves.
class Resolver {
public:
    std::shared_ptr<const ParsedLayout> load(const std::string& file) {
        std::string key = FileUtils::getInstance()->fullPathForFilename(file);
        if (key.empty()) {
            fail("layout {} is missing", file);
            return nullptr;
        }
        // Looked up before the include checks: a file in the cache is already complete, so it
        // can't be part of a circle and costs no nesting.
        if (auto it = cache().find(key); it != cache().end()) return it->second;
        // The stack holds the files whose reading has begun but not ended. Meeting one again means
        // a circle through imports or includes, which would otherwise recurse without end.
        if (std::find(stack_.begin(), stack_.end(), key) != stack_.end()) {
            fail("layout {} includes itself", file);
            return nullptr;
        }
        if (stack_.size() >= MAX_INCLUDE_DEPTH) {
            fail("layout {}: includes are nested too deeply", file);
            return nullptr;
        }
        stack_.push_back(key);
        auto parsed = read(file, key);
        stack_.pop_back();
        // Failures are not stored, so the next request reads the file again.
        if (parsed) cache()[key] = parsed;
        return parsed;
    }

private:
    std::shared_ptr<ParsedLayout> read(const std::string& file, const std::string& path) {
        std::string text = FileUtils::readFile(path);
        auto f = std::make_shared<ParsedLayout>();
        f->name = file;
        // Taken from the name asked for, not from the full path, so that paths made from it are
        // again names to be looked up through FileUtils.
        f->dir = directoryOf(file);
        std::string error;
        if (!parseLayoutText(text, f->entries, error)) {
            fail("layout {} is broken: {}", file, error);
            return nullptr;
        }
        const LayoutEntry* rootEntry = nullptr;
        const LayoutEntry* timelineEntry = nullptr;
        // Only sorts the entries; nothing is resolved yet. That is why the root may use styles and
        // imports written further down in the file.
        for (auto& e : f->entries) {
            const std::string& w = e.word(0);
            if (!e.block && w == "import") {
                for (auto& t : e.values) {
                    auto imported = load(resolveLayoutPath(f->dir, t.text));
                    // An import that fails makes this file fail as well, unlike an include, which
                    // is replaced by a plain node.
                    if (!imported) return brokenBy(file, e, "an import can't be read");
                    f->imports.push_back(imported);
                }
            } else if (e.block && w == "style") {
                if (e.word(1).empty()) return brokenBy(file, e, "a style needs a name");
                // Points into f->entries, which must not grow or be reordered after parsing. A
                // second style of the same name replaces the first.
                f->styles[e.word(1)] = &e;
            } else if (e.block && w == "timeline") {
                timelineEntry = &e;
            } else if (e.block && w != "repeat" && w != "set") {
                // Any other block counts as the root, whatever its first word; whether such a type
                // exists is not checked here.
                if (rootEntry) return brokenBy(file, e, "a layout has one root node");
                rootEntry = &e;
            } else {
                return brokenBy(file, e, "expected a root node, style, import or timeline");
            }
        }
        // Includes read while this file resolves have their own verdict.
        bool outer = std::exchange(broken_, false);
        // Stays null for a file that only holds styles, imports or a timeline. Such a file loads
        // well but can't be included.
        std::shared_ptr<LayoutValue> root;
        if (rootEntry) {
            root = std::make_shared<LayoutValue>();
            resolveNode(*f, *rootEntry, *root);
        }
        // Made and finished even without a timeline entry, so a layout that loads has a timeline
        // object, if perhaps an empty one.
        auto timeline = std::make_shared<TimelineData>();
        timeline->file = file;
        if (timelineEntry && !readLayoutTimeline(f->name, f->dir, *timelineEntry, *timeline)) broken_ = true;
        finishLayoutTimeline(*timeline);
        // Takes this file's verdict and puts back that of the file being resolved around it.
        // Without this, a broken include would also break its includer, or a good one would wipe
        // out an error found earlier.
        if (std::exchange(broken_, outer)) return nullptr;
        f->root = root;
        f->timeline = timeline;
        return f;
    }

    // For errors met before resolving starts: the caller returns the null at once and broken_ is
    // left alone.
    std::shared_ptr<ParsedLayout> brokenBy(const std::string& file, const LayoutEntry& e, const std::string& why) {
        fail("layout {} is broken: line {}: {}", file, e.line, why);
        return nullptr;
    }

    // For errors deep in the recursion: the flag is only noted here, and read() turns it into a
    // null result once the recursion has unwound.
    void broken(const ParsedLayout& f, const LayoutEntry& e, const std::string& why) {
        fail("layout {} is broken: line {}: {}", f.name, e.line, why);
        broken_ = true;
    }

    /// Paths written "./x" become paths beside the file that wrote them.
    std::vector<LayoutToken> values(const ParsedLayout& f, const LayoutEntry& e) {
        // Done while the writing file is still known, because these values may end up in a node of
        // another file. With dir "ui/", the string "./a.png" becomes "ui/a.png"; a bare word is
        // left as written.
        std::vector<LayoutToken> v = e.values;
        for (auto& t : v)
            if (t.kind == LayoutToken::Kind::STRING) t.text = resolveLayoutPath(f.dir, t.text);
        return v;
    }

    /// The style names after ':' in a head, from word `from` on.
    static std::vector<std::string> styleNames(const LayoutEntry& e, size_t& nameIndex) {
        std::vector<std::string> names;
        auto colon = std::find(e.head.begin(), e.head.end(), ":");
        // The position of ':' doubles as the number of words before it, or is the head's size when
        // there is none. For "Sprite icon : big red" it is 2, and the names are big and red.
        nameIndex = static_cast<size_t>(colon - e.head.begin());
        if (colon != e.head.end()) names.assign(colon + 1, e.head.end());
        return names;
    }

    // Bases go in before the style's own body, so the style overrides them. Each style is read
    // with the file that wrote it, which decides where its "./" paths point and which styles its
    // bases can name. An unknown style is reported but leaves the file usable.
    void applyStyle(const ParsedLayout& f, const LayoutEntry& at, const std::string& name, LayoutValue& v, int depth) {
        auto [style, owner] = f.style(name);
        if (!style) {
            fail("layout {}: line {}: no style {}", f.name, at.line, name);
            return;
        }
        if (depth > MAX_INCLUDE_DEPTH) return broken(f, at, "styles are based on each other in a circle");
        size_t ignored;
        for (auto& base : styleNames(*style, ignored))
            applyStyle(*owner, *style, base, v, depth + 1);
        fillBody(*owner, *style, v, false);
    }

    // The order is what makes overriding work: first the type or included root, then the styles as
    // listed, then the block's own body, each appended behind the last.
    void resolveNode(const ParsedLayout& f, const LayoutEntry& e, LayoutValue& v) {
        size_t colon;
        std::vector<std::string> styles = styleNames(e, colon);
        if (e.word(0) == "include") {
            std::string file = colon > 1 ? resolveLayoutPath(f.dir, e.word(1)) : std::string();
            if (file.empty()) return broken(f, e, "include needs a file");
            auto included = load(file);
            if (included && !included->root) fail("layout {} has no root node to include", file);
            if (!included || !included->root) {
                // Loud already; a plain node keeps the rest of the tree in place.
                v.type = "Node";
            } else {
                // A copy, since the included root is shared through the cache and this node is
                // about to be changed.
                v = *included->root;
            }
            // In "include file name : style" the colon is at 3, so there is a name; at 2 the
            // included root keeps its own.
            if (colon > 2) v.name = e.word(2);
        } else {
            v.type = e.word(0);
            v.name = colon > 1 ? e.word(1) : std::string();
            v.file = f.name;
            v.line = e.line;
        }
        for (auto& s : styles)
            applyStyle(f, e, s, v, 0);
        fillBody(f, e, v, true);
    }

    /// Properties, children, repeats and (in an include) overrides of a block.
    void fillBody(const ParsedLayout& f, const LayoutEntry& e, LayoutValue& v, bool own) {
        for (auto& entry : e.entries) {
            const std::string& w = entry.word(0);
            if (!entry.block) {
                if (entry.head.size() != 1) return broken(f, entry, "a property has a one-word name");
                v.properties.emplace_back(w, values(f, entry));
            } else if (w == "set") {
                // own is false for a style's body, so a style can't hold 'set', even when it is
                // applied to an include.
                if (!own || e.word(0) != "include") return broken(f, entry, "'set' belongs in an include");
                // Searches the tree as it stands now: nodes added by styles or earlier entries can
                // be found too, and the root goes by its new name if the include gave one.
                LayoutValue* target = findValue(v, entry.word(1));
                if (!target) {
                    fail("layout {}: line {}: the included layout has no node {}", f.name, entry.line, entry.word(1));
                    continue;
                }
                for (auto& p : entry.entries) {
                    if (p.block || p.head.size() != 1) return broken(f, p, "'set' holds properties only");
                    // Appended behind the included values, so this one wins.
                    target->properties.emplace_back(p.word(0), values(f, p));
                }
            } else if (w == "repeat") {
                repeat(f, entry, v);
            } else if (w == "style" || w == "timeline" || w == "import") {
                return broken(f, entry, fmt::format("'{}' belongs at the top of the file", w));
            } else {
                // The reference to the new child stays good during the call, which adds to the
                // child's own list and not to this one.
                v.children.emplace_back();
                resolveNode(f, entry, v.children.back());
            }
        }
    }

    /// repeat COUNT [as VAR] { step: x y; from: 1; <one node> }
    void repeat(const ParsedLayout& f, const LayoutEntry& e, LayoutValue& parent) {
        LayoutValue settings;
        const LayoutEntry* body = nullptr;
        for (auto& entry : e.entries) {
            if (!entry.block) {
                settings.properties.emplace_back(entry.word(0), entry.values);
            } else if (body) {
                return broken(f, entry, "a repeat holds one node");
            } else {
                body = &entry;
            }
        }
        const std::string& count = e.word(1);
        char* end = nullptr;
        long n = std::strtol(count.c_str(), &end, 10);
        // An empty word needs its own test, as strtol would give 0 with nothing left over. "3x"
        // fails on the rest, while a count of 0 is fine and adds no nodes.
        if (count.empty() || *end || n < 0 || n > 10000) return broken(f, e, "repeat needs a count");
        if (!body) return broken(f, e, "a repeat holds one node");
        std::string placeholder = "{" + (e.word(2) == "as" && !e.word(3).empty() ? e.word(3) : std::string("i")) + "}";
        Vec2 step = settings.vec2("step");
        int from = settings.integer("from", 1);
        // With count 3, from 1 and step 10 0, the copies get {i} as 1, 2 and 3 and are moved by 0,
        // 10 and 20. The shift uses k, not the shown counter, so the first copy stays where it was
        // written.
        for (long k = 0; k < n; ++k) {
            LayoutEntry copy = *body;
            substitute(copy, placeholder, std::to_string(from + k));
            parent.children.emplace_back();
            LayoutValue& v = parent.children.back();
            resolveNode(f, copy, v);
            // Must follow resolveNode: only then is the position from includes, styles and the
            // body known.
            Vec2 at = v.vec2("position") + step * static_cast<float>(k);
            v.set("position", {numberToken(at.x), numberToken(at.y)});
        }
    }

    std::vector<std::string> stack_;
    bool broken_ = false;
};

}  // namespace

// A new Resolver for each call, so the include stack and broken flag start clean while the cache
// carries over.
std::shared_ptr<const ParsedLayout> loadLayoutFile(const std::string& file) { return Resolver().load(file); }

void purgeLayoutFiles() { cache().clear(); }

}  // namespace engine
