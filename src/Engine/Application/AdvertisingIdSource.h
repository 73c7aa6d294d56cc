// Where the device's advertising identifier comes from. The engine asks; the platform answers.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Quorvane {

class AdvertisingIdSource {
public:
    /// Nothing where the device has no identifier, or may not give it.
    using Answer = std::function<void(const std::optional<std::string>& id)>;

    virtual ~AdvertisingIdSource() = default;

    /// Answers once, on the main thread, and never inside the call.
    virtual void Request(Answer answer) = 0;
};

} // namespace Quorvane
