// The thread that takes committed changes to the disk. Commits that pile up behind a slow write, or that a write
// failed to place, go together into the next transaction, so the file always holds the state at some commit.
#pragma once

#include "Engine/Preferences/Private/PreferenceFile.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Quorvane::Detail {

class PreferenceWriter {
public:
    explicit PreferenceWriter(PreferenceFile file);

    void Submit(PreferenceChanges changes);
    /// Waits for a try at all that is unwritten, and tells whether it succeeded.
    bool Flush();
    /// Of a run of failures only the first is told.
    std::optional<std::string> TakeError();

private:
    void Run(std::stop_token stop);
    std::optional<std::string> TryWrite(const PreferenceChanges& changes);

    PreferenceFile _file;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    PreferenceChanges _unwritten;
    bool _isWanted = false;
    bool _isWriting = false;
    bool _isFailing = false;
    std::optional<std::string> _error;
    std::jthread _thread; // Last: it uses all of the above.
};

} // namespace Quorvane::Detail
