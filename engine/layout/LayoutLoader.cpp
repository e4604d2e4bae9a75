#include "engine/layout/LayoutLoader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/layout/LayoutReaders.h"
#include "engine/render/GL.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

constexpr int MAX_INCLUDE_DEPTH = 16;

/// A layout file as read: its entries, the styles it can use, its root and its timeline.
struct ParsedFile {
    std::string name;
    std::string dir;  // for "./" paths, ending in '/' (or empty)
    std::vector<LayoutEntry> entries;
    std::vector<std::shared_ptr<const ParsedFile>> imports;
    std::unordered_map<std::string, const LayoutEntry*> styles;
    std::shared_ptr<const LayoutValue> root;
    std::shared_ptr<const TimelineData> timeline;

    /// A style of this file or of the files it imports, with the file that wrote it.
    std::pair<const LayoutEntry*, const ParsedFile*> style(const std::string& n) const {
        if (auto it = styles.find(n); it != styles.end()) return {it->second, this};
        for (auto& f : imports)
            if (auto s = f->style(n); s.first) return s;
        return {nullptr, nullptr};
    }
};

std::unordered_map<std::string, LayoutLoader::Reader>& readers() {
    static std::unordered_map<std::string, LayoutLoader::Reader> r;
    return r;
}

void ensureBuiltins() {
    static bool done = false;
    if (done) return;
    done = true;
    registerBuiltinLayoutReaders();
}

std::unordered_map<std::string, std::shared_ptr<const ParsedFile>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const ParsedFile>> c;
    return c;
}

struct Custom {
    WeakRef<Node> node;
    std::string text;
};

std::unordered_map<const Node*, Custom>& customs() {
    static std::unordered_map<const Node*, Custom> c;
    return c;
}

