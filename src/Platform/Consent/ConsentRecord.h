// What the consent platform keeps of the player's choice, in its file and in its backups.
//
// The JSON of a record: {"format": 1, "choice": "accepted" or "rejected", "child": whether the choice was made under
// the rules for children, "tcString": ..., "additionalConsents": ...}. A backup of a device that keeps nothing has
// an empty choice and nothing else.
//
// The additional-consents string names the ad providers outside the framework's vendor list that may use the
// player's data: "1:" and their ids, separated by commas, such as "1:12,35". It is empty when the player rejected, and
// for a child.
#pragma once

#include "Engine/Time/Clock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::Platform {

struct ConsentRecord {
    bool accepted = false;
    bool child = false;
    std::string tcString;
    std::string additionalConsents;

    bool operator==(const ConsentRecord&) const = default;
};

/// What accepting or rejecting everything on screen `screen` at `when` comes to. A child never consents to
/// personalised ads or content, whatever is pressed.
ConsentRecord MakeConsentRecord(bool accepted, bool child, DateTime when, int screen);

std::string ToConsentJson(const std::optional<ConsentRecord>& record);
/// Throws DataError for a text that is not one that ToConsentJson writes.
std::optional<ConsentRecord> ParseConsentJson(std::string_view text);

/// consent/tcf.json in the data folder; empty without one.
std::filesystem::path ConsentFilePath(const std::filesystem::path& dataFolder);
/// Nothing when there is no file. Throws DataError for one that cannot be read.
std::optional<ConsentRecord> ReadConsentFile(const std::filesystem::path& file);
/// Replaces the file at once, through a file beside it, so that a crash leaves the old one or the new one.
/// Nothing to keep removes it. Throws Error when the disk fails.
void WriteConsentFile(const std::filesystem::path& file, const std::optional<ConsentRecord>& record);

} // namespace Quorvane::Platform
