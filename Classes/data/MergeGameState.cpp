/*
 * Holds a board's state between sessions and turns it into a JSON file and back. A state begins
 * from the layout in initWithInfo or from its file in load, which checks the whole document before
 * read changes a field. While a live board is attached, save first copies it in through refresh,
 * then writes the text of toJson. The layout in boardInfo must be set before load, because it
 * gives the grid's size, the regions and the items that the file leaves out. Derived states add
 * their own fields through the hooks whose names end in More.
 */
#include "data/MergeGameState.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "board/MergeBoardBase.h"
#include "data/DataHelpers.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

const engine::Vec2 MergeGameState1::witchStartPos{-500, 640};
const engine::Vec2 MergeGameState1::witchEndPos{500, 640};
const engine::Vec2 MergeGameState2::locationMarkEndPos{720, 1280};

namespace {

/// Region numbers are a byte of the packed cell.
constexpr int MAX_REGION = 255;
/// An item written where the cell still holds its layout item.
constexpr int SAME_AS_LAYOUT = -1;

/// Types 1..24 with an index of 0..12; anything else can't stand on a board.
bool isKnownItem(const MergeItemInfo& item) {
    return item.type >= ITEM_ANIMAL && item.type < MERGE_ITEM_TYPE_COUNT && item.index >= 0 && item.index <= 12;
}

// A number that unpacks to no known item becomes an empty one, so one bad entry costs its own cell
// or bubble content and not the whole file.
MergeItemInfo unpackKnownItem(int number) {
    MergeItemInfo item;
    item.init(number);
    return isKnownItem(item) ? item : MergeItemInfo();
}

// The reader's types and limits, checked before anything is read.

using Value = rapidjson::Value;

const Value* member(const Value& object, const char* name) {
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// An item number may appear as signed or unsigned text. number32 brings both to the same int:
// 4294967295 reads as -1.
bool isNumber32(const Value& v) { return v.IsInt() || v.IsUint(); }
int number32(const Value& v) { return v.IsInt() ? v.GetInt() : static_cast<int>(v.GetUint()); }

// Testing each element here is what lets the readers call GetInt on them without another check.
bool isIntArray(const Value& v, unsigned minSize) {
    if (!v.IsArray() || v.Size() < minSize) return false;
    return std::all_of(v.Begin(), v.End(), [](const Value& e) { return e.IsInt(); });
}

bool isNumberArray32(const Value& v) {
    return v.IsArray() && std::all_of(v.Begin(), v.End(), [](const Value& e) { return isNumber32(e); });
}

/// rows arrays of at least cols item numbers.
bool isGrid(const Value* v, int rows, int cols) {
    // Extra rows or columns pass and are never read; only a grid that is too small or holds
    // something else is refused.
    if (!v || !v->IsArray() || static_cast<int>(v->Size()) < rows) return false;
    for (int r = 0; r < rows; ++r) {
        const Value& row = (*v)[r];
        if (!row.IsArray() || static_cast<int>(row.Size()) < cols) return false;
        for (int c = 0; c < cols; ++c) {
            if (!isNumber32(row[c])) return false;
        }
    }
    return true;
}

/// A member that may be missing but, when there, has the right type.
template <class Test>
bool optional(const Value& doc, const char* name, Test test) {
    const Value* v = member(doc, name);
    return !v || test(*v);
}

bool isInt(const Value& v) { return v.IsInt(); }
bool isNumber(const Value& v) { return v.IsNumber(); }

// The fallback covers a missing member only. A member of the wrong type must have been refused by
// check or checkMore, since GetInt requires an int.
int readInt(const Value& doc, const char* name, int fallback = 0) {
    const Value* v = member(doc, name);
    return v ? v->GetInt() : fallback;
}

float readFloat(const Value& doc, const char* name) {
    const Value* v = member(doc, name);
    // The clamp comes before the cast because a double such as 1e300 lies outside float's range,
    // where the conversion is undefined.
    return v ? static_cast<float>(std::clamp(v->GetDouble(), -double(FLT_MAX), double(FLT_MAX))) : 0.0f;
}

// Writing: compact, "%d" for integers and "%.2f" for floats.

void appendFloat(std::string& out, float value) {
    // "nan" or "inf" would make a file that no reader takes, and the whole board would start over.
    if (!std::isfinite(value)) value = 0;
    // The longest text is that of -FLT_MAX: a sign, 39 digits and ".00", 43 characters in all.
    char buffer[255];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    out += buffer;
}

void appendInt(std::string& out, int value) { out += std::to_string(value); }

}  // namespace

MergeGameStateBase::MergeGameStateBase() = default;

MergeGameStateBase::~MergeGameStateBase() { clearBubbles(); }

// The list holds plain pointers that this state owns, so they are deleted before the list forgets
// them. Clearing the list alone would leak them.
void MergeGameStateBase::clearBubbles() {
    for (BubbleState* bubble : bubbles)
        delete bubble;
    bubbles.clear();
}

// Number 2 gives "state2.json" in the writable folder; the number alone tells boards apart.
std::string MergeGameStateBase::getPath(int gameNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "state%d.json", gameNumber);
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

std::string MergeGameStateBase::getPath() const { return getPath(gameNumber); }

void MergeGameStateBase::initWithInfo(int number, const MergeBoardInfo& info) {
    gameNumber = number;
    // The layout is copied first because getRegionCenterPos below reads the cells from boardInfo.
    boardInfo = info;
    for (int r = 0; r < boardInfo.rows; ++r) {
        for (int c = 0; c < boardInfo.cols; ++c)
            currentItems[r][c] = info.itemInfos[r][c];
    }
    region = 1;
    unlockedRegions.clear();
    unlockedRegions.add(1);
    scale = 1.0f;
    position = getRegionCenterPos(1);
    // A board that was never saved has been away for no time at all.
    lastTime = engine::now();
    clearBubbles();
    // The derived part runs last, when the shared fields already hold their starting values.
    initWithInfoMore(number, info);
}

void MergeGameStateBase::refresh() {
    // Without a live board the state stays as it is, lastTime included. addBubbleToSavedBoard
    // relies on this: its save writes the loaded state and the new bubble, and the time away still
    // counts from the earlier save.
    if (!board) return;
    scale = board->getViewScale();
    position = board->getViewPosition();
    for (int r = 0; r < boardInfo.rows; ++r) {
        for (int c = 0; c < boardInfo.cols; ++c) {
            boardInfo.cellInfos[r][c].active = board->getCellActive(r, c);
            currentItems[r][c] = board->getItemInfo(r, c);
        }
    }
    // The bubbles are rebuilt from the board on every refresh, so pointers to the old ones are
    // dead after this.
    clearBubbles();
    board->forEachBubble([this](engine::Vec2 at, const pro::List<MergeKind>& contents) {
        auto* bubble = new BubbleState{at.x, at.y, contents};
        bubbles.add(bubble);
    });
    lastTime = engine::now();
    refreshMore();
}

// Writes exactly the members that check and read know, so a change of name or shape here needs the
// same change there.
std::string MergeGameStateBase::toJson() {
    const int rows = boardInfo.rows, cols = boardInfo.cols;
    std::string json;
    json.reserve(static_cast<size_t>(rows * cols) * 4 + 256);
    json += "{\"region\":";
    appendInt(json, region);
    json += ",\"unlocked\":[";
    for (int i = 0; i < unlockedRegions.count; ++i) {
        if (i) json += ',';
        appendInt(json, unlockedRegions[i]);
    }
    json += "],\"scale\":";
    appendFloat(json, scale);
    json += ",\"posx\":";
    appendFloat(json, position.x);
    json += ",\"posy\":";
    appendFloat(json, position.y);

    // One character per cell, row after row, so cell (r, c) is found again at r * cols + c.
    json += ",\"active\":\"";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            json += boardInfo.cellInfos[r][c].active ? '1' : '0';
    }
    json += "\",\"items\":[";
    for (int r = 0; r < rows; ++r) {
        json += r ? ",[" : "[";
        for (int c = 0; c < cols; ++c) {
            if (c) json += ',';
            int n = currentItems[r][c].getNumber();
            // An empty cell is written as 0 before the layout is compared, so a cell whose item
            // was taken away stays empty. An item equal to the layout's is written as -1 and will
            // follow the layout in use at the next load. Anything else keeps its packed number.
            appendInt(json, n == 0 ? 0 : n == boardInfo.itemInfos[r][c].getNumber() ? SAME_AS_LAYOUT : n);
        }
        json += ']';
    }
    json += "],\"times2\":[";
    // The times are one flat list of row, column and time, with zero times left out: 30 at row 2,
    // column 5 adds 2,5,30. The flag places commas across the cells, since the loop can't know
    // which cell writes first.
    bool first = true;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (currentItems[r][c].time == 0) continue;
            for (int v : {r, c, static_cast<int>(currentItems[r][c].time)}) {
                if (!first) json += ',';
                first = false;
                appendInt(json, v);
            }
        }
    }
    json += "],\"bubbles\":[";
    for (int i = 0; i < bubbles.count; ++i) {
        const BubbleState& bubble = *bubbles[i];
        json += i ? ",{\"x\":" : "{\"x\":";
        appendFloat(json, bubble.x);
        json += ",\"y\":";
        appendFloat(json, bubble.y);
        json += ",\"contents\":[";
        for (int k = 0; k < bubble.contents.count; ++k) {
            if (k) json += ',';
            appendInt(json, packItemNumber(bubble.contents[k]));
        }
        json += "]}";
    }
    json += "],\"lasttime\":";
    json += std::to_string(lastTime);
    // The derived members go in before the closing brace, so whatever saveMore adds must start
    // with a comma.
    saveMore(json);
    json += '}';
    return json;
}

