#pragma once
// Byte dictionaries keyed by enumeration member names: int32 count, then name and value per entry.
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/util/enum_table.h"
#include "game/common/byte_stream.h"
#include "game/common/exceptions.h"
#include "game/common/ordered_dictionary.h"
#include "game/common/text_parse.h"

namespace Zarvo::Common::FileUtil {

namespace detail {

template <typename E>
std::string MemberNameOrThrow(E key) {
    if (!engine::IsEnumMember<E>(static_cast<int>(key))) throw IOException("Key is not enum constant");
    return std::string(engine::EnumName(key));
}

// The member named `name`; numbers are no names.
template <typename E>
std::optional<E> MemberNamed(std::string_view name, bool ignoreCase) {
    const auto member = engine::EnumParse<E>(name, ignoreCase);
    if (!member || !engine::IsEnumMember<E>(static_cast<int>(*member))) return std::nullopt;
    const std::string memberName(engine::EnumName(*member));
    const bool same = ignoreCase ? TextParse::EqualsIgnoreCase(memberName, name) : memberName == name;
    return same ? member : std::nullopt;
}

// Throws when the count is negative; nothing is reserved from it, so a short stream ends in EndOfStream.
std::int32_t ReadCount(ByteReader& reader);

}  // namespace detail

// Throws IOException "Key is not enum constant" for a key that is no member, after the earlier entries.
template <typename E>
void WriteEnumIntDictionary(ByteWriter& writer, const OrderedDictionary<E, std::int32_t>& dict) {
    writer.WriteInt32(static_cast<std::int32_t>(dict.size()));
    for (const auto& [key, value] : dict) {
        writer.WriteString(detail::MemberNameOrThrow(key));
        writer.WriteInt32(value);
    }
}

// Names match ignoring letter case. A name that is no longer a member is skipped with a warning, so one
// stale name does not fail the whole read.
template <typename E>
OrderedDictionary<E, std::int32_t> ReadEnumIntDictionary(ByteReader& reader) {
    OrderedDictionary<E, std::int32_t> dict;
    const std::int32_t count = detail::ReadCount(reader);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = reader.ReadString();
        const std::int32_t value = reader.ReadInt32();
        if (const auto key = detail::MemberNamed<E>(name, true)) {
            dict.Set(*key, value);
        } else {
            engine::Log::Warning("ReadEnumIntDictionary: skipped the entry '" + name +
                                 "', which is no member");
        }
    }
    return dict;
}

template <typename E>
void WriteEnumStringDictionary(ByteWriter& writer, const OrderedDictionary<E, std::string>& dict) {
    writer.WriteInt32(static_cast<std::int32_t>(dict.size()));
    for (const auto& [key, value] : dict) {
        writer.WriteString(detail::MemberNameOrThrow(key));
        writer.WriteString(value);
    }
}

// Names must match exactly; other entries are skipped.
template <typename E>
OrderedDictionary<E, std::string> ReadEnumStringDictionary(ByteReader& reader) {
    OrderedDictionary<E, std::string> dict;
    const std::int32_t count = detail::ReadCount(reader);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = reader.ReadString();
        std::string value = reader.ReadString();
        if (const auto key = detail::MemberNamed<E>(name, false)) dict.Set(*key, std::move(value));
    }
    return dict;
}

void WriteStringStringDictionary(ByteWriter& writer, const OrderedDictionary<std::string, std::string>& dict);
OrderedDictionary<std::string, std::string> ReadStringStringDictionary(ByteReader& reader);

}  // namespace Zarvo::Common::FileUtil
