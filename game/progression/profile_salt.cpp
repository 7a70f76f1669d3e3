/*
 * Loads the profile salt from a JSON settings resource and keeps the outcome for later calls. Get
 * fills a static cache through ReadSalt on first use, and ReadSalt accepts the text only if
 * IsValid does. A failed read is cached too, until the registered reset hook clears the cache.
 */
#include "game/progression/profile_salt.h"

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/device/resources.h"
#include "engine/util/json.h"

namespace {

std::optional<std::string> ReadSalt() {
    const std::string where =
        "PlayerInfo: the settings resource \"" + std::string(ProfileSalt::kResource) + "\"";
    const std::optional<std::string> text = engine::Resources::LoadText(ProfileSalt::kResource);
    if (!text) {
        engine::Log::Error(where + " is missing; the profile cannot be loaded or saved");
        return std::nullopt;
    }
    const std::optional<engine::Json> document = engine::ParseJson(*text);
    const std::string member(ProfileSalt::kMember);
    // The order matters: contains and at are reached only once the document is known to have
    // parsed as an object.
    if (!document || !document->is_object() || !document->contains(member) ||
        !document->at(member).is_string()) {
        engine::Log::Error(where + " has no text member \"" + member + "\"");
        return std::nullopt;
    }
    std::string salt = document->at(member).get<std::string>();
    if (!ProfileSalt::IsValid(salt)) {
        engine::Log::Error(where + " holds a \"" + member + "\" that is not 51 letters and digits");
        return std::nullopt;
    }
    return salt;
}

struct SaltCache {
    // Kept apart from the salt so that a failed read is remembered, and its error not logged again
    // on each call.
    bool read = false;
    std::optional<std::string> salt;
};

SaltCache& Cache() {
    static SaltCache cache;
    // A static initializer runs once, so the hook is registered a single time however often Cache
    // is called.
    static const int resetHook = engine::Singletons::Register([] { cache = SaltCache{}; });
    (void)resetHook;
    return cache;
}

}  // namespace

// The reference leads into the cache, so its content changes when the cache is reset.
const std::optional<std::string>& ProfileSalt::Get() {
    SaltCache& cache = Cache();
    if (!cache.read) {
        cache.salt = ReadSalt();
        cache.read = true;
    }
    return cache.salt;
}

bool ProfileSalt::IsValid(std::string_view salt) {
    if (salt.size() != kLength) return false;
    for (char c : salt) {
        // Compares ASCII ranges directly, as std::isalnum depends on the locale.
        const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}
