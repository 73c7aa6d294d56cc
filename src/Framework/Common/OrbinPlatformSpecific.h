// A setting with one value for iOS and one for Android.
#pragma once

#include "Engine/Application/Application.h"
#include "Engine/Serialization/ValueCodecs.h"

namespace Quorvane::Framework {

template <class T>
class OrbinPlatformSpecific {
public:
    OrbinPlatformSpecific() = default;
    OrbinPlatformSpecific(T iOS, T android) : _iOS(std::move(iOS)), _android(std::move(android)) {}

    /// That of the platform which this build reports.
    const T& Value() const { return Application::Platform() == RuntimePlatform::Android ? _android : _iOS; }

    void SetValue(T value, RuntimePlatform platform) {
        (platform == RuntimePlatform::IPhonePlayer ? _iOS : _android) = std::move(value);
    }

    void Describe(Fields& fields) { fields.Add("iOS", _iOS).Add("android", _android); }
    bool operator==(const OrbinPlatformSpecific&) const = default;

private:
    T _iOS{};
    T _android{};
};

using OrbinPlatformSpecificString = OrbinPlatformSpecific<std::string>;
using OrbinPlatformSpecificInt = OrbinPlatformSpecific<int>;

} // namespace Quorvane::Framework
