/*
 * Loads the outfits of each runner from a JSON table and looks them up by runner and index.
 * LoadFile turns each key into a runner and has ParseThemeList build its list, one ParseTheme call
 * per entry. The new table is built aside and moved into the shared one at the end, so a load that
 * returns false changes nothing. A successful load replaces the contents, so outfit pointers from
 * the lookups must not be kept across it.
 */
#include "game/progression/character_themes.h"

#include <charconv>
#include <optional>

#include "engine/core/log.h"
#include "game/common/text_parse.h"
#include "game/progression/design_table_reader.h"

namespace {

constexpr std::string_view kResource = "Text/CharacterThemes";

using ThemeTable = std::map<Characters::CharacterType, std::vector<CharacterTheme>>;

// Built on the first call, so it is ready even when used during static initialisation, and empty
// until a load succeeds.
ThemeTable& Table() {
    static ThemeTable table;
    return table;
}

// Parsing as unsigned makes "-1" fail and give 0. The range test comes before the cast, so "300"
// gives 0 and not the wrapped value 44.
std::uint8_t ByteOrZero(std::string_view text) {
    text = Zarvo::Common::TextParse::Trim(text);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value > 255) return 0;
    return static_cast<std::uint8_t>(value);
}

void ColourMember(DesignTableReader::RowReader& reader, std::string_view member, engine::Color32& field) {
    std::string text;
    reader.String(member, text);
    // The text goes through a local, so after a reader error the field keeps the value it had.
    if (reader.ok()) field = CharacterTheme::StringToColor32(text);
}

// Nothing is returned for an unusable outfit, with the reason in `error`. Messages in `notes` do
// not drop the outfit: the field concerned has a fallback value.
std::optional<CharacterTheme> ParseTheme(const engine::OrderedJson& value, std::string_view where,
                                         std::string& error, std::vector<std::string>& notes) {
    const std::optional<engine::OrderedJson> row = DesignTableReader::ParseRowText(value, error);
    if (!row) return std::nullopt;
    if (!row->is_object()) {
        error = "the outfit text is not a JSON object";
        return std::nullopt;
    }
    CharacterTheme theme;
    DesignTableReader::RowReader reader(*row);
    std::string note;
    reader.Int32("price", theme.price);
    reader.EnumNameOr("unlockType", theme.unlockType, Characters::UnlockType::coins, note);
    // The exchange empties `note`, so the next check sees the message of its own member and does
    // not report this one again.
    if (!note.empty()) notes.push_back(std::exchange(note, {}));
    ColourMember(reader, "buttonBgColor", theme.buttonBgColor);
    ColourMember(reader, "buttonIconColor", theme.buttonIconColor);
    reader.Bool("isNewInThisUpdate", theme.isNewInThisUpdate);
    reader.EnumNameOr("unlockDescription", theme.unlockDescription,
                      LanguageKey::VARNE_THEME_UNLOCK_DESCRIPTION, note);
    if (!note.empty()) notes.push_back(std::exchange(note, {}));
    reader.EnumNameOr("title", theme.title, LanguageKey::VARNE_THEME1_THEME_TITLE, note);
    if (!note.empty()) notes.push_back(std::exchange(note, {}));
    reader.String("description", theme.description);
    reader.Int32("uiPriority", theme.uiPriority);
    // The sign is tested after the members have read without error, and failing through the reader
    // sends a negative price down the same path as an unreadable member.
    if (reader.ok() && theme.price < 0) reader.Fail("\"price\" is negative");
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    DesignTableReader::WarnUnreadMembers(reader, where);
    return theme;
}

