// What the fuzz targets share: one engine for the whole run, a check that stops the run, and the line between the
// refusals that a parser may give and every other failure.
#pragma once

#include "Engine/Core/Errors.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Quorvane {
class Runtime;
}

namespace Quorvane::Fuzzing {

/// An engine on the stepped clock, with its subsystems and the desktop platform, but no data folder, so that nothing
/// reaches the disk. Made at the first call, and kept for the rest of the run.
Runtime& Engine();

/// Prints what failed and aborts, so that libFuzzer keeps the input.
void Require(bool holds, std::string_view what);

/// Fails unless the engine's log is free of errors that nothing handled. What the engine guards, such as a listener of
/// an event, it logs in place of letting through.
void RequireNothingUnhandled();

/// The input as text.
inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs the parse. A refusal of the code's own kind `Refusal` is an answer, and gives false; anything else that it
/// throws escapes, and libFuzzer reports it as a crash.
template <class Refusal = Error, class Parse>
bool Accepts(Parse&& parse) {
    try {
        parse();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

} // namespace Quorvane::Fuzzing
