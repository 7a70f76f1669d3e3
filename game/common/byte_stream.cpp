/*
 * Packs integers, strings and raw bytes into a growing buffer and unpacks them from a borrowed
 * view. No type marks are written, so values must be read in the order they were written. All
 * reads go through ReadByte or ReadBytes, which check the remaining length before moving the
 * position.
 */
#include "game/common/byte_stream.h"

#include <limits>

#include "game/common/exceptions.h"

namespace Zarvo::Common {

ByteWriter::ByteWriter(std::size_t initialCapacity) {
    buffer_.reserve(initialCapacity);
}

void ByteWriter::WriteInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Low byte first: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) buffer_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void ByteWriter::WriteString(std::string_view utf8) {
    if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ArgumentOutOfRangeException("value");
    }
    auto count = static_cast<std::uint32_t>(utf8.size());
    while (count >= 0x80) {
        // Seven bits per byte, with the top bit set while more follow: a count of 300 becomes AC
        // 02.
        buffer_.push_back(static_cast<std::uint8_t>(count | 0x80));
        count >>= 7;
    }
    buffer_.push_back(static_cast<std::uint8_t>(count));
    buffer_.insert(buffer_.end(), utf8.begin(), utf8.end());
}

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::uint8_t ByteReader::ReadByte() {
    if (remaining() < 1) throw EndOfStreamException();
    return data_[position_++];
}

std::int32_t ByteReader::ReadInt32() {
    const std::span<const std::uint8_t> bytes = ReadBytes(4);
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes[static_cast<std::size_t>(i)]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::string ByteReader::ReadString() {
    // Five groups of seven bits make 35, so 64 bits hold any prefix and the range check below sees
    // the true length.
    std::uint64_t count = 0;
    for (int i = 0;; ++i) {
        if (i == 5) throw FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
        const std::uint8_t b = ReadByte();
        count |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) break;
    }
    if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw IOException("Invalid string length " + std::to_string(count));
    }
    const std::span<const std::uint8_t> bytes = ReadBytes(static_cast<std::size_t>(count));
    return std::string(bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> ByteReader::ReadBytes(std::size_t count) {
    // Comparing with what remains avoids an overflowing sum. A failed read also moves to the end,
    // so later reads of one byte or more fail too.
    if (count > remaining()) {
        position_ = data_.size();
        throw EndOfStreamException();
    }
    // A view into the caller's bytes, not a copy.
    const std::span<const std::uint8_t> bytes = data_.subspan(position_, count);
    position_ += count;
    return bytes;
}

}  // namespace Zarvo::Common