// Outfits are known by their position, so a bad entry ends the list there: skipping it would move every
// later outfit to the index of the one before and change what the player owns.
std::vector<CharacterTheme> ParseThemeList(const std::string& runnerName, const engine::OrderedJson& value) {
    std::vector<CharacterTheme> themes;
    std::string error;
    const std::optional<engine::OrderedJson> list = DesignTableReader::ParseRowText(value, error);
    if (!list || !list->is_array()) {
        engine::Log::Error("Text/CharacterThemes: \"" + runnerName + "\" has no outfits: " +
                           (list ? std::string("the list text is not a JSON array") : error));
        return themes;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::vector<std::string> notes;
        // Logged as i + 1 because that is the index the game uses: the first entry is outfit 1.
        const std::string where =
            "Text/CharacterThemes: outfit " + std::to_string(i + 1) + " of \"" + runnerName + "\"";
        std::optional<CharacterTheme> theme = ParseTheme((*list)[i], where, error, notes);
        // Logged before the result is checked, so the notes of an outfit that then fails are
        // reported too.
        for (const std::string& note : notes) engine::Log::Warning(where + ": " + note);
        if (!theme) {
            // With five entries and a bad third one, i is 2 and 5 - 2 - 1 = 2 outfits after it are
            // lost as well.
            engine::Log::Error(where + " skipped with the " + std::to_string(list->size() - i - 1) +
                               " after it: " + error);
            break;
        }
        themes.push_back(std::move(*theme));
    }
    return themes;
}

}  // namespace

engine::Color32 CharacterTheme::StringToColor32(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The fourth part ends at its own comma if it has one, so "1,2,3,4,5" reads as 1,2,3,4 and the
    // rest does not spoil the last channel.
    while (parts.size() < 4) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() < 4) return {};
    return {ByteOrZero(parts[0]), ByteOrZero(parts[1]), ByteOrZero(parts[2]), ByteOrZero(parts[3])};
}

// Writes the channels in the order StringToColor32 reads them.
std::string CharacterTheme::Color32ToString(const engine::Color32& colour) {
    return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b) + "," +
           std::to_string(colour.a);
}

const ThemeTable& CharacterThemes::characterCustomThemes() {
    return Table();
}

const std::vector<CharacterTheme>* CharacterThemes::TryGetCustomThemesForChar(
    Characters::CharacterType runner) {
    const auto it = Table().find(runner);
    return it == Table().end() ? nullptr : &it->second;
}

const CharacterTheme* CharacterThemes::GetThemeForCharacter(Characters::CharacterType runner, int index) {
    // Also keeps negative values away from the cast below, where they would become huge sizes.
    if (index <= 0) return nullptr;
    const std::vector<CharacterTheme>* themes = TryGetCustomThemesForChar(runner);
    // With three outfits, index 3 gives the last one, element 2, and index 4 gives nullptr.
    if (!themes || themes->size() < static_cast<std::size_t>(index)) return nullptr;
    return &(*themes)[static_cast<std::size_t>(index) - 1];
}

bool CharacterThemes::LoadFile() {
    const std::optional<engine::OrderedJson> document = DesignTableReader::LoadDocument(kResource);
    if (!document) return false;
    if (!document->is_object()) {
        engine::Log::Error("Design table \"Text/CharacterThemes\" is not a JSON object");
        return false;
    }
    ThemeTable table;
    for (const auto& [key, value] : document->items()) {
        const std::optional<Characters::CharacterType> runner =
            engine::EnumParse<Characters::CharacterType>(key);
        // "none" is a name in the enumeration and can parse, but it stands for no runner and may
        // not own outfits.
        if (!runner || *runner == Characters::CharacterType::none) {
            engine::Log::Error("Text/CharacterThemes: \"" + key + "\" skipped: no runner of that name");
            continue;
        }
        // An unreadable list is stored as an empty one, so TryGetCustomThemesForChar then returns
        // a pointer to an empty vector, not nullptr. If two keys parse to the same runner, the
        // later list replaces the earlier.
        table.insert_or_assign(*runner, ParseThemeList(key, value));
    }
    Table() = std::move(table);
    // Also reached when the object is empty or no key names a runner; the table is then empty.
    return true;
}
