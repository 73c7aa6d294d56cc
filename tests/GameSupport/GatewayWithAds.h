// A framework gateway whose only service is a mock ad provider.
#pragma once

#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "GameSupport/MockAdProvider.h"

namespace Quorvane::Testing {

struct GatewayWithAds final : Framework::IOrbinFrameworkGateway {
    bool IsReady() const override { return true; }
    const Framework::OrbinFrameworkServices& Services() const override { return services; }
    void Restart() override {}
    void OnGamePlayed(Framework::GameEvent&, bool) override {}

    ::testing::NiceMock<MockAdProvider> ads;
    Framework::OrbinFrameworkServices services{.ad = &ads};
};

} // namespace Quorvane::Testing
