// The small records of which the framework's settings are made.
#pragma once

#include "Engine/Serialization/Mapping.h"
#include "Framework/Common/OrbinPlatformSpecific.h"
#include "Framework/Settings/SettingsAttributes.h"

namespace Quorvane::Framework {

// Read access to the three texts of an environment, whatever class holds them.
class IReadOnlyEnvironmentInfo {
public:
    virtual ~IReadOnlyEnvironmentInfo() = default;

    // The getters return references, so an implementation has to hold the texts itself; a text
    // built inside the call would be gone on return.
    virtual const std::string& Environment() const = 0;
    virtual const std::string& AppId() const = 0;
    virtual const std::string& ClientSecret() const = 0;
};

// The form that the settings store. It has no setters: OrbinFrameworkSettings::Apply changes it by
// building a new record from the old values and assigning that.
class SerializableEnvironmentInfo final : public IReadOnlyEnvironmentInfo {
public:
    // Leaves the three texts empty, a state that OrbinRequiredEnvironmentAttribute rejects.
    SerializableEnvironmentInfo() = default;
    SerializableEnvironmentInfo(std::string environment, std::string appId, std::string clientSecret)
        : _environment(std::move(environment)), _appId(std::move(appId)), _clientSecret(std::move(clientSecret)) {}
    // Copies the texts, so the new record does not depend on the lifetime of the other.
    explicit SerializableEnvironmentInfo(const IReadOnlyEnvironmentInfo& other)
        : SerializableEnvironmentInfo(other.Environment(), other.AppId(), other.ClientSecret()) {}

    const std::string& Environment() const override { return _environment; }
    const std::string& AppId() const override { return _appId; }
    const std::string& ClientSecret() const override { return _clientSecret; }

    // No attributes here: the test that the texts are filled sits on the settings' field that
    // holds the record.
    void Describe(Fields& fields) {
        fields.Add("Environment", _environment).Add("AppId", _appId).Add("ClientSecret", _clientSecret);
    }

private:
    std::string _environment;
    std::string _appId;
    std::string _clientSecret;
};

// The keys are imported separately, so a file with rows for one leaves the other as it was.
struct GameAnalyticsKeys {
    OrbinPlatformSpecificString gameKey;
    OrbinPlatformSpecificString secretKey;

    void Describe(Fields& fields) {
        fields.Add("GameKey", gameKey, OrbinRequiredStringAttribute());
        fields.Add("SecretKey", secretKey, OrbinRequiredStringAttribute());
    }
};

// The settings hold this as an optional. It may be missing altogether, but once present it needs
// all four units: if an import creates it from a Banner row alone, the other three have no value
// and each draws a complaint.
struct AdUnitDetails {
    OrbinPlatformSpecificString bannerAdUnit;
    OrbinPlatformSpecificString interstitialAdUnit;
    OrbinPlatformSpecificString rewardedVideoAdUnit;
    OrbinPlatformSpecificString appOpenAdUnit;

    void Describe(Fields& fields) {
        fields.Add("BannerAdUnit", bannerAdUnit, OrbinRequiredStringAttribute());
        fields.Add("InterstitialAdUnit", interstitialAdUnit, OrbinRequiredStringAttribute());
        fields.Add("RewardedVideoAdUnit", rewardedVideoAdUnit, OrbinRequiredStringAttribute());
        fields.Add("AppOpenAdUnit", appOpenAdUnit, OrbinRequiredStringAttribute());
    }
};

struct UserPropertyData {
    std::string userPropertyKey;

    // Without an attribute, an empty key passes validation.
    void Describe(Fields& fields) { fields.Add("UserPropertyKey", userPropertyKey); }
};

struct ConfigDetails {
    std::string key;
    std::string value;
};

struct AdConfigDetails {
    std::string key;
    OrbinPlatformSpecificString value;
};

/// When notifications are asked for.
enum class AuthorizationTypeEnum { Manual = 0, AutoWithSession = 1 };

} // namespace Quorvane::Framework
