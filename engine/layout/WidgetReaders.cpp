// Readers of the UI widgets: Button, Text, ImageView, Scale9, LoadingBar, CheckBox, Slider, ScrollView, Panel.
//
// Their keys are listed beside each reader. Pictures are frame names or image files; `insets` are the
// left, top, right and bottom borders (design units) that don't stretch, as the drawings give them.

#include "engine/layout/LayoutReaders.h"

#if __has_include("engine/ui/Button.h")

#include "engine/layout/LayoutLoader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

/// The untrimmed size of a picture: a frame of a loaded sheet, else an image file.
Size pictureSize(const std::string& name) {
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return f->getOriginalSize();
    if (Texture2D* t = Director::getInstance()->getTextureCache()->getTextureForKey(name)) return t->getContentSize();
    return {};
}

/// `insets: l t r b` as the stretchable middle the widgets take, measured from the top left.
bool capInsets(const LayoutValue& v, const std::string& picture, Rect& out) {
    auto n = v.numbers("insets");
    if (n.size() != 4) return false;
    Size s = pictureSize(picture);
    out = Rect(n[0], n[1], std::max(s.width - n[0] - n[2], 0.f), std::max(s.height - n[1] - n[3], 0.f));
    return true;
}

TextHAlignment hAlign(const LayoutValue& v) {
    std::string a = v.string("align", "center");
    return a == "left" ? TextHAlignment::LEFT : a == "right" ? TextHAlignment::RIGHT : TextHAlignment::CENTER;
}

TextVAlignment vAlign(const LayoutValue& v) {
    std::string a = v.string("valign", "center");
    return a == "top" ? TextVAlignment::TOP : a == "bottom" ? TextVAlignment::BOTTOM : TextVAlignment::CENTER;
}

void widgetCommon(ui::Widget* w, const LayoutValue& v) {
    if (v.has("enabled")) w->setEnabled(v.boolean("enabled", true));
    if (v.has("touch")) w->setTouchEnabled(v.boolean("touch", true));
    if (v.has("swallow")) w->setSwallowTouches(v.boolean("swallow", true));
}

/// normal, pressed, disabled; scale9, insets; title, font, fontSize, titleColor; zoom, pressedAction; enabled.
Node* readButton(const LayoutValue& v, LoadContext&) {
    std::string normal = v.string("normal");
    ui::Button* b = ui::Button::create(normal, v.string("pressed"), v.string("disabled"));
    if (!b) return nullptr;
    Rect insets;
    if (v.boolean("scale9") || capInsets(v, normal, insets)) {
        b->setScale9Enabled(true);
        if (capInsets(v, normal, insets)) b->setCapInsets(insets);
    }
    if (v.has("font")) b->setTitleFontName(v.string("font"));
    if (v.has("fontSize")) b->setTitleFontSize(v.number("fontSize"));
    if (v.has("titleColor")) b->setTitleColor(v.color("titleColor"));
    if (v.has("title")) b->setTitleText(v.string("title"));
    if (v.has("zoom")) b->setZoomScale(v.number("zoom"));
    if (v.has("pressedAction")) b->setPressedActionEnabled(v.boolean("pressedAction"));
    widgetCommon(b, v);
    return b;
}

/// text, font, fontSize, textColor (#rrggbbaa), align (left, center, right), valign (top, center, bottom), area;
/// outline (#rrggbbaa and a width in design units), for text that stands over the board.
Node* readText(const LayoutValue& v, LoadContext&) {
    ui::Text* t = ui::Text::create(v.string("text"), v.string("font"), v.number("fontSize", 24));
    if (!t) return nullptr;
    if (v.has("textColor")) t->setTextColor(v.color4("textColor"));
    if (v.has("outline")) {
        std::vector<float> width = v.numbers("outline");
        t->enableOutline(v.color4("outline", Color4B::BLACK), width.empty() ? 2 : width[0]);
    }
    t->setTextHorizontalAlignment(hAlign(v));
    t->setTextVerticalAlignment(vAlign(v));
    if (v.has("area")) t->setTextAreaSize(v.size("area"));
    widgetCommon(t, v);
    return t;
}

/// image; scale9, insets.
Node* readImageView(const LayoutValue& v, LoadContext&) {
    std::string image = v.string("image");
    ui::ImageView* i = ui::ImageView::create(image);
    if (!i) return nullptr;
    Rect insets;
    if (v.boolean("scale9") || capInsets(v, image, insets)) {
        i->setScale9Enabled(true);
        if (capInsets(v, image, insets)) i->setCapInsets(insets);
    }
    widgetCommon(i, v);
    return i;
}

