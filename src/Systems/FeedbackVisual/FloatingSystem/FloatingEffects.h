// Short messages and pictures. Whatever a request leaves out stays as the object last showed it.
#pragma once

#include "Engine/Math/Color.h"
#include "Systems/FeedbackVisual/FloatingSystem/FloatingService.h"

namespace Quorvane {

class Sprite;

namespace FloatingTextSystem {

namespace FloatingTextType {
inline constexpr const char* General = "General";
inline constexpr const char* NoConnection = "NoConnection";
} // namespace FloatingTextType

struct AppearData {
    std::optional<std::string> message;
    std::optional<Vector3> position; ///< In the world; with none, the canvas's centre.
    std::optional<Color> color;
    std::optional<int> fontSize;
};

class FloatingTextComponent final : public FloatingSystem::FloatingComponent {
public:
    using AppearData = FloatingTextSystem::AppearData;

    void Play(const AppearData& playData = {}, std::function<void()> onComplete = {});
    void HandleDisplay(const AppearData& data);
};

class FloatingTextServiceSettings final : public FloatingSystem::FloatingSettings {
public:
    static std::string GetClassName() { return "FloatingTextType"; }
};

using FloatingTextService = FloatingSystem::FloatingService<FloatingTextComponent, FloatingTextServiceSettings>;

} // namespace FloatingTextSystem

namespace FloatingImageSystem {

namespace FloatingImageType {
inline constexpr const char* General = "General";
} // namespace FloatingImageType

enum class PositionType {
    World = 0, ///< A point of the board, as the main camera sees it.
    UI = 1,    ///< From the canvas's centre, in its units.
};

struct AppearData {
    AssetRef<Sprite> sprite;
    std::optional<Vector3> position;
    std::optional<Color> color;
    PositionType positionType = PositionType::World;
};

class FloatingImageComponent final : public FloatingSystem::FloatingComponent {
public:
    using AppearData = FloatingImageSystem::AppearData;

    void Play(const AppearData& playData = {}, std::function<void()> onComplete = {});
    void HandleDisplay(const AppearData& data);
    /// On the canvas.
    Vector3 GetPosition(const AppearData& data) const;
};

class FloatingImageServiceSettings final : public FloatingSystem::FloatingSettings {
public:
    static std::string GetClassName() { return "FloatingImageType"; }
};

using FloatingImageService = FloatingSystem::FloatingService<FloatingImageComponent, FloatingImageServiceSettings>;

} // namespace FloatingImageSystem

} // namespace Quorvane
