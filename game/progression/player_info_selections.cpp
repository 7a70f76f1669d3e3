// The selected runner, outfit and ride; unlocks and collected symbols.
#include <algorithm>

#include "engine/core/log.h"
#include "game/progression/character_themes.h"
#include "game/progression/moto_data.h"
#include "game/progression/player_info.h"
#include "game/progression/saturating_add.h"

namespace {

// Uses the number when the runner has no enum name, so messages about unknown runners stay useful.
std::string RunnerName(Characters::CharacterType character) {
    const std::string_view name = engine::EnumName(character);
    return name.empty() ? std::to_string(static_cast<int>(character)) : std::string(name);
}

// Gives 0 for a runner without custom outfits. Theme indices run from 0 to this count inclusive,
// because 0 stands for no custom outfit.
int OutfitCount(Characters::CharacterType character) {
    const auto* themes = CharacterThemes::TryGetCustomThemesForChar(character);
    return themes ? static_cast<int>(themes->size()) : 0;
}

}  // namespace

// ---- Selections

void PlayerInfo::SetCurrentCharacter(CharacterType character) {
    // Picking the current runner again does not mark the profile as changed.
    if (currentCharacter_ == character) return;
    currentCharacter_ = character;
    MarkDirty();
}

int PlayerInfo::currentThemeIndex() const {
    return GetIndexForLastSelectedTheme(currentCharacter_);
}

void PlayerInfo::SetCurrentThemeIndex(int themeIndex) {
    SetLastSelectedTheme(currentCharacter_, themeIndex);
}

// Returns an index that fits the present outfit table, whatever was stored. For a runner with two
// outfits, a stored 2 gives 2, while a stored 3, a negative value or no entry gives 0.
int PlayerInfo::GetIndexForLastSelectedTheme(CharacterType character) const {
    const std::int32_t* stored = lastSelectedThemes_.Find(character);
    if (!stored || *stored <= 0) return 0;
    if (!CharacterThemes::TryGetCustomThemesForChar(character)) return 0;
    return *stored > OutfitCount(character) ? 0 : *stored;
}

void PlayerInfo::SetLastSelectedTheme(CharacterType character, int themeIndex) {
    // An index out of range is logged but not refused. GetIndexForLastSelectedTheme turns it into
    // 0 when it is read.
    if (themeIndex < 0 || themeIndex > OutfitCount(character)) {
        engine::Log::Warning("The theme index is too great " + std::to_string(themeIndex) +
                             " for character: " + RunnerName(character));
    }
    // Builds a new dictionary without this runner's old entry, then adds the new choice. Index 0
    // is expressed by having no entry, which the getter reads as 0.
    Dictionary<CharacterType, std::int32_t> kept;
    for (const auto& [runner, index] : lastSelectedThemes_) {
        if (runner != character) kept.Set(runner, index);
    }
    if (themeIndex > 0) kept.Set(character, themeIndex);
    lastSelectedThemes_ = std::move(kept);
    MarkDirty();
}

void PlayerInfo::SetCurrentMoto(std::string_view moto) {
    if (currentMoto_ == moto) return;
    currentMoto_ = std::string(moto);
    MarkDirty();
}

// ---- Unlocks

bool PlayerInfo::IsMotoUnlocked(std::string_view moto) const {
    const MotoData* row = MotoDatas::Find(moto);
    if (!row) {
        engine::Log::Error("PlayerInfo::IsMotoUnlocked: \"" + std::string(moto) +
                           "\" is not a ride of the table");
        return false;
    }
    // Free rides need no entry in motoUnlockStatus_, so they are answered from the table before
    // the player's own data is looked at.
    if (row->unlockType == MotoData::UnlockType::free) return true;
    // A ride without an entry and one stored as false both count as locked.
    const bool* unlocked = motoUnlockStatus_.Find(std::string(moto));
    return unlocked && *unlocked;
}

void PlayerInfo::UnlockMoto(const std::string& moto) {
    motoUnlockStatus_.Set(moto, true);
    OnMotoUnlocked.Invoke(moto);
    MarkDirty();
}

// The result points into the dictionary and is null for a runner without an entry. Do not hold on
// to it across a change to characterThemesUnlocked_.
const std::vector<std::int32_t>* PlayerInfo::UnlockedThemes(CharacterType character) const {
    return characterThemesUnlocked_.Find(character);
}

