/*
 * Converts the preference map to JSON text and back, with one section for each value type so that
 * an int 1 and a float 1 stay distinct. Decode is strict: one unknown section, badly typed value
 * or repeated key rejects the whole text. Floats and ints have their own helpers because JSON
 * lacks some float values and can hold integers that do not fit an int.
 */
#include "engine/device/prefs_format.h"

#include <cmath>
#include <limits>

#include "engine/util/json.h"

namespace engine::PrefsFormat {
namespace {

// JSON has no NaN or infinities; writing them as numbers would turn into null and damage the file.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact, so casting back in FloatFromJson restores the same float.
    return static_cast<double>(value);
}

bool FloatFromJson(const Json& json, float& value) {
    // Whole numbers count too: an entry written as 3 in the float section loads as 3.0f.
    if (json.is_number()) {
        value = static_cast<float>(json.get<double>());
        return true;
    }
    if (!json.is_string()) return false;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN")
        value = std::numeric_limits<float>::quiet_NaN();
    else if (text == "Infinity")
        value = std::numeric_limits<float>::infinity();
    else if (text == "-Infinity")
        value = -std::numeric_limits<float>::infinity();
    else
        return false;
    return true;
}

bool IntFromJson(const Json& json, int& value) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind is checked in its own width before narrowing. With a 32-bit int, 2147483648 is refused
    // here, while -2147483648 passes the signed check below.
    if (json.is_number_unsigned()) {
        auto n = json.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        value = static_cast<int>(n);
        return true;
    }
    // Numbers with a fraction or exponent, such as 1.0, are not integers to the parser and are
    // refused.
    if (!json.is_number_integer()) return false;
    auto n = json.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(n);
    return true;
}

// The last branch takes whatever section is left as "string", so the caller must have rejected
// unknown names first.
bool DecodeEntry(std::string_view section, const Json& json, Value& value) {
    if (section == "int") {
        int n = 0;
        if (!IntFromJson(json, n)) return false;
        value = n;
    } else if (section == "float") {
        float f = 0;
        if (!FloatFromJson(json, f)) return false;
        value = f;
    } else {
        if (!json.is_string()) return false;
        value = json.get<std::string>();
    }
    return true;
}

}  // namespace

std::string Encode(const Values& values) {
    // The three sections are written even when empty. Decode does not require them: {} gives an
    // empty store.
    Json json = {{"int", Json::object()}, {"float", Json::object()}, {"string", Json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* n = std::get_if<int>(&value))
            json["int"][key] = *n;
        else if (const float* f = std::get_if<float>(&value))
            json["float"][key] = FloatToJson(*f);
        else
            json["string"][key] = std::get<std::string>(value);
    }
    // Strings that are not UTF-8 cannot be JSON; their bad bytes become U+FFFD instead of failing the save.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool Decode(std::string_view text, Values& values, std::string& reason) {
    values.clear();
    std::optional<Json> parsed = ParseJson(text, &reason);
    if (!parsed) return false;
    const Json& json = *parsed;
    if (!json.is_object()) {
        reason = "the top level is not an object";
        return false;
    }
    // Entries gather in a local map, so an error halfway through leaves the caller's values empty
    // instead of partly filled.
    Values decoded;
    for (const auto& [section, entries] : json.items()) {
        if (section != "int" && section != "float" && section != "string") {
            reason = "unknown section \"" + section + "\"";
            return false;
        }
        if (!entries.is_object()) {
            reason = "section \"" + section + "\" is not an object";
            return false;
        }
        for (const auto& [key, entry] : entries.items()) {
            Value value;
            if (!DecodeEntry(section, entry, value)) {
                reason = "\"" + key + "\" is not a valid " + section + " value";
                return false;
            }
            // The map has one slot for a key, so "a" in both "int" and "float" would make the
            // result depend on section order; the text is refused instead.
            if (!decoded.emplace(key, std::move(value)).second) {
                reason = "\"" + key + "\" appears in more than one section";
                return false;
            }
        }
    }
    values = std::move(decoded);
    return true;
}

}  // namespace engine::PrefsFormat
