/*
 * Turns form fields into one request body, encoding names and values byte by byte, so the field
 * {"a b", "1&2"} becomes a+b=1%262.
 */
#include "engine/device/http_form.h"

namespace engine {
namespace {

void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char c : text) {
        // Plain char may be signed: without the cast, byte 0xE9 could turn negative and index kHex
        // out of range.
        auto byte = static_cast<unsigned char>(c);
        bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                    (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '*';
        if (kept) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
}

}  // namespace

std::string EncodeFormFields(const HttpFormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // A field adds at least '=', so the text is empty only before the first one.
        if (!out.empty()) out += '&';
        AppendEncoded(out, name);
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

}  // namespace engine
