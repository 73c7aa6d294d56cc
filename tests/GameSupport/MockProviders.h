// Mocks of the framework's providers, for tests that build what needs every one of them.
#pragma once

#include "Framework/Providers/IAppConfigurationProvider.h"
#include "Framework/Providers/IAssetsProvider.h"
#include "Framework/Providers/IDeepLinkProvider.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Framework/Providers/ILiveOpsCalendarProvider.h"
#include "Framework/Providers/IOptimizationServiceProvider.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Framework/Providers/IRatingProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Providers/IStorageProvider.h"
#include "Framework/Providers/ISupportProvider.h"
#include "Framework/Purchases/IBaseIAPProduct.h"
#include "HalvexClient/Assets/AssetsInfo.h"

#include <gmock/gmock.h>

namespace Quorvane::Testing {

// The methods are scripted one by one: SetIsLoggedIn or CreateSession does not make Get return a
// session, nor IsReady true.
class MockSessionProvider : public Framework::ISessionProvider {
public:
    MOCK_METHOD(Task<>, RetryLogin, (bool, bool), (override));
    // An empty pointer unless scripted, so code that uses the adapter needs a Return with a real
    // or mock one.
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

// GatewayWithAds hands this one to the loading screen's services. Setting a level or switching the
// automatic quality on changes no answer here: CurrentQualityLevel stays zero and
// IsAutoQualityEnabled false until a test scripts them.
class MockOptimizationService : public Framework::IOptimizationServiceProvider {
public:
    MOCK_METHOD(void, Tick, (), (override));
    MOCK_METHOD(void, Dispose, (), (override));
    // False unless scripted. GatewayWithAds makes the configuration ready, not this service, so a
    // test that needs both ready sets this one itself.
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(int, CurrentQualityLevel, (), (const, override));
    MOCK_METHOD(void, SetQualityLevel, (int), (override));
    MOCK_METHOD(bool, IsAutoQualityEnabled, (), (const, override));
    MOCK_METHOD(void, EnableAutoQuality, (), (override));
    MOCK_METHOD(void, DisableAutoQuality, (), (override));
    MOCK_METHOD(void, ForceQualityUpdate, (), (override));
    // The context is optional, so an expectation can tell a call with std::nullopt from one that
    // names a context. The same holds for the two methods below.
    MOCK_METHOD(void, StartFPSCalculation, (const std::optional<Framework::FPSContext>&), (override));
    MOCK_METHOD(void, StopFPSCalculation, (const std::optional<Framework::FPSContext>&), (override));
    MOCK_METHOD(void, SendFPSEvents, (const std::optional<Framework::FPSContext>&), (override));
    MOCK_METHOD(Framework::DeviceStatus, GetDeviceStatus, (), (const, override));
    MOCK_METHOD(Framework::ThermalState, GetCurrentThermalState, (), (const, override));
};

/// Hands out `configSet` as its event, for a test to raise.
class MockAppConfigurationProvider : public Framework::IAppConfigurationProvider {
public:
    // OnConfigSet returns a reference, for which gMock has no built-in default, so an unscripted
    // call would end in a failure without this line. It stands in the constructor's body, where
    // configSet is already built. A test may still override it with its own ON_CALL or
    // EXPECT_CALL.
    MockAppConfigurationProvider() { ON_CALL(*this, OnConfigSet()).WillByDefault(::testing::ReturnRef(configSet)); }

    MOCK_METHOD(Framework::AppConfigStatus, CurrentAppConfigStatus, (), (const, override));
    MOCK_METHOD(int, ConfigHash, (), (const, override));
    // False for a plain mock; GatewayWithAds scripts it to true in its constructor.
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(int, GetConfigsHashcode, (), (const, override));
    MOCK_METHOD(const Event<>&, OnConfigSet, (), (const, override));
    // Does nothing by default, so the reader function is not called and the caller sees no entry.
    // To supply one, script an action that calls the third argument with a JsonReader.
    MOCK_METHOD(void, ReadEntry, (std::string_view, Lookup, const std::function<void(const JsonReader&)>&),
                (const, override));

