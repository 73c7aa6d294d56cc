/*
 * Holds an flock on the folder's own descriptor, which the kernel releases when that is closed.
 */
#include "Engine/Preferences/Private/FolderLock.h"

#include "Engine/Core/Errors.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Quorvane::Detail {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code notMade;
    // A failure here is kept for the message only; whether the folder can be opened decides.
    std::filesystem::create_directories(folder, notMade);
    // O_CLOEXEC keeps programs started from this process from inheriting the descriptor, and the
    // claim with it.
    _folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folder < 0)
        throw Error(notMade ? notMade.message() : std::generic_category().message(errno));

    // On a file system without locks the game goes on unguarded.
    if (flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(_folder);
        throw InvalidOperationError(
            fmt::format("The data folder {} is in use by another running copy of this program.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(_folder);
}

} // namespace Quorvane::Detail
