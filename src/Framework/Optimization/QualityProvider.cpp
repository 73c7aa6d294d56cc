/*
 * Holds the current quality level, render scale and automatic or manual mode, and keeps the
 * engine's settings and the stored preferences in step with them. The constructor only settles the
 * mode from the preferences; Initialize then applies the stored scale and level. Later changes go
 * through ApplyLevel and ApplyRenderScale, which read back what the engine accepted. A stored
 * manual level means manual mode at the next start, so the code keeps that key out of automatic
 * mode.
 */
#include "Framework/Optimization/QualityProvider.h"

#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Time/Time.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "QualityProvider";

} // namespace

QualityProvider::QualityProvider(QualitySettings& settings, Preferences& preferences, const Time& time)
    : _settings(settings), _preferences(preferences), _time(time), _names(settings.Names()), _level(settings.Level()) {
    // With neither key stored there is no earlier choice to restore, and the mode keeps its
    // initial value.
    if (!_preferences.HasKey(AutoEnabledKey) && !_preferences.HasKey(ManualLevelKey))
        return;
    // A stored manual level wins over the automatic flag, which is rewritten to 0 so that the two
    // agree.
    if (ManualQualityLevel()) {
        _isAuto = false;
        _preferences.SetInt(AutoEnabledKey, 0);
    } else {
        _isAuto = _preferences.GetInt(AutoEnabledKey) == 1;
    }
}

std::optional<int> QualityProvider::ManualQualityLevel() const {
    // A missing key reads as -1 and, like any negative value, counts as no manual level.
    const int level = _preferences.GetInt(ManualLevelKey, -1);
    return level >= 0 ? std::optional(level) : std::nullopt;
}

std::string QualityProvider::LevelName(int level) const {
    return _names[static_cast<std::size_t>(Clamped(level))];
}

void QualityProvider::Initialize() {
    ApplyRenderScale(_preferences.GetFloat(RenderScaleKey, 1));
    if (_isAuto) {
        // Without a stored automatic level, the level the engine already had is kept.
        ApplyLevel(Clamped(_preferences.GetInt(LastAutoLevelKey, _level)));
    } else if (const std::optional<int> manual = ManualQualityLevel()) {
        ApplyLevel(Clamped(*manual));
        // Stores the level in force: if 7 was stored and the highest level is 4, the preference is
        // corrected too.
        _preferences.SetInt(ManualLevelKey, _level);
        _preferences.Save();
    }
    _isInitialized = true;
    Log(fmt::format("Quality system initialized. Current: {}, Auto: {}", LevelName(_level), _isAuto));
}

void QualityProvider::IncreaseQuality() {
    if (CanIncreaseQuality())
        StepInAutoMode(_level + 1);
}

void QualityProvider::DecreaseQuality() {
    if (CanDecreaseQuality())
        StepInAutoMode(_level - 1);
}

void QualityProvider::StepInAutoMode(int level) {
    ApplyLevel(level);
    if (!_isAuto)
        return;
    // Reached in automatic mode only; a step taken in manual mode changes the level but leaves the
    // stored one alone.
    _preferences.SetInt(LastAutoLevelKey, _level);
    _preferences.Save();
}

void QualityProvider::EnableAutoQuality() {
    if (_isAuto)
        return;
    _preferences.SetInt(LastAutoLevelKey, _level);
    _isAuto = true;
    _preferences.SetInt(AutoEnabledKey, 1);
    // Were this key left behind, the next construction would find a manual level and switch
    // automatic mode off again.
    _preferences.DeleteKey(ManualLevelKey);
    _preferences.Save();
    OnAutoQualityChanged.Raise(true);
    Log(fmt::format("Auto-quality enabled, starting from quality level: {}", _level));
}

void QualityProvider::DisableAutoQuality() {
    if (!_isAuto)
        return;
    _isAuto = false;
    _preferences.SetInt(AutoEnabledKey, 0);
    _preferences.SetInt(ManualLevelKey, _level);
    _preferences.Save();
    OnAutoQualityChanged.Raise(false);
    Log(fmt::format("Auto-quality disabled, locked at quality level: {}", _level));
}

void QualityProvider::SetQualityLevel(int level) {
    // The old mode is remembered so that the mode event is raised only on a real switch. The mode
    // changes before the level is applied, so listeners to the level change already see manual
    // mode.
    const bool wasAuto = std::exchange(_isAuto, false);
    _preferences.SetInt(AutoEnabledKey, 0);
    level = Clamped(level);
    _preferences.SetInt(ManualLevelKey, level);
    _preferences.Save();
    ApplyLevel(level);
    if (wasAuto)
        OnAutoQualityChanged.Raise(false);
    Log("Manual quality set to " + LevelName(_level) + ", auto-quality disabled");
}

void QualityProvider::SetRenderScale(float scale) {
    ApplyRenderScale(scale);
    _preferences.SetFloat(RenderScaleKey, _renderScale);
    _preferences.Save();
    Log(fmt::format("Render scale set to {}", _renderScale));
}

void QualityProvider::ResetRenderScale() {
    ApplyRenderScale(1);
    _preferences.SetFloat(RenderScaleKey, _renderScale);
    _preferences.Save();
    Log("Render scale reset to default");
}

void QualityProvider::Dispose() {
    _preferences.SetFloat(RenderScaleKey, _renderScale);
    // The key has to match the mode, since writing the manual one in automatic mode would make the
    // next start manual.
    _preferences.SetInt(_isAuto ? LastAutoLevelKey : ManualLevelKey, _level);
    _preferences.Save();
    Log("Quality settings persisted on dispose");
}

int QualityProvider::Clamped(int level) const {
    return std::clamp(level, 0, MaxQualityLevel());
}

void QualityProvider::ApplyLevel(int level) {
    // Asking for the level in force raises no event and leaves the time of the last change
    // untouched.
    if (level == _level)
        return;
    _settings.SetLevel(level);
    _level = _settings.Level();
    _lastChangeTime = _time.Now();
    OnQualityChanged.Raise(_level);
    Log("Quality changed to " + LevelName(_level));
}

void QualityProvider::ApplyRenderScale(float scale) {
    // The engine keeps the scale within what it can draw (a stored one that is no number counts as none), and the
    // scale reported and stored is the one drawn.
    _settings.SetRenderScale(scale);
    _renderScale = _settings.RenderScale();
}

void QualityProvider::Log(std::string_view message) const {
    OrbinLog::Log(Tag, message);
}

} // namespace Quorvane::Framework
