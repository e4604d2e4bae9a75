#pragma once
// What the daily dialogs' tests share: the bars' fixture with the game's own texts, a player past the
// tutorial, and the dialogs opened on the recording scene.

#include <memory>

#include "app/AppTables.h"
#include "dialogs/daily/DailyRewards.h"
#include "dialogs/daily/LotteryDialog.h"
#include "dialogs/daily/SignInDialog.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "scenes/BarsTest.h"

namespace daily_test {

using namespace bars_test;

inline constexpr const char* EFFECT_SHEET = "merge/images/effect.plist";
inline constexpr const char* ITEM_SHEET = "merge/images/atlas.plist";

template <class Base>
class DailyFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        // The drawn slot's sparks and flash, and the prizes.
        auto* cache = engine::SpriteFrameCache::getInstance();
        // The items' dialog pictures are packed with their board pictures.
        for (const char* sheet : {EFFECT_SHEET, ITEM_SHEET})
            if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
        data = &this->player();
        data->tutorialStep = TUTORIAL_ENDED;
        data->crownLevel = 5;
    }
    void TearDown() override {
        GameDialog::rewardVideos = {};
        Base::TearDown();
    }

    /// A dialog shown at once, its show action over.
    template <class D>
    D* open() {
        D* dialog = D::create();
        dialog->initWithDialog(this->scene.get());
        dialog->show(this->root, 100);
        this->run(0.3f);
        return dialog;
    }
    static engine::Node* find(engine::Node* under, const char* path) {
        return engine::LayoutLoader::findNode(under, path);
    }
    static std::string textOf(engine::Node* under, const char* path) {
        auto* t = dynamic_cast<engine::ui::Text*>(find(under, path));
        return t ? t->getString() : "(no text " + std::string(path) + ")";
    }

    MergeGameData* data = nullptr;
};

}  // namespace daily_test
