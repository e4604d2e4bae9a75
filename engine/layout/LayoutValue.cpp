/*
 * Reads layout text in two stages and answers typed questions about the result. The lexer hands
 * out one lexeme at a time, with bare words already classed; the parser keeps the current lexeme
 * and builds nested entries by recursion, stopping at the first error. The lookups on a node
 * description work on the tokens stored under a key: the last property of that name counts, and a
 * missing or unfitting value gives the caller's fallback.
 */
#include "engine/layout/LayoutValue.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// END is a line break or ';', either of which ends a statement. EOF_ is reported as a lexeme too,
// not as a failure.
enum class Punct { NONE, OPEN, CLOSE, COLON, END, EOF_ };

struct Lexeme {
    Punct punct = Punct::NONE;  // NONE: a value token
    LayoutToken token;
    bool quoted = false;
    int line = 1;
};

bool isPunct(char c) { return c == '{' || c == '}' || c == ':' || c == ';' || c == '"'; }

/// "{i}" and the like: a repeat's counter inside a word.
size_t placeholderLength(std::string_view s, size_t i) {
    if (s[i] != '{') return 0;
    size_t j = i + 1;
    while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j])))
        ++j;
    // Needs at least one letter and a '}' right behind the letters: "{i}" gives 3, while "{}" and
    // "{ i }" give 0 and so open a block.
    return j > i + 1 && j < s.size() && s[j] == '}' ? j - i + 1 : 0;
}

}  // namespace

LayoutToken layoutWord(std::string text) {
    LayoutToken t;
    t.text = std::move(text);
    Color4B c;
    const char* begin = t.text.c_str();
    char* end = nullptr;
    float n = std::strtof(begin, &end);
    // strtof has to use up the whole word, so "12px" stays a word. The test of the first character
    // keeps out words such as "inf" and "nan", which strtof would accept.
    if (!t.text.empty() && end == begin + t.text.size() &&
        (std::isdigit(static_cast<unsigned char>(t.text[0])) || t.text[0] == '-' || t.text[0] == '+' ||
         t.text[0] == '.')) {
        t.kind = LayoutToken::Kind::NUMBER;
        t.number = n;
    } else if (t.text[0] == '#' && parseLayoutColor(t.text, c)) {
        t.kind = LayoutToken::Kind::COLOR;
    }
    return t;
}

namespace {

class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    // False only for a string that is not closed. At the end of the text it returns true with
    // EOF_, however often it is called.
    bool next(Lexeme& out, std::string& error) {
        for (;;) {
            while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r'))
                ++i_;
            if (i_ + 1 < s_.size() && s_[i_] == '/' && s_[i_ + 1] == '/') {
                // Stops before the line break, so a comment behind a property still lets that
                // property end and the line be counted.
                while (i_ < s_.size() && s_[i_] != '\n')
                    ++i_;
                continue;
            }
            break;
        }
        out = Lexeme();
        // Set before a line break is counted, so the END lexeme belongs to the line it closes.
        out.line = line_;
        if (i_ >= s_.size()) {
            out.punct = Punct::EOF_;
            return true;
        }
        char c = s_[i_];
        if (c == '\n' || c == ';') {
            if (c == '\n') ++line_;
            ++i_;
            out.punct = Punct::END;
            return true;
        }
        // The placeholder test comes first; otherwise a word that begins with "{i}" would open a
        // block.
        if (c == '{' && !placeholderLength(s_, i_)) return ++i_, out.punct = Punct::OPEN, true;
        if (c == '}') return ++i_, out.punct = Punct::CLOSE, true;
        if (c == ':') return ++i_, out.punct = Punct::COLON, true;
        if (c == '"') {
            std::string text;
            for (++i_; i_ < s_.size() && s_[i_] != '"'; ++i_) {
                char ch = s_[i_];
                if (ch == '\n') break;
                if (ch == '\\' && i_ + 1 < s_.size()) {
                    char e = s_[++i_];
                    // \n and \t are turned into control characters; any other escaped character
                    // stands for itself, which is how a quote or backslash gets into a string.
                    ch = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
                text += ch;
            }
            if (i_ >= s_.size() || s_[i_] != '"') {
                error = fmt::format("line {}: a string is not closed", line_);
                return false;
            }
            ++i_;
            out.token.kind = LayoutToken::Kind::STRING;
            out.token.text = std::move(text);
            out.quoted = true;
            return true;
        }
        size_t start = i_;
        while (i_ < s_.size()) {
            char ch = s_[i_];
            if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') break;
            // A placeholder is taken whole, before its braces could end the word: "star{i}" is one
            // word, but "Node{" is a word and an opening brace.
            if (size_t n = placeholderLength(s_, i_)) {
                i_ += n;
                continue;
            }
            if (isPunct(ch)) break;
            // A single '/' belongs to the word, so bare paths work; a double one starts a comment
            // even without a space before it.
            if (ch == '/' && i_ + 1 < s_.size() && s_[i_ + 1] == '/') break;
            ++i_;
        }
        out.token = layoutWord(std::string(s_.substr(start, i_ - start)));
        return true;
    }

private:
    std::string_view s_;
    size_t i_ = 0;
    int line_ = 1;
};

class Parser {
public:
    explicit Parser(std::string_view text) : lexer_(text) {}

