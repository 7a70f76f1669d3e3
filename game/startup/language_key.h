#pragma once
// Keys of the localised texts; `Strings::Get` turns a key into the text of the selected language.
#include "engine/util/enum_table.h"
#include "game/startup/language_key_list.h"

ENGINE_ENUM(LanguageKey, ZARVO_LANGUAGEKEY);

// One slot per value in every string table.
inline constexpr int kLanguageKeyCount = 1063;
