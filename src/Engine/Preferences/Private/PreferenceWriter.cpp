/*
 * Writes preference changes to disk on a background thread. Submit adds to the unwritten changes,
 * Run takes them as one batch and writes it with the mutex released, and Flush waits until nothing
 * is wanted or being written.
 */
#include "Engine/Preferences/Private/PreferenceWriter.h"

#include <utility>

namespace Quorvane::Detail {

PreferenceWriter::PreferenceWriter(PreferenceFile file)
    : _file(std::move(file)), _thread([this](std::stop_token stop) { Run(std::move(stop)); }) {}

void PreferenceWriter::Submit(PreferenceChanges changes) {
    const std::scoped_lock lock(_mutex);
    changes.merge(_unwritten); // Where both have a key, the newer value stays.
    _unwritten = std::move(changes);
    _isWanted = true;
    _changed.notify_all();
}

bool PreferenceWriter::Flush() {
    std::unique_lock lock(_mutex);
    // After a failure this asks for another try; with nothing unwritten it only waits out a write
    // under way.
    _isWanted = !_unwritten.empty();
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_isWanted && !_isWriting; });
    return _unwritten.empty();
}

std::optional<std::string> PreferenceWriter::TakeError() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_error, std::nullopt);
}

void PreferenceWriter::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // On a stop request the wait returns its predicate, so a batch still wanted is written before
    // the thread ends.
    while (_changed.wait(lock, stop, [this] { return _isWanted; })) {
        PreferenceChanges batch = std::exchange(_unwritten, {});
        _isWanted = false;
        _isWriting = true;
        lock.unlock();
        const std::optional<std::string> error = TryWrite(batch);
        lock.lock();

        // merge skips keys already there, so a value submitted during the write beats the failed
        // one.
        if (error)
            _unwritten.merge(batch);
        if (error && !_isFailing)
            _error = error;
        _isFailing = error.has_value();
        _isWriting = false;
        _changed.notify_all();
    }
}

std::optional<std::string> PreferenceWriter::TryWrite(const PreferenceChanges& changes) {
    try {
        _file.Write(changes);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace Quorvane::Detail
