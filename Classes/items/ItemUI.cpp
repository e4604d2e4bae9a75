#include "items/ItemUI.h"

ItemUI* ItemUI::create() {
    auto* ui = new ItemUI();
    if (!ui->init()) {
        delete ui;
        return nullptr;
    }
    ui->autorelease();
    return ui;
}

void ItemUI::close(CloseReason reason) {
    if (closed_) return;
    closed_ = true;
    engine::Ref<ItemUI> self(this);  // a listener may drop the last other reference
    std::vector<CloseListener> listeners = closeListeners;
    for (auto& listener : listeners) {
        if (listener) listener(reason);
    }
    removeFromParent();
}
