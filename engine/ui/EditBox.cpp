/*
 * Implements a one-line text field in which text_ is the source and refresh() derives the label,
 * placeholder and caret from it. At most one box edits at a time, found through a shared weak
 * reference that the keyboard hooks look up on each event. A tap opens the keyboard, typed input
 * passes through changed() to the delegate, and endEditing closes the session. Setting the text
 * from code refreshes the box without telling the delegate.
 */
#include "engine/ui/EditBox.h"

#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace engine::ui {

namespace {
// The box being edited, or null. The reference does not keep the box alive, and its holder is
// never deleted, so a box destroyed during program exit can still use it.
WeakRef<EditBox>& editing() {
    static auto* box = new WeakRef<EditBox>();
    return *box;
}

constexpr const char* BULLET = "\xE2\x80\xA2";  // U+2022
constexpr float kBlink = 0.5f;

/// The byte length of the first `count` code points of UTF-8 text.
size_t prefixBytes(const std::string& s, size_t count) {
    // Each round takes a lead byte and its continuation bytes (10xxxxxx), so a cut never splits a
    // character: for the bytes 61 C3 A9, a count of 1 gives 1 and a count of 2 gives 3. A count
    // past the end gives the whole size.
    size_t i = 0;
    while (i < s.size() && count > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
        --count;
    }
    return i;
}
}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& background, const Rect& capInsets) {
    auto* b = makeAutoreleased<EditBox>();
    b->init();
    if (!background.empty()) {
        b->background_ = Scale9Sprite::create(background, capInsets);
        if (b->background_) b->addChild(b->background_, -2);
    }
    // This comes last because it fits the background and calls refresh(), which uses the children
    // made in init.
    b->setContentSize(size);
    return b;
}

EditBox::~EditBox() {
    // Only the input is stopped here: endEditing would take a reference to an object under
    // destruction and call its delegate.
    if (editing().get() == this) {
        editing() = nullptr;
        Platform::stopTextInput();
    }
}

bool EditBox::init() {
    Widget::init();
    label_ = Label::create();
    label_->setFontFile("");
    // With the anchor at the left middle, the x set in refresh() is the text's left edge.
    label_->setAnchorPoint({0, 0.5f});
    label_->setWrapEnabled(false);
    addChild(label_, 0);
    placeholder_ = Label::create();
    placeholder_->setFontFile("");
    placeholder_->setAnchorPoint({0, 0.5f});
    placeholder_->setWrapEnabled(false);
    placeholder_->setTextColor({128, 128, 128, 255});
    label_->setDescriptionEnabled(false);
    placeholder_->setDescriptionEnabled(false);
    addChild(placeholder_, 0);
    caret_ = LayerColor::create(Color4B::WHITE, 2, 24);
    caret_->setVisible(false);
    addChild(caret_, 1);
    setTouchEnabled(true);
    return true;
}

void EditBox::onExit() {
    if (isEditing()) endEditing(EditBoxEndAction::UNKNOWN);
    Widget::onExit();
}

void EditBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (background_) {
        background_->setScale9Enabled(true);
        background_->setContentSize(size);
        background_->setPosition(size.width / 2, size.height / 2);
    }
    refresh();
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    // The limit counts code points, not bytes; zero or less means no limit.
    if (maxLength_ > 0) text_.resize(prefixBytes(text_, static_cast<size_t>(maxLength_)));
    refresh();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_->setString(text);
    refresh();
}

void EditBox::setFontName(const std::string& file) {
    label_->setFontFile(file);
    refresh();
}

void EditBox::setFontSize(float size) {
    label_->setFontSize(size);
    refresh();
}

void EditBox::setPlaceholderFontSize(float size) {
    placeholder_->setFontSize(size);
    refresh();
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    // Runs the present text through the new limit, so it may be shortened at once.
    setText(text_);
}

void EditBox::setInputFlag(InputFlag flag) {
    password_ = flag == InputFlag::PASSWORD;
    refresh();
}

void EditBox::refresh() {
    if (password_) {
        std::string bullets;
        for (size_t i = 0, n = utf8ToUtf32(text_).size(); i < n; ++i)
            bullets += BULLET;
        label_->setString(bullets);
    } else {
        label_->setString(text_);
    }
    const Size& size = getContentSize();
    // A text longer than the box shows its end, where the caret is.
    float room = size.width - 2 * PADDING;
    float width = label_->getContentSize().width;
    // If PADDING were 5, a box 200 wide would have room for 190, and a text 250 wide would start
    // at -55 and end at 195. The part left of the box is cut off by the scissor in visit().
    float x = width > room ? size.width - PADDING - width : PADDING;
    label_->setPosition(x, size.height / 2);
    placeholder_->setPosition(PADDING, size.height / 2);
    placeholder_->setVisible(text_.empty());
    float h = label_->getFontSize() * 1.1f;
    caret_->setContentSize({2, h});
    caret_->setPosition(x + width + 1, (size.height - h) / 2);
    Color4B c = label_->getTextColor();
    caret_->setColor({c.r, c.g, c.b});
}

