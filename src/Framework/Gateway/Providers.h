// The gateway with the contract of every provider behind it. Code that uses only one includes that one.
#pragma once

#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IAdProvider.h"
#include "Framework/Providers/IAppConfigurationProvider.h"
#include "Framework/Providers/IAssetsProvider.h"
#include "Framework/Providers/IDeepLinkProvider.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Framework/Providers/ILiveOpsCalendarProvider.h"
#include "Framework/Providers/IOptimizationServiceProvider.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Framework/Providers/IRatingProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Providers/IStorageProvider.h"
#include "Framework/Providers/ISupportProvider.h"
