/*
 * Converts between Dict and compact JSON text through a cJSON tree. Printing walks the dictionary
 * with objectOf and toJson, which call each other for nested values; reading checks that the root
 * is an object, then fromJson copies the tree into values of its own.
 */
#include "app/JsonDictConverter.h"

#include <cJSON.h>

#include <cmath>
#include <memory>

namespace {

struct JsonDeleter {
    void operator()(cJSON* item) const { cJSON_Delete(item); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

cJSON* toJson(const DictValue& value);

// The caller owns the returned tree. A member whose item can't be created is left out, and the
// rest still go in.
cJSON* objectOf(const Dict& dict) {
    cJSON* object = cJSON_CreateObject();
    if (!object) return nullptr;
    for (const auto& [name, member] : dict)
        if (cJSON* item = toJson(member)) cJSON_AddItemToObject(object, name.c_str(), item);
    return object;
}

cJSON* toJson(const DictValue& value) {
    struct Visit {
        cJSON* operator()(std::nullptr_t) const { return cJSON_CreateNull(); }
        cJSON* operator()(int64_t v) const { return cJSON_CreateNumber(static_cast<double>(v)); }
        cJSON* operator()(double v) const { return cJSON_CreateNumber(v); }
        cJSON* operator()(const std::string& v) const { return cJSON_CreateString(v.c_str()); }
        cJSON* operator()(const DictArray& v) const {
            cJSON* array = cJSON_CreateArray();
            if (!array) return nullptr;
            for (const auto& element : v)
                if (cJSON* item = toJson(element)) cJSON_AddItemToArray(array, item);
            return array;
        }
        cJSON* operator()(const Dict& v) const { return objectOf(v); }
    };
    return std::visit(Visit{}, value.value);
}

/// Whole numbers that a double holds exactly come back as integers.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;  // 2^53

DictValue fromJson(const cJSON* item) {
    if (cJSON_IsNumber(item)) {
        double v = item->valuedouble;
        // 3.0 comes back as the integer 3, while 2.5 stays a double. The bound also keeps the cast
        // within int64_t's range; NaN fails the first test and infinity the second.
        if (std::trunc(v) == v && std::fabs(v) <= LARGEST_EXACT_INTEGER) return DictValue(static_cast<int64_t>(v));
        return DictValue(v);
    }
    if (cJSON_IsString(item)) return DictValue(item->valuestring ? item->valuestring : "");
    // DictValue has no boolean, so true reads as the integer 1 and would print as 1 again.
    if (cJSON_IsBool(item)) return DictValue(cJSON_IsTrue(item) ? 1 : 0);
    if (cJSON_IsArray(item)) {
        DictArray array;
        for (const cJSON* element = item->child; element; element = element->next)
            array.push_back(fromJson(element));
        return DictValue(std::move(array));
    }
    if (cJSON_IsObject(item)) {
        Dict dict;
        for (const cJSON* member = item->child; member; member = member->next)
            dict.emplace_back(member->string ? member->string : "", fromJson(member));
        return DictValue(std::move(dict));
    }
    return DictValue(nullptr);
}

}  // namespace

JsonDictConverter* JsonDictConverter::sharedConverter() {
    static JsonDictConverter converter;
    return &converter;
}

std::string JsonDictConverter::strFrom(const Dict* dict) const {
    if (!dict || dict->empty()) return "{}";
    Json object(objectOf(*dict));
    if (!object) return "{}";
    // cJSON allocates the text, so cJSON_free has to release it.
    std::unique_ptr<char, void (*)(void*)> text(cJSON_PrintUnformatted(object.get()), cJSON_free);
    return text ? std::string(text.get()) : std::string("{}");
}

std::optional<Dict> JsonDictConverter::dictFrom(const char* json) const {
    if (!json) return std::nullopt;
    Json parsed(cJSON_Parse(json));
    if (!parsed || !cJSON_IsObject(parsed.get())) return std::nullopt;
    // The object check above guarantees that the variant holds a Dict, so std::get can't throw
    // here.
    return std::get<Dict>(fromJson(parsed.get()).value);
}
