/*
 * Declares three digest functions, each overloaded for a byte span and for text, which return the
 * raw digest by value, so a caller that wants hex text must format it itself.
 */
#pragma once
// Digests of bytes and of UTF-8 texts.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Zarvo::Common::Checksum {

std::array<std::uint8_t, 20> ComputeSHA1(std::span<const std::uint8_t> data);
std::array<std::uint8_t, 20> ComputeSHA1(std::string_view utf8Text);
std::array<std::uint8_t, 16> ComputeMD5(std::span<const std::uint8_t> data);
std::array<std::uint8_t, 16> ComputeMD5(std::string_view utf8Text);
std::array<std::uint8_t, 32> ComputeSHA256(std::span<const std::uint8_t> data);
std::array<std::uint8_t, 32> ComputeSHA256(std::string_view utf8Text);

}  // namespace Zarvo::Common::Checksum