bool MergeGameStateBase::save() {
    // Takes the live board's state before building the text; with no board, what the fields hold
    // is written.
    refresh();
    std::string path = getPath();
    if (!engine::FileUtils::writeFileAtomically(path, toJson())) {
        engine::log("the board state was not saved; {} keeps the last save", path);
        return false;
    }
    return true;
}

bool MergeGameStateBase::addBubbleToSavedBoard(const MergeBoardInfo& layout, const pro::List<MergeKind>& contents,
                                               const BubblePlace& place) {
    // Works only while no board is attached, since a live board's bubbles would replace the list
    // when save refreshes. A bubble without contents is refused too.
    if (board || contents.empty()) return false;
    // load needs the layout first: check takes the grid's size from it, and read its regions and
    // items.
    boardInfo = layout;
    // A board never saved (or set aside as damaged) starts from its layout, as its own first load would.
    if (!load()) initWithInfo(gameNumber, layout);
    // place is asked after loading, so it can look at the restored state. Without one the bubble
    // goes to the centre of the current region.
    engine::Vec2 at = place ? place(*this) : getRegionCenterPos(region);
    auto* bubble = new BubbleState;
    bubble->x = at.x;
    bubble->y = at.y;
    for (const MergeKind& kind : contents) {
        MergeKind k = kind;
        // Times are dropped from the copies, so the contents start with 0 whatever the caller
        // passed.
        k.time = 0;
        bubble->contents.add(k);
    }
    bubbles.add(bubble);
    return save();
}

