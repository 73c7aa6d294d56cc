// The rate prompt of the desktop build: a dialog drawn by the engine's user interface from
// platform/RatePrompt.json, with the buttons "RatePromptRate", "RatePromptPostpone" and "RatePromptReject". It keeps
// its bookkeeping (first start, sessions, custom events, the last "Later", a final answer) in the preferences.
// The desktop has no store: a "Rate" goes to the review flow or logs the page that it would open.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"
#include "Platform/Rating/IRatePrompt.h"

namespace Quorvane {
class Application;
class AssetLibrary;
class PreferenceStore;
class SceneManager;
class SceneObject;
class Time;
} // namespace Quorvane

namespace Quorvane::Platform {

/// Opens nothing: it logs, and ends in the next frame.
class DesktopStoreReview final : public Object, public IStoreReview {
public:
    Task<> RequestReview() override;
};

class DesktopRatePrompt final : public Object, public IRatePrompt {
public:
    DesktopRatePrompt(SceneManager& scenes, AssetLibrary& assets, PreferenceStore& preferences, const Time& time,
                      const Application& application, IStoreReview& review);

    /// The page of the app in the store of the system that the desktop stands for; the store id serves another.
    std::string StoreUrl(const std::string& storeId, const std::string& applicationId) const override;
    void Initialize(const RatePromptSettings& settings) override;
    bool IsInitialized() const override { return _initialized; }
    const std::string& CurrentStoreUrl() const override { return _settings.storeUrl; }
    void SetStoreUrl(std::string url) override { _settings.storeUrl = std::move(url); }
    void RecordCustomEvent() override;
    bool Show() override;
    void ForceShow() override;
    const Event<RatePromptAnswer>& Answered() const override { return _answered; }
    void SetAlert(std::shared_ptr<IRatePromptAlert> alert) override { _alert = std::move(alert); }

    bool IsShowing() const { return _showing; }

private:
    bool ConditionsHold() const;
    double Now() const;
    void Open();
    Task<> RunDialog();
    void Conclude(RatePromptAnswer answer);

    SceneManager& _scenes;
    AssetLibrary& _assets;
    PreferenceStore& _preferences;
    const Time& _time;
    const Application& _application;
    IStoreReview& _review;

    RatePromptSettings _settings;
    bool _initialized = false;
    bool _showing = false;
    std::shared_ptr<IRatePromptAlert> _alert;
    Event<RatePromptAnswer> _answered;
};

} // namespace Quorvane::Platform
