#pragma once
// The text of a layout file, read into entries, and the description of one node that readers build from.
//
// A layout file (docs/assets.md, "Layouts") is lines of `key: values` and blocks `head words { entries }`.
// Values are numbers, "quoted strings", bare words and #rrggbb(aa) colours; `//` starts a comment and
// `;` ends an entry as a line break does. The loader turns the entries into `LayoutValue`s: one per
// node, with its styles, includes and repeats already resolved.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

struct LayoutToken {
    enum class Kind { NUMBER, STRING, WORD, COLOR };
    Kind kind = Kind::WORD;
    std::string text;  // as written, without quotes; a colour keeps its '#'
    float number = 0;  // for NUMBER
    bool isNumber() const { return kind == Kind::NUMBER; }
};

/// One entry: a property `head: values` or a block `head { entries }`.
struct LayoutEntry {
    std::vector<std::string> head;
    std::vector<LayoutToken> values;   // a property's values
    std::vector<LayoutEntry> entries;  // a block's contents
    bool block = false;
    int line = 0;
    /// The head word at i, or empty.
    const std::string& word(size_t i) const;
};

/// A bare word as the file would read it: a number, a colour or a word.
LayoutToken layoutWord(std::string text);

/// Reads the text of a layout file. False with `error` ("line 3: ...") when it is not well formed.
bool parseLayoutText(std::string_view text, std::vector<LayoutEntry>& out, std::string& error);

/// A colour written #rrggbb or #rrggbbaa; false when `text` is neither.
bool parseLayoutColor(std::string_view text, Color4B& out);

/// The description of one node: its type, name, properties (styles first, its own last: the last wins)
/// and children.
class LayoutValue {
public:
    std::string type;
    std::string name;
    std::string file;  // the layout file it was written in, for messages and relative paths
    int line = 0;
    std::vector<std::pair<std::string, std::vector<LayoutToken>>> properties;
    std::vector<LayoutValue> children;

    bool has(std::string_view key) const { return find(key) != nullptr; }
    /// The values of the last property called `key`, or null.
    const std::vector<LayoutToken>* find(std::string_view key) const;
    float number(std::string_view key, float fallback = 0) const;
    int integer(std::string_view key, int fallback = 0) const;
    /// true/false, yes/no, on/off, 1/0.
    bool boolean(std::string_view key, bool fallback = false) const;
    /// The first value as text.
    std::string string(std::string_view key, const std::string& fallback = {}) const;
    /// Two numbers; one number gives both.
    Vec2 vec2(std::string_view key, Vec2 fallback = {0, 0}) const;
    Size size(std::string_view key, Size fallback = {}) const;
    Color3B color(std::string_view key, Color3B fallback = Color3B::WHITE) const;
    Color4B color4(std::string_view key, Color4B fallback = Color4B::WHITE) const;
    /// Every value that is a number, in order.
    std::vector<float> numbers(std::string_view key) const;
    /// Sets (replaces) a property.
    void set(const std::string& key, std::vector<LayoutToken> values);
    /// "file:line node NAME" for messages.
    std::string where() const;
};

}  // namespace engine
