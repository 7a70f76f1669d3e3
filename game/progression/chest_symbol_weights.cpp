// The runner symbol weights, resource "Text/CharacterSymbolWeight": a JSON object from runner name to a
// whole weight. The table holds exactly the runners unlocked by collecting symbols.
#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/util/json.h"
#include "engine/util/random.h"
#include "game/progression/chest.h"
#include "game/progression/player_info.h"
#include "game/progression/reward_random.h"

namespace {

constexpr std::string_view kResource = "Text/CharacterSymbolWeight";
constexpr std::string_view kFile = "Resources/Text/CharacterSymbolWeight.txt";

using Runner = Characters::CharacterType;

// Built on first use and shared by loading, saving and drawing. It stays empty until a load
// succeeds.
Chest::SymbolWeights& Weights() {
    static Chest::SymbolWeights weights;
    return weights;
}

// A runner without a row in the runner table counts as not unlocked by symbols.
bool UnlockedBySymbols(Runner runner) {
    const Characters::Model* row = Characters::Find(runner);
    return row && row->unlockType == Characters::UnlockType::symbols;
}

// The parsed object keeps one value per name, so a name given twice is found in the text itself.
std::optional<std::string> RepeatedMember(std::string_view text) {
    std::set<std::string> seen;
    std::optional<std::string> repeated;
    // Depth 1 holds the names of the outermost object, so equal names inside nested values are not
    // taken for repeats.
    const auto watch = [&](int depth, engine::OrderedJson::parse_event_t event, engine::OrderedJson& parsed) {
        if (event == engine::OrderedJson::parse_event_t::key && depth == 1 && parsed.is_string()) {
            const auto& name = parsed.get_ref<const std::string&>();
            // insert reports false for a name already seen; the second test keeps the first repeat
            // when there are several.
            if (!seen.insert(name).second && !repeated) repeated = name;
        }
        // Returning false would make the parser discard the element.
        return true;
    };
    try {
        const engine::OrderedJson ignored = engine::OrderedJson::parse(text.begin(), text.end(), watch);
        (void)ignored;
    } catch (...) {
        // The text parsed once already; a failure here only means no repeat was found.
    }
    return repeated;
}

// Reads every member into `weights`; false (logged) at the first one that names no runner or has no
// positive whole weight.
bool ReadMembers(const engine::OrderedJson& document, Chest::SymbolWeights& weights) {
    for (const auto& [name, value] : document.items()) {
        const std::optional<Runner> runner = engine::EnumParse<Runner>(name);
        // `none` is a member of the enum and so parses as a name, but it stands for no runner and
        // gets no weight.
        if (!runner || *runner == Runner::none) {
            engine::Log::Error(std::string(kResource) + ": \"" + name +
                               "\" is no runner; the table is unchanged");
            return false;
        }
        // A number written with a fraction, such as 2.0, is stored as floating point and refused
        // even though its value is whole.
        const bool whole = value.is_number_integer() || value.is_number_unsigned();
        // An unsigned number of 2^63 or more turns negative in this conversion, and the test for
        // weight <= 0 then refuses it.
        const std::int64_t weight = whole ? value.get<std::int64_t>() : 0;
        if (!whole || weight <= 0 || weight > std::numeric_limits<std::int32_t>::max()) {
            engine::Log::Error(std::string(kResource) + ": the weight of \"" + name +
                               "\" is not a positive whole number: " + value.dump() +
                               "; the table is unchanged");
            return false;
        }
        weights.Set(*runner, static_cast<std::int32_t>(weight));
    }
    return true;
}

// Keeps the weights of the symbol runners and gives weight 1 to those without one. Returns what changed.
std::string Reconcile(Chest::SymbolWeights& weights) {
    // Dropping comes before adding, and an empty table is valid input: each symbol runner then
    // ends up with weight 1. An empty result string means the table already matched.
    std::string changes;
    Chest::SymbolWeights kept;
    for (const auto& [runner, weight] : weights) {
        if (UnlockedBySymbols(runner)) {
            kept.Set(runner, weight);
        } else {
            changes += " " + std::string(engine::EnumName(runner)) + " dropped (not unlocked by symbols);";
        }
    }
    for (const auto& [runner, row] : Characters::characterData()) {
        if (row.unlockType == Characters::UnlockType::symbols && !kept.Contains(runner)) {
            kept.Set(runner, 1);
            changes += " " + std::string(engine::EnumName(runner)) + " added with weight 1;";
        }
    }
    weights = std::move(kept);
    return changes;
}

}  // namespace

