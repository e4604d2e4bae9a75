// Every kind that can stand on a board finds its pictures in the built sheets and its name in each of
// the seven language files.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Screen.h"
#include "engine/scene/Sprite.h"
#include "items/ItemNames.h"
#include "pro/Localization.h"

namespace {

constexpr const char* SHEETS[] = {"merge/images/atlas.plist", "merge/images/atlas_ui.plist", "merge/images/ui.plist",
                                  "merge/images/bg.plist", "merge/images/effect.plist"};
constexpr const char* LANGUAGES[] = {"merge/texts/en.xml", "merge/texts/jp.xml", "merge/texts/de.xml",
                                     "merge/texts/fr.xml", "merge/texts/cn.xml", "merge/texts/ko.xml",
                                     "merge/texts/es.xml"};

/// Every kind the rules accept, each level of each chain with the extras that change its picture.
std::vector<MergeKind> everyKind() {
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
    std::set<std::string> missing;
    auto check = [&](const std::string& name) {
        // Layout files are checked with the items that load them.
        if (name.empty() || name.ends_with(".csb")) return;
        if (!frames->getSpriteFrameByName(name)) missing.insert(name);
    };
    std::vector<MergeKind> kinds = everyKind();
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
        ASSERT_GT(table.size(), 100u) << file;
        std::set<std::string> missing;
        for (const MergeKind& k : everyKind()) {
            std::string key = getItemName(k);
            if (!key.empty() && !table.count(key)) missing.insert(key);
        }
        std::string list;
        for (const auto& key : missing)
            list += "\n  " + key;
        EXPECT_TRUE(missing.empty()) << file << " lacks " << missing.size() << " names:" << list;
    }
}

}  // namespace
