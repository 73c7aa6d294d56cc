// One entry of the backend's asset catalog, as the library's metadata request delivers it. The framework's own copy
// of the record, for its providers' callers, is CloudData::AssetInfo.
#pragma once

#include <cstdint>
#include <string>

namespace Quorvane::Veltra::Halvex {

struct AssetsInfo {
    std::string name;
    std::string hash;
    std::string cdnUrl;
    std::int64_t size = 0; ///< In bytes.
    std::int64_t modified = 0;
};

} // namespace Quorvane::Veltra::Halvex
