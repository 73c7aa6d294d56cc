// A framework gateway whose services are a mock ad provider, and a ready app configuration and an optimization service
// for the loading screen, which reads both.
#pragma once

#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "GameSupport/MockAdProvider.h"
#include "GameSupport/MockProviders.h"

namespace Quorvane::Testing {

struct GatewayWithAds final : Framework::IOrbinFrameworkGateway {
    GatewayWithAds() { ON_CALL(configuration, IsReady()).WillByDefault(::testing::Return(true)); }

    bool IsReady() const override { return true; }
    const Framework::OrbinFrameworkServices& Services() const override { return services; }
    void Restart() override {}
    void OnGamePlayed(Framework::GameEvent&, bool) override {}

    ::testing::NiceMock<MockAdProvider> ads;
    ::testing::NiceMock<MockAppConfigurationProvider> configuration;
    ::testing::NiceMock<MockOptimizationService> optimization;
    Framework::OrbinFrameworkServices services{
        .appConfiguration = &configuration, .ad = &ads, .optimization = &optimization};
};

} // namespace Quorvane::Testing
