#pragma once
// The rows of the last fetched weekly board, stored in the profile as the rows' texts joined by ";".
#include <string>
#include <string_view>
#include <vector>

#include "game/race/array_adapter.h"
#include "game/race/top_run.h"

class TopRunListAdapter : public ArrayAdapter<TopRun> {
  public:
    TopRunListAdapter() = default;
    explicit TopRunListAdapter(std::vector<TopRun> rows) : ArrayAdapter<TopRun>(std::move(rows)) {}

    // "" for no rows; no trailing ";".
    std::string ToString() const;
    // Replaces the rows by one per ";"-separated part; a part that does not read is skipped (logged),
    // so a damaged row never costs the others.
    void PopulateFromString(std::string_view text);
};