bool MergeGameStateBase::load() {
    std::string path = getPath();
    // A missing file is the normal case for a new board: false without a log line, and the caller
    // starts from the layout.
    if (!engine::FileUtils::isRegularFile(path)) return false;
    std::string text = engine::FileUtils::readFile(path);
    rapidjson::Document doc;
    // Without recursion: a damaged file nested ever so deep is refused like any other.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    // The order matters: members can be looked up only in an object, and the fields stay untouched
    // until every test has passed.
    if (doc.HasParseError() || !doc.IsObject() || !check(doc) || !checkMore(doc)) {
        // Keep the file for a look later; the board starts fresh and its next save writes a new one.
        std::string aside = path + ".damaged-" + std::to_string(engine::now());
        // If a name with the same second is taken, "-1", "-2" and so on are added until one is
        // free, so an earlier damaged file is not overwritten.
        for (int n = 1; engine::FileUtils::isRegularFile(aside); ++n) {
            aside = path + ".damaged-" + std::to_string(engine::now()) + "-" + std::to_string(n);
        }
        engine::FileUtils::renameFile(path, aside);
        engine::log("the board state {} could not be read; kept as {}", path, aside);
        return false;
    }
    read(doc);
    return loadMore(doc);
}

bool MergeGameStateBase::check(const rapidjson::Document& doc) const {
    const int rows = boardInfo.rows, cols = boardInfo.cols;
    // A layout without cells needs no "active", "items" or "times"; with cells the first two must
    // be there.
    const bool cells = rows > 0 && cols > 0;
    if (!optional(doc, "region", isInt) || !optional(doc, "lasttime", [](const Value& v) { return v.IsInt64(); }) ||
        !optional(doc, "unlocked", [](const Value& v) { return isIntArray(v, 0); }) ||
        !optional(doc, "scale", isNumber) || !optional(doc, "posx", isNumber) || !optional(doc, "posy", isNumber)) {
        return false;
    }
    const Value* active = member(doc, "active");
    // A longer text passes, but one that is too short would make read run past its end: 20 rows of
    // 30 columns need 600 characters.
    if (cells ? !active || !active->IsString() || active->GetStringLength() < static_cast<unsigned>(rows * cols)
              : active && !active->IsString()) {
        return false;
    }
    if (cells && !isGrid(member(doc, "items"), rows, cols)) return false;
    const Value* times2 = member(doc, "times2");
    // When "times2" is there, the older "times" is not looked at; when it is missing, a board with
    // cells needs the full grid.
    if (times2 ? !isIntArray(*times2, 0) : cells && !isGrid(member(doc, "times"), rows, cols)) return false;
    return optional(doc, "bubbles", [](const Value& list) {
        if (!list.IsArray()) return false;
        return std::all_of(list.Begin(), list.End(), [](const Value& b) {
            return b.IsObject() && optional(b, "x", isNumber) && optional(b, "y", isNumber) &&
                   optional(b, "contents", isNumberArray32);
        });
    });
}

