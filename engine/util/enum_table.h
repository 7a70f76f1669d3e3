#pragma once
// Name <-> value tables for enumerations, generated from one X-macro list so names are never kept twice.
//
// A list names each member as X(identifier, value) or, when the persisted text cannot be a C++ identifier
// (NULL is a macro, `default` is a keyword), X(identifier, value, "text"):
//
//   #define ZARVO_SWIPEDIR(X) X(Up, 0) X(Down, 1) X(Left, 2) X(Right, 3) X(None, 4)
//   ENGINE_ENUM(SwipeDir, ZARVO_SWIPEDIR);            // enum class SwipeDir : int plus its table
//
//   #define ZARVO_LANGUAGEKEY(X) X(NULL_, 0, "NULL") X(OK, 1)
//
//   class Outer {
//   public:
//       ENGINE_ENUM_DECLARE(Kind, ZARVO_KIND);       // only the enumeration, inside the class
//   };
//   ENGINE_ENUM_TABLE(Outer::Kind, ZARVO_KIND);       // the table, in the namespace that holds Outer
//
// The table is found by argument-dependent lookup, so ENGINE_ENUM_TABLE must stand in the namespace that
// encloses the enumeration (or its class). Lookups by text are hashed and built once per enumeration.
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumEntry {
    int value;
    std::string_view name;
};

namespace detail {

constexpr std::string_view EnumEntryText(std::string_view identifier) {
    return identifier;
}
constexpr std::string_view EnumEntryText(std::string_view, std::string_view text) {
    return text;
}

// Hashed lookups over one enumeration's entries; first entry wins where names or values repeat.
class EnumIndex {
  public:
    explicit EnumIndex(std::span<const EnumEntry> entries);
    ~EnumIndex();
    EnumIndex(const EnumIndex&) = delete;
    EnumIndex& operator=(const EnumIndex&) = delete;

    std::span<const EnumEntry> entries() const { return entries_; }
    std::optional<int> Find(std::string_view name, bool ignoreCase) const;
    std::optional<int> FindNameOrNumber(std::string_view text, bool ignoreCase) const;
    std::string_view NameOf(int value) const;
    bool Contains(int value) const;

  private:
    struct Maps;
    std::span<const EnumEntry> entries_;
    std::unique_ptr<Maps> maps_;
};

}  // namespace detail

template <class E>
concept TableEnum = std::is_enum_v<E> && requires(E e) {
    { EngineEnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry>>;
};

template <TableEnum E>
const detail::EnumIndex& EnumIndexOf() {
    static const detail::EnumIndex index(EngineEnumEntries(E{}));
    return index;
}

// The member's text; empty for a value that is not a member.
template <TableEnum E>
std::string_view EnumName(E value) {
    return EnumIndexOf<E>().NameOf(static_cast<int>(value));
}

template <TableEnum E>
std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
    const auto value = EnumIndexOf<E>().Find(name, ignoreCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

// A member name, or a decimal number that is a member's value.
template <TableEnum E>
std::optional<E> EnumParseNameOrNumber(std::string_view text, bool ignoreCase = false) {
    const auto value = EnumIndexOf<E>().FindNameOrNumber(text, ignoreCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

// Members in list order.
template <TableEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> out;
        for (const EnumEntry& entry : EnumIndexOf<E>().entries()) out.push_back(static_cast<E>(entry.value));
        return out;
    }();
    return values;
}

template <TableEnum E>
std::size_t EnumCount() {
    return EngineEnumEntries(E{}).size();
}

template <TableEnum E>
bool IsEnumMember(int value) {
    return EnumIndexOf<E>().Contains(value);
}

}  // namespace engine

#define ENGINE_ENUM_DETAIL_MEMBER(identifier, value, ...) identifier = (value),
#define ENGINE_ENUM_DETAIL_ENTRY(identifier, value, ...) \
    ::engine::EnumEntry{(value), ::engine::detail::EnumEntryText(#identifier __VA_OPT__(, ) __VA_ARGS__)},

// Declares `enum class Name : int` with the list's members (usable inside a class).
#define ENGINE_ENUM_DECLARE(Name, LIST) enum class Name : int { LIST(ENGINE_ENUM_DETAIL_MEMBER) }

// Builds the table of an enumeration declared from the same list.
#define ENGINE_ENUM_TABLE(Type, LIST)                                                        \
    [[maybe_unused]] inline ::std::span<const ::engine::EnumEntry> EngineEnumEntries(Type) { \
        static constexpr ::engine::EnumEntry kEntries[] = {LIST(ENGINE_ENUM_DETAIL_ENTRY)};  \
        return kEntries;                                                                     \
    }

// Declares the enumeration and its table at namespace scope.
#define ENGINE_ENUM(Name, LIST)      \
    ENGINE_ENUM_DECLARE(Name, LIST); \
    ENGINE_ENUM_TABLE(Name, LIST)
