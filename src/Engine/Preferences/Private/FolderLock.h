// A claim on a folder that ends with this object or with the process, however that dies. It needs no file of its
// own, so it also works on a read-only disk.
#pragma once

#include <filesystem>

namespace Quorvane::Detail {

class FolderLock {
public:
    /// Makes the folder if there is none. Throws `InvalidOperationError` when someone else has the claim, and a plain
    /// `Error` when the folder is out of reach.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _folder;
};

} // namespace Quorvane::Detail
