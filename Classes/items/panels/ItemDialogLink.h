#pragma once
// What a panel or an item asks of the dialog it opened through the scene (the finish-or-stop and
// finish-now dialogs of a countdown, the glass's offer). The dialogs implement it; the items see nothing
// else of them. The link is two-way and either side may end it: the dialog calls its close callback when
// it goes, and the panel tells it notifyUIClose when the panel goes first.

#include <functional>

class ItemDialogLink {
public:
    /// Seconds left of the work the dialog is about.
    virtual void setTime(int seconds) = 0;
    /// The panel that opened the dialog is gone: the dialog stops calling it and closes.
    virtual void notifyUIClose() = 0;
    /// Called once when the dialog closes, for whatever reason; replaces an earlier callback.
    virtual void setLinkCloseCallback(std::function<void()> onClose) = 0;

protected:
    ItemDialogLink() = default;
    ItemDialogLink(const ItemDialogLink&) = default;
    ItemDialogLink& operator=(const ItemDialogLink&) = default;
    virtual ~ItemDialogLink() = default;
};
