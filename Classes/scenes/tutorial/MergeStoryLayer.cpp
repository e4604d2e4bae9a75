/*
 * Plays the opening story as a small state machine: nextStep() raises step_ and starts whatever
 * belongs to the new value. build() starts the first picture at step 1, and from then on either
 * the end of a skeleton's animation or a tap on the button calls nextStep(). A caption step
 * enables the tap only after its caption has appeared and the following step disables it again, so
 * the two sources don't compete for the counter. Both ways out, the last animation and skip(),
 * meet in finish(), after which ended_ makes further calls do nothing.
 */
#include "scenes/tutorial/MergeStoryLayer.h"

#include <new>

#include "Static/Spine.h"
#include "data/MergeGameData.h"
#include "dialogs/GameDialog.h"
#include "engine/action/Actions.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "pro/Localization.h"
#include "pro/Util.h"

namespace {

// All the animations run on this one track, so starting one replaces the one before it, and
// whenComplete() looks here for the entry to listen to.
constexpr int TRACK = 0;
constexpr engine::Color4B NIGHT{28, 36, 74, 255};
constexpr float NIGHT_FADE = 0.6f;  // seconds, half the last cloud's opening

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The steps: 1, 3 and 5 are transitions driven by the skeletons; 2, 4 and 6 wait for a tap; 7 ends it.
enum StoryStep : int {
    STORY_ISLAND_IN = 1,
    STORY_ISLAND = 2,
    STORY_STORM_IN = 3,
    STORY_STORM = 4,
    STORY_CLOUDS_IN = 5,
    STORY_CLOUDS = 6,
    STORY_END = 7,
};

struct Figure {
    const char* name;
    float x, y, scale;
};
// The first entry of each picture leads: the end of its animation moves the story on, while the
// others just play along.
constexpr Figure PICTURE_1[] = {{"story/story1", 360, -108, 1},
                                {"story/2ciwei", 474, 458, 0.5f},
                                {"story/7qier", 125, 461, 1.3f},
                                {"story/1changshu", 296, 311, 0.7f}};
constexpr Figure PICTURE_2[] = {{"story/story2", 375, -108, 1},
                                {"story/4huanxiong", 215, 258, 0.25f},
                                {"story/3cjl", 467, 214, 0.25f},
                                {"story/5maotouying", 612, 150, 0.25f},
                                {"story/6nvwu", 375, 840, 0.25f}};
constexpr Figure CLOUD{"story/yun37", 345, -108, 1};

}  // namespace