    // Loads the first lexeme, since entries() expects cur_ to be filled already.
    bool parse(std::vector<LayoutEntry>& out, std::string& error) {
        if (!advance(error)) return false;
        return entries(out, false, error);
    }

private:
    bool advance(std::string& error) { return lexer_.next(cur_, error); }

    // On entry cur_ is the first lexeme of the list. A nested call also consumes the closing
    // brace, so its caller goes on right behind the block; the top level ends only at the end of
    // the text.
    bool entries(std::vector<LayoutEntry>& out, bool nested, std::string& error) {
        for (;;) {
            if (cur_.punct == Punct::END) {
                if (!advance(error)) return false;
                continue;
            }
            if (cur_.punct == Punct::CLOSE) {
                if (!nested) return error = fmt::format("line {}: '}}' without '{{'", cur_.line), false;
                return advance(error);
            }
            if (cur_.punct == Punct::EOF_) {
                if (nested) return error = fmt::format("line {}: a block is not closed", cur_.line), false;
                return true;
            }
            LayoutEntry e;
            e.line = cur_.line;
            bool colon = false;
            std::vector<Lexeme> statement;
            // Collects up to the first lexeme that is neither value nor colon; only that one tells
            // whether this was a block or a property. A line break ends the statement, so a
            // block's '{' has to stand on the line of its head.
            while (cur_.punct == Punct::NONE || cur_.punct == Punct::COLON) {
                statement.push_back(cur_);
                if (!advance(error)) return false;
            }
            if (cur_.punct == Punct::OPEN) {
                e.block = true;
                // The colon is kept as a word of its own, because the resolver finds the style
                // names by it.
                for (auto& l : statement)
                    e.head.push_back(l.punct == Punct::COLON ? ":" : l.token.text);
                if (e.head.empty()) return error = fmt::format("line {}: a block without a name", e.line), false;
                if (!advance(error) || !entries(e.entries, true, error)) return false;
            } else {
                // The lexeme that ended the property stays in cur_ for the next turn, so in "{ x:
                // 1 }" the brace closes the block and is not lost.
                for (auto& l : statement) {
                    if (l.punct == Punct::COLON) {
                        if (colon) return error = fmt::format("line {}: a second ':'", l.line), false;
                        colon = true;
                    } else if (colon) {
                        e.values.push_back(std::move(l.token));
                    } else {
                        e.head.push_back(l.token.text);
                    }
                }
                if (!colon || e.head.empty())
                    return error = fmt::format("line {}: expected 'key: values' or 'name {{'", e.line), false;
            }
            out.push_back(std::move(e));
        }
    }

