// Compressed values of the storage: unpacking takes any text, and gives nothing or at most the largest size; what is
// packed unpacks to itself.
#include "HalvexClient/Storage/StorageCoding.h"
#include "Support/Fuzzing.h"

using namespace Quorvane;
using namespace Quorvane::Veltra::Halvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzzing::TextOf(data, size);
    if (const std::optional<std::string> text = UnpackValue(input)) {
        Fuzzing::Require(text->size() <= MaxUnpackedValueSize, "no value unpacks beyond the largest size");
        Fuzzing::Require(UnpackValue(PackValue(*text)) == text, "an unpacked value packs and unpacks to itself");
    }
    Fuzzing::Require(UnpackValue(PackValue(input)) == input, "any text packs and unpacks to itself");
    return 0;
}
