/*
 * Supplies the daily-quests script address and salt from the settings resource. Get reads through
 * a cache: the first call runs ReadSettings, which checks the address and then the salt, and later
 * calls return the same outcome, even a failed one. A reset of the engine's singletons clears the
 * cache, so the next call reads again.
 */
#include "game/progression/daily_quests_settings.h"

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/resources.h"
#include "engine/util/json.h"

namespace {

// Only `text` is lowered, so `prefix` has to be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A missing member and one that is not a string both come back empty, which lets the caller treat
// them alike.
std::string TextMember(const engine::Json& document, std::string_view member) {
    const auto it = document.find(std::string(member));
    return it != document.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<DailyQuestsSettings::Values> ReadSettings() {
    const std::string where =
        "DailyWord: the settings resource \"" + std::string(DailyQuestsSettings::kResource) + "\"";
    const std::string unreachable = "; the daily-quests server is unreachable and no daily word is fetched";
    const std::optional<std::string> text = engine::Resources::LoadText(DailyQuestsSettings::kResource);
    if (!text) {
        engine::Log::Warning(where + " is missing" + unreachable);
        return std::nullopt;
    }
    const std::optional<engine::Json> document = engine::ParseJson(*text);
    if (!document || !document->is_object()) {
        engine::Log::Warning(where + " is not a JSON object" + unreachable);
        return std::nullopt;
    }
    const std::string address = TextMember(*document, DailyQuestsSettings::kAddressMember);
    // Kept apart from the validity test so that an unset address gets its own message.
    if (address.empty()) {
        engine::Log::Warning(where + " sets no \"" + std::string(DailyQuestsSettings::kAddressMember) + "\"" +
                             unreachable);
        return std::nullopt;
    }
    if (!DailyQuestsSettings::IsValidAddress(address)) {
        engine::Log::Warning(where + " holds a \"" + std::string(DailyQuestsSettings::kAddressMember) +
                             "\" that is not an http or https address" + unreachable);
        return std::nullopt;
    }
    std::string salt = TextMember(*document, DailyQuestsSettings::kSaltMember);
    // A missing salt arrives as empty text and fails on length, so it needs no test of its own.
    if (!DailyQuestsSettings::IsValidSalt(salt)) {
        engine::Log::Error(where + " holds no \"" + std::string(DailyQuestsSettings::kSaltMember) +
                           "\" of 42 letters and digits" + unreachable);
        return std::nullopt;
    }
    return DailyQuestsSettings::Values{DailyQuestsSettings::ScriptUrl(address), std::move(salt)};
}

struct SettingsCache {
    // Tells "not read yet" from "read and found unusable"; `values` is empty in both cases.
    bool read = false;
    std::optional<DailyQuestsSettings::Values> values;
};

SettingsCache& Cache() {
    static SettingsCache cache;
    // A static initialiser runs once, so the hook is registered a single time however often Cache
    // is called.
    static const int resetHook = engine::Singletons::Register([] { cache = SettingsCache{}; });
    (void)resetHook;
    return cache;
}

}  // namespace

// The reference points into the cache, so its contents change when the singletons are reset.
const std::optional<DailyQuestsSettings::Values>& DailyQuestsSettings::Get() {
    SettingsCache& cache = Cache();
    if (!cache.read) {
        cache.values = ReadSettings();
        cache.read = true;
    }
    return cache.values;
}

bool DailyQuestsSettings::IsValidSalt(std::string_view salt) {
    if (salt.size() != kSaltLength) return false;
    for (char c : salt) {
        const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

bool DailyQuestsSettings::IsValidAddress(std::string_view address) {
    std::size_t hostStart = 0;
    if (StartsWithIgnoringCase(address, "https://")) {
        // The length of the matched prefix, 8 here and 7 for http, is where the host must begin.
        hostStart = 8;
    } else if (StartsWithIgnoringCase(address, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    // Refuses a bare scheme and one followed directly by a slash. The size test comes first
    // because the index would otherwise be out of range.
    if (address.size() == hostStart || address[hostStart] == '/') return false;
    for (char c : address) {
        // Where char is signed, bytes from 0x80 up are negative and would fall below the blank;
        // the cast keeps them from being refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f) return false;
    }
    return true;
}

std::string DailyQuestsSettings::ScriptUrl(std::string_view address) {
    std::string url(address);
    // An address with a trailing slash and one without give the same result.
    if (!url.empty() && url.back() != '/') url += '/';
    return url + std::string(kScript);
}
