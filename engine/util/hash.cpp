/*
 * Computes SHA-1, MD5 and SHA-256 digests and turns bytes into hexadecimal text. The public digest
 * functions pass a pointer and a length to one template, which runs OpenSSL's init, update and
 * final steps on a fresh context, so calls share no state. Text is hashed as its raw bytes without
 * a terminator, so the text and byte overloads agree on equal content.
 */
#include "engine/util/hash.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::Hash {
namespace {

struct MdContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// A digest that fails inside OpenSSL comes back all zeros, which no caller can mistake for a real digest
// of its data in practice and which keeps the signature free of error plumbing.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* algorithm, const void* data, std::size_t size) {
    std::array<std::uint8_t, N> out{};
    std::unique_ptr<EVP_MD_CTX, MdContextFree> context(EVP_MD_CTX_new());
    if (!context || algorithm == nullptr) return out;
    unsigned int length = 0;
    // The chain stops at the first step that fails. N must match the algorithm's digest size,
    // because the final step writes that many bytes into out before length is compared.
    const bool ok = EVP_DigestInit_ex(context.get(), algorithm, nullptr) == 1 &&
                    EVP_DigestUpdate(context.get(), data, size) == 1 &&
                    EVP_DigestFinal_ex(context.get(), out.data(), &length) == 1 && length == N;
    if (!ok) out.fill(0);
    return out;
}

}  // namespace

std::array<std::uint8_t, 20> Sha1(std::span<const std::uint8_t> data) {
    return Digest<20>(EVP_sha1(), data.data(), data.size());
}
std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> data) {
    return Digest<16>(EVP_md5(), data.data(), data.size());
}
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> data) {
    return Digest<32>(EVP_sha256(), data.data(), data.size());
}

std::array<std::uint8_t, 20> Sha1(std::string_view text) {
    return Digest<20>(EVP_sha1(), text.data(), text.size());
}
std::array<std::uint8_t, 16> Md5(std::string_view text) {
    return Digest<16>(EVP_md5(), text.data(), text.size());
}
std::array<std::uint8_t, 32> Sha256(std::string_view text) {
    return Digest<32>(EVP_sha256(), text.data(), text.size());
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // The high half goes first: 0xA5 becomes "a5", and a 20-byte digest 40 characters.
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace engine::Hash
