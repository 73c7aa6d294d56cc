// Releases what the framework's services hold, so that start-up can run on them again.
#pragma once

#include <vector>

namespace Quorvane::Framework {

class IOrbinDisposable;
class IOrbinFrameworkDisposable;

class IOrbinFrameworkDisposer {
public:
    virtual ~IOrbinFrameworkDisposer() = default;
    virtual void Dispose() = 0;
    virtual void BeforeDispose() = 0;
};

class OrbinFrameworkDisposer final : public IOrbinFrameworkDisposer {
public:
    OrbinFrameworkDisposer(std::vector<IOrbinFrameworkDisposable*> services, std::vector<IOrbinDisposable*> configs)
        : _services(std::move(services)), _configs(std::move(configs)) {}

    /// Tells the remote configs first.
    void BeforeDispose() override;
    /// The services, then the remote configs. One that throws stops the rest.
    void Dispose() override;

private:
    std::vector<IOrbinFrameworkDisposable*> _services;
    std::vector<IOrbinDisposable*> _configs;
};

} // namespace Quorvane::Framework
