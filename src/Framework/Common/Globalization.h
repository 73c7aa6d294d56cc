/*
 * Offers the culture's name behind an interface, so that its users need not know the engine's
 * Culture.
 */
#pragma once

#include <string>

namespace Quorvane {
class Container;
class Culture;
} // namespace Quorvane

namespace Quorvane::Framework {

class ICultureInfo {
public:
    virtual ~ICultureInfo() = default;
    /// A language tag, such as "en-US".
    virtual const std::string& Name() const = 0;
};

class CultureInfoAdapter final : public ICultureInfo {
public:
    explicit CultureInfoAdapter(const Culture& culture);

    const std::string& Name() const override { return _name; }

private:
    // An own copy, so the reference from Name stays valid as long as the adapter lives.
    std::string _name;
};

struct GlobalizationInstaller {
    static void Install(Container& container);
};

} // namespace Quorvane::Framework