// Relies on check having accepted the document with the same boardInfo, and so takes values
// without testing their types again.
void MergeGameStateBase::read(const rapidjson::Document& doc) {
    const int rows = boardInfo.rows, cols = boardInfo.cols;
    // A region outside the byte is brought to the nearest limit, 300 to 255, while the unlocked
    // list below drops such numbers instead.
    region = std::clamp(readInt(doc, "region"), 0, MAX_REGION);
    unlockedRegions.clear();
    if (const Value* list = member(doc, "unlocked")) {
        for (const Value& v : list->GetArray()) {
            if (v.GetInt() >= 0 && v.GetInt() <= MAX_REGION) unlockedRegions.add(v.GetInt());
        }
    }
    scale = readFloat(doc, "scale");
    position = {readFloat(doc, "posx"), readFloat(doc, "posy")};

    const char* active = rows > 0 && cols > 0 ? member(doc, "active")->GetString() : "";
    const Value* items = member(doc, "items");
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            MergeCellInfo& cell = boardInfo.cellInfos[r][c];
            cell.active = active[r * cols + c] == '1';
            MergeItemInfo& item = currentItems[r][c];
            // In a region still locked the file's item is ignored and the layout's is used, so a
            // changed layout shows there even on an old save.
            int v = isRegionUnlocked(cell.region) ? number32((*items)[r][c]) : SAME_AS_LAYOUT;
            item = v == SAME_AS_LAYOUT ? boardInfo.itemInfos[r][c] : unpackKnownItem(v);
            // Clears any time that came with the layout's item; the saved times are set after this
            // loop.
            item.time = 0;
        }
    }
    auto setTime = [&](int r, int c, int time) {
        // A time for a cell off the board or in a locked region is dropped, as the saved item
        // there was not used either.
        if (r < 0 || r >= rows || c < 0 || c >= cols || !isRegionUnlocked(boardInfo.cellInfos[r][c].region)) return;
        currentItems[r][c].time = std::max(time, 0);
    };
    if (const Value* times2 = member(doc, "times2")) {
        // An unfinished group at the end is skipped: 7 numbers give two triples. Adding to i,
        // instead of subtracting from the unsigned size, keeps an empty list from wrapping round.
        for (unsigned i = 0; i + 2 < times2->Size(); i += 3) {
            setTime((*times2)[i].GetInt(), (*times2)[i + 1].GetInt(), (*times2)[i + 2].GetInt());
        }
    } else if (rows > 0 && cols > 0) {
        // Files of the older form keep a whole grid of times.
        const Value& times = *member(doc, "times");
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                setTime(r, c, number32(times[r][c]));
        }
    }

    clearBubbles();
    if (const Value* list = member(doc, "bubbles")) {
        for (const Value& b : list->GetArray()) {
            auto* bubble = new BubbleState{readFloat(b, "x"), readFloat(b, "y"), {}};
            if (const Value* contents = member(b, "contents")) {
                for (const Value& n : contents->GetArray()) {
                    MergeItemInfo kind = unpackKnownItem(number32(n));
                    // Unknown kinds are left out one by one; the bubble keeps the rest.
                    if (kind.type != ITEM_NONE) bubble->contents.add(kind.toKind());
                }
            }
            bubbles.add(bubble);
        }
    }
    const Value* last = member(doc, "lasttime");
    lastTime = last ? clampStoredTime(last->GetInt64()) : 0;
}

