// The game's keys file, as tuppence-settings imports it: a malformed file is a DataError and changes nothing, and
// the settings that an import leaves are written and read back unchanged.
#include "Engine/Serialization/Mapping.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Support/Fuzzing.h"

using namespace Quorvane;
using namespace Quorvane::Framework;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OrbinFrameworkSettings settings;
    const std::string before = ToJsonText(settings);
    bool imported = false;
    if (!Fuzzing::Accepts<DataError>([&] { imported = settings.ParseFromCsv(Fuzzing::TextOf(data, size)); }) ||
        !imported) {
        Fuzzing::Require(ToJsonText(settings) == before, "a file that is not taken changes nothing");
        return 0;
    }
    const std::string written = ToJsonText(settings);
    OrbinFrameworkSettings reread;
    PopulateFromJsonText(reread, written);
    Fuzzing::Require(ToJsonText(reread) == written, "the imported settings read back as they were written");
    return 0;
}
