/*
 * Converts the save payload to bytes and back. Read and WriteTo have to handle version, values,
 * amounts and tiers in the same order, as each part starts where the previous one ended.
 */
#include "game/progression/profile_payload.h"

#include "game/common/file_util_dictionaries.h"

namespace FileUtil = Zarvo::Common::FileUtil;

ProfilePayload ProfilePayload::Read(std::span<const std::uint8_t> bytes) {
    Zarvo::Common::ByteReader reader(bytes);
    ProfilePayload payload;
    // Not compared with kFormatVersion here; the parts that follow are read the same way for any
    // version.
    payload.version = reader.ReadInt32();
    payload.values = FileUtil::ReadStringStringDictionary(reader);
    payload.amounts = FileUtil::ReadEnumIntDictionary<PropType>(reader);
    payload.tiers = FileUtil::ReadEnumIntDictionary<PropType>(reader);
    return payload;
}

void ProfilePayload::WriteTo(Zarvo::Common::ByteWriter& writer) const {
    writer.WriteInt32(version);
    FileUtil::WriteStringStringDictionary(writer, values);
    FileUtil::WriteEnumIntDictionary(writer, amounts);
    FileUtil::WriteEnumIntDictionary(writer, tiers);
}
