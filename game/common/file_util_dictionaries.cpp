#include "game/common/file_util_dictionaries.h"

namespace Zarvo::Common::FileUtil {

std::int32_t detail::ReadCount(ByteReader& reader) {
    const std::int32_t count = reader.ReadInt32();
    if (count < 0) throw IOException("Negative entry count " + std::to_string(count));
    return count;
}

void WriteStringStringDictionary(ByteWriter& writer,
                                 const OrderedDictionary<std::string, std::string>& dict) {
    writer.WriteInt32(static_cast<std::int32_t>(dict.size()));
    for (const auto& [key, value] : dict) {
        writer.WriteString(key);
        writer.WriteString(value);
    }
}

OrderedDictionary<std::string, std::string> ReadStringStringDictionary(ByteReader& reader) {
    OrderedDictionary<std::string, std::string> dict;
    const std::int32_t count = detail::ReadCount(reader);
    for (std::int32_t i = 0; i < count; ++i) {
        std::string key = reader.ReadString();
        dict.Set(key, reader.ReadString());
    }
    return dict;
}

}  // namespace Zarvo::Common::FileUtil
