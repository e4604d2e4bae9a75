#pragma once
// LinkedDialog: a dialog opened by a board item or its panel, which keeps a link to it (ItemDialogLink).
// The item's close callback runs exactly once: when the dialog begins to close, or when it goes without
// closing (its scene leaving with the dialog open or still queued), so the item never holds a dangling
// link.

#include <functional>

#include "dialogs/GameDialog.h"
#include "items/panels/ItemDialogLink.h"

class LinkedDialog : public GameDialog, public ItemDialogLink {
public:
    void setLinkCloseCallback(std::function<void()> onClose) override { linkClose_ = std::move(onClose); }
    void close(engine::FiniteTimeAction* action = nullptr) override {
        tellLinkClosed();
        GameDialog::close(action);
    }

    ~LinkedDialog() override { tellLinkClosed(); }

private:
    void tellLinkClosed() {
        std::function<void()> onClose = std::move(linkClose_);
        linkClose_ = nullptr;
        if (onClose) onClose();
    }
    std::function<void()> linkClose_;
};
