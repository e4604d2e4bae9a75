/*
 * Wraps a Label and keeps the widget's size and the label's box in step: setters that can change
 * the layout update the label, then fit() works out both. The label is created in init(), so that
 * has to come first.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    auto* t = makeAutoreleased<Text>();
    t->init();
    // The label is set directly, so that the one fit(), in setFontName(), sees the final text and
    // size.
    t->label_->setFontSize(fontSize);
    t->label_->setString(text);
    t->setFontName(fontFile);
    return t;
}

bool Text::init() {
    Widget::init();
    label_ = Label::create();
    label_->setAnchorPoint({0, 0});
    label_->setDescriptionEnabled(false);
    addChild(label_, -1);
    return true;
}

void Text::fit() {
    Size area = ignoreSize_ ? Size() : area_;
    label_->setDimensions(area.width, area.height);
    const Size& text = label_->getContentSize();
    // An area of 200 x 0 with a label 180 x 90 gives 200 x 90. Node's version is called because
    // this class's own override would come back into fit().
    Node::setContentSize({area.width > 0 ? area.width : text.width, area.height > 0 ? area.height : text.height});
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    fit();
}

void Text::setFontName(const std::string& file) {
    label_->setFontFile(file);
    fit();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    fit();
}

void Text::setTextHorizontalAlignment(TextHAlignment a) {
    label_->setHorizontalAlignment(a);
    fit();
}

void Text::setTextVerticalAlignment(TextVAlignment a) {
    label_->setVerticalAlignment(a);
    fit();
}

void Text::setTextAreaSize(const Size& size) {
    ignoreSize_ = false;
    area_ = size;
    fit();
}

Size Text::getAutoRenderSize() const {
    Size dims = label_->getDimensions();
    if (dims.width <= 0 && dims.height <= 0) return label_->getContentSize();
    // Measure without the box.
    Ref<Label> probe = Label::createWithTTF(label_->getString(), label_->getFontFile(), label_->getFontSize());
    return probe ? probe->getContentSize() : Size();
}

void Text::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (ignoreSize_) return;
    area_ = size;
    fit();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    // The current size becomes the text area: a widget that had fitted itself to 120 x 30 lays out
    // later text in 120 x 30.
    if (!ignore) area_ = getContentSize();
    fit();
}

}  // namespace engine::ui
