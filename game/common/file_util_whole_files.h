#pragma once
// Whole-file and whole-stream reads and writes of the storage library.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <vector>

namespace Zarvo::Common::FileUtil {

// The whole file. Throws FileNotFoundException, IOException, or OverflowException for a file longer than
// the largest 32-bit length.
std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& filename);

// Fills buffer[offset, offset + count) from the stream (the whole buffer without offset and count).
// Throws EndOfStreamException when the stream ends first, ArgumentOutOfRangeException ("offset", "count")
// when the range does not lie in the buffer.
void ReadFully(std::istream& stream, std::span<std::uint8_t> buffer);
void ReadFully(std::istream& stream, std::span<std::uint8_t> buffer, std::int32_t offset, std::int32_t count);

// Creates or truncates the file and writes every byte; throws IOException when that fails.
void WriteAllBytes(const std::filesystem::path& filename, std::span<const std::uint8_t> bytes);

}  // namespace Zarvo::Common::FileUtil
