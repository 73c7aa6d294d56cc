// A screen or a part of one that is shown and hidden as a whole.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Engine/Tasks/Task.h"

#include <algorithm>
#include <ranges>
#include <string>

namespace Quorvane {

class Canvas;
class CanvasGroup;
class ObjectTemplate;
class RectTransform;
class SceneObject;
class Tween;

struct PanelData {
    /// Hiding the panel destroys it, so the next showing makes a new one.
    bool destroyWhenDisappear = false;
    /// Creating the panel makes another even if there is one.
    bool instantiable = false;
    /// The unique id of the canvas asset that hosts it.
    std::string canvasId;

    void Describe(Fields& fields);
};

class IPanel {
public:
    virtual ~IPanel() = default;

    virtual SceneObject& GetObject() const = 0;
    /// Its own canvas, whose switch is the panel's visibility.
    virtual Canvas& GetCanvas() const = 0;
    virtual RectTransform& GetRectTransform() const = 0;
    virtual CanvasGroup& GetCanvasGroup() const = 0;
    virtual const std::vector<Handle<IPanel>>& Children() const = 0;
    virtual Handle<IPanel> Parent() const = 0;
    virtual const std::optional<PanelData>& GetPanelData() const = 0;
    virtual void SetPanelData(std::optional<PanelData> data) = 0;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void SetVisible(bool active) = 0;

    // Without a token, each calls off the one that is running. One that is called off, or whose panel is destroyed,
    // ends without an error.
    virtual Task<> AppearAsync(CancellationToken token = {}) = 0;
    virtual Task<> DisappearAsync(CancellationToken token = {}) = 0;
};

/// A panel that is handed a value before it is initialized.
template <class T>
class IPanelParameter {
public:
    virtual ~IPanelParameter() = default;
    virtual const T& Parameter() const = 0;
    virtual void SetParameter(T parameter) = 0;
};

/// A panel that a navigation bar can offer a button for.
class INavigationElement {
public:
    virtual ~INavigationElement() = default;
    virtual const AssetRef<ObjectTemplate>& ButtonTemplate() const = 0;
};

enum class PanelAnimationType {
    Join = 0,   ///< Starts together with the step before it.
    Append = 1, ///< Starts when all before it have ended.
};

class IPanelAnimation {
public:
    virtual ~IPanelAnimation() = default;
    virtual PanelAnimationType GetPanelAnimationType() const = 0;
    /// Makes a new one.
    virtual Quorvane::Tween Tween() = 0;
};

namespace PanelExtensions {

/// These two give null when there is none.
template <class T>
T* TryGetChildOfType(const IPanel& panel) {
    for (const Handle<IPanel>& child : panel.Children()) {
        if (T* match = dynamic_cast<T*>(child.Get()))
            return match;
    }
    return nullptr;
}

template <class T>
T* TryGetParentOfType(const IPanel& panel) {
    return dynamic_cast<T*>(panel.Parent().Get());
}

/// A lazy view.
auto GetChildren(const IPanel& panel, auto predicate) {
    return panel.Children() |
           std::views::filter([predicate](const Handle<IPanel>& child) { return predicate(*child); });
}

} // namespace PanelExtensions
} // namespace Quorvane
