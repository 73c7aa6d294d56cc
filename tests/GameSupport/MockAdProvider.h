/*
 * Stands in for the framework's ad provider in tests, so that code written against the interface
 * runs with no ad network behind it. A test scripts answers with ON_CALL or EXPECT_CALL, and gMock
 * checks the expected calls when the mock is destroyed. The mock keeps no ad state that links its
 * methods, so a scripted show does not change what the matching query answers.
 */
#pragma once

#include "Framework/Providers/IAdProvider.h"

#include <gmock/gmock.h>

namespace Quorvane::Testing {

// Must stay open to derivation: GatewayWithAds wraps it in NiceMock, which derives from it to
// silence warnings about calls without an expectation.
class MockAdProvider : public Framework::IAdProvider {
public:
    MOCK_METHOD(void, Dispose, (), (override));
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(Task<>, GameReadyToStart, (), (override));
    MOCK_METHOD(void, OnApplicationPaused, (bool), (override));
    MOCK_METHOD(void, EnablePremium, (), (override));
    MOCK_METHOD(void, DestroyAds, (), (override));
    MOCK_METHOD(bool, ShouldShowConsent, (), (const, override));
    MOCK_METHOD(void, SetConsent, (bool), (override));
    // Zero unless scripted, which reads as an ad shown just now, so a test of a waiting time has
    // to set it.
    MOCK_METHOD(int, GetSecondsSinceLastAd, (), (const, override));
    MOCK_METHOD(void, InitializeBanner, (), (override));
    MOCK_METHOD(void, ShowBanner, (), (override));
    MOCK_METHOD(void, HideBanner, (), (override));
    MOCK_METHOD(void, StartAutoRefresh, (), (override));
    MOCK_METHOD(void, StopAutoRefresh, (), (override));
    MOCK_METHOD(bool, IsBannerLoaded, (), (const, override));
    MOCK_METHOD(bool, IsBannerShowing, (), (const, override));
    // Empty unless scripted, which is not the same answer as a height of zero.
    MOCK_METHOD(std::optional<float>, TryGetBannerHeight, (bool), (const, override));
    MOCK_METHOD(bool, HasInterstitial, (const std::string&), (const, override));
    MOCK_METHOD(bool, CanShowInterstitial, (const std::string&), (const, override));
    MOCK_METHOD(Task<bool>, ShowInterstitial, (std::string, bool, Framework::AnalyticsParameters), (override));
    MOCK_METHOD(Task<bool>, ForceToShowInterstitial, (), (override));
    MOCK_METHOD(void, IncreaseInterstitialCounter, (), (override));
    // The condition is dropped unless an action keeps it, for example SaveArg<0>.
    MOCK_METHOD(void, AddCustomInterstitialCondition, (std::function<bool()>), (override));
    MOCK_METHOD(bool, HasAppOpen, (const std::string&), (const, override));
    MOCK_METHOD(bool, WillShowAppOpen, (Framework::AppOpenPlacement), (const, override));
    MOCK_METHOD(bool, CanShowAppOpen, (Framework::AppOpenPlacement, const std::string&), (const, override));
    MOCK_METHOD(Task<bool>, ShowAppOpen, (Framework::AppOpenPlacement, std::string, Framework::AnalyticsParameters),
                (override));
    MOCK_METHOD(Task<bool>, ForceToShowAppOpen, (), (override));
    MOCK_METHOD(bool, HasRewardedVideo, (const std::string&), (const, override));
    MOCK_METHOD(Task<bool>, ShowRewarded, (std::string, Framework::AnalyticsParameters), (override));
    MOCK_METHOD(bool, HasPortfolio, (const std::string&), (const, override));
    // Neither callback runs by itself. A test that waits for one scripts it, for example with
    // InvokeArgument<1>(true) for the callback that takes a bool.
    MOCK_METHOD(void, ShowPortfolio,
                (const std::string&, std::function<void(bool)>, std::function<void()>, Framework::AnalyticsParameters),
                (override));
    MOCK_METHOD(void, ShowMediationDebugger, (), (override));
    MOCK_METHOD(void, ShowCreativeDebugger, (), (override));
};

} // namespace Quorvane::Testing
