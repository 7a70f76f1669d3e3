#pragma once
// The save file's payload: int32 format version, the string dictionary of values under PlayerInfo::Key
// names, then the power-up amounts and tiers keyed by PropType name.
#include <cstdint>
#include <span>
#include <string>

#include "game/common/byte_stream.h"
#include "game/common/ordered_dictionary.h"
#include "game/progression/prop_type.h"

struct ProfilePayload {
    static constexpr std::int32_t kFormatVersion = 1;

    std::int32_t version = kFormatVersion;
    Zarvo::Common::OrderedDictionary<std::string, std::string> values;
    Zarvo::Common::OrderedDictionary<PropType, std::int32_t> amounts;
    Zarvo::Common::OrderedDictionary<PropType, std::int32_t> tiers;

    // Throws the storage library's errors for a truncated or malformed payload.
    static ProfilePayload Read(std::span<const std::uint8_t> bytes);
    void WriteTo(Zarvo::Common::ByteWriter& writer) const;
};