/// frame, insets; blend.
Node* readScale9(const LayoutValue& v, LoadContext&) {
    std::string frame = v.string("frame");
    Rect insets;
    capInsets(v, frame, insets);
    ui::Scale9Sprite* s = ui::Scale9Sprite::create(frame, insets);
    if (!s) return nullptr;
    BlendFunc blend;
    if (LayoutLoader::blendOf(v, blend)) s->setBlendFunc(blend);
    return s;
}

/// image, percent (0..100), direction (left: fills from the left; right).
Node* readLoadingBar(const LayoutValue& v, LoadContext&) {
    ui::LoadingBar* bar = ui::LoadingBar::create(v.string("image"), v.number("percent", 0));
    if (!bar) return nullptr;
    if (v.string("direction") == "right") bar->setDirection(ui::LoadingBar::Direction::RIGHT);
    widgetCommon(bar, v);
    return bar;
}

/// background, cross, backgroundDisabled, crossDisabled, selected; enabled.
Node* readCheckBox(const LayoutValue& v, LoadContext&) {
    ui::CheckBox* c = ui::CheckBox::create(v.string("background"), v.string("cross"), v.string("backgroundDisabled"),
                                           v.string("crossDisabled"));
    if (!c) return nullptr;
    c->setSelected(v.boolean("selected"));
    widgetCommon(c, v);
    return c;
}

/// bar, progress, thumb, percent, maxPercent; enabled.
Node* readSlider(const LayoutValue& v, LoadContext&) {
    ui::Slider* s = ui::Slider::create(v.string("bar"), v.string("progress"), v.string("thumb"));
    if (!s) return nullptr;
    if (v.has("maxPercent")) s->setMaxPercent(v.integer("maxPercent", 100));
    s->setPercent(v.integer("percent"));
    widgetCommon(s, v);
    return s;
}

/// size, innerSize, direction (vertical, horizontal, both, none), bounce, inertia, clip, scrollBar.
/// Children go into the scrolled content.
Node* readScrollView(const LayoutValue& v, LoadContext&) {
    ui::ScrollView* s = ui::ScrollView::create();
    if (!s) return nullptr;
    std::string d = v.string("direction", "vertical");
    s->setDirection(d == "horizontal" ? ui::ScrollView::Direction::HORIZONTAL
                    : d == "both"     ? ui::ScrollView::Direction::BOTH
                    : d == "none"     ? ui::ScrollView::Direction::NONE
                                      : ui::ScrollView::Direction::VERTICAL);
    if (v.has("size")) s->setContentSize(v.size("size"));
    if (v.has("innerSize")) s->setInnerContainerSize(v.size("innerSize"));
    s->setBounceEnabled(v.boolean("bounce", true));
    s->setInertiaScrollEnabled(v.boolean("inertia", true));
    s->setClippingEnabled(v.boolean("clip", true));
    s->setScrollBarEnabled(v.boolean("scrollBar", false));
    widgetCommon(s, v);
    return s;
}

/// A box for other widgets: size; background (#rrggbbaa) or image (with insets) filling it.
Node* readPanel(const LayoutValue& v, LoadContext&) {
    ui::Widget* panel = ui::Widget::create();
    if (!panel) return nullptr;
    Size size = v.size("size");
    if (v.has("background")) {
        panel->addChild(LayerColor::create(v.color4("background"), size.width, size.height), -1);
    } else if (v.has("image")) {
        std::string image = v.string("image");
        Rect insets;
        capInsets(v, image, insets);
        if (ui::Scale9Sprite* back = ui::Scale9Sprite::create(image, insets)) {
            back->setAnchorPoint({0, 0});
            back->setContentSize(size);
            panel->addChild(back, -1);
        }
    }
    widgetCommon(panel, v);
    return panel;
}

}  // namespace

void registerWidgetLayoutReaders() {
    LayoutLoader::registerType("Button", readButton);
    LayoutLoader::registerType("Text", readText);
    LayoutLoader::registerType("ImageView", readImageView);
    LayoutLoader::registerType("Scale9", readScale9);
    LayoutLoader::registerType("LoadingBar", readLoadingBar);
    LayoutLoader::registerType("CheckBox", readCheckBox);
    LayoutLoader::registerType("Slider", readSlider);
    LayoutLoader::registerType("ScrollView", readScrollView);
    LayoutLoader::registerType("Panel", readPanel);
}

}  // namespace engine

#else

namespace engine {

void registerWidgetLayoutReaders() {}

}  // namespace engine

#endif
