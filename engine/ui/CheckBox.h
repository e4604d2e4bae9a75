#pragma once
// A check box: a background and a cross (the mark) shown while selected. A tap toggles it.

#include <functional>
#include <string>

#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using Callback = std::function<void(CheckBox*, EventType)>;

    /// Null (loudly) when the background doesn't exist. Disabled pictures are optional (grey otherwise).
    static CheckBox* create(const std::string& background, const std::string& cross,
                            const std::string& backgroundDisabled = "", const std::string& crossDisabled = "");
    bool init() override;

    void loadTextures(const std::string& background, const std::string& cross,
                      const std::string& backgroundDisabled = "", const std::string& crossDisabled = "");
    /// Changes the state without calling the listener.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    /// Called when a tap changes the state (replaces the earlier callback).
    void addEventListener(Callback fn) { callback_ = std::move(fn); }

    Node* getVirtualRenderer() override { return background_ ? static_cast<Node*>(background_.get()) : this; }

protected:
    void onLookChanged() override;
    void releaseUpEvent() override;

private:
    Scale9Sprite* picture(Ref<Scale9Sprite>& slot, const std::string& name, int z);
    Ref<Scale9Sprite> background_, cross_, backgroundDisabled_, crossDisabled_;
    Callback callback_;
    bool selected_ = false;
};

}  // namespace engine::ui
