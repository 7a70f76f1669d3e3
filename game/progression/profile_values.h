#pragma once
// Text forms of the profile's single values in the save file's string dictionary, and their readers.
// Readers of numbers, flags and dates fall back to the default (logged); an int array element that does not
// read is a failure of the load.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/clock.h"
#include "game/common/ordered_dictionary.h"
#include "game/progression/player_info.h"

namespace ProfileValues {

using Values = Zarvo::Common::OrderedDictionary<std::string, std::string>;
using Key = PlayerInfo::Key;

// A stored value that cannot be read; the message names the key and what failed.
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::string_view KeyName(Key key);
// The stored text, or nullptr when the key is absent.
const std::string* Find(const Values& values, Key key);

// Invariant decimal; blanks around it and a sign are allowed.
std::int32_t LoadInt(const Values& values, Key key, std::int32_t defaultValue);
std::string LoadString(const Values& values, Key key, std::string_view defaultValue);
// "MM/dd/yyyy HH:mm:ss"; the ISO forms are accepted as well.
engine::DateTime LoadDateTime(const Values& values, Key key, engine::DateTime defaultValue);
// The same for a value that may be absent: nothing when it is absent or does not read (logged).
std::optional<engine::DateTime> LoadOptionalDateTime(const Values& values, Key key);
// "True" / "False", any case.
bool LoadBool(const Values& values, Key key, bool defaultValue);
// Comma-joined decimals; an empty text is no array. Throws LoadError for an element that does not read.
std::vector<std::int32_t> LoadIntArray(const Values& values, Key key, std::vector<std::int32_t> defaultValue);

void SaveInt(Values& values, Key key, std::int32_t value);
void SaveString(Values& values, Key key, std::string value);
void SaveDateTime(Values& values, Key key, engine::DateTime value);
void SaveBool(Values& values, Key key, bool value);
void SaveIntArray(Values& values, Key key, std::span<const std::int32_t> array);

// "MM/dd/yyyy HH:mm:ss", whole seconds.
std::string DateTimeText(engine::DateTime value);
std::optional<engine::DateTime> ParseDateTime(std::string_view text);

}  // namespace ProfileValues