    // Public and not const, while code under test gets it as a const reference from OnConfigSet.
    // It lives as long as the mock, so subscribers must not use the reference after that.
    Event<> configSet;
};

// Loads nothing and touches no folder. The callbacks passed to LoadMetaData and
// RemoveObsoleteAssets run only if a test's action calls them.
class MockAssetsProvider : public Framework::IAssetsProvider {
public:
    MOCK_METHOD(bool, IsReady, (), (const, override));
    // Returns a reference, so it has to be scripted before the first call, with ReturnRef to a
    // catalog that outlives the mock's use. GetMetaData returns its catalog by value and needs no
    // such care.
    MOCK_METHOD(const Catalog&, AssetsMetaDatas, (), (override));
    MOCK_METHOD(Catalog, GetMetaData, (), (override));
    MOCK_METHOD(Names, GetNames, (), (override));
    // Empty unless scripted, which reads as an asset that has not been downloaded.
    MOCK_METHOD(std::optional<std::filesystem::path>, GetPath, (const std::string&), (const, override));
    MOCK_METHOD(Task<Framework::CloudData>, Load, (Names, CancellationToken), (override));
    MOCK_METHOD(Task<Framework::CloudData>, LoadAll, (CancellationToken), (override));
    MOCK_METHOD(Task<bool>, LoadMetaData, (MetadataCallback, ErrorCallback, CancellationToken), (override));
    MOCK_METHOD(void, RemoveObsoleteAssets, (RemovedCallback, RemovalFailedCallback), (override));
};

// Both getters of the active link return references, which have no gMock default. A test whose
// code asks for them scripts them with ReturnRef, even to say that there is no link: then the
// reference is to an empty optional.
class MockDeepLinkProvider : public Framework::IDeepLinkProvider {
public:
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(const std::string&, ActiveDeepLinkURL, (), (const, override));
    MOCK_METHOD(const std::optional<Framework::DeepLinkData>&, ActiveDeepLinkData, (), (const, override));
};

// Sells nothing by itself: products are null or empty, optional texts are empty, and BuyProduct
// leaves IsPurchaseInProgress false. A flow that asks for the state after a purchase needs each
// answer scripted.
class MockIAPProvider : public Framework::IIAPProvider {
public:
    using Product = Framework::IBaseIAPProduct;

    MOCK_METHOD(void, Dispose, (), (override));
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(bool, IsPurchaseInProgress, (), (const, override));
    MOCK_METHOD(bool, IsOperationInProgress, (), (const, override));
    // Null unless scripted. The mock does not own what the pointer leads to, so the test keeps the
    // wallet alive.
    MOCK_METHOD(Framework::IWallet*, Wallet, (), (const, override));
    // Two overloads take three arguments, so an expectation with nothing but wildcards is
    // ambiguous. Name the type of the first one, for example An<const std::string&>() for the
    // overload below.
    MOCK_METHOD(void, BuyProduct, (const Product&, Framework::PurchaseProperties, bool), (override));
    MOCK_METHOD(void, BuyProduct, (const std::string&, Framework::PurchaseProperties, bool), (override));
    // The callback is left uncalled unless scripted, for example with InvokeArgument<0>(true).
    MOCK_METHOD(void, RestorePurchases, (std::function<void(bool)>), (override));
    MOCK_METHOD(void, ProcessInitPurchase, (), (override));
    MOCK_METHOD(Task<>, RefreshCatalog, (), (override));
    MOCK_METHOD(std::shared_ptr<Product>, GetProduct, (const std::string&), (const, override));
    MOCK_METHOD(Products, GetProductsByProperty, (const std::string&, const std::string&), (const, override));
    MOCK_METHOD(Products, GetAllProducts, (), (const, override));
    MOCK_METHOD(std::optional<std::string>, GetLocalizedProductPriceString, (const std::string&), (const, override));
    MOCK_METHOD(std::optional<std::string>, GetLocalizedCurrencyCode, (const std::string&), (const, override));
    MOCK_METHOD(std::optional<std::string>, TryGetLocalizedCurrencySymbol, (const std::string&), (const, override));
    MOCK_METHOD(float, GetLocalizedProductPrice, (const std::string&), (const, override));
    // Overloaded on a name and a product pointer, so a wildcard has to name its type here as well.
    MOCK_METHOD(bool, DidPurchasedItem, (const std::string&), (const, override));
    MOCK_METHOD(bool, DidPurchasedItem, (const Product*), (const, override));
    MOCK_METHOD(std::vector<Framework::PurchaseHistory>, GetPurchaseHistory, (bool), (const, override));
    MOCK_METHOD(std::optional<Framework::OrbinSubscriptionInfo>, GetSubscriptionInfo, (const std::string&),
                (const, override));
    MOCK_METHOD(bool, HasActiveSubscription, (), (const, override));
};

// Holds no calendars: a fetch that succeeds by script does not add one to Calendars or
// TryGetCalendarById.
class MockLiveOpsCalendarProvider : public Framework::ILiveOpsCalendarProvider {
public:
    using Calendar = Framework::CalendarData;

