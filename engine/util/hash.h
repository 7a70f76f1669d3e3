#pragma once
// Digests through OpenSSL's EVP interface.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::Hash {

std::array<std::uint8_t, 20> Sha1(std::span<const std::uint8_t> data);
std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data);
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> data);

std::array<std::uint8_t, 20> Sha1(std::string_view text);
std::array<std::uint8_t, 16> Md5(std::string_view text);
std::array<std::uint8_t, 32> Sha256(std::string_view text);

// Lower-case hexadecimal text of a digest.
std::string ToHex(std::span<const std::uint8_t> bytes);

}  // namespace engine::Hash
