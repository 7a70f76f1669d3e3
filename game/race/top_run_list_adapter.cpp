/*
 * Joins board rows into one text and reads them back, leaving the format of a single row to TopRun
 * and replacing the old rows only once the whole text is read.
 */
#include "game/race/top_run_list_adapter.h"

#include "engine/core/log.h"
#include "engine/util/format.h"

std::string TopRunListAdapter::ToString() const {
    std::string text;
    for (const TopRun& row : _dataList) {
        // A row's text holds at least its three commas, so text is empty only before the first
        // row.
        if (!text.empty()) text += ';';
        text += row.ToString();
    }
    return text;
}

void TopRunListAdapter::PopulateFromString(std::string_view text) {
    std::vector<TopRun> rows;
    if (!text.empty()) {
        std::size_t start = 0;
        // The bound includes the size itself, so a trailing ";" yields a last empty part, which is
        // skipped with a warning.
        while (start <= text.size()) {
            std::size_t end = text.find(';', start);
            if (end == std::string_view::npos) end = text.size();
            const std::string_view part = text.substr(start, end - start);
            start = end + 1;
            TopRun row;
            if (row.PopulateFromString(part)) {
                rows.push_back(std::move(row));
            } else {
                engine::Log::Warning(engine::Format(
                    "TopRunListAdapter: skipped a board row that does not read: \"{0}\"", part));
            }
        }
    }
    _dataList = std::move(rows);
}
