/*
 * Turns design text into typed values in two layers. Free functions load and parse JSON and
 * convert number text, and RowReader applies the conversions to the members of one row. Its typed
 * readers look members up through Member, which notes the name asked for and yields nothing after
 * the first fault. A loader can therefore call them in sequence, test ok() once at the end, and
 * then have the members nobody asked for reported.
 */
#include "game/progression/design_table_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/device/resources.h"

namespace DesignTableReader {
namespace {

// Needs at least one digit and allows at most one point: "3.5", ".5" and "3." pass, while ".",
// "-1" and "1e5" do not.
bool IsPlainNumber(std::string_view text) {
    if (text.empty()) return false;
    bool digits = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

// Empty pieces are kept: "1--2" gives "1", "" and "2", and "-5" gives "" and "5". The number
// parsers reject an empty piece, so such a list fails as a whole and cannot hold negative numbers.
std::vector<std::string_view> SplitAtDash(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = text.find('-', start);
        parts.push_back(
            text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) return parts;
        start = dash + 1;
    }
}

std::optional<std::int32_t> ParsePlainInteger(std::string_view text) {
    // from_chars would accept a leading minus, so the first character has to be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An `end` before the end of the text means trailing characters, as in "12a"; a number too
    // large for int32 sets `error`.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<engine::OrderedJson> LoadDocument(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text || text->empty()) {
        engine::Log::Error("Design table \"" + std::string(resourcePath) + "\" is missing or empty");
        return std::nullopt;
    }
    std::string error;
    std::optional<engine::OrderedJson> document = engine::ParseOrderedJson(*text, &error);
    if (!document) {
        engine::Log::Error("Design table \"" + std::string(resourcePath) + "\" is not JSON: " + error);
    }
    return document;
}

std::optional<engine::OrderedJson> ParseRowText(const engine::OrderedJson& value, std::string& error) {
    if (!value.is_string()) {
        error = "the row is not a JSON string";
        return std::nullopt;
    }
    std::string parseError;
    std::optional<engine::OrderedJson> row =
        engine::ParseOrderedJson(value.get_ref<const std::string&>(), &parseError);
    // `error` is written only on failure; after a success it still holds what the caller passed
    // in.
    if (!row) error = "the row text is not JSON: " + parseError;
    return row;
}

std::optional<float> ParseDecimal(std::string_view text) {
    // Tested first because from_chars would also read "-1", "1e5", "inf" and "nan".
    if (!IsPlainNumber(text)) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::vector<float>> ParseDecimalList(std::string_view text) {
    std::vector<float> values;
    // Without this return, SplitAtDash would give one empty piece and the empty list would count
    // as a failure.
    if (text.empty()) return values;
    for (std::string_view part : SplitAtDash(text)) {
        const auto value = ParseDecimal(part);
        // One bad part discards the whole list, so a caller does not get a shortened one.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::vector<std::int32_t>> ParseIntegerList(std::string_view text) {
    std::vector<std::int32_t> values;
    if (text.empty()) return values;
    for (std::string_view part : SplitAtDash(text)) {
        const auto value = ParsePlainInteger(part);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

void RowReader::Fail(std::string message) {
    // ok() tests for an empty error_, so a fault needs a message with text to count.
    if (error_.empty()) error_ = std::move(message);
}

const engine::OrderedJson* RowReader::Member(std::string_view member) const {
    // Noted before the ok() test, so a name asked for after a fault still counts as known and is
    // not reported as unread. This write is why asked_ is mutable.
    if (std::find(asked_.begin(), asked_.end(), member) == asked_.end()) asked_.emplace_back(member);
    if (!ok()) return nullptr;
    const auto it = row_.find(member);
    // The pointer leads into the row, which is held by reference, so the row must outlive the
    // reader.
    return it == row_.end() ? nullptr : &*it;
}

// Meant for after the last read, as a member not asked for by then is listed too.
std::vector<std::string> RowReader::UnreadMembers() const {
    std::vector<std::string> unread;
    for (const auto& [name, value] : row_.items()) {
        if (std::find(asked_.begin(), asked_.end(), name) == asked_.end()) unread.push_back(name);
    }
    return unread;
}

void WarnUnreadMembers(const RowReader& reader, std::string_view where) {
    for (const std::string& name : reader.UnreadMembers()) {
        engine::Log::Warning(std::string(where) + ": unknown member \"" + name + "\" ignored");
    }
}

std::string RowReader::Quoted(std::string_view member) {
    return "\"" + std::string(member) + "\"";
}

void RowReader::Int32(std::string_view member, std::int32_t& field) {
    const engine::OrderedJson* value = Member(member);
    if (!value) return;
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Unsigned values go first because is_number_integer is true for them as well; read as int64,
    // 18446744073709551615 would become -1 and pass the range test.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) {
            field = static_cast<std::int32_t>(number);
            return;
        }
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= kMin && number <= kMax) {
            field = static_cast<std::int32_t>(number);
            return;
        }
    }
    // Reached by integers out of range and by values of other kinds, such as 1.5, a string or
    // null; the field keeps its value.
    Fail(Quoted(member) + " is not a 32-bit integer: " + value->dump());
}

void RowReader::Bool(std::string_view member, bool& field) {
    const engine::OrderedJson* value = Member(member);
    if (!value) return;
    if (value->is_boolean()) {
        field = value->get<bool>();
    } else {
        Fail(Quoted(member) + " is not a boolean: " + value->dump());
    }
}

void RowReader::String(std::string_view member, std::string& field) {
    const engine::OrderedJson* value = Member(member);
    if (!value) return;
    if (value->is_string()) {
        field = value->get<std::string>();
    } else {
        Fail(Quoted(member) + " is not a string: " + value->dump());
    }
}

void RowReader::DecimalText(std::string_view member, float& field) {
    std::string text;
    String(member, text);
    // `text` is empty both for an absent member and for a member holding "". The Member call tells
    // them apart: an absent one keeps the field, while "" goes on to ParseDecimal and is a fault.
    if (!ok() || !Member(member)) return;
    if (const auto value = ParseDecimal(text)) {
        field = *value;
    } else {
        Fail(Quoted(member) + " is not a decimal number: \"" + text + "\"");
    }
}

void RowReader::DecimalListText(std::string_view member, std::vector<float>& field) {
    std::string text;
    String(member, text);
    // Here a present "" is valid and replaces the field with an empty list, while an absent member
    // keeps the old values.
    if (!ok() || !Member(member)) return;
    if (auto values = ParseDecimalList(text)) {
        field = std::move(*values);
    } else {
        Fail(Quoted(member) + " is not a list of decimal numbers joined by \"-\": \"" + text + "\"");
    }
}

void RowReader::IntegerListText(std::string_view member, std::vector<std::int32_t>& field) {
    std::string text;
    String(member, text);
    if (!ok() || !Member(member)) return;
    if (auto values = ParseIntegerList(text)) {
        field = std::move(*values);
    } else {
        Fail(Quoted(member) + " is not a list of integers joined by \"-\": \"" + text + "\"");
    }
}

bool RowReader::NameText(std::string_view member, std::string& text) {
    // False for an absent member, a value that is no string, or an earlier fault; the enum readers
    // then leave their field alone.
    if (!Member(member)) return false;
    String(member, text);
    return ok();
}

}  // namespace DesignTableReader