// The reference is to the live table, so a later successful load changes what its holder sees.
const Chest::SymbolWeights& Chest::characterSymbolWeight() {
    return Weights();
}

// The new table is built in a local and moved into place at the end, so each return of false
// leaves the live weights as they were. A missing or empty resource is no failure: the empty local
// goes on to Reconcile, which fills it.
bool Chest::LoadCharacterSymbolWeight() {
    const std::optional<std::string> text = engine::Resources::LoadText(kResource);
    SymbolWeights weights;
    if (!text || text->empty()) {
        engine::Log::Warning(
            "Design table \"Text/CharacterSymbolWeight\" is missing or empty; every runner "
            "unlocked by symbols weighs 1");
    } else {
        std::string error;
        const std::optional<engine::OrderedJson> document = engine::ParseOrderedJson(*text, &error);
        if (!document || !document->is_object()) {
            engine::Log::Error("Design table \"Text/CharacterSymbolWeight\" is not a JSON object" +
                               (error.empty() ? std::string() : ": " + error) + "; the table is unchanged");
            return false;
        }
        // This has to follow the successful parse, because RepeatedMember swallows parse errors
        // and would report broken text as having no repeat.
        if (const auto repeated = RepeatedMember(*text)) {
            engine::Log::Error(std::string(kResource) + ": \"" + *repeated +
                               "\" is given twice; the table is unchanged");
            return false;
        }
        if (!ReadMembers(*document, weights)) return false;
    }
    // Reconcile compares against the runner table; with that table empty it would drop every
    // weight and add none.
    if (Characters::characterData().empty()) Characters::LoadFile();
    const std::string changes = Reconcile(weights);
    // The packaged resources are read-only: a table that differs from the runner table is mended here only.
    if (text && !text->empty() && !changes.empty()) {
        engine::Log::Warning("Design table \"Text/CharacterSymbolWeight\" does not match the runner table:" +
                             changes);
    }
    Weights() = std::move(weights);
    return true;
}

// Writes the live table, including what Reconcile changed, under the given data folder. The parent
// folder is created first because the write needs it to exist.
bool Chest::SaveCharacterSymbolWeight(const std::filesystem::path& dataFolder) {
    engine::OrderedJson document = engine::OrderedJson::object();
    // Runners are written by enum name, the form ReadMembers parses back.
    for (const auto& [runner, weight] : Weights()) document[std::string(engine::EnumName(runner))] = weight;
    const std::filesystem::path file = dataFolder / kFile;
    std::string error;
    if (!engine::Files::CreateFolder(file.parent_path()) ||
        !engine::Files::WriteAllBytes(file, document.dump(4), &error)) {
        engine::Log::Error("Could not write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

std::vector<Chest::CharacterType> Chest::GetAccessibleCharacterSymbols() {
    std::vector<CharacterType> runners;
    const PlayerInfo& profile = PlayerInfo::Instance();
    // The weight is ignored here; it counts later, when GetRandomCharacterSymbolType draws from
    // the list.
    for (const auto& [runner, weight] : Weights()) {
        if (profile.IsSymbolUseful(runner)) runners.push_back(runner);
    }
    return runners;
}

// Draws one runner in proportion to weight. A listed runner without a weight counts as 0, and one
// listed twice counts twice.
Chest::CharacterType Chest::GetRandomCharacterSymbolType(const std::vector<CharacterType>& list) {
    std::int64_t total = 0;
    for (CharacterType runner : list) {
        if (const std::int32_t* weight = Weights().Find(runner)) total += *weight;
    }
    // Reached with an empty list or one with no weighted runner. It also guarantees that
    // list.back() below has an element.
    if (total <= 0) return CharacterType::tirsa;
    // Single weights may reach the 32-bit maximum, so they are summed in 64 bits and capped here;
    // the cap leaves room for the + 1 in the next call.
    total = std::min<std::int64_t>(total, std::numeric_limits<int>::max() - 1);
    const int r = RewardRandom::Source().Range(1, static_cast<int>(total) + 1);
    std::int64_t sum = 0;
    for (CharacterType runner : list) {
        if (const std::int32_t* weight = Weights().Find(runner)) sum += *weight;
        // With weights 2 and 3, r = 2 picks the first runner and r = 3 the second. An unweighted
        // runner leaves the sum unchanged and so cannot be the one that reaches r.
        if (sum >= r) return runner;
    }
    return list.back();
}
