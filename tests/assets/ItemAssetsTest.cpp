// Every kind that can stand on a board finds its pictures in the built sheets and its name in each of
// the seven language files.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Font.h"
#include "items/ItemNames.h"
#include "pro/Localization.h"

namespace {

// The sheets are added to one shared frame cache, so a picture counts as present whichever of them
// holds it. The picture comparison further down reads only the first sheet.
constexpr const char* SHEETS[] = {"merge/images/atlas.plist", "merge/images/atlas_ui.plist", "merge/images/ui.plist",
                                  "merge/images/bg.plist", "merge/images/effect.plist"};
constexpr const char* LANGUAGES[] = {"merge/texts/en.xml", "merge/texts/jp.xml", "merge/texts/de.xml",
                                     "merge/texts/fr.xml", "merge/texts/cn.xml", "merge/texts/ko.xml",
                                     "merge/texts/es.xml"};

/// Every kind the rules accept, each level of each chain with the extras that change its picture.
std::vector<MergeKind> everyKind() {
    // The loops walk a box of numbers larger than the real chains and isKnownKind keeps what
    // exists. A kind with an index or level above 12 is never tried, so these bounds must grow
    // with the rules or the new kinds go unchecked without any failure.
    std::vector<MergeKind> kinds;
    for (int type = 1; type <= ITEM_FOUNTAIN_MAX; ++type) {
        for (int index = 0; index <= 12; ++index) {
            for (int level = 0; level <= 12; ++level) {
                for (int extra : {0, 253}) {
                    MergeKind k{type, index, level, extra, 0};
                    if (isKnownKind(k)) kinds.push_back(k);
                }
            }
        }
    }
    return kinds;
}

class ItemAssetsTest : public testing_support::ScreenTest {};

TEST_F(ItemAssetsTest, EveryPictureOfEveryKindIsInTheSheets) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : SHEETS)
        ASSERT_TRUE(frames->addSpriteFramesWithFile(sheet)) << sheet;
    // Missing names are gathered rather than failed one by one: a name shared by many kinds is
    // listed once, in sorted order, and one run shows the whole list.
    std::set<std::string> missing;
    auto check = [&](const std::string& name) {
        // Layout files are checked with the items that load them.
        if (name.empty() || name.ends_with(".csb")) return;
        if (!frames->getSpriteFrameByName(name)) missing.insert(name);
    };
    std::vector<MergeKind> kinds = everyKind();
    // Guards against an empty pass: if isKnownKind turned nearly everything down, the loops below
    // would check next to nothing and still succeed.
    ASSERT_GT(kinds.size(), 300u);
    for (const MergeKind& k : kinds) {
        check(getItemSpriteFrameName(k));
        check(getItemUISpriteFrameName(k));
        check(getItemAtlasUISpriteFrameName(k));
    }
    for (int index = 0; index <= 11; ++index)
        check(getAnimalHeadSpriteFrameName(index));
    for (int bonus = 0; bonus <= 3; ++bonus)
        check(getBonusSpriteFrameNames(static_cast<MergeBonusType>(bonus)));
    std::string list;
    for (const auto& name : missing)
        list += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << missing.size() << " frames are missing:" << list;
}

TEST_F(ItemAssetsTest, EveryNameOfEveryKindIsInEachLanguage) {
    pro::XmlLocalFileLoader loader;
    for (const char* file : LANGUAGES) {
        pro::StringTable table;
        loader.load(file, table);
        // A file that yields few or no texts stops the whole test here, so the languages after it
        // are not looked at in that run.
        ASSERT_GT(table.size(), 100u) << file;
        std::set<std::string> missing;
        for (const MergeKind& k : everyKind()) {
            // An empty key means the kind has no name to look up, so it is passed over.
            std::string key = getItemName(k);
            if (!key.empty() && !table.count(key)) missing.insert(key);
        }
        std::string list;
        for (const auto& key : missing)
            list += "\n  " + key;
        EXPECT_TRUE(missing.empty()) << file << " lacks " << missing.size() << " names:" << list;
    }
}

