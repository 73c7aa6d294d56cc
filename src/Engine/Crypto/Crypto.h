// Hashes, signatures and unguessable values. Results are raw bytes; Encoding.h turns them into text.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Quorvane {

/// SHA-256 of data that comes in pieces.
class Sha256Hasher {
public:
    Sha256Hasher();
    ~Sha256Hasher();

    void Add(std::string_view bytes);
    /// The hash of all that was added. The hasher then starts afresh.
    std::string Finish();

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);

/// For signatures and tokens: the time it takes does not tell where the two differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

/// From the system's entropy, so unlike the engine's random stream these never repeat with the seed.
std::string SecureRandomBytes(std::size_t count);
/// A random (version 4) UUID in its lower-case form of 36 characters.
std::string NewUuid();

} // namespace Quorvane