bool PlayerInfo::IsThemeUnlockedForCharacter(CharacterType character, int index) const {
    // Index 0 is open for every runner and so needs no stored entry.
    if (index == 0) return true;
    const auto* unlocked = UnlockedThemes(character);
    return unlocked && std::find(unlocked->begin(), unlocked->end(), index) != unlocked->end();
}

// Adds the index to a copy of the runner's list and stores the copy back. An index already there
// ends the call without an event; a duplicate would also be counted twice by
// HasThemeUnlockedForCharactersNum.
void PlayerInfo::UnlockTheme(CharacterType character, int index) {
    std::vector<std::int32_t> unlocked;
    if (const auto* existing = UnlockedThemes(character)) {
        if (std::find(existing->begin(), existing->end(), index) != existing->end()) return;
        unlocked = *existing;
    }
    unlocked.push_back(index);
    characterThemesUnlocked_.Set(character, std::move(unlocked));
    MarkDirty();
    OnCharacterOutfitUnlocked.Invoke(character);
}

// Adds the unlocked outfits of all runners to the number of runners whose collection is complete:
// three outfits and two complete runners give 5.
int PlayerInfo::HasThemeUnlockedForCharactersNum() const {
    int outfits = 0;
    for (const auto& [runner, indices] : characterThemesUnlocked_)
        outfits += static_cast<int>(indices.size());
    // Without a single outfit the result is 0, even if some runners are complete.
    if (outfits == 0) return 0;
    int completeRunners = 0;
    for (const auto& [runner, row] : Characters::characterData()) {
        if (IsCollectionComplete(runner)) ++completeRunners;
    }
    return outfits + completeRunners;
}

// ---- Symbols

std::optional<std::size_t> PlayerInfo::SymbolIndex(CharacterType character,
                                                   std::string_view operation) const {
    // The runner's enum number is its position in collectedCharacterSymbols_, so the two have to
    // stay in step. A number outside the list is logged under the calling operation's name and
    // gives nothing.
    const int index = static_cast<int>(character);
    if (index >= 0 && static_cast<std::size_t>(index) < collectedCharacterSymbols_.size()) {
        return static_cast<std::size_t>(index);
    }
    engine::Log::Error("PlayerInfo::" + std::string(operation) + ": the runner " + RunnerName(character) +
                       " has no entry in the runner table");
    return std::nullopt;
}

void PlayerInfo::CollectSymbol(CharacterType character, std::int32_t amount) {
    const auto index = SymbolIndex(character, "CollectSymbol");
    if (!index) return;
    // A reference, so the sum is written back into the list.
    std::int32_t& symbols = collectedCharacterSymbols_[*index];
    symbols = SaturatingAdd(symbols, amount);
    MarkDirty();
    // Raised last, so listeners already see the new count.
    OnSymbolCollected.Invoke(character);
}

std::int32_t PlayerInfo::GetCollectedSymbols(CharacterType character) const {
    const auto index = SymbolIndex(character, "GetCollectedSymbols");
    return index ? collectedCharacterSymbols_[*index] : 0;
}

// With a Price of 40, 39 symbols are not enough and 40 are. A runner missing from the table is
// logged and counts as incomplete.
bool PlayerInfo::IsCollectionComplete(CharacterType character) const {
    const Characters::Model* row = Characters::Find(character);
    if (!row) {
        engine::Log::Error("PlayerInfo::IsCollectionComplete: the runner " + RunnerName(character) +
                           " is not in the runner table");
        return false;
    }
    // For a free runner the symbol count is not looked up at all.
    return row->unlockType == Characters::UnlockType::free || GetCollectedSymbols(character) >= row->Price;
}

bool PlayerInfo::IsSymbolUseful(CharacterType character) const {
    const Characters::Model* row = Characters::Find(character);
    if (!row) {
        engine::Log::Error("PlayerInfo::IsSymbolUseful: the runner " + RunnerName(character) +
                           " is not in the runner table");
        return false;
    }
    // The counterpart of the price test in IsCollectionComplete: at a Price of 40 another symbol
    // is useful with 39 collected and no longer with 40.
    return GetCollectedSymbols(character) < row->Price;
}