/// The pixels of every frame of a sheet, hashed, by frame name.
std::map<std::string, size_t> frameHashes(const std::string& plist) {
    // Returned empty when the sheet can't be parsed or has no pages; the caller's size check turns
    // that into a failure.
    std::map<std::string, size_t> hashes;
    auto* files = engine::FileUtils::getInstance();
    rapidjson::Document doc;
    doc.Parse(files->getStringFromFile(plist).c_str());
    if (doc.HasParseError() || !doc.HasMember("pages")) return hashes;
    // Page files are named relative to the sheet: "merge/images/atlas.plist" gives
    // "merge/images/", slash included.
    std::string dir = plist.substr(0, plist.rfind('/') + 1);
    std::vector<engine::Image> pages;
    for (auto& page : doc["pages"].GetArray()) {
        // A tall page is stored as strips of rows, stacked here into the page.
        engine::Image image;
        if (page.HasMember("strips")) {
            for (auto& strip : page["strips"].GetArray()) {
                engine::Image rows;
                rows.load(files->fullPathForFilename(dir + strip.GetString()));
                // Strips must share one width and be listed from the top down, since their rows
                // are simply appended. Two strips of 100 x 40 and 100 x 10 make a page of 100 x
                // 50.
                image.width = rows.width;
                image.height += rows.height;
                image.pixels.insert(image.pixels.end(), rows.pixels.begin(), rows.pixels.end());
            }
        } else {
            image.load(files->fullPathForFilename(dir + page["texture"].GetString()));
        }
        // Frames refer to pages by position, so the order of the sheet's list has to be kept.
        pages.push_back(std::move(image));
    }
    for (auto& frame : doc["frames"].GetObject()) {
        const auto& f = frame.value;
        // A frame that names no page lies on the first one.
        engine::Image& page = pages[f.HasMember("page") ? f["page"].GetUint() : 0];
        const auto& r = f["rect"];
        int x0 = r[0].GetInt(), y0 = r[1].GetInt(), w = r[2].GetInt(), h = r[3].GetInt();
        std::string pixels;
        // A frame's rows are not adjacent in the page, so they are copied one at a time, four
        // bytes a pixel: a 10 x 5 frame gives 5 pieces of 40 bytes.
        for (int y = y0; y < y0 + h; ++y)
            pixels.append(reinterpret_cast<const char*>(page.at(x0, y)), w * 4);
        // These hashes are only compared with each other within a run; std::hash may give other
        // values in the next one, so they must not be stored.
        hashes[frame.name.GetString()] = std::hash<std::string>{}(pixels);
    }
    return hashes;
}

TEST_F(ItemAssetsTest, NoTwoLevelsOfAChainShareAPicture) {
    std::map<std::string, size_t> hashes = frameHashes("merge/images/atlas.plist");
    ASSERT_GT(hashes.size(), 300u);
    // A chain is a type and index; its levels must all look different on the board.
    std::map<std::pair<int, int>, std::map<size_t, std::string>> seen;
    for (const MergeKind& k : everyKind()) {
        std::string name = getItemSpriteFrameName(k);
        if (name.empty() || name.ends_with(".csb") || k.type == ITEM_FOUNTAIN_MAX || k.type == ITEM_FOOD) continue;
        auto found = hashes.find(name);
        if (found == hashes.end()) continue;  // missing frames fail the test above
        auto& chain = seen[{k.type, k.index}];
        // emplace leaves an earlier entry alone, so on a repeated hash "it" holds the name first
        // seen with those pixels. The same name coming back is accepted, as when both extras of a
        // level use one picture; two different names with equal pixels fail.
        auto [it, fresh] = chain.emplace(found->second, name);
        EXPECT_TRUE(fresh || it->second == name) << name << " shows the same picture as " << it->second;
    }
}

TEST_F(ItemAssetsTest, TheFontsHaveEveryCharacterOfEveryLanguage) {
    engine::Font::setFallbacks({"merge/fonts/Poetsen One.ttf", "merge/fonts/heiti_s_t.ttc"});
    engine::Font* latin = engine::Font::get("merge/fonts/Poetsen One.ttf");
    ASSERT_NE(latin, nullptr);
    pro::XmlLocalFileLoader loader;
    for (const char* file : LANGUAGES) {
        pro::StringTable table;
        loader.load(file, table);
        std::set<char32_t> lacking;
        for (const auto& [key, value] : table) {
            for (char32_t c : engine::utf8ToUtf32(value)) {
                // Line breaks and spaces, including the wide ideographic space U+3000, draw
                // nothing and need no glyph.
                if (c == '\n' || c == ' ' || c == 0x3000) continue;
                engine::Font* font = latin;
                // Glyph 0 is the one a font keeps for characters it lacks.
                if (latin->glyphFor(c, font) == 0) lacking.insert(c);
            }
        }
        std::string list;
        for (char32_t c : lacking)
            list += " U+" + std::to_string(static_cast<unsigned>(c));
        EXPECT_TRUE(lacking.empty()) << file << " uses characters no font has:" << list;
    }
}

}  // namespace
