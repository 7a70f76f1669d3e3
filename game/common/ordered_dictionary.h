/*
 * Keeps entries in a vector in insertion order, with a map from each key to its entry's position
 * for lookup. Both must change together; no method removes an entry, so stored positions stay
 * right. Iteration is const-only, as a key changed in the vector would no longer match the map.
 */
#pragma once
// A dictionary that iterates in insertion order; replacing a value keeps the entry's place.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace Zarvo::Common {

template <typename K, typename V>
class OrderedDictionary {
  public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedDictionary() = default;
    // For a repeated key the last value wins, at the first one's place.
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries) Set(entry.first, entry.second);
    }

    // Adds the entry, or replaces the value of an existing key in place.
    void Set(const K& key, V value) {
        const auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(value);
            return;
        }
        // The size before the append is the new entry's position, so this comes first.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }

    // A missing key is added with V{}. The reference, like a pointer from Find, may dangle once
    // another key is added and the vector grows.
    V& operator[](const K& key) {
        const auto found = index_.find(key);
        if (found != index_.end()) return entries_[found->second].second;
        Set(key, V{});
        return entries_.back().second;
    }

    const V* Find(const K& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    V* Find(const K& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Order counts: the same pairs added in another order compare unequal.
    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
        return a.entries_ == b.entries_;
    }

  private:
    std::vector<Entry> entries_;
    std::map<K, std::size_t> index_;
};

}  // namespace Zarvo::Common
