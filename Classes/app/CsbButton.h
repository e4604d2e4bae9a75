#pragma once
// CsbButton: an unpacked promotional layout shown as a clickable node. The layout "index.csb" of a folder
// under the writable directory plays its timeline in a loop, scaled to fit the given size and clipped to
// it; a click reports the custom text of the layout's "rootNode".

#include <functional>
#include <string>

#include "engine/core/Types.h"
#include "engine/scene/Node.h"

class CsbButton : public engine::Node {
public:
    /// The button for a folder under the writable directory (autoreleased), `size` in design units; null
    /// when the folder name leads outside, or the folder has no layout or the layout no "rootNode".
    static CsbButton* createWithCsb(const char* folder, engine::Size size);

    /// Called on a click with the layout's custom text; nothing happens without one.
    std::function<void(const std::string&)> clickCallback;

    /// What a click on the button does.
    void click();
    const std::string& getCustomText() const { return customText_; }

private:
    std::string customText_;
};
