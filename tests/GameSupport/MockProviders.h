// Mocks of the framework's session and optimization providers.
#pragma once

#include "Framework/Providers/IOptimizationServiceProvider.h"
#include "Framework/Providers/ISessionProvider.h"

#include <gmock/gmock.h>

namespace Quorvane::Testing {

class MockSessionProvider : public Framework::ISessionProvider {
public:
    MOCK_METHOD(Task<>, RetryLogin, (bool, bool), (override));
    MOCK_METHOD(std::shared_ptr<Framework::ISessionAdapter>, Get, (), (const, override));
    MOCK_METHOD(Task<std::shared_ptr<Framework::ISessionAdapter>>, GetAsync, (), (override));
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(std::string, GetHalvexAccountId, (), (const, override));
    MOCK_METHOD(bool, IsPlayerBanned, (), (const, override));
    MOCK_METHOD(bool, HasInternetReachability, (), (const, override));
    MOCK_METHOD(DateTime, GetBannedUntil, (), (const, override));
    MOCK_METHOD(void, SetIsLoggedIn, (bool), (override));
    MOCK_METHOD(void, CreateSession, (), (override));
    MOCK_METHOD(Task<>, TryToRestoreSession, (), (override));
};

class MockOptimizationService : public Framework::IOptimizationServiceProvider {
public:
    MOCK_METHOD(void, Tick, (), (override));
    MOCK_METHOD(void, Dispose, (), (override));
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(int, CurrentQualityLevel, (), (const, override));
    MOCK_METHOD(void, SetQualityLevel, (int), (override));
    MOCK_METHOD(bool, IsAutoQualityEnabled, (), (const, override));
    MOCK_METHOD(void, EnableAutoQuality, (), (override));
    MOCK_METHOD(void, DisableAutoQuality, (), (override));
    MOCK_METHOD(void, ForceQualityUpdate, (), (override));
    MOCK_METHOD(void, StartFPSCalculation, (const std::optional<Framework::FPSContext>&), (override));
    MOCK_METHOD(void, StopFPSCalculation, (const std::optional<Framework::FPSContext>&), (override));
    MOCK_METHOD(void, SendFPSEvents, (const std::optional<Framework::FPSContext>&), (override));
    MOCK_METHOD(Framework::DeviceStatus, GetDeviceStatus, (), (const, override));
    MOCK_METHOD(Framework::ThermalState, GetCurrentThermalState, (), (const, override));
};

} // namespace Quorvane::Testing
