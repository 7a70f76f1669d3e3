/*
 * Loads the runner roster and works out the order in which runners are shown. LoadFile parses each
 * row with ParseRow, collects the rows' order numbers for OrderOf, and replaces the shared tables
 * once at least one row is usable. The accessors return references or pointers into those tables,
 * so a pointer from Find must not be kept across a successful load.
 */
#include "game/progression/characters.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "game/progression/design_table_reader.h"

// A change to the TaskTarget numbering that moves WinRace off 82 stops the build here.
static_assert(static_cast<int>(TaskTarget::WinRace) == 82);

namespace {

constexpr std::string_view kResource = "Characters/data";

// Rows and display order share one struct so that a single assignment replaces both and readers do
// not see the order of one load with the rows of another.
struct Tables {
    std::map<Characters::CharacterType, Characters::Model> data;
    std::vector<Characters::CharacterType> order;
};

Tables& Current() {
    static Tables tables;
    return tables;
}

std::optional<Characters::Model> ParseRow(const engine::OrderedJson& value, std::string_view where,
                                          std::string& error) {
    const std::optional<engine::OrderedJson> row = DesignTableReader::ParseRowText(value, error);
    if (!row) return std::nullopt;
    // An empty object is refused here, so it cannot become a runner made of default values.
    if (!row->is_object() || row->empty()) {
        error = "the row text is not a non-empty JSON object";
        return std::nullopt;
    }
    Characters::Model model;
    DesignTableReader::RowReader reader(*row);
    reader.EnumName("name", model.name);
    reader.String("modelName", model.modelName);
    reader.Int32("Price", model.Price);
    reader.EnumName("unlockType", model.unlockType);
    reader.String("symbolName", model.symbolName);
    reader.String("symbolSprite2dName", model.symbolSprite2dName);
    reader.EnumName("taskTargetKey", model.taskTargetKey);
    reader.Int32("order", model.order);
    // Price may be 0 but not negative; a negative one drops the whole row through the same path as
    // a read error.
    if (reader.ok() && model.Price < 0) reader.Fail("\"Price\" is negative");
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    DesignTableReader::WarnUnreadMembers(reader, where);
    return model;
}

// Display order by "order"; rows that share an order keep their file order.
std::vector<Characters::CharacterType> OrderOf(
    const std::vector<std::pair<Characters::CharacterType, std::int32_t>>& rows) {
    auto sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<Characters::CharacterType> order;
    bool complete = true;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        order.push_back(sorted[i].first);
        // After sorting, each value must equal its position. Orders 3, 0, 1 sort to 0, 1, 3, and
        // the 3 at position 2 causes the warning; a repeated value fails the same way. The sorted
        // order is used regardless.
        if (sorted[i].second != static_cast<std::int32_t>(i)) complete = false;
    }
    if (!complete) {
        engine::Log::Warning("Characters/data: the \"order\" values are not 0 to " +
                             std::to_string(rows.size() - 1) +
                             " each once; runners are shown sorted by them");
    }
    return order;
}

}  // namespace

const std::map<Characters::CharacterType, Characters::Model>& Characters::characterData() {
    return Current().data;
}

const std::vector<Characters::CharacterType>& Characters::characterOrder() {
    return Current().order;
}

// Gives nullptr for each runner before the first successful load, and for `none`, which LoadFile
// refuses as a key.
const Characters::Model* Characters::Find(CharacterType runner) {
    const auto it = Current().data.find(runner);
    return it == Current().data.end() ? nullptr : &it->second;
}

bool Characters::LoadFile() {
    const std::optional<engine::OrderedJson> document = DesignTableReader::LoadDocument(kResource);
    if (!document) return false;
    if (!document->is_object() || document->empty()) {
        engine::Log::Error("Design table \"Characters/data\" is not a JSON object with runners");
        return false;
    }
    // Filled aside, so a failed load leaves the current roster in use.
    Tables tables;
    std::vector<std::pair<CharacterType, std::int32_t>> orders;
    for (const auto& [key, value] : document->items()) {
        const std::optional<CharacterType> runner = engine::EnumParse<CharacterType>(key);
        if (!runner || *runner == CharacterType::none) {
            engine::Log::Error("Characters/data: row \"" + key + "\" skipped: no runner of that name");
            continue;
        }
        std::string error;
        std::optional<Model> model = ParseRow(value, "Characters/data: row \"" + key + "\"", error);
        if (!model) {
            engine::Log::Error("Characters/data: row \"" + key + "\" skipped: " + error);
            continue;
        }
        // The order number is copied before the model is moved into the map on the next line.
        orders.emplace_back(*runner, model->order);
        tables.data.emplace(*runner, std::move(*model));
    }
    // Catches a document that has members but whose rows were all skipped; the check on the
    // document itself cannot see that.
    if (tables.data.empty()) {
        engine::Log::Error("Design table \"Characters/data\" has no usable runner; the table is unchanged");
        return false;
    }
    tables.order = OrderOf(orders);
    Current() = std::move(tables);
    return true;
}
