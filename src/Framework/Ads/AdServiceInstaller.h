// Puts the ad side together: the ad units of the settings, the cross-promotion ads, and the ad service of the
// mediation in use, which joins start-up as an add-on and is disposed at every framework restart.
#pragma once

#include <string>

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework {

class AdServiceInstaller {
public:
    /// The mediation SDK; the default.
    void SetMediationAdapterDetails();
    /// No mediation: ads never load, and the ad units are empty.
    void SetPlaceholderMediation();

    void InstallBindings(Container& container) const;

private:
    bool _placeholder = false;
    std::string _mediationType;
};

} // namespace Quorvane::Framework