    Lexer lexer_;
    Lexeme cur_;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// word() returns a reference, so the empty answer needs an object that outlives the call.
const std::string kEmpty;

}  // namespace

const std::string& LayoutEntry::word(size_t i) const { return i < head.size() ? head[i] : kEmpty; }

bool parseLayoutText(std::string_view text, std::vector<LayoutEntry>& out, std::string& error) {
    out.clear();
    return Parser(text).parse(out, error);
}

bool parseLayoutColor(std::string_view text, Color4B& out) {
    // Seven or nine characters also mean an even number of digits, so the loop can always read
    // text[i + 1].
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < text.size(); i += 2) {
        int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // i runs over 1, 3, 5 and 7, giving slots 0 to 3. "#ff8000" becomes 255, 128, 0, and alpha
        // keeps its preset 255. out is written only once all digits have passed.
        v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

const std::vector<LayoutToken>* LayoutValue::find(std::string_view key) const {
    // Backwards, because overriding values are appended and not replaced.
    for (auto it = properties.rbegin(); it != properties.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

float LayoutValue::number(std::string_view key, float fallback) const {
    auto* v = find(key);
    return v && !v->empty() && (*v)[0].isNumber() ? (*v)[0].number : fallback;
}

int LayoutValue::integer(std::string_view key, int fallback) const {
    auto* v = find(key);
    // Rounds to the nearest, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return v && !v->empty() && (*v)[0].isNumber() ? static_cast<int>(std::lround((*v)[0].number)) : fallback;
}

bool LayoutValue::boolean(std::string_view key, bool fallback) const {
    auto* v = find(key);
    if (!v || v->empty()) return fallback;
    // Compares the text as written and with its case: "1" is true, but "1.0" and "True" give the
    // fallback.
    const std::string& t = (*v)[0].text;
    if (t == "true" || t == "yes" || t == "on" || t == "1") return true;
    if (t == "false" || t == "no" || t == "off" || t == "0") return false;
    return fallback;
}

std::string LayoutValue::string(std::string_view key, const std::string& fallback) const {
    auto* v = find(key);
    return v && !v->empty() ? (*v)[0].text : fallback;
}

Vec2 LayoutValue::vec2(std::string_view key, Vec2 fallback) const {
    auto n = numbers(key);
    if (n.empty()) return fallback;
    // "20 30" gives 20 and 30, "20" gives 20 and 20. Values that are not numbers were left out
    // before, so they don't take up a place.
    return {n[0], n.size() > 1 ? n[1] : n[0]};
}

Size LayoutValue::size(std::string_view key, Size fallback) const {
    auto n = numbers(key);
    if (n.empty()) return fallback;
    return {n[0], n.size() > 1 ? n[1] : n[0]};
}

Color4B LayoutValue::color4(std::string_view key, Color4B fallback) const {
    Color4B c;
    auto* v = find(key);
    return v && !v->empty() && parseLayoutColor((*v)[0].text, c) ? c : fallback;
}

Color3B LayoutValue::color(std::string_view key, Color3B fallback) const {
    // Goes through color4, so a colour written with alpha is accepted and the alpha dropped.
    Color4B c = color4(key, Color4B(fallback));
    return {c.r, c.g, c.b};
}

std::vector<float> LayoutValue::numbers(std::string_view key) const {
    std::vector<float> out;
    if (auto* v = find(key))
        for (auto& t : *v)
            if (t.isNumber()) out.push_back(t.number);
    return out;
}

void LayoutValue::set(const std::string& key, std::vector<LayoutToken> values) {
    // Styles and overrides can leave several properties of one key. All are changed, so each gets
    // a copy of the values; they are moved only when the key is new.
    for (auto& p : properties)
        if (p.first == key) p.second = values;
    if (!find(key)) properties.emplace_back(key, std::move(values));
}

std::string LayoutValue::where() const { return fmt::format("{}:{} node {}", file, line, name.empty() ? type : name); }

}  // namespace engine
