/*
 * Wraps OpenSSL's digest, MAC and random functions so that a reported failure becomes an exception
 * instead of an unusable result. Output strings are sized first and then filled in place.
 */
#include "Engine/Crypto/Crypto.h"

#include "Engine/Core/Errors.h"
#include "Engine/Crypto/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Quorvane {
namespace {

void Require(bool succeeded) {
    if (!succeeded)
        throw InvalidOperationError("The cryptography library failed.");
}

unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

struct Sha256Hasher::Context {
    // Creation may return null; Start checks for that before its first use.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest{EVP_MD_CTX_new(), EVP_MD_CTX_free};

    void Start() { Require(digest && EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr) == 1); }
};

Sha256Hasher::Sha256Hasher() : _context(std::make_unique<Context>()) {
    _context->Start();
}

Sha256Hasher::~Sha256Hasher() = default;

void Sha256Hasher::Add(std::string_view bytes) {
    Require(EVP_DigestUpdate(_context->digest.get(), bytes.data(), bytes.size()) == 1);
}

std::string Sha256Hasher::Finish() {
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    Require(EVP_DigestFinal_ex(_context->digest.get(), BytesOf(hash), nullptr) == 1);
    // A finalised context takes no more data until it is initialised again, so this is what lets
    // the hasher be reused.
    _context->Start();
    return hash;
}

std::string Sha256(std::string_view bytes) {
    Sha256Hasher hasher;
    hasher.Add(bytes);
    return hasher.Finish();
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string mac(SHA256_DIGEST_LENGTH, '\0');
    // To OpenSSL a null key is a missing one, not an empty one.
    Require(EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.empty() ? "" : key.data(), key.size(),
                      reinterpret_cast<const unsigned char*>(message.data()), message.size(), BytesOf(mac), mac.size(),
                      nullptr) != nullptr);
    return mac;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
    // Only a difference in length returns early.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes_ex(nullptr, BytesOf(bytes), count, 0) == 1);
    return bytes;
}

std::string NewUuid() {
    std::string bytes = SecureRandomBytes(16);
    // The high four bits become 4 and the low four stay random: 0xAB turns into 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // The version.
    // The top two bits become 10, so 0xFF turns into 0xBF and the hex digit here is 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // The variant.
    std::string text = ToHex(bytes);
    // Positions count the dashes already inserted, so they must ascend: the second is 8 + 1 + 4 =
    // 13. The 32 digits end up in groups of 8, 4, 4, 4 and 12.
    for (const std::size_t position : {8, 13, 18, 23})
        text.insert(position, 1, '-');
    return text;
}

} // namespace Quorvane