// Averages the positions of the region's valid cells: two cells at x 100 and 200 give 150.
engine::Vec2 MergeGameStateBase::getRegionCenterPos(int number) {
    pro::List<pro::IntVec2> cells;
    for (int r = 0; r < boardInfo.rows; ++r) {
        for (int c = 0; c < boardInfo.cols; ++c) {
            const MergeCellInfo& cell = boardInfo.cellInfos[r][c];
            if (cell.valid && cell.region == number) cells.add({r, c});
        }
    }
    // A region without valid cells gives the origin and avoids a division by zero.
    if (cells.empty()) return {0, 0};
    // Without its board (a saved board changed in the background) the cells stand where a board would
    // put them.
    float height = MergeBoardBase::boardHeightOf(boardInfo.rows);
    engine::Vec2 sum{0, 0};
    for (const pro::IntVec2& pos : cells)
        sum += board ? board->getCellPos(pos) : MergeBoardBase::cellPosOn(pos.x, pos.y, gMergeDefCellSize, height);
    return sum / static_cast<float>(cells.count);
}

MergeCellInfo MergeGameStateBase::getCellInfo(int row, int col) const {
    // The bounds are those of the arrays, not of this board's rows and columns. Outside them the
    // caller gets a default cell instead of a read past the array.
    if (row < 0 || row >= MERGE_MAX_ROWS || col < 0 || col >= MERGE_MAX_COLS) return {};
    return boardInfo.cellInfos[row][col];
}

MergeItemInfo MergeGameStateBase::getItemInfo(int row, int col) const {
    if (row < 0 || row >= MERGE_MAX_ROWS || col < 0 || col >= MERGE_MAX_COLS) return {};
    return currentItems[row][col];
}

int MergeGameStateBase::getCellInfos(const std::function<bool(MergeCellInfo&)>& filter, pro::List<pro::IntVec2>& out) {
    int added = 0;
    for (int r = 0; r < boardInfo.rows; ++r) {
        for (int c = 0; c < boardInfo.cols; ++c) {
            // The filter gets the cell itself and may change it. Found positions are added to what
            // out already holds, and the result counts only the new ones. Without a filter nothing
            // matches.
            if (filter && filter(boardInfo.cellInfos[r][c])) {
                out.add({r, c});
                ++added;
            }
        }
    }
    return added;
}

