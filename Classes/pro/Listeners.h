#pragma once
// pro::Listeners: the listeners of a change (languages, themes), told in the order they registered.
//
// Telling is safe against the listeners themselves: one may unregister itself or another, or be destroyed,
// while they are told (it is then skipped, and the walk keeps its place), and one that registers meanwhile
// is told too. Walks may nest (a listener that changes the language again).

#include <vector>

#include "pro/List.h"

namespace pro {

template <class T>
class Listeners {
public:
    /// Null and listeners already registered are ignored.
    void add(T* listener) {
        if (!listener || items.indexOf(listener) >= 0) return;
        items.add(listener);
    }
    /// Later listeners shift down; nothing when absent.
    void remove(T* listener) {
        int index = items.indexOf(listener);
        if (index < 0) return;
        items.remove(index);
        for (int* cursor : walks_) {
            if (index < *cursor) --*cursor;
        }
    }
    template <class Tell>
    void notify(Tell&& tell) {
        int cursor = 0;
        walks_.push_back(&cursor);
        while (cursor < items.count)
            tell(items.data[cursor++]);
        walks_.pop_back();
    }
    int count() const { return items.count; }

    List<T*> items;

private:
    /// The place of each walk under way.
    std::vector<int*> walks_;
};

}  // namespace pro
