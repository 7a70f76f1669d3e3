#pragma once
// Little-endian byte writer and reader for payloads: int32 values and strings with a LEB128 byte count.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zarvo::Common {

class ByteWriter {
  public:
    explicit ByteWriter(std::size_t initialCapacity = 0);

    void WriteInt32(std::int32_t value);
    // UTF-8 byte count as unsigned LEB128 (at most 5 bytes), then the bytes.
    void WriteString(std::string_view utf8);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& buffer() const { return buffer_; }
    std::size_t size() const { return buffer_.size(); }

  private:
    std::vector<std::uint8_t> buffer_;
};

// Reads from a view of the caller's bytes, which must outlive the reader. Data that ends early throws
// EndOfStreamException; nothing is allocated beyond the bytes that are actually there.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::int32_t ReadInt32();
    // A length prefix of more than 5 bytes throws FormatException; a length beyond int32 throws IOException.
    std::string ReadString();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return data_.size() - position_; }

  private:
    std::uint8_t ReadByte();

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

}  // namespace Zarvo::Common
