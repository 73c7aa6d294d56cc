/*
 * Fills the option containers of the debug pages. The options hold callbacks that read or change
 * the live services when they are used, so the pages keep no copy of the values. Many callbacks
 * capture the page itself, which must therefore live as long as its options can be used.
 */
#include "Systems/Core/DebugSystem/DebugPages.h"

#include "ApplicationContext/Application/ApplicationService.h"
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Injection/Container.h"
#include "Engine/Math/Math.h"
#include "Engine/Time/Time.h"
#include "Framework/Debug/OrbinFrameworkDebugOptions.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IOptimizationServiceProvider.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "Systems/Core/DebugSystem/DebugPageManager.h"
#include "Systems/Economy/CurrencySystem/CurrencyData.h"
#include "Systems/_Commons/PrefixedLogger.h"

#include <fmt/format.h>

#include <cmath>

namespace Quorvane::DebugSystem {
namespace {

using Platform::ActionOption;
using Platform::DebugOptionContainer;
using Platform::ValueOption;
using DebugPagesLogger = PrefixedLogger<"[DebugPages] ">;

// Lists the names from 0 up to Exception, so that a name's place in the list equals its enum
// value. The log type option relies on this, as it deals in ints. It holds only while the values
// run without gaps and Exception is the last.
std::vector<std::string> LogTypeNames() {
    std::vector<std::string> names;
    for (int type = 0; type <= static_cast<int>(LogType::Exception); ++type)
        names.push_back(EnumName(static_cast<LogType>(type)));
    return names;
}

} // namespace

std::shared_ptr<DebugOptionContainer> DebugLevelOptions::CreateOptionContainer() {
    auto options = std::make_shared<DebugOptionContainer>();
    options->AddOption(ValueOption<std::string>(
        "ID",
        [this] {
            // Asked for at each read, as the current level changes. There may be none, and then
            // the handle must not be followed.
            const Handle<ILevel> level = _levelService.CurrentLevel();
            return level ? level->GetID() : std::string();
        },
        {}, "Level"));
    options->AddOption(
        ActionOption("Complete-Win", [this] { _levelService.LevelComplete(CompleteType::Won); }, "Level"));
    options->AddOption(
        ActionOption("Complete-Fail", [this] { _levelService.LevelComplete(CompleteType::Fail); }, "Level"));
    // Nobody awaits the jump, so _tasks takes it over. The virtual level is read at the press, not
    // when the page is built.
    options->AddOption(ActionOption(
        "Load", [this] { _tasks.Start(_levelService.JumpToLevel(_levelService.VirtualLevel())); }, "Level"));
    options->AddOption(ValueOption<int>(
        "Virtual Level", [this] { return _levelService.VirtualLevel(); },
        [this](int level) {
            // The saved index is one less than the virtual level: typing 5 saves 4. Subtracting
            // 1.0 instead of 1 makes the result a double, which can go below the smallest int
            // without overflow, and the cast then holds it at that smallest int. Both values must
            // be set together, or the shown level and the saved index drift apart.
            _levelService.SetVirtualLevel(level);
            // A typed number may be the smallest there is.
            _levelService.SetCurrentLevelIndexSave(SaturatingCast<int>(level - 1.0));
        },
        "Level"));
    return options;
}

// The gold is resolved once, under the name of its enum value, and kept as a reference. It must be
// bound before this page is built and must outlive it.
DebugGameOptions::DebugGameOptions(DebugPageManager& manager, Framework::IOrbinFrameworkGateway& gateway, Time& time,
                                   Container& container)
    : DebugPage(manager),
      _gateway(gateway),
      _time(time),
      _gold(container.Resolve<CurrencySystem::CurrencyData>(EnumName(CurrencySystem::CurrencyID::GoldID))) {}

std::shared_ptr<DebugOptionContainer> DebugGameOptions::CreateOptionContainer() {
    auto options = std::make_shared<DebugOptionContainer>();
    // Spending is adding a negative amount. For -100 the button says Spend and shows the amount
    // without its sign, while the call still gets -100. The callback copies the amount, because
    // the loop variable is gone when the button is pressed.
    for (const double amount : {50.0, 100.0, -100.0}) {
        const std::string name = fmt::format("{} {} Gold", amount < 0 ? "Spend" : "Add", std::abs(amount));
        options->AddOption(
            ActionOption(name, [this, amount] { _gold.AddCurrencySaveWithUpdateDisplay(amount, ""); }, "Gold"));
    }
    options->AddOption(ValueOption<float>(
        "Time Scale", [this] { return _time.Scale(); }, [this](float scale) { _time.SetScale(scale); }, "Game"));
    options->AddOption(ActionOption(
        "Enable Auto Quality",
        [this] { WithQuality([](Framework::IOptimizationServiceProvider& quality) { quality.EnableAutoQuality(); }); },
        "Quality"));
    const std::pair<const char*, int> levels[] = {{"Low Quality", 0}, {"Medium Quality", 1}, {"High Quality", 2}};
    // Each button copies its level, as the array ends with this method. WithQuality runs the inner
    // callback at once, so the service is not kept.
    for (const auto& [name, level] : levels) {
        options->AddOption(ActionOption(
            name,
            [this, level] {
                WithQuality(
                    [level](Framework::IOptimizationServiceProvider& quality) { quality.SetQualityLevel(level); });
            },
            "Quality"));
    }
    return options;
}

// The gateway must hold the optimization service by the time a quality button is pressed.
void DebugGameOptions::WithQuality(const std::function<void(Framework::IOptimizationServiceProvider&)>& change) const {
    change(*_gateway.Services().optimization);
}

std::shared_ptr<DebugOptionContainer> DebugExtraOptions::CreateOptionContainer() {
    auto options = std::make_shared<DebugOptionContainer>();
    // Reads and sets the log type through static functions, so these callbacks need no page.
    options->AddOption(Platform::ChoiceOption(
        "Active Log Type", [] { return ApplicationService::ActiveLogType(); },
        [](int type) { ApplicationService::SetActiveLogType(type); }, LogTypeNames(), "Debug"));
    options->AddOption(ActionOption(
        "Throw Exception",
        [this] {
            // Tries two ways of reporting with the same message. The analytics call has to come
            // first, since the throw ends the callback and leaves the exception to whatever runs
            // the option.
            const InvalidOperationError error{std::string(TestExceptionMessage)};
            _gateway.Services().orbinAnalytics->TrackCrash(error);
            throw InvalidOperationError(std::string(TestExceptionMessage));
        },
        "Debug"));
    return options;
}

// Builds nothing: the framework's options object supplies the container.
std::shared_ptr<DebugOptionContainer> DebugFrameworkOptions::CreateOptionContainer() {
    return _options.OptionContainer();
}

} // namespace Quorvane::DebugSystem
