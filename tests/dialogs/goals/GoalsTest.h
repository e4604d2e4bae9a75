#pragma once
// What the goal dialogs' tests share: the bars' fixture with a player past the tutorial, the texts these
// dialogs show, stand-ins for the item pictures of their prizes, and a scene that keeps the flying
// activity icons in the air until the test lets them land.

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DailyAchievementManager.h"
#include "dialogs/goals/DailyAchieveDialog.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "items/ItemNames.h"
#include "scenes/BarsTest.h"

namespace goals_test {

using namespace bars_test;

class GoalsScene : public FakeScene {
public:
    struct Collect {
        std::string frame;
        int count;
        std::function<void()> onArrive;
    };
    std::vector<Collect> collects;

    void addCollectEffect(const std::string& frame, int count, const engine::Vec2&, const engine::Vec2&,
                          const std::function<void()>& onArrive, bool) override {
        collects.push_back({frame, count, onArrive});
    }
    /// The icons in the air land, in the order they set off.
    void land() {
        std::vector<Collect> flying = std::move(collects);
        collects.clear();
        for (const Collect& c : flying)
            if (c.onArrive) c.onArrive();
    }
};

class GoalsTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        scene = std::make_unique<GoalsScene>();
        scene->node = root;
        scene->frame.popupParent = root;
        for (const MergeKind& k : gDailyActivityRewards)
            standIn(getItemAtlasUISpriteFrameName(k));
        for (const MergeKind& k : gWeeklyActivityRewards)
            standIn(getItemAtlasUISpriteFrameName(k));
        data = &player();
        data->tutorialStep = TUTORIAL_ENDED;
        DailyAchievementManager::getInstance()->load();
    }
    GoalsScene& goals() { return static_cast<GoalsScene&>(*scene); }

    template <class D>
    D* show(D* dialog) {
        dialog->show(root, 100);
        run(0.3f);
        return dialog;
    }
    /// Taps a node twice in one frame, as a quick finger can.
    void doubleTap(const engine::Node* node) {
        tapNode(node);
        tapNode(node);
    }
    static engine::Node* find(engine::Node* parent, const std::string& path) {
        engine::Node* n = engine::LayoutLoader::findNode(parent, path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    static std::string textOf(engine::Node* parent, const std::string& path) {
        auto* t = dynamic_cast<engine::ui::Text*>(find(parent, path));
        return t ? t->getString() : "";
    }

    MergeGameData* data = nullptr;
};

}  // namespace goals_test
