/*
 * Shows one picture through a Scale9Sprite child that is kept centred in the widget's box and
 * stretched to it. Loading, resizing and switching the slicing all end in fit(), which copies the
 * box onto the child. While ignoreSize_ is set, the box takes the picture's original size instead.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create(const std::string& name) {
    auto* v = makeAutoreleased<ImageView>();
    v->init();
    if (!name.empty() && !v->loadTexture(name)) return nullptr;
    return v;
}

bool ImageView::init() {
    Widget::init();
    renderer_ = Scale9Sprite::create();
    renderer_->setScale9Enabled(false);
    addChild(renderer_, -1);
    return true;
}

bool ImageView::loadTexture(const std::string& name) {
    if (!renderer_->setSpriteFrame(name)) return false;
    if (ignoreSize_) Node::setContentSize(renderer_->getOriginalSize());
    // setSpriteFrame() has just reset the child to the picture's own size, so this is needed even
    // when the box hasn't changed.
    fit();
    return true;
}

void ImageView::setScale9Enabled(bool on) {
    scale9_ = on;
    // From here on a newly loaded picture no longer resizes the box.
    if (on) ignoreSize_ = false;
    renderer_->setScale9Enabled(on);
    fit();
}

void ImageView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    fit();
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    if (ignore) Node::setContentSize(renderer_->getOriginalSize());
    fit();
}

void ImageView::fit() {
    const Size& size = getContentSize();
    renderer_->setPosition(size.width / 2, size.height / 2);
    // Nine-slice or not, the picture fills the box; unsliced it is stretched whole.
    renderer_->setContentSize(size);
}

void ImageView::onLookChanged() { renderer_->setGrey(look() == Look::DISABLED); }

}  // namespace engine::ui
