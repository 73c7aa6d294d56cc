// One entry of the backend's asset catalog, as the library's metadata request delivers it, and the codes of the asset
// operations' failures. The framework's own copy of the record, for its providers' callers, is CloudData::AssetInfo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvane::Veltra::Halvex {

struct AssetsInfo {
    std::string name;
    /// SHA-256 of the file, in hexadecimal.
    std::string hash;
    std::string cdnUrl;
    std::int64_t size = 0;     ///< In bytes.
    std::int64_t modified = 0; ///< Unix seconds.
};

enum class AssetsErrorCode { ErrorAssetNotFound = -1, ErrorOther = -100 };

/// As the enumerator is spelt, which EnumName cannot give for a value so far below zero.
constexpr std::string_view NameOf(AssetsErrorCode code) {
    return code == AssetsErrorCode::ErrorAssetNotFound ? "ErrorAssetNotFound" : "ErrorOther";
}

} // namespace Quorvane::Veltra::Halvex
