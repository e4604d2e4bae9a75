/*
 * Keeps up to three picture sprites and a lazily made title as children, and shows at most one
 * picture at a time. Loading a picture, resizing and switching nine-slice mode all end in
 * fitRenderers, which places and scales the children and then calls onLookChanged. That method
 * picks the visible picture from look() and applies grey and the press zoom. The order matters
 * because both write the normal picture's scale, and only the second knows the zoom.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* b = makeAutoreleased<Button>();
    b->init();
    if (!normal.empty()) {
        b->loadTextures(normal, pressed, disabled);
        // A name was given but its slot is still empty, so the sprite could not be made. Without a
        // name, a button with no picture is valid and is returned.
        if (!b->normal_) return nullptr;
    }
    return b;
}

bool Button::init() {
    Widget::init();
    setTouchEnabled(true);
    return true;
}

// The old sprite is removed and the slot cleared before anything can fail, so an empty name or a
// failed creation leaves the slot null and that look falls back to the normal picture.
Scale9Sprite* Button::makeRenderer(Ref<Scale9Sprite>& slot, const std::string& name) {
    if (slot) {
        removeChild(slot);
        slot = nullptr;
    }
    if (name.empty()) return nullptr;
    Scale9Sprite* s = Scale9Sprite::create(name, insets_);
    if (!s) return nullptr;
    // A new sprite takes the current mode and insets, so these may be set before or after loading.
    s->setScale9Enabled(scale9_);
    slot = s;
    addChild(s, -1);
    return s;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
    makeRenderer(normal_, name);
    // Calling the Node version skips this class's override, so the children are fitted once,
    // below.
    if (normal_ && ignoreSize_) Node::setContentSize(normal_->getOriginalSize());
    fitRenderers();
}

void Button::loadTexturePressed(const std::string& name) {
    makeRenderer(pressed_, name);
    fitRenderers();
}

void Button::loadTextureDisabled(const std::string& name) {
    makeRenderer(disabled_, name);
    fitRenderers();
}

void Button::setScale9Enabled(bool on) {
    scale9_ = on;
    // A nine-slice picture follows the button's size, so the button must stop following the
    // picture's. Turning the mode off does not restore the flag.
    if (on) ignoreSize_ = false;
    for (Scale9Sprite* s : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (s) s->setScale9Enabled(on);
    }
    fitRenderers();
}

void Button::setCapInsets(const Rect& insets) {
    insets_ = insets;
    for (Scale9Sprite* s : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (s) s->setCapInsets(insets);
    }
}

void Button::setContentSize(const Size& size) {
    Node::setContentSize(size);
    fitRenderers();
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    if (ignore && normal_) Node::setContentSize(normal_->getOriginalSize());
    fitRenderers();
}

void Button::fitRenderers() {
    const Size& size = getContentSize();
    Vec2 centre(size.width / 2, size.height / 2);
    for (Scale9Sprite* s : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (!s) continue;
        s->setPosition(centre);
        if (scale9_) {
            s->setContentSize(size);
            s->setScale(1);
        } else {
            // A whole picture keeps its own size and is scaled to the button's.
            Size own = s->getOriginalSize();
            s->setContentSize(own);
            // A 100 x 50 picture on a 200 x 50 button gets scales 2 and 1. An empty picture side
            // gets 1 instead of a division by zero.
            float sx = own.width > 0 ? size.width / own.width : 1, sy = own.height > 0 ? size.height / own.height : 1;
            s->setScale(sx, sy);
        }
    }
    if (title_) title_->setPosition(centre);
    // The loop has just overwritten the zoom of a pressed button; this puts it back.
    onLookChanged();
}

void Button::onLookChanged() {
    Look l = look();
    Scale9Sprite* shown = l == Look::DISABLED && disabled_ ? disabled_.get()
                          : l == Look::PRESSED && pressed_ ? pressed_.get()
                                                           : normal_.get();
    for (Scale9Sprite* s : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (s) s->setVisible(s == shown);
    }
    // Grey marks the normal picture only while it stands in for a missing disabled one.
    bool grey = l == Look::DISABLED && !disabled_;
    if (normal_) normal_->setGrey(grey);
    if (title_) title_->setGrey(l == Look::DISABLED);
    // The press zoom works on the pictures and the title, so the button's own scale stays the game's.
    float zoom = l == Look::PRESSED && pressedAction_ && !pressed_ ? 1 + zoomScale_ : 1;
    // The fit is worked out again from the sizes, not read from the current scale, so repeated
    // calls don't compound the zoom: a fit of 2 with zoom scale 0.1 gives 2.2 when pressed and 2
    // again on release.
    if (normal_) {
        float sx = 1, sy = 1;
        if (!scale9_) {
            Size own = normal_->getOriginalSize();
            sx = own.width > 0 ? getContentSize().width / own.width : 1;
            sy = own.height > 0 ? getContentSize().height / own.height : 1;
        }
        normal_->setScale(sx * zoom, sy * zoom);
    }
    if (title_) title_->setScale(zoom);
}

Label* Button::getTitleRenderer() {
    if (!title_) {
        title_ = Label::create();
        title_->setFontFile("");
        // The button's own description already returns the title, so the label stays silent.
        title_->setDescriptionEnabled(false);
        title_->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        title_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(title_, 1);
        // A title made while the button is disabled or pressed must pick up the grey or the zoom
        // at once.
        onLookChanged();
    }
    return title_;
}

void Button::setTitleText(const std::string& text) { getTitleRenderer()->setString(text); }
std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }
void Button::setTitleFontName(const std::string& file) { getTitleRenderer()->setFontFile(file); }
void Button::setTitleFontSize(float size) { getTitleRenderer()->setFontSize(size); }
void Button::setTitleColor(const Color3B& color) {
    Label* t = getTitleRenderer();
    t->setTextColor(Color4B(color, t->getTextColor().a));
}

void Button::setPressedActionEnabled(bool on) {
    pressedAction_ = on;
    onLookChanged();
}

// Follows the same fallbacks as onLookChanged, and ends with the button itself, so the result is
// not null.
Node* Button::getVirtualRenderer() {
    Look l = look();
    if (l == Look::DISABLED && disabled_) return disabled_;
    if (l == Look::PRESSED && pressed_) return pressed_;
    return normal_ ? static_cast<Node*>(normal_.get()) : this;
}

}  // namespace engine::ui
