#include "data/MergeBoardInfo.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/storage/FileUtils.h"

void MergeItemInfo::init(int number) {
    MergeKind k = toKind();
    unpackItemNumber(number, k);
    type = static_cast<MergeItemType>(k.type);
    index = k.index;
    level = k.level;
    extra = k.extra;
}

int MergeItemInfo::getNumber() const { return packItemNumber(toKind()); }

void MergeCellInfo::init(int packed) {
    auto bits = static_cast<uint32_t>(packed);
    valid = (bits & 1) != 0;
    active = (bits & 2) == 0;
    region = static_cast<int32_t>(bits >> 8 & 0xFF);
    cloudVariant = static_cast<int32_t>(bits >> 16 & 0xF);
    cellTag = static_cast<int32_t>(bits >> 24 & 0xFF);
}

namespace {

/// A packed cell or an item number: a 32-bit integer, written signed or unsigned.
bool isPackedInt(const rapidjson::Value& v) { return v.IsInt() || v.IsUint(); }
int packedInt(const rapidjson::Value& v) { return v.IsInt() ? v.GetInt() : static_cast<int>(v.GetUint()); }

/// "rows" or "cols" clamped to 0..limit; false when the member is there but not an integer.
bool readCount(const rapidjson::Value& root, const char* name, int limit, int& out) {
    out = 0;
    auto it = root.FindMember(name);
    if (it == root.MemberEnd()) return true;
    if (!it->value.IsInt64()) return false;
    out = static_cast<int>(std::clamp<int64_t>(it->value.GetInt64(), 0, limit));
    return true;
}

/// A grid of at least rows arrays of at least cols packed ints.
bool isGrid(const rapidjson::Value& root, const char* name, int rows, int cols) {
    auto it = root.FindMember(name);
    if (it == root.MemberEnd() || !it->value.IsArray() || static_cast<int>(it->value.Size()) < rows) return false;
    for (int r = 0; r < rows; ++r) {
        const auto& row = it->value[r];
        if (!row.IsArray() || static_cast<int>(row.Size()) < cols) return false;
        for (int c = 0; c < cols; ++c) {
            if (!isPackedInt(row[c])) return false;
        }
    }
    return true;
}

}  // namespace

void MergeBoardInfo::init(const std::string& path) {
    initWithText(engine::FileUtils::getInstance()->getStringFromFile(path));
}

void MergeBoardInfo::initWithText(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    rows = cols = 0;
    if (!doc.HasParseError() && doc.IsObject()) {
        int r = 0, c = 0;
        bool complete = readCount(doc, "rows", MERGE_MAX_ROWS, r) && readCount(doc, "cols", MERGE_MAX_COLS, c);
        if (complete && r > 0 && c > 0) complete = isGrid(doc, "map", r, c) && isGrid(doc, "layout", r, c);
        if (complete) {
            rows = r;
            cols = c;
        }
    }
    // The grids are there only when both counts are above 0 (a layout of rows by no columns needs none).
    const bool cells = rows > 0 && cols > 0;
    const rapidjson::Value* map = cells ? &doc["map"] : nullptr;
    const rapidjson::Value* layout = cells ? &doc["layout"] : nullptr;
    for (int r = 0; r < MERGE_MAX_ROWS; ++r) {
        for (int c = 0; c < MERGE_MAX_COLS; ++c) {
            bool inside = r < rows && c < cols;
            cellInfos[r][c].init(inside ? packedInt((*map)[r][c]) : 0);
            itemInfos[r][c] = MergeItemInfo();
            itemInfos[r][c].init(inside ? packedInt((*layout)[r][c]) : 0);
        }
    }
}
