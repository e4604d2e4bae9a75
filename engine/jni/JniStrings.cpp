/*
 * Converts text between the engine's UTF-8 and Java's UTF-16. newString and toUtf8 handle the Java
 * side and leave the decoding to two plain functions that need no VM. Malformed input never fails
 * a conversion; it is replaced and reading goes on.
 */
#include <string>
#include <string_view>

#include "engine/jni/Jni.h"

namespace engine::jni {

std::u16string utf8ToUtf16(std::string_view in) {
    std::u16string out;
    // Enough for any input: a unit needs at least one byte, and four bytes give two units.
    out.reserve(in.size());
    auto byte = [&](size_t i) { return static_cast<unsigned char>(in[i]); };
    for (size_t i = 0; i < in.size();) {
        unsigned char c = byte(i);
        char32_t cp;
        size_t length;
        char32_t least;
        // The lead byte gives the length and its payload bits; least is the smallest code point
        // that needs that length, so C0 80, which decodes to 0, is refused as overlong.
        if (c < 0x80) {
            cp = c, length = 1, least = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, length = 2, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, length = 3, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, length = 4, least = 0x10000;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < length && i + k < in.size() && (byte(i + k) & 0xC0) == 0x80; ++k)
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        // Truncated, overlong, surrogate or out-of-range sequences stand for one replacement character.
        if (k < length || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            // Skips only the bytes that belonged to the sequence. In E2 82 41 the loop stops at k
            // = 2, one U+FFFD is written, and 41 is then read as "A".
            i += k;
            continue;
        }
        i += length;
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // U+1F600 leaves 0xF600 here: the upper ten bits, 0x3D, give D83D and the lower ten,
            // 0x200, give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            // The increment consumes the low half, so the loop continues after the pair. A high
            // half without a low one falls to the next branch, and the unit after it is still read
            // on its own.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Uses NewString because NewStringUTF expects modified UTF-8, which encodes characters beyond the
// basic plane differently. The result is a local reference that the caller releases.
jstring newString(JNIEnv* e, std::string_view utf8) {
    std::u16string units = utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    jstring s = e->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!s) e->ExceptionClear();  // OutOfMemoryError
    return s;
}

std::string toUtf8(JNIEnv* e, jstring text) {
    if (!text) return {};
    jsize length = e->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies into our own buffer, so there are no Java characters to release afterwards.
    e->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (e->ExceptionCheck()) {
        e->ExceptionClear();
        return {};
    }
    return utf16ToUtf8(units);
}

}  // namespace engine::jni
