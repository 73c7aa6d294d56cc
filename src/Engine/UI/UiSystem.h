// Lays out, draws and routes touches to every canvas. Only showing the result needs a graphics device.
//
// Each question is answered from the objects as they are at that moment, not as they were last drawn.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Geometry.h"

#include <string>

namespace Quorvane {

class Canvas;
class DrawList;
class Font;
class Runtime;
class SceneObject;
class Time;

class UiSystem final : public Object {
public:
    struct TapTarget {
        Handle<SceneObject> object;
        Vector2 screenPoint{0};
    };

    /// Also registers the types of the user interface. Needs Input and the RenderSystem.
    explicit UiSystem(Runtime& runtime);
    ~UiSystem() override;

    /// The control that the last finger landed on, or null. It changes before Input::FingerDown is raised.
    SceneObject* Selected() const;
    /// The object of the topmost graphic that takes a touch there, or null.
    SceneObject* ObjectAt(Vector2 screenPoint);
    /// Whether a modal canvas shows.
    bool IsModal() const { return ModalOrder().has_value(); }

    /// Without their tags, in the order of drawing. Those that others cover are included.
    std::vector<std::string> VisibleTexts();
    /// The topmost visible object that has this name, or else shows this text, and that a finger can really press:
    /// it is usable and not covered. A label stands for its button.
    std::optional<TapTarget> FindTappable(std::string_view nameOrText);

    /// The layout phase does this with the renderer's list.
    void Draw(DrawList& list);

    // For the components.
    Vector2 ScreenSize() const;
    /// The screen less its bottom inset.
    Rect ContentArea() const;
    const Time& GetTime() const;
    const Font& GetFont();
    void Register(Canvas& canvas);

private:
    struct Parts;

    void Refresh();
    std::optional<int> ModalOrder() const;
    std::optional<Vector2> FindPressPoint(std::size_t item, const SceneObject& target) const;

    std::unique_ptr<Parts> _parts;
};

} // namespace Quorvane
