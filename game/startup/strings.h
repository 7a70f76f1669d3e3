#pragma once
// The localised string table: the texts of the selected language, one per LanguageKey, read once per
// selection from the packaged resource "Text/<language>_locale".
#include <optional>
#include <string>
#include <string_view>

#include "game/startup/language_key.h"

namespace engine {
class Object;
}

class Strings {
  public:
    Strings() = delete;

    static constexpr std::string_view LOCALE_FILES_FOLDER = "Text";
    static constexpr std::string_view LOCALE_FILES_MANDATORY_ENDING = "_locale";
    static constexpr std::string_view DEFAULT_LANGUAGE = "english";

    // The selected language; nothing before the first selection.
    static const std::optional<std::string>& Language();
    // Selects a language and reads its table; selecting the current language again reads nothing.
    static void SetLanguage(std::string_view name);

    // The key's text, empty when the table has none. Selects the default language first (with a warning)
    // when none is selected yet.
    static const std::string& Get(LanguageKey key);
    // Nothing for an empty name; otherwise the text of the member of that name, matched ignoring case.
    // Throws Zarvo::Common::ArgumentException when the name is no member.
    static std::optional<std::string> Get(std::string_view keyName);
    // False only when the name is no member; an empty name counts as existing.
    static bool Exists(std::string_view keyName);

    // The key `offset` places after `base`, for texts kept as runs of neighbouring keys. NULL_ (with an
    // error logged) when that leaves the enumeration.
    static LanguageKey Offset(LanguageKey base, int offset);

    static void LogWarning(std::string_view message, const engine::Object* context = nullptr);

    // Forgets the language and the table.
    static void ResetForTests();

  private:
    static void Load(std::string_view name);
};
