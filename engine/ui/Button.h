#pragma once
// A button: a picture for each of the normal, pressed and disabled looks, and an optional title.
//
// Pictures are frames of loaded sheets by name, else image files; only the normal one is needed. The
// pressed look is the pressed picture, else the normal one (zoomed when the press action is on). The
// disabled look is the disabled picture, else the normal one in grey; the title goes grey with it.

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Button : public Widget {
public:
    /// Null (loudly) when the normal picture doesn't exist.
    static Button* create(const std::string& normal = "", const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;

    /// Empty names leave that look to the normal picture.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& name);
    void loadTexturePressed(const std::string& name);
    void loadTextureDisabled(const std::string& name);
    /// Nine-slice pictures stretch to the button's size by their cap insets (design units, see Scale9Sprite).
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& file);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);
    /// The title's label, made on first use (so outline, shadow and the rest can be set on it).
    Label* getTitleRenderer();
    Label* getTitleLabel() { return getTitleRenderer(); }

    /// While pressed, the pictures and title grow by the zoom scale (0.1: to 110 %).
    void setPressedActionEnabled(bool on);
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    Node* getVirtualRenderer() override;
    /// The title, for tools that list the screen.
    std::string getDescription() const override { return getTitleText(); }
    Scale9Sprite* getRendererNormal() const { return normal_.get(); }
    Scale9Sprite* getRendererClicked() const { return pressed_.get(); }
    Scale9Sprite* getRendererDisabled() const { return disabled_.get(); }
    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore) override;

protected:
    void onLookChanged() override;

private:
    Scale9Sprite* makeRenderer(Ref<Scale9Sprite>& slot, const std::string& name);
    void fitRenderers();

    Ref<Scale9Sprite> normal_, pressed_, disabled_;
    Ref<Label> title_;
    Rect insets_;
    bool scale9_ = false, pressedAction_ = false;
    float zoomScale_ = 0.1f;
};

}  // namespace engine::ui