// Reads the label and not text_, so a password is listed as bullets.
std::string EditBox::getDescription() const { return text_.empty() ? placeholder_->getString() : label_->getString(); }

bool EditBox::isEditing() const { return editing().get() == this; }

void EditBox::openKeyboard() {
    if (isEditing()) return;
    // The other box must end while it is still the registered one, or its endEditing would return
    // early. Its delegate thus hears the end before this one hears the beginning.
    if (EditBox* other = editing().get()) other->endEditing(EditBoxEndAction::UNKNOWN);
    Ref<EditBox> keep(this);
    editing() = this;
    // The keyboard always feeds whichever box is editing now.
    TextInputHooks hooks;
    // The hooks capture no box, so an event that arrives after the box is gone finds null and does
    // nothing.
    hooks.onText = [](const std::string& s) {
        if (EditBox* b = editing().get()) b->insertText(s);
    };
    hooks.onBackspace = [] {
        if (EditBox* b = editing().get()) b->deleteBackward();
    };
    hooks.onReturn = [] {
        if (EditBox* b = editing().get()) b->returnPressed();
    };
    Platform::startTextInput(std::move(hooks));
    caret_->setVisible(true);
    schedule([this](float) { caret_->setVisible(!caret_->isVisible()); }, kBlink, "caret");
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing(EditBoxEndAction action) {
    if (!isEditing()) return;
    Ref<EditBox> keep(this);
    // Cleared before the delegate is called, so a handler that calls endEditing again returns at
    // the top.
    editing() = nullptr;
    Platform::stopTextInput();
    unschedule("caret");
    caret_->setVisible(false);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    // Tested again because the first call may have cleared the delegate.
    if (delegate_) delegate_->editBoxEditingDidEndWithAction(this, action);
}

void EditBox::changed() {
    refresh();
    // Keeps the caret visible right after an edit, whatever phase the blinking was in.
    caret_->setVisible(true);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::insertText(const std::string& utf8) {
    if (!isEditing()) return;
    std::string add;
    // Filtering byte by byte is fine for UTF-8, since the bytes of multi-byte characters are all
    // 0x80 or above.
    for (char c : utf8) {
        // One line: line breaks and other control characters are dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) add += c;
    }
    if (add.empty()) return;
    if (maxLength_ > 0) {
        size_t have = utf8ToUtf32(text_).size();
        if (have >= static_cast<size_t>(maxLength_)) return;
        // Input that only partly fits is cut, not refused: with a limit of 5 and 3 characters
        // present, "xyz" adds "xy".
        add.resize(prefixBytes(add, static_cast<size_t>(maxLength_) - have));
    }
    Ref<EditBox> keep(this);
    text_ += add;
    changed();
}

void EditBox::deleteBackward() {
    if (!isEditing() || text_.empty()) return;
    Ref<EditBox> keep(this);
    // Steps back over continuation bytes to the lead byte, so a whole code point goes: C3 A9 is
    // removed as one. A separate combining mark takes its own backspace.
    size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
        --end;
    text_.resize(end);
    changed();
}

void EditBox::returnPressed() {
    if (!isEditing()) return;
    Ref<EditBox> keep(this);
    if (delegate_) delegate_->editBoxReturn(this);
    if (onReturn_) {
        // Copied so that the handler may replace onReturn_ while it runs.
        auto fn = onReturn_;
        fn(this);
    }
    // Does nothing if a handler has already ended the editing.
    endEditing(EditBoxEndAction::RETURN);
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) {
    // A touch anywhere else finishes editing (and goes on to whatever it touched).
    if (isEditing() && !isTouchable(touch->getLocation())) {
        Ref<EditBox> keep(this);
        endEditing(EditBoxEndAction::UNKNOWN);
        return false;
    }
    return Widget::onTouchBegan(touch, event);
}

void EditBox::releaseUpEvent() {
    Ref<EditBox> keep(this);
    Widget::releaseUpEvent();
    openKeyboard();
}

void EditBox::visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) {
        Widget::visit(renderer, parentTransform, parentFlags);  // skipped, but told of its parent's moves
        return;
    }
    Affine world = parentTransform * getNodeToParentTransform();
    // The clip rectangle needs the world transform, but Widget::visit below is still given the
    // parent's. The push must be matched by the pop, which is why the hidden case returns before
    // it.
    renderer.pushScissor(world.applyRect(Rect(0, 0, getContentSize().width, getContentSize().height)));
    Widget::visit(renderer, parentTransform, parentFlags);
    renderer.popScissor();
}

}  // namespace engine::ui