MergeStoryLayer* MergeStoryLayer::create() {
    auto* layer = new (std::nothrow) MergeStoryLayer();
    if (!layer) return nullptr;
    // Until autorelease() nothing else owns the layer, so a failed build is deleted directly.
    if (!layer->init() || !layer->build()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MergeStoryLayer::~MergeStoryLayer() = default;

// Fails when the layout or one of its four required nodes is missing. The timeline and the skip
// button's label are optional, so later code checks timeline_ before using it.
bool MergeStoryLayer::build() {
    setName("MergeStoryLayer");
    engine::Node* root = pro::Util::loadCsb(LAYOUT);
    if (!root) return false;
    // The pictures fill the design's screen; a night sky fills whatever a longer screen adds.
    night_ = engine::LayerColor::create(NIGHT);
    addChild(night_, -1);
    GameDialog::addRootChild(this, root);
    text_ = dynamic_cast<engine::ui::Text*>(engine::LayoutLoader::findNode(root, "text"));
    btnClick_ = dynamic_cast<engine::ui::Widget*>(engine::LayoutLoader::findNode(root, "btn_click"));
    btnSkip_ = dynamic_cast<engine::ui::Widget*>(engine::LayoutLoader::findNode(root, "btn_skip"));
    snode_ = engine::LayoutLoader::findNode(root, "snode");
    if (!text_ || !btnClick_ || !btnSkip_ || !snode_) return false;

    timeline_ = engine::LayoutLoader::createTimeline(LAYOUT);
    if (timeline_) {
        root->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
    btnClick_->addClickEventListener([this](engine::ui::Widget*) { nextStep(); });
    // Stays off until the first caption is ready: a tap during the opening animation would raise
    // step_, and the end of that animation would raise it a second time.
    btnClick_->setEnabled(false);
    btnSkip_->addClickEventListener([this](engine::ui::Widget*) { skip(); });
    if (auto* label = dynamic_cast<engine::ui::Text*>(engine::LayoutLoader::findNode(btnSkip_, "label"))) {
        label->setFontName(currentLabelFont());
        label->setString(pro::Localization::getInstance()->getString("Skip"));
    }
    // The layout as a whole is already kept even against the screen's stretch, the skip button with it.

    for (const Figure& f : PICTURE_1)
        picture1_.push_back(addSkeleton(f.name, f.x, f.y, f.scale, "anim_1"));
    // This has to come last: if the leading skeleton is null, nextStep() runs right here, and
    // showCaption() then needs text_, btnClick_ and timeline_ in place.
    whenComplete(picture1_[0], [this] { nextStep(); });
    return true;
}

// Returns null when the skeleton can't be made. Callers store that null too, so index 0 remains
// the leading figure and the vector is never empty while its picture is on.
pro::Spine* MergeStoryLayer::addSkeleton(const char* name, float x, float y, float scale, const char* animation) {
    pro::Spine* skeleton = pro::Spine::create(name);
    if (!skeleton) return nullptr;
    skeleton->setPosition({x, y});
    skeleton->setScale(scale);
    snode_->addChild(skeleton);
    skeleton->setAnimation(TRACK, animation, false);
    return skeleton;
}

void MergeStoryLayer::playAll(const std::vector<pro::Spine*>& skeletons, const char* animation, bool loop) {
    for (pro::Spine* s : skeletons) {
        if (s) s->setAnimation(TRACK, animation, loop);
    }
}

// The vector holds plain pointers that don't keep the skeletons alive, so it is emptied together
// with the removal.
void MergeStoryLayer::removeAll(std::vector<pro::Spine*>& skeletons) {
    for (pro::Spine* s : skeletons) {
        if (s) s->removeFromParent();
    }
    skeletons.clear();
}

// Call it after setAnimation() on the same skeleton. The listener belongs to the entry that is
// current at this moment, so in the reverse order it would be tied to the animation being
// replaced.
void MergeStoryLayer::whenComplete(pro::Spine* skeleton, const std::function<void()>& fn) {
    if (!skeleton) {
        // A skeleton that couldn't be made (already loud) doesn't hold the story up.
        fn();
        return;
    }
    // Only the pass in progress counts: the entry that the track plays now.
    skeleton->setTrackCompleteListener(skeleton->getState()->getCurrent(TRACK), [fn](engine::TrackEntry*) { fn(); });
}

void MergeStoryLayer::showCaption(const char* key, const std::vector<pro::Spine*>& figures, const char* loopAnimation) {
    text_->setFontName(currentLabelFont());
    text_->setString(pro::Localization::getInstance()->getString(key));
    // The figures are captured by copy because the callback runs after this method has returned,
    // and the cloud step passes a temporary list. The animation's name is kept as a bare pointer,
    // so it must be a literal or live as long.
    auto ready = [this, figures, loopAnimation] {
        playAll(figures, loopAnimation, true);
        if (timeline_) timeline_->play("loop", true);
        btnClick_->setEnabled(true);
    };
    if (!timeline_) {
        ready();
        return;
    }
    timeline_->setAnimationEndCallFunc("appear", ready);
    timeline_->play("appear", false);
}

// For example, a tap at step 2 makes it 3, which turns the tap off and plays picture 1 out; when
// picture 2 has come in, its listener calls this again and step 4 shows the next caption.
void MergeStoryLayer::nextStep() {
    if (ended_) return;
    ++step_;
    switch (step_) {
        case STORY_ISLAND:
            showCaption("Once upon a time, there are a group of happy animals living on a beautiful island.", picture1_,
                        "anim_2");
            break;
        case STORY_STORM_IN:
            btnClick_->setEnabled(false);
            if (timeline_) timeline_->play("disappear", false);
            playAll(picture1_, "anim_3", false);
            whenComplete(picture1_[0], [this] {
                for (const Figure& f : PICTURE_2)
                    picture2_.push_back(addSkeleton(f.name, f.x, f.y, f.scale, "anim_3"));
                // The old picture goes only after the new one has been added, so the container
                // isn't left empty between them.
                removeAll(picture1_);
                whenComplete(picture2_[0], [this] { nextStep(); });
            });
            break;
        case STORY_STORM:
            showCaption("One day, an evil witch found this paradise.", picture2_, "anim_4");
            break;
        case STORY_CLOUDS_IN:
            btnClick_->setEnabled(false);
            if (timeline_) timeline_->play("disappear", false);
            // Picture 2 has no closing animation: it keeps looping while the cloud closes over it,
            // and is removed once "anim_5" has ended.
            cloud_ = addSkeleton(CLOUD.name, CLOUD.x, CLOUD.y, CLOUD.scale, "anim_5");
            whenComplete(cloud_, [this] {
                removeAll(picture2_);
                nextStep();
            });
            break;
        case STORY_CLOUDS:
            showCaption("All animals are taken away and trapped in magic cages. Can you rescue them?", {cloud_},
                        "anim_6");
            break;
        case STORY_END:
            // As the closed cloud opens it shows the island below it, not the night, which also leaves a
            // wide screen's sides.
            night_->runAction(engine::FadeOut::create(NIGHT_FADE));
            btnClick_->setEnabled(false);
            if (timeline_) timeline_->play("disappear", false);
            if (cloud_) cloud_->setAnimation(TRACK, "anim_7", false);
            // Without a cloud finish() runs here at once, and the night's fade is cut short.
            whenComplete(cloud_, [this] { finish(); });
            break;
        default:
            break;
    }
}

// The flag is set before finish(), so endCallback already finds it recorded.
void MergeStoryLayer::skip() {
    if (ended_) return;
    MergeGameData::getInstance()->setTutorialSkip1();
    finish();
}

void MergeStoryLayer::finish() {
    if (ended_) return;
    // Set before the callback, so that a call that leads back here returns at the check above.
    ended_ = true;
    // Holds a reference for the rest of the method, since the callback may itself remove the layer
    // from its parent.
    engine::Ref<MergeStoryLayer> keep(this);
    if (std::function<void()> fn = std::move(endCallback)) fn();
    removeFromParent();
}

void MergeStoryLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    addBlockers();
}

// Touches reach one-by-one and all-at-once listeners separately, so each kind needs its own
// blocker. The check for an empty list keeps a repeated enter from registering them twice.
void MergeStoryLayer::addBlockers() {
    if (!blockers_.empty()) return;
    auto* many = engine::EventListenerTouchAllAtOnce::create();
    many->onTouchesBegan = [](const std::vector<engine::Touch*>&, engine::Event* event) { event->stopPropagation(); };
    auto* one = engine::EventListenerTouchOneByOne::create();
    one->onTouchBegan = [](engine::Touch*, engine::Event* event) {
        event->stopPropagation();
        // The touch isn't claimed, as this listener has no use for its moves or its end; stopping
        // the event is what keeps it from those below.
        return false;
    };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    for (engine::EventListener* l : std::initializer_list<engine::EventListener*>{many, one, keys}) {
        dispatcher()->addEventListenerWithSceneGraphPriority(l, this);
        blockers_.emplace_back(l);
    }
}

// Undoes addBlockers(). Clearing the list also lets a later enter register a new set.
void MergeStoryLayer::onExit() {
    for (const engine::Ref<engine::EventListener>& l : blockers_)
        dispatcher()->removeEventListener(l.get());
    blockers_.clear();
    engine::Layer::onExit();
}
