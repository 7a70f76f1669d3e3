/*
 * Holds the texts of one language in a function-local state shared by all the static methods.
 * SetLanguage goes through Load, which empties the slots, reads the resource, lets ReadBlocks fill
 * them by key and then checks for gaps. Get indexes the slots and triggers that load itself if no
 * language was chosen, so callers need no set-up order. Nothing here locks the state.
 */
#include "game/startup/strings.h"

#include <cstddef>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "game/common/exceptions.h"
#include "game/common/string_utility.h"

namespace {

struct StringsState {
    std::optional<std::string> language;
    // One slot per LanguageKey value; created on the first selection and never resized afterwards, so the
    // references handed out by Get stay valid.
    std::vector<std::string> values;
};

StringsState& State() {
    static StringsState state;
    return state;
}

// Get returns a reference, so its fallback needs an object that outlives the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

std::string KeyName(LanguageKey key) {
    return std::string(engine::EnumName(key));
}

// Stores the text of every block under its key. A bad block is logged and skipped so that one broken entry
// costs one text, not the whole table. Returns whether a block for NULL was met.
bool ReadBlocks(std::string_view text, std::vector<std::string>& values) {
    // Kept signed because the parser's result is compared with it and can be negative.
    const auto end = static_cast<std::ptrdiff_t>(text.size());
    bool nullBlock = false;
    std::string keyName;
    std::string value;
    std::ptrdiff_t index = 0;
    while (true) {
        const std::ptrdiff_t next =
            Zarvo::Common::StringUtility::GetNextKeyValuePair(text, index, keyName, value);
        if (next < 0) break;
        const std::optional<LanguageKey> key = engine::EnumParse<LanguageKey>(keyName, true);
        if (!key) {
            engine::Log::Error("Strings.Load: Unknown key " + keyName);
        } else if (*key == LanguageKey::NULL_) {
            nullBlock = true;
        } else {
            // When a key occurs twice, the later block wins.
            values[static_cast<std::size_t>(*key)] = std::move(value);
        }
        // The position returned is where the next search starts; at the end of the text there is
        // nothing left to search.
        if (next >= end) break;
        index = next;
    }
    return nullBlock;
}

}  // namespace

const std::optional<std::string>& Strings::Language() {
    return State().language;
}

void Strings::SetLanguage(std::string_view name) {
    Load(name);
}

// The returned reference is to the slot itself, so its content changes with the next language
// selection; copy the text to keep it.
const std::string& Strings::Get(LanguageKey key) {
    StringsState& state = State();
    if (!state.language) {
        LogWarning("Strings not loaded. Loading default language. Tried to get string: " + KeyName(key));
        // Load records the language even when its table is missing, so this branch does not repeat
        // on every call.
        SetLanguage(DEFAULT_LANGUAGE);
    }
    const auto index = static_cast<std::size_t>(key);
    if (static_cast<int>(key) < 0 || index >= state.values.size()) {
        engine::Log::Error("Strings.Get: No LanguageKey with the value " +
                           std::to_string(static_cast<int>(key)));
        return EmptyText();
    }
    return state.values[index];
}

std::optional<std::string> Strings::Get(std::string_view keyName) {
    if (keyName.empty()) return std::nullopt;
    const std::optional<LanguageKey> key = engine::EnumParse<LanguageKey>(keyName, true);
    if (!key) {
        throw Zarvo::Common::ArgumentException(
            "keyName", "Requested value '" + std::string(keyName) + "' is no LanguageKey.");
    }
    return Get(*key);
}

// Built on the throwing Get, so asking about a valid name can load the default language as a side
// effect.
bool Strings::Exists(std::string_view keyName) {
    try {
        Get(keyName);
        return true;
    } catch (const Zarvo::Common::ArgumentException&) {
        return false;
    }
}

LanguageKey Strings::Offset(LanguageKey base, int offset) {
    // Widened before adding, so a large offset cannot overflow int. The membership test below also
    // rejects numbers within the range that no key uses.
    const long long value = static_cast<long long>(base) + offset;
    if (value < 0 || value >= kLanguageKeyCount ||
        !engine::IsEnumMember<LanguageKey>(static_cast<int>(value))) {
        engine::Log::Error("Strings.Offset: " + KeyName(base) + " + " + std::to_string(offset) +
                           " is no LanguageKey");
        return LanguageKey::NULL_;
    }
    return static_cast<LanguageKey>(value);
}

void Strings::LogWarning(std::string_view message, const engine::Object* context) {
    engine::Log::Warning(message, context);
}

void Strings::ResetForTests() {
    StringsState& state = State();
    state.language.reset();
    // Clears the texts but keeps the slots, so references from Get remain valid and read as empty.
    for (std::string& value : state.values) value.clear();
}

void Strings::Load(std::string_view name) {
    StringsState& state = State();
    if (state.language == name) return;
    // Set before the file is read: after a failed load the language counts as selected with empty
    // texts, and selecting it again does not retry.
    state.language = std::string(name);
    if (state.values.empty()) {
        state.values.resize(kLanguageKeyCount);
    } else {
        for (std::string& value : state.values) value.clear();
    }

    const std::string path = std::string(LOCALE_FILES_FOLDER) + "/" + std::string(name) +
                             std::string(LOCALE_FILES_MANDATORY_ENDING);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("Strings.Load: String table not found: " + path);
        return;
    }

    // A broken table is a packaging fault, but the game must still start: report it and keep going.
    if (ReadBlocks(*text, state.values)) engine::Log::Error("Strings.Load: String set for NULL");
    // Slot 0 is left out, unused numbers are passed over, and only the first missing text is
    // reported, so an empty table logs one error here rather than one per key.
    for (int value = 1; value < kLanguageKeyCount; ++value) {
        if (state.values[static_cast<std::size_t>(value)].empty() &&
            engine::IsEnumMember<LanguageKey>(value)) {
            engine::Log::Error("Strings.Load: String not set for " +
                               KeyName(static_cast<LanguageKey>(value)));
            break;
        }
    }
}
