#pragma once
// A first-in first-out queue on one growing buffer: once it has held its most elements, pushing and popping
// allocate nothing (a deque allocates and frees blocks as elements come and go).
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class Fifo {
  public:
    Fifo() = default;
    Fifo(std::initializer_list<T> items) : items_(items) {}
    Fifo& operator=(std::initializer_list<T> items) {
        clear();
        for (const T& item : items) push_back(item);
        return *this;
    }

    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }
    std::size_t capacity() const { return items_.capacity(); }
    const T& front() const { return items_[head_]; }
    T& front() { return items_[head_]; }

    void push_back(T item) {
        // Reuse the consumed front before the buffer grows.
        if (head_ > 0 && items_.size() == items_.capacity()) Compact();
        items_.push_back(std::move(item));
    }
    void pop_front() {
        ++head_;
        if (head_ == items_.size()) clear();
    }
    // Keeps the buffer's capacity.
    void clear() {
        items_.clear();
        head_ = 0;
    }

  private:
    void Compact() {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }

    std::vector<T> items_;
    std::size_t head_ = 0;
};

}  // namespace engine
