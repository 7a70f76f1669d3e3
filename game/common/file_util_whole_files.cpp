#include "game/common/file_util_whole_files.h"

#include <fstream>
#include <istream>
#include <limits>
#include <string>
#include <system_error>

#include "game/common/exceptions.h"

namespace Zarvo::Common::FileUtil {

std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& filename) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(filename, error)) throw FileNotFoundException();
    const std::uintmax_t size = std::filesystem::file_size(filename, error);
    if (error) throw IOException("Could not read the size of " + filename.string());
    if (size > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max()))
        throw OverflowException("The file is too long: " + filename.string());
    std::ifstream in(filename, std::ios::binary);
    if (!in) throw IOException("Could not open " + filename.string());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!bytes.empty()) ReadFully(in, bytes);
    return bytes;
}

void ReadFully(std::istream& stream, std::span<std::uint8_t> buffer) {
    if (buffer.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ArgumentOutOfRangeException("count");
    ReadFully(stream, buffer, 0, static_cast<std::int32_t>(buffer.size()));
}

void ReadFully(std::istream& stream, std::span<std::uint8_t> buffer, std::int32_t offset,
               std::int32_t count) {
    if (offset < 0 || static_cast<std::size_t>(offset) > buffer.size())
        throw ArgumentOutOfRangeException("offset");
    if (count < 0 || static_cast<std::size_t>(count) > buffer.size() - static_cast<std::size_t>(offset))
        throw ArgumentOutOfRangeException("count");
    std::size_t read = 0;
    const auto wanted = static_cast<std::size_t>(count);
    while (read < wanted) {
        stream.read(reinterpret_cast<char*>(buffer.data()) + offset + read,
                    static_cast<std::streamsize>(wanted - read));
        const std::streamsize got = stream.gcount();
        if (got <= 0) throw EndOfStreamException();
        read += static_cast<std::size_t>(got);
    }
}

void WriteAllBytes(const std::filesystem::path& filename, std::span<const std::uint8_t> bytes) {
    std::ofstream out(filename, std::ios::binary | std::ios::trunc);
    if (!out) throw IOException("Could not create " + filename.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out.fail()) throw IOException("Could not write " + filename.string());
}

}  // namespace Zarvo::Common::FileUtil