std::string directoryOf(const std::string& file) {
    size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

bool isRelative(const std::string& s) { return s.starts_with("./") || s.starts_with("../"); }

std::string resolvePath(const std::string& dir, const std::string& s) {
    if (!isRelative(s)) return s;
    std::string d = dir, rest = s;
    for (;;) {
        if (rest.starts_with("./")) {
            rest = rest.substr(2);
        } else if (rest.starts_with("../")) {
            rest = rest.substr(3);
            if (!d.empty()) d.pop_back();
            size_t slash = d.rfind('/');
            d = slash == std::string::npos ? std::string() : d.substr(0, slash + 1);
        } else {
            return d + rest;
        }
    }
}

void substitute(std::string& s, const std::string& placeholder, const std::string& value) {
    for (size_t at = s.find(placeholder); at != std::string::npos; at = s.find(placeholder, at + value.size()))
        s.replace(at, placeholder.size(), value);
}

void substitute(LayoutEntry& e, const std::string& placeholder, const std::string& value) {
    for (auto& w : e.head)
        substitute(w, placeholder, value);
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
        std::function<LayoutValue*(LayoutValue&)> search = [&](LayoutValue& v) -> LayoutValue* {
            for (auto& c : v.children)
                if (c.name == part) return &c;
            for (auto& c : v.children)
                if (LayoutValue* r = search(c)) return r;
            return nullptr;
        };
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
    std::shared_ptr<const ParsedFile> load(const std::string& file) {
        std::string key = FileUtils::getInstance()->fullPathForFilename(file);
        if (key.empty()) {
            fail("layout {} is missing", file);
            return nullptr;
        }
        if (auto it = cache().find(key); it != cache().end()) return it->second;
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
        if (parsed) cache()[key] = parsed;
        return parsed;
    }

private:
    std::shared_ptr<ParsedFile> read(const std::string& file, const std::string& path) {
        std::string text = FileUtils::readFile(path);
        auto f = std::make_shared<ParsedFile>();
        f->name = file;
        f->dir = directoryOf(file);
        std::string error;
        if (!parseLayoutText(text, f->entries, error)) {
            fail("layout {} is broken: {}", file, error);
            return nullptr;
        }
        const LayoutEntry* rootEntry = nullptr;
        const LayoutEntry* timelineEntry = nullptr;
        for (auto& e : f->entries) {
            const std::string& w = e.word(0);
            if (!e.block && w == "import") {
                for (auto& t : e.values) {
                    auto imported = load(resolvePath(f->dir, t.text));
                    if (!imported) return brokenBy(file, e, "an import can't be read");
                    f->imports.push_back(imported);
                }
            } else if (e.block && w == "style") {
                if (e.word(1).empty()) return brokenBy(file, e, "a style needs a name");
                f->styles[e.word(1)] = &e;
            } else if (e.block && w == "timeline") {
                timelineEntry = &e;
            } else if (e.block && w != "repeat" && w != "set") {
                if (rootEntry) return brokenBy(file, e, "a layout has one root node");
                rootEntry = &e;
            } else {
                return brokenBy(file, e, "expected a root node, style, import or timeline");
            }
        }
        // Includes read while this file resolves have their own verdict.
        bool outer = std::exchange(broken_, false);
        std::shared_ptr<LayoutValue> root;
        if (rootEntry) {
            root = std::make_shared<LayoutValue>();
            resolveNode(*f, *rootEntry, *root);
        }
        auto timeline = std::make_shared<TimelineData>();
        timeline->file = file;
        if (timelineEntry) readTimeline(*f, *timelineEntry, *timeline);
        finishTimeline(*timeline);
        if (std::exchange(broken_, outer)) return nullptr;
        f->root = root;
        f->timeline = timeline;
        return f;
    }

    std::shared_ptr<ParsedFile> brokenBy(const std::string& file, const LayoutEntry& e, const std::string& why) {
        fail("layout {} is broken: line {}: {}", file, e.line, why);
        return nullptr;
    }

    void broken(const ParsedFile& f, const LayoutEntry& e, const std::string& why) {
        fail("layout {} is broken: line {}: {}", f.name, e.line, why);
        broken_ = true;
    }

    /// Paths written "./x" become paths beside the file that wrote them.
    std::vector<LayoutToken> values(const ParsedFile& f, const LayoutEntry& e) {
        std::vector<LayoutToken> v = e.values;
        for (auto& t : v)
            if (t.kind == LayoutToken::Kind::STRING) t.text = resolvePath(f.dir, t.text);
        return v;
    }

    /// The style names after ':' in a head, from word `from` on.
    static std::vector<std::string> styleNames(const LayoutEntry& e, size_t& nameIndex) {
        std::vector<std::string> names;
        auto colon = std::find(e.head.begin(), e.head.end(), ":");
        nameIndex = static_cast<size_t>(colon - e.head.begin());
        if (colon != e.head.end()) names.assign(colon + 1, e.head.end());
        return names;
    }

    void applyStyle(const ParsedFile& f, const LayoutEntry& at, const std::string& name, LayoutValue& v, int depth) {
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

    void resolveNode(const ParsedFile& f, const LayoutEntry& e, LayoutValue& v) {
        size_t colon;
        std::vector<std::string> styles = styleNames(e, colon);
        if (e.word(0) == "include") {
            std::string file = colon > 1 ? resolvePath(f.dir, e.word(1)) : std::string();
            if (file.empty()) return broken(f, e, "include needs a file");
            auto included = load(file);
            if (included && !included->root) fail("layout {} has no root node to include", file);
            if (!included || !included->root) {
                // Loud already; a plain node keeps the rest of the tree in place.
                v.type = "Node";
            } else {
                v = *included->root;
            }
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
    void fillBody(const ParsedFile& f, const LayoutEntry& e, LayoutValue& v, bool own) {
        for (auto& entry : e.entries) {
            const std::string& w = entry.word(0);
            if (!entry.block) {
                if (entry.head.size() != 1) return broken(f, entry, "a property has a one-word name");
                v.properties.emplace_back(w, values(f, entry));
            } else if (w == "set") {
                if (!own || e.word(0) != "include") return broken(f, entry, "'set' belongs in an include");
                LayoutValue* target = findValue(v, entry.word(1));
                if (!target) {
                    fail("layout {}: line {}: the included layout has no node {}", f.name, entry.line, entry.word(1));
                    continue;
                }
                for (auto& p : entry.entries) {
                    if (p.block || p.head.size() != 1) return broken(f, p, "'set' holds properties only");
                    target->properties.emplace_back(p.word(0), values(f, p));
                }
            } else if (w == "repeat") {
                repeat(f, entry, v);
            } else if (w == "style" || w == "timeline" || w == "import") {
                return broken(f, entry, fmt::format("'{}' belongs at the top of the file", w));
            } else {
                v.children.emplace_back();
                resolveNode(f, entry, v.children.back());
            }
        }
    }

    /// repeat COUNT [as VAR] { step: x y; from: 1; <one node> }
    void repeat(const ParsedFile& f, const LayoutEntry& e, LayoutValue& parent) {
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
        if (count.empty() || *end || n < 0 || n > 10000) return broken(f, e, "repeat needs a count");
        if (!body) return broken(f, e, "a repeat holds one node");
        std::string placeholder = "{" + (e.word(2) == "as" && !e.word(3).empty() ? e.word(3) : std::string("i")) + "}";
        Vec2 step = settings.vec2("step");
        int from = settings.integer("from", 1);
        for (long k = 0; k < n; ++k) {
            LayoutEntry copy = *body;
            substitute(copy, placeholder, std::to_string(from + k));
            parent.children.emplace_back();
            LayoutValue& v = parent.children.back();
            resolveNode(f, copy, v);
            Vec2 at = v.vec2("position") + step * static_cast<float>(k);
            v.set("position", {numberToken(at.x), numberToken(at.y)});
        }
    }

    void readTimeline(const ParsedFile& f, const LayoutEntry& e, TimelineData& t) {
        using P = TimelineData::Property;
        static const std::pair<const char*, P> PROPERTIES[] = {
            {"position", P::POSITION}, {"scale", P::SCALE}, {"rotation", P::ROTATION}, {"skew", P::SKEW},
            {"opacity", P::OPACITY},   {"color", P::COLOR}, {"visible", P::VISIBLE},   {"frame", P::FRAME},
            {"z", P::Z_ORDER},         {"event", P::EVENT},
        };
        t.duration = -1;
        for (auto& entry : e.entries) {
            const std::string& w = entry.word(0);
            if (!entry.block && w == "duration" && entry.values.size() == 1 && entry.values[0].isNumber()) {
                t.duration = static_cast<int>(entry.values[0].number);
            } else if (!entry.block && w == "animation" && entry.head.size() == 2 && entry.values.size() == 2 &&
                       entry.values[0].isNumber() && entry.values[1].isNumber()) {
                AnimationInfo a{entry.word(1), static_cast<int>(entry.values[0].number),
                                static_cast<int>(entry.values[1].number)};
                if (a.startIndex < 0 || a.endIndex < a.startIndex)
                    return broken(f, entry, "an animation runs from its start frame to a later end frame");
                t.animations.push_back(a);
            } else if (entry.block && w == "track" && entry.head.size() == 2) {
                for (auto& prop : entry.entries) {
                    auto known = std::find_if(std::begin(PROPERTIES), std::end(PROPERTIES),
                                              [&](auto& p) { return prop.word(0) == p.first; });
                    if (!prop.block || known == std::end(PROPERTIES))
                        return broken(f, prop,
                                      "a track holds blocks of keyframes: position, scale, rotation, "
                                      "skew, opacity, color, visible, frame, z or event");
                    TimelineData::Track track{entry.word(1), known->second, {}};
                    for (auto& key : prop.entries) {
                        TimelineData::Key k;
                        if (!readKey(f, key, track.property, k)) return;
                        track.keys.push_back(std::move(k));
                    }
                    std::stable_sort(track.keys.begin(), track.keys.end(),
                                     [](auto& a, auto& b) { return a.frame < b.frame; });
                    t.tracks.push_back(std::move(track));
                }
            } else {
                return broken(f, entry,
                              "a timeline holds 'duration: N', 'animation NAME: START END' and "
                              "'track NODE { ... }'");
            }
        }
    }

    bool readKey(const ParsedFile& f, const LayoutEntry& e, TimelineData::Property p, TimelineData::Key& k) {
        using P = TimelineData::Property;
        const std::string& frame = e.word(0);
        char* end = nullptr;
        long n = std::strtol(frame.c_str(), &end, 10);
        if (e.block || e.head.size() != 1 || frame.empty() || *end || n < 0) {
            broken(f, e, "a keyframe is 'FRAME: VALUES [EASING]'");
            return false;
        }
        k.frame = static_cast<int>(n);
        const auto& v = e.values;
        size_t used = 0;
        auto numberAt = [&](size_t i) { return i < v.size() && v[i].isNumber(); };
        switch (p) {
            case P::POSITION:
            case P::SKEW:
            case P::SCALE:
            case P::ROTATION:
                if (!numberAt(0)) break;
                k.value[0] = k.value[1] = v[0].number;
                used = 1;
                if (numberAt(1)) k.value[1] = v[1].number, used = 2;
                if (p == P::POSITION && used != 2) used = 0;
                break;
            case P::OPACITY:
            case P::Z_ORDER:
                if (numberAt(0)) k.value[0] = v[0].number, used = 1;
                break;
            case P::COLOR: {
                Color4B c;
                if (!v.empty() && parseLayoutColor(v[0].text, c))
                    k.value[0] = c.r, k.value[1] = c.g, k.value[2] = c.b, used = 1;
                break;
            }
            case P::VISIBLE:
                if (!v.empty() && (v[0].text == "true" || v[0].text == "false"))
                    k.value[0] = v[0].text == "true" ? 1.f : 0.f, used = 1;
                break;
            case P::FRAME:
            case P::EVENT:
                if (!v.empty()) k.text = p == P::FRAME ? resolvePath(f.dir, v[0].text) : v[0].text, used = 1;
                break;
        }
        if (used == 0) {
            broken(f, e, "a keyframe's value doesn't suit its property");
            return false;
        }
        if (used < v.size() && !easingByName(v[used].text, k.easing)) {
            broken(f, e, fmt::format("unknown easing {}", v[used].text));
            return false;
        }
        if (used + 1 < v.size()) {
            broken(f, e, "too many values for a keyframe");
            return false;
        }
        return true;
    }

    static void finishTimeline(TimelineData& t) {
        int last = 0;
        for (auto& a : t.animations)
            last = std::max(last, a.endIndex);
        for (size_t i = 0; i < t.tracks.size(); ++i) {
            for (size_t j = 0; j < t.tracks[i].keys.size(); ++j) {
                int frame = t.tracks[i].keys[j].frame;
                last = std::max(last, frame);
                if (t.tracks[i].property == TimelineData::Property::EVENT) t.events.push_back({frame, i, j});
            }
        }
        std::stable_sort(t.events.begin(), t.events.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
        if (t.duration < last) t.duration = last;
    }

    std::vector<std::string> stack_;
    bool broken_ = false;
};

Node* findIn(Node* node, const std::string& name) {
    for (Node* c : node->getChildren())
        if (c->getName() == name) return c;
    for (Node* c : node->getChildren())
        if (Node* r = findIn(c, name)) return r;
    return nullptr;
}

}  // namespace

void LayoutLoader::registerType(const std::string& type, Reader reader) {
    ensureBuiltins();
    readers()[type] = std::move(reader);
}

bool LayoutLoader::isTypeRegistered(const std::string& type) {
    ensureBuiltins();
    return readers().count(type) > 0;
}

std::shared_ptr<const LayoutValue> LayoutLoader::describe(const std::string& file) {
    auto parsed = Resolver().load(file);
    if (parsed && !parsed->root) fail("layout {} has no root node", file);
    return parsed ? parsed->root : nullptr;
}

Node* LayoutLoader::createNode(const std::string& file) {
    auto root = describe(file);
    if (!root) return nullptr;
    LoadContext context{file, nullptr};
    return build(*root, context);
}

Timeline* LayoutLoader::createTimeline(const std::string& file) {
    auto parsed = Resolver().load(file);
    if (parsed && !parsed->root) fail("layout {} has no root node", file);
    return parsed && parsed->root ? Timeline::create(parsed->timeline) : nullptr;
}

Node* LayoutLoader::build(const LayoutValue& value, LoadContext& context) {
    ensureBuiltins();
    Node* node = nullptr;
    auto it = readers().find(value.type);
    if (it == readers().end())
        fail("{}: no node type {}", value.where(), value.type);
    else
        node = it->second(value, context);
    if (!node) node = Node::create();  // keeps the children and the names that code looks for
    applyCommon(node, value);
    Node* parent = context.childParent ? context.childParent : node;
    for (auto& child : value.children) {
        context.childParent = nullptr;
        Node* c = build(child, context);
        parent->addChild(c, c->getLocalZOrder());
    }
    context.childParent = nullptr;
    return node;
}

void LayoutLoader::applyCommon(Node* node, const LayoutValue& v) {
    node->setName(v.name);
    for (auto& [key, values] : v.properties) {
        if (values.empty()) continue;
        if (key == "tag") {
            node->setTag(v.integer("tag", -1));
        } else if (key == "position") {
            node->setPosition(v.vec2("position"));
        } else if (key == "anchor") {
            node->setAnchorPoint(v.vec2("anchor"));
        } else if (key == "size") {
            node->setContentSize(v.size("size"));
        } else if (key == "scale") {
            Vec2 s = v.vec2("scale", {1, 1});
            node->setScale(s.x, s.y);
        } else if (key == "scaleX") {
            node->setScaleX(v.number("scaleX", 1));
        } else if (key == "scaleY") {
            node->setScaleY(v.number("scaleY", 1));
        } else if (key == "rotation") {
            Vec2 r = v.vec2("rotation");
            node->setRotationSkew(r.x, r.y);
        } else if (key == "skew") {
            Vec2 s = v.vec2("skew");
            node->setSkewX(s.x);
            node->setSkewY(s.y);
        } else if (key == "visible") {
            node->setVisible(v.boolean("visible", true));
        } else if (key == "opacity") {
            node->setOpacity(static_cast<uint8_t>(std::clamp(v.integer("opacity", 255), 0, 255)));
        } else if (key == "color") {
            node->setColor(v.color("color"));
        } else if (key == "z") {
            node->setLocalZOrder(v.integer("z"));
        } else if (key == "custom") {
            setCustomProperty(node, v.string("custom"));
        }
    }
    bool cascade = v.boolean("cascade", true);
    node->setCascadeOpacityEnabled(cascade);
    node->setCascadeColorEnabled(cascade);
}

bool LayoutLoader::blendOf(const LayoutValue& value, BlendFunc& out) {
    std::string b = value.string("blend");
    if (b == "normal")
        out = BlendFunc::ALPHA_PREMULTIPLIED;
    else if (b == "additive")
        out = BlendFunc::ADDITIVE;
    else if (b == "multiply")
        out = {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    else if (b == "screen")
        out = {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    else if (b == "opaque")
        out = BlendFunc::DISABLE;
    else {
        if (!b.empty()) fail("{}: unknown blend {}", value.where(), b);
        return false;
    }
    return true;
}

const std::string& LayoutLoader::getCustomProperty(const Node* node) {
    static const std::string none;
    auto it = customs().find(node);
    if (it == customs().end()) return none;
    if (it->second.node.get() != node) {
        customs().erase(it);  // that node is gone; another one lives at its address
        return none;
    }
    return it->second.text;
}

void LayoutLoader::setCustomProperty(Node* node, const std::string& text) {
    if (!node) return;
    auto& c = customs();
    // Forget the dead now and then, so the table stays the size of the living.
    static size_t sweepAt = 256;
    if (c.size() >= sweepAt) {
        std::erase_if(c, [](auto& entry) { return !entry.second.node; });
        sweepAt = std::max<size_t>(256, c.size() * 2);
    }
    c[node] = Custom{WeakRef<Node>(node), text};
}

Node* LayoutLoader::findNode(Node* root, const std::string& path) {
    if (!root) return nullptr;
    Node* at = root;
    size_t begin = 0;
    for (bool first = true;; first = false) {
        size_t slash = path.find('/', begin);
        std::string part = path.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        Node* found = first && at->getName() == part ? at : findIn(at, part);
        if (!found) return nullptr;
        at = found;
        if (slash == std::string::npos) return at;
        begin = slash + 1;
    }
}

void LayoutLoader::purgeCache() { cache().clear(); }

}  // namespace engine
