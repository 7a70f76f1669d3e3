/*
 * Answers name-to-value and value-to-name questions for one enumeration from three hash maps. The
 * constructor fills them from the entry list and nothing changes them later, so the lookups only
 * read. Text is tried as an exact name, then on request without regard to case, and
 * FindNameOrNumber finally tries it as a number.
 */
#include "engine/util/enum_table.h"

#include <charconv>
#include <string>
#include <unordered_map>

namespace engine::detail {
namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds ASCII letters only; other bytes stay as they are, so accented letters still have to match
// exactly.
std::string Folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

std::optional<int> ParseDecimal(std::string_view text) {
    // std::from_chars takes no leading '+', so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" fails, as does a number too large for int.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Two maps hold views into the entries' names, so that text must outlive the index. Folded names
// are built on the spot and therefore owned.
struct EnumIndex::Maps {
    std::unordered_map<std::string_view, int> byName;
    std::unordered_map<std::string, int> byFoldedName;
    std::unordered_map<int, std::string_view> byValue;
};

EnumIndex::EnumIndex(std::span<const EnumEntry> entries)
    : entries_(entries), maps_(std::make_unique<Maps>()) {
    maps_->byName.reserve(entries.size());
    maps_->byFoldedName.reserve(entries.size());
    maps_->byValue.reserve(entries.size());
    for (const EnumEntry& entry : entries) {
        // emplace leaves an existing key alone, which is what makes the first entry win.
        maps_->byName.emplace(entry.name, entry.value);
        maps_->byFoldedName.emplace(Folded(entry.name), entry.value);
        maps_->byValue.emplace(entry.value, entry.name);
    }
}

// Defined here, where Maps is complete, because unique_ptr needs the full type to delete it.
EnumIndex::~EnumIndex() = default;

std::optional<int> EnumIndex::Find(std::string_view name, bool ignoreCase) const {
    // The exact match goes first so that names differing only in case keep their own values.
    if (const auto it = maps_->byName.find(name); it != maps_->byName.end()) return it->second;
    if (!ignoreCase) return std::nullopt;
    if (const auto it = maps_->byFoldedName.find(Folded(name)); it != maps_->byFoldedName.end())
        return it->second;
    return std::nullopt;
}

std::optional<int> EnumIndex::FindNameOrNumber(std::string_view text, bool ignoreCase) const {
    if (const auto byName = Find(text, ignoreCase)) return byName;
    const auto number = ParseDecimal(text);
    // A number that parses but belongs to no member is refused.
    if (number && Contains(*number)) return number;
    return std::nullopt;
}

std::string_view EnumIndex::NameOf(int value) const {
    const auto it = maps_->byValue.find(value);
    return it == maps_->byValue.end() ? std::string_view{} : it->second;
}

bool EnumIndex::Contains(int value) const {
    return maps_->byValue.contains(value);
}

}  // namespace engine::detail
