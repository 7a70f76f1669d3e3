#pragma once
// Shared reading of the design tables: the outer object of a resource and typed members of one row, with
// the first fault of a row kept so the loader can log it and skip the row.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/enum_table.h"
#include "engine/util/json.h"

namespace DesignTableReader {

// The resource's JSON document; nothing (logged as an error naming the resource) when it is missing, empty
// or does not parse.
std::optional<engine::OrderedJson> LoadDocument(std::string_view resourcePath);

// Parses the text held by a row's JSON string; nothing with `error` set when it does not parse.
std::optional<engine::OrderedJson> ParseRowText(const engine::OrderedJson& value, std::string& error);

// Decimal text without sign or exponent tricks: "12", "3.5". Nothing for anything else or a non-finite value.
std::optional<float> ParseDecimal(std::string_view text);
// Parts joined by "-"; an empty text gives no parts. Nothing when a part is not a number.
std::optional<std::vector<float>> ParseDecimalList(std::string_view text);
std::optional<std::vector<std::int32_t>> ParseIntegerList(std::string_view text);

// Reads members of one row object. Every reader leaves the field unchanged when the member is absent;
// after the first fault later reads do nothing and `error()` describes that fault.
class RowReader {
  public:
    explicit RowReader(const engine::OrderedJson& row) : row_(row) {}

    bool ok() const { return error_.empty(); }
    // Members of the row that no reader asked for, such as a misspelt name that would leave a field at 0.
    std::vector<std::string> UnreadMembers() const;
    const std::string& error() const { return error_; }
    void Fail(std::string message);

    void Int32(std::string_view member, std::int32_t& field);
    void Bool(std::string_view member, bool& field);
    void String(std::string_view member, std::string& field);
    void DecimalText(std::string_view member, float& field);
    void DecimalListText(std::string_view member, std::vector<float>& field);
    void IntegerListText(std::string_view member, std::vector<std::int32_t>& field);

    // A member name of E; a name that is no member is a fault.
    template <engine::TableEnum E>
    void EnumName(std::string_view member, E& field) {
        std::string text;
        if (!NameText(member, text)) return;
        if (const auto value = engine::EnumParse<E>(text)) {
            field = *value;
        } else {
            Fail(Quoted(member) + " names no member: \"" + text + "\"");
        }
    }

    // A member name of E, or `fallback` (with `note` set) when the text names no member.
    template <engine::TableEnum E>
    void EnumNameOr(std::string_view member, E& field, E fallback, std::string& note) {
        std::string text;
        if (!NameText(member, text)) return;
        if (const auto value = engine::EnumParse<E>(text)) {
            field = *value;
        } else {
            field = fallback;
            note = Quoted(member) + " names no member: \"" + text + "\", using " +
                   std::string(engine::EnumName(fallback));
        }
    }

  private:
    const engine::OrderedJson* Member(std::string_view member) const;
    bool NameText(std::string_view member, std::string& text);
    static std::string Quoted(std::string_view member);

    const engine::OrderedJson& row_;
    std::string error_;
    mutable std::vector<std::string> asked_;
};

// Logs a warning for each member of the row that the loader does not know.
void WarnUnreadMembers(const RowReader& reader, std::string_view where);

}  // namespace DesignTableReader