    MOCK_METHOD(bool, IsReady, (), (const, override));
    // The return type stands in its own parentheses because the comma between the map's arguments
    // would otherwise split it into two macro arguments. As a reference it needs ReturnRef before
    // the first call.
    MOCK_METHOD((const std::map<std::string, Calendar>&), Calendars, (), (override));
    MOCK_METHOD(Task<bool>, FetchCalendar, (std::string, CancellationToken), (override));
    MOCK_METHOD(Task<std::optional<Calendar>>, GetDefaultCalendar, (CancellationToken), (override));
    MOCK_METHOD(std::optional<Calendar>, TryGetCalendarById, (const std::string&), (override));
};

// Has no IsReady, unlike most mocks here, so a test that makes the providers ready has nothing to
// script on it.
class MockPrivacyProvider : public Framework::IPrivacyProvider {
public:
    MOCK_METHOD(Task<std::shared_ptr<Framework::IErasureAdapter>>, RequestErasureAsync, (), (override));
    MOCK_METHOD(Task<bool>, IsErasureRequested, (), (override));
    MOCK_METHOD(void, ShowPrivacyPage, (), (override));
    MOCK_METHOD(bool, IsPersonalizedOffersAllowed, (), (const, override));
    MOCK_METHOD(bool, IsOptionsDialogRequired, (), (const, override));
    MOCK_METHOD(Task<>, OnShowOptionsDialogButtonClicked, (), (override));
    MOCK_METHOD(Veltra::Halvex::TrackingAuthorizationStatus, GetTrackingStatus, (), (const, override));
    MOCK_METHOD(bool, IsPaymentServicesActApplicable, (), (const, override));
};

// Both rating questions answer false unless scripted, so by default no rating is announced.
class MockRatingProvider : public Framework::IRatingProvider {
public:
    MOCK_METHOD(void, Dispose, (), (override));
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(bool, WillShowFirstRating, (), (const, override));
    MOCK_METHOD(bool, OnReadyToShowRating, (bool), (override));
    MOCK_METHOD(void, ForceShow, (), (override));
};

// Remembers nothing: a text passed to SetText does not come back from GetText unless a test's
// actions connect the two.
class MockStorageProvider : public Framework::IStorageProvider {
public:
    template <class T>
    using Payload = Framework::StoragePayload<T>;

    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(Task<Payload<std::string>>, GetText, (std::string), (override));
    MOCK_METHOD(Task<Payload<ByAccount<std::string>>>, GetTexts, (std::vector<std::string>, std::string), (override));
    // The conflict callback is the third argument, index 2. It is not called unless an action does
    // so, which makes conflicts a matter for the test to script.
    MOCK_METHOD(Task<Payload<std::string>>, SetText,
                (std::string, std::string, ConflictCallback, Veltra::Halvex::StorageUploadMode), (override));
};

class MockSupportProvider : public Framework::ISupportProvider {
public:
    MOCK_METHOD(void, OpenSupportEmail, (), (override));
};

} // namespace Quorvane::Testing
