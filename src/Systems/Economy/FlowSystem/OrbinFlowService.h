// Flights of icons. Each runs on a panel with an emitter, and a few such panels are kept for the next.
#pragma once

#include "ApplicationContext/Contracts/IOrbinFlowService.h"
#include "Systems/FeedbackVisual/PanelSystem/BasePanel.h"

#include <deque>

namespace Quorvane {

class UiParticleEmitter;

namespace FlowSystem {

class OrbinFlowSettings final : public Asset {};

class IOrbinFlowParticle {
public:
    virtual ~IOrbinFlowParticle() = default;
    virtual IPanel& Panel() = 0;
    virtual void StartFlow(OrbinFlowData data) = 0;
};

class OrbinFlowParticle final : public PanelSystem::BasePanel, public IOrbinFlowParticle {
public:
    IPanel& Panel() override { return *this; }
    /// The callbacks of an earlier flight are forgotten.
    void StartFlow(OrbinFlowData data) override;

    void Describe(Fields& fields) override;

private:
    Handle<UiParticleEmitter> _emitter;
    std::vector<Subscription> _callbacks;
};

class IOrbinFlowPool {
public:
    virtual ~IOrbinFlowPool() = default;
    virtual IOrbinFlowParticle& Spawn() = 0;
    virtual Task<> Despawn(Handle<IOrbinFlowParticle> item) = 0;
};

class OrbinFlowPool final : public Object, public IOrbinFlowPool {
public:
    static constexpr std::size_t PoolLimit = 5;

    explicit OrbinFlowPool(IPanelService& panelService) : _panelService(panelService) {}

    /// The one that has been idle longest, or else a new one.
    IOrbinFlowParticle& Spawn() override;
    Task<> Despawn(Handle<IOrbinFlowParticle> item) override;

private:
    IPanelService& _panelService;
    std::deque<Handle<IOrbinFlowParticle>> _poolQueue;
};

class OrbinFlowService final : public IOrbinFlowService {
public:
    explicit OrbinFlowService(IOrbinFlowPool& pool) : _pool(pool) {}

    void GenerateFlow(OrbinFlowData data) override;

private:
    IOrbinFlowPool& _pool;
};

} // namespace FlowSystem

} // namespace Quorvane