// The main island's board.

void MergeGameState1::initWithInfoMore(int, const MergeBoardInfo&) {
    animal = 0;
    witchLevel = 0;
    // -1 marks a witch who has not been hit yet, while 0 would be a life already used up.
    witchLife = -1;
    witchPosition = witchStartPos;
    witchDefeat = 0;
    std::fill(std::begin(castleScores), std::end(castleScores), 0);
}

void MergeGameState1::refreshMore() {
    if (!board) return;
    // The scores are cleared first, so a castle that has left the board doesn't keep its old one.
    std::fill(std::begin(castleScores), std::end(castleScores), 0);
    for (int r = 0; r < boardInfo.rows; ++r) {
        for (int c = 0; c < boardInfo.cols; ++c) {
            const MergeItemInfo& item = currentItems[r][c];
            if (isCastle(MergeKind{item.type, item.index, item.level, 0, 0})) {
                // There is one score per animal, so if two castles share an index, the later one
                // in row order sets it.
                castleScores[item.index - 1] = board->getCastleScore(r, c);
            }
        }
    }
    int level = 0, life = 0;
    // If the board reports no witch, the last known level and life stay and are saved again.
    if (board->getType() == 0 && board->getWitch(level, life)) {
        witchLevel = level;
        witchLife = life;
    }
}

void MergeGameState1::saveMore(std::string& json) {
    json += ",\"animal\":";
    appendInt(json, animal);
    json += ",\"cascores\":[";
    for (int i = 0; i < ANIMAL_COUNT; ++i) {
        if (i) json += ',';
        appendInt(json, castleScores[i]);
    }
    json += "],\"wtlevel\":";
    appendInt(json, witchLevel);
    json += ",\"wtlife\":";
    appendInt(json, witchLife);
    json += ",\"wtposx\":";
    appendFloat(json, witchPosition.x);
    json += ",\"wtposy\":";
    appendFloat(json, witchPosition.y);
    // A count of 0 is left out, and loadMore reads the missing member as 0 again.
    if (witchDefeat > 0) {
        json += ",\"wtdef\":";
        appendInt(json, witchDefeat);
    }
}

// The scores must number at least ANIMAL_COUNT, because loadMore reads that many without looking
// at the size.
bool MergeGameState1::checkMore(const rapidjson::Document& doc) const {
    return optional(doc, "animal", isInt) && optional(doc, "wtlevel", isInt) && optional(doc, "wtlife", isInt) &&
           optional(doc, "wtposx", isNumber) && optional(doc, "wtposy", isNumber) && optional(doc, "wtdef", isInt) &&
           optional(doc, "cascores", [](const Value& v) { return isIntArray(v, ANIMAL_COUNT); });
}

bool MergeGameState1::loadMore(const rapidjson::Document& doc) {
    animal = readInt(doc, "animal");
    // A number that is no animal becomes 0, the value a fresh state starts with.
    if (!isAnimalIndex(animal)) animal = 0;
    if (const Value* scores = member(doc, "cascores")) {
        for (int i = 0; i < ANIMAL_COUNT; ++i)
            castleScores[i] = std::max((*scores)[i].GetInt(), 0);
    }
    witchLevel = std::max(readInt(doc, "wtlevel"), 0);
    // Below 0 is the excess of the hit that beat her, which comes off her next life; -1 is a fresh witch.
    witchLife = readInt(doc, "wtlife");
    witchPosition = {readFloat(doc, "wtposx"), readFloat(doc, "wtposy")};
    witchDefeat = std::max(readInt(doc, "wtdef"), 0);
    return true;
}

void MergeGameState2::clearAll() {
    // Deletes only the saved file of board 2; a state already in memory keeps its fields and would
    // write the file again on its next save.
    std::string path = getPath(2);
    if (engine::FileUtils::isRegularFile(path)) engine::FileUtils::removeFile(path);
}
