/*
 * Passes each call straight to the engine's hash of the same algorithm and keeps no state; the
 * array size in each return type is the digest length in bytes, 20 for SHA-1, 16 for MD5 and 32
 * for SHA-256.
 */
#include "game/common/checksum.h"

#include "engine/util/hash.h"

namespace Zarvo::Common::Checksum {

std::array<std::uint8_t, 20> ComputeSHA1(std::span<const std::uint8_t> data) {
    return engine::Hash::Sha1(data);
}
std::array<std::uint8_t, 20> ComputeSHA1(std::string_view utf8Text) {
    return engine::Hash::Sha1(utf8Text);
}
std::array<std::uint8_t, 16> ComputeMD5(std::span<const std::uint8_t> data) {
    return engine::Hash::Md5(data);
}
std::array<std::uint8_t, 16> ComputeMD5(std::string_view utf8Text) {
    return engine::Hash::Md5(utf8Text);
}
std::array<std::uint8_t, 32> ComputeSHA256(std::span<const std::uint8_t> data) {
    return engine::Hash::Sha256(data);
}
std::array<std::uint8_t, 32> ComputeSHA256(std::string_view utf8Text) {
    return engine::Hash::Sha256(utf8Text);
}

}  // namespace Zarvo::Common::Checksum
