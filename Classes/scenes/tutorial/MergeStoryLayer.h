#pragma once
// The opening story: three illustrated pictures made of skeletons, each with a caption, shown over the main
// island at the very first start. A tap moves on once a caption has appeared; the skip button ends it at
// any moment and records that it was skipped, so that later starts leave it out. While it is on screen
// nothing under it hears touches or the Back key.
//
// Layout "merge/scene/StoryLayer.csb": the caption "text", the tap area "btn_click", "btn_skip" and the
// skeletons' container "snode"; its timeline has "appear", "disappear" and "loop".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"

namespace engine {
class EventListener;
class Timeline;
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace engine
namespace pro {
class Spine;
}

class MergeStoryLayer : public engine::Layer {
public:
    static constexpr const char* LAYOUT = "merge/scene/StoryLayer.csb";

    /// A new story, autoreleased; null when it can't be made.
    static MergeStoryLayer* create();
    ~MergeStoryLayer() override;

    /// Advances the step counter and runs the new step.
    void nextStep();
    /// Ends the story at once, as its skip button does.
    void skip();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// Called once, when the story ends or is skipped, just before the layer leaves its parent.
    std::function<void()> endCallback;

    int getStep() const { return step_; }
    engine::ui::Widget* getTapButton() const { return btnClick_; }

private:
    MergeStoryLayer() = default;
    bool build();
    void addBlockers();
    void finish();

    /// A skeleton of the current picture, added to "snode", playing an animation once.
    pro::Spine* addSkeleton(const char* name, float x, float y, float scale, const char* animation);
    void playAll(const std::vector<pro::Spine*>& skeletons, const char* animation, bool loop);
    static void removeAll(std::vector<pro::Spine*>& skeletons);
    /// Shows a caption: "appear" once, then the figures loop, the timeline loops and the tap is enabled.
    void showCaption(const char* key, const std::vector<pro::Spine*>& figures, const char* loopAnimation);
    void whenComplete(pro::Spine* skeleton, const std::function<void()>& fn);

    int step_ = 1;
    bool ended_ = false;
    engine::Ref<engine::Timeline> timeline_;
    engine::ui::Text* text_ = nullptr;
    engine::ui::Widget* btnClick_ = nullptr;
    engine::ui::Widget* btnSkip_ = nullptr;
    engine::Node* snode_ = nullptr;
    engine::Node* night_ = nullptr;
    std::vector<pro::Spine*> picture1_, picture2_;
    pro::Spine* cloud_ = nullptr;
    std::vector<engine::Ref<engine::EventListener>> blockers_;
};
