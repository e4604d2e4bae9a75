#pragma once
// pro::List: the small growable array the game keeps its lists in (grid positions, kinds, items, popups...).
//
// Fields are public: users read and write `data[i]` for i < `count` directly. The list owns its array,
// not what pointer elements point to. It grows by 8 slots at a time and never shrinks; slots past
// `count` hold default (zero) values, so a list of owning handles lets go of what it removed.

#include <algorithm>
#include <functional>
#include <utility>

namespace pro {

template <class T>
class List {
public:
    /// Slots added whenever a full list grows.
    static constexpr int GROWTH = 8;

    List() : data(new T[GROWTH]()), capacity(GROWTH), count(0) {}
    List(const List& other) : data(new T[other.capacity]()), capacity(other.capacity), count(other.count) {
        std::copy(other.data, other.data + other.count, data);
    }
    List(List&& other) noexcept : List() { swap(other); }
    List& operator=(List other) noexcept {
        swap(other);
        return *this;
    }
    ~List() { delete[] data; }

    /// Makes room for n elements; a list never shrinks, and `count` stays.
    void setSize(int n) {
        if (capacity >= n) return;
        T* grown = new T[n]();
        std::move(data, data + count, grown);
        delete[] data;
        data = grown;
        capacity = n;
    }

    void add(const T& value) {
        if (count >= capacity) setSize(capacity + GROWTH);
        data[count++] = value;
    }

    /// Removes the element at index, keeping the order of the rest; an index out of range changes nothing.
    void remove(int index) {
        if (index < 0 || index >= count) return;
        std::move(data + index + 1, data + count, data + index);
        data[--count] = T{};
    }

    /// The first index holding value, or -1.
    int indexOf(const T& value) const {
        for (int i = 0; i < count; ++i) {
            if (data[i] == value) return i;
        }
        return -1;
    }

    /// Calls release on every element, first to last, then empties the list (the array stays).
    void clear(const std::function<void(T&)>& release) {
        for (int i = 0; i < count; ++i) {
            if (release) release(data[i]);
        }
        clear();
    }
    void clear() {
        std::fill(data, data + count, T{});
        count = 0;
    }

    bool empty() const { return count == 0; }
    T& operator[](int i) { return data[i]; }
    const T& operator[](int i) const { return data[i]; }
    T* begin() { return data; }
    T* end() { return data + count; }
    const T* begin() const { return data; }
    const T* end() const { return data + count; }

    void swap(List& other) noexcept {
        std::swap(data, other.data);
        std::swap(capacity, other.capacity);
        std::swap(count, other.count);
    }

    T* data;
    int capacity;
    int count;
};

}  // namespace pro
