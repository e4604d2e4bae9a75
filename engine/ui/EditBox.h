#pragma once
// A one-line text field. A tap starts editing: typed text comes from the platform's text input and
// goes in at the end, Backspace removes the last character, Return finishes. A touch elsewhere also
// finishes. In password mode every character shows as a bullet. Only one box edits at a time.

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class EditBox;

enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

/// What a screen hears of an edit box. Each call may remove the box.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction) {}
    /// The text after a keystroke.
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
};

class EditBox : public Widget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    /// Space between the box's edges and its text, in design units.
    static constexpr float PADDING = 8;

    /// A box of that size over a nine-slice background (optional; loud when named and missing).
    static EditBox* create(const Size& size, const std::string& background = "", const Rect& capInsets = {});
    ~EditBox() override;
    bool init() override;
    void onExit() override;

    /// Replaces the text (cut to the maximum length) without telling the delegate.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_->getString(); }
    void setFontName(const std::string& file);
    void setFontSize(float size);
    void setFontColor(const Color4B& color) { label_->setTextColor(color); }
    void setFontColor(const Color3B& color) { label_->setTextColor(Color4B(color)); }
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(const Color4B& color) { placeholder_->setTextColor(color); }
    void setPlaceholderFontColor(const Color3B& color) { placeholder_->setTextColor(Color4B(color)); }
    /// In characters; 0 or less: no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    /// PASSWORD shows bullets; the other flags only matter to an on-screen keyboard.
    void setInputFlag(InputFlag flag);
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    /// Not owned; the screen that owns the box usually is its delegate.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    /// Called after the delegate when Return finishes editing.
    void setReturnCallback(std::function<void(EditBox*)> fn) { onReturn_ = std::move(fn); }

    /// Starts editing (as a tap does) or finishes it.
    void openKeyboard();
    void closeKeyboard() { endEditing(EditBoxEndAction::UNKNOWN); }
    bool isEditing() const;

    // What the keyboard sends while editing.
    void insertText(const std::string& utf8);
    void deleteBackward();
    void returnPressed();

    /// What the box shows: its text (bullets for a password), else the placeholder.
    std::string getDescription() const override;
    Label* getTextLabel() const { return label_; }
    Label* getPlaceholderLabel() const { return placeholder_; }
    void setContentSize(const Size& size) override;
    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t parentFlags) override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void releaseUpEvent() override;

private:
    void endEditing(EditBoxEndAction action);
    void refresh();
    void changed();

    Ref<Scale9Sprite> background_;
    Ref<Label> label_, placeholder_;
    Ref<LayerColor> caret_;
    std::string text_;
    int maxLength_ = 0;
    bool password_ = false;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    std::function<void(EditBox*)> onReturn_;
};

}  // namespace engine::ui
