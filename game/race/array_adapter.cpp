/*
 * Keeps the index error logging outside the ArrayAdapter template, so its header needs no logging
 * or formatting includes.
 */
#include "game/race/array_adapter.h"

#include "engine/core/log.h"
#include "engine/util/format.h"

namespace array_adapter_detail {

void LogIndexOutOfRange(const char* operation, int index, std::size_t count) {
    engine::Log::Error(
        engine::Format("ArrayAdapter::{0}: index {1} is outside the {2} items", operation, index, count));
}

}  // namespace array_adapter_detail
