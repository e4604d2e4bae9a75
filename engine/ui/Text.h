#pragma once
// A text widget: a label that can also take touches. With content adaptation ignored (the default)
// its size is the text's; otherwise the text is laid out in the widget's own size (the text area).

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Text : public Widget {
public:
    /// A missing font falls back to another, loudly (see Label).
    static Text* create(const std::string& text = "", const std::string& fontFile = "", float fontSize = 24);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    int getStringLength() const { return label_->getStringLength(); }
    void setFontName(const std::string& file);
    const std::string& getFontName() const { return label_->getFontFile(); }
    void setFontSize(float size);
    float getFontSize() const { return label_->getFontSize(); }
    void setTextColor(const Color4B& color) { label_->setTextColor(color); }
    const Color4B& getTextColor() const { return label_->getTextColor(); }
    void enableOutline(const Color4B& color, float width) { label_->enableOutline(color, width); }
    void enableShadow(const Color4B& color = {0, 0, 0, 128}, const Size& offset = {2, -2}) {
        label_->enableShadow(color, offset);
    }
    void disableEffect() { label_->disableEffect(); }
    void setTextHorizontalAlignment(TextHAlignment a);
    TextHAlignment getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment a);
    TextVAlignment getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }
    /// Lays the text out in this size (and stops adapting the widget's size to the text); 0 along an
    /// axis: as large as the text.
    void setTextAreaSize(const Size& size);
    /// The size of the text as laid out.
    Size getAutoRenderSize() const;

    Label* getVirtualRenderer() override { return label_; }
    std::string getDescription() const override { return label_->getString(); }
    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore) override;

private:
    void fit();
    Ref<Label> label_;
    Size area_;
};

}  // namespace engine::ui
