#pragma once
// Dictionaries of event parameters, and their JSON text (for the analytics reporter).
//
// A `Dict` keeps its members in the order they were added; values are null, integers, numbers, texts,
// arrays and dictionaries. `strFrom` prints a dictionary as one JSON object without any whitespace, in
// member order; the reverse reads a JSON object back.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct DictValue;
using DictArray = std::vector<DictValue>;
/// Members in insertion order.
using Dict = std::vector<std::pair<std::string, DictValue>>;

struct DictValue {
    std::variant<std::nullptr_t, int64_t, double, std::string, DictArray, Dict> value = nullptr;

    DictValue() = default;
    DictValue(std::nullptr_t) {}
    DictValue(int v) : value(int64_t{v}) {}
    DictValue(int64_t v) : value(v) {}
    DictValue(double v) : value(v) {}
    DictValue(const char* v) : value(std::string(v ? v : "")) {}
    DictValue(std::string v) : value(std::move(v)) {}
    DictValue(DictArray v) : value(std::move(v)) {}
    DictValue(Dict v) : value(std::move(v)) {}
    bool operator==(const DictValue&) const = default;
};

class JsonDictConverter {
public:
    /// The one converter of the process.
    static JsonDictConverter* sharedConverter();

    /// The dictionary as a JSON object without whitespace; "{}" for an empty or missing one.
    std::string strFrom(const Dict* dict) const;
    std::string strFrom(const Dict& dict) const { return strFrom(&dict); }
    /// A JSON object's members, in order (whole numbers as integers); none when the text is no JSON object.
    std::optional<Dict> dictFrom(const char* json) const;
};
