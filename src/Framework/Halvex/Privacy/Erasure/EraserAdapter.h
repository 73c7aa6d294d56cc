// The client library's eraser behind interfaces, with its callbacks also as tasks, and the provider that keeps one
// for the erasure service.
#pragma once

#include "Engine/Tasks/Cancellation.h"
#include "Framework/Halvex/Privacy/Common/ProviderBase.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"

namespace Quorvane::Framework {

class ErasureAdapter final : public IErasureAdapter {
public:
    explicit ErasureAdapter(Veltra::Halvex::Erasure erasure) : _erasure(erasure) {}

    Veltra::Halvex::Erasure::ErasureState State() const override { return _erasure.state; }
    std::int64_t Created() const override { return _erasure.created; }
    std::int64_t LastModified() const override { return _erasure.lastModified; }
    std::int64_t ScheduledErasure() const override { return _erasure.scheduledErasure; }

private:
    Veltra::Halvex::Erasure _erasure;
};

/// A failure is an OrbinHalvex::HalvexException of the eraser's error codes.
class IEraserAdapterAsync {
public:
    virtual ~IEraserAdapterAsync() = default;
    virtual Task<std::shared_ptr<IErasureAdapter>> RequestErasureAsync() = 0;
    /// A player who has asked for nothing gets a record that is not scheduled.
    virtual Task<std::shared_ptr<IErasureAdapter>> GetErasureStateAsync() = 0;
    /// Sends the cancellation, and hears nothing of how it went.
    virtual void CancelErasureAsync() = 0;
};

class IEraserAdapter : public IEraserAdapterAsync, public IDisposable {
public:
    using Eraser = Veltra::Halvex::Eraser;

    virtual void RequestErasure(Eraser::SuccessCallback onSuccess, Eraser::ErrorCallback onError) = 0;
    virtual void GetErasureState(Eraser::SuccessCallback onSuccess, Eraser::ErrorCallback onError) = 0;
    virtual void CancelErasure(Eraser::CancelSuccessCallback onSuccess, Eraser::ErrorCallback onError) = 0;
};

namespace EraserExtensions {
Task<Veltra::Halvex::Erasure> RequestErasureAsync(Veltra::Halvex::Eraser& eraser);
Task<Veltra::Halvex::Erasure> GetErasureStateAsync(Veltra::Halvex::Eraser& eraser);
Task<> CancelErasureAsync(Veltra::Halvex::Eraser& eraser);
} // namespace EraserExtensions

/// Its tasks end with a CancelledError when it is disposed first: the eraser then never answers them.
class EraserAdapter final : public IEraserAdapter {
public:
    explicit EraserAdapter(std::unique_ptr<Eraser> eraser) : _eraser(std::move(eraser)) {}

    void RequestErasure(Eraser::SuccessCallback onSuccess, Eraser::ErrorCallback onError) override {
        _eraser->RequestErasure(std::move(onSuccess), std::move(onError));
    }
    void GetErasureState(Eraser::SuccessCallback onSuccess, Eraser::ErrorCallback onError) override {
        _eraser->GetErasureState(std::move(onSuccess), std::move(onError));
    }
    void CancelErasure(Eraser::CancelSuccessCallback onSuccess, Eraser::ErrorCallback onError) override {
        _eraser->CancelErasure(std::move(onSuccess), std::move(onError));
    }
    Task<std::shared_ptr<IErasureAdapter>> RequestErasureAsync() override;
    Task<std::shared_ptr<IErasureAdapter>> GetErasureStateAsync() override;
    void CancelErasureAsync() override;
    void Dispose() override;

private:
    std::unique_ptr<Eraser> _eraser;
    CancellationSource _disposal;
};

class IEraserProvider : public virtual IProvider<IEraserAdapter>, public virtual IDisposable {};

class EraserProvider final : public ProviderBase<IEraserAdapter>, public IEraserProvider {
public:
    using ProviderBase::ProviderBase;

protected:
    std::shared_ptr<IEraserAdapter> CreateAdapter(std::shared_ptr<Halvex::Session> session) override;
};

} // namespace Quorvane::Framework
