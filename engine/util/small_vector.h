#pragma once
// A list that keeps its first N elements in place and moves to the heap only past them: most lists of
// subscribers hold one or two, and an object that subscribes when it first wakes then takes no list from
// the heap. Once on the heap it stays there, keeping its room. Iterators are pointers, invalidated by any
// change, as a vector's are.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

template <class T, std::size_t N>
class SmallVector {
  public:
    SmallVector() = default;
    SmallVector(const SmallVector&) = default;
    SmallVector& operator=(const SmallVector&) = default;
    SmallVector(SmallVector&& other) noexcept { *this = std::move(other); }
    SmallVector& operator=(SmallVector&& other) noexcept {
        if (this == &other) return *this;
        inline_ = std::move(other.inline_);
        heap_ = std::move(other.heap_);
        size_ = std::exchange(other.size_, 0);
        spilled_ = std::exchange(other.spilled_, false);
        other.heap_.clear();
        return *this;
    }

    T* begin() { return spilled_ ? heap_.data() : inline_.data(); }
    T* end() { return begin() + size(); }
    const T* begin() const { return spilled_ ? heap_.data() : inline_.data(); }
    const T* end() const { return begin() + size(); }
    std::reverse_iterator<T*> rbegin() { return std::reverse_iterator<T*>(end()); }
    std::reverse_iterator<T*> rend() { return std::reverse_iterator<T*>(begin()); }

    std::size_t size() const { return spilled_ ? heap_.size() : size_; }
    bool empty() const { return size() == 0; }

    void push_back(T value) {
        if (!spilled_) {
            if (size_ < N) {
                inline_[size_++] = std::move(value);
                return;
            }
            heap_.reserve(2 * N);
            for (T& kept : inline_) heap_.push_back(std::exchange(kept, T{}));
            size_ = 0;
            spilled_ = true;
        }
        heap_.push_back(std::move(value));
    }

    // Removes the element at `at`, keeping the order of the rest.
    void erase(T* at) {
        std::move(at + 1, end(), at);
        Shorten(size() - 1);
    }

    template <class Predicate>
    void EraseIf(Predicate predicate) {
        T* kept = std::remove_if(begin(), end(), predicate);
        Shorten(static_cast<std::size_t>(kept - begin()));
    }

    void clear() { Shorten(0); }

  private:
    void Shorten(std::size_t size) {
        if (spilled_) {
            heap_.resize(size);
            return;
        }
        for (std::size_t i = size; i < size_; ++i) inline_[i] = T{};
        size_ = size;
    }

    std::array<T, N> inline_{};
    std::vector<T> heap_;
    std::size_t size_ = 0;  // in place, while not spilled
    bool spilled_ = false;
};

}  // namespace engine
