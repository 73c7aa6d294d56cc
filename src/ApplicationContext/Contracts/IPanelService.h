// Makes panels from their templates, puts them on their canvases, and shows and hides them by type.
// A type stands for those derived from it too. There is no stack: panels do not know of each other.
#pragma once

#include "ApplicationContext/Contracts/IPanel.h"

#include <functional>

namespace Quorvane {

class ICanvasHandler {
public:
    virtual ~ICanvasHandler() = default;

    /// Makes the canvas when it is first asked for. Throws for an id that no canvas asset has.
    virtual Canvas& GetCanvasWithID(const std::string& id) = 0;
    /// At once, with the panels on them.
    virtual void DestroyTemporaryCanvases() = 0;
};

class IPanelService {
public:
    using Filter = std::function<bool(const IPanel&)>;
    template <class T>
    using Callback = std::type_identity_t<std::function<void(T&)>>;

    virtual ~IPanelService() = default;

    // Each Create gives the panel that exists already, unless the data says that it is instantiable.

    /// Null when the settings do not list the template.
    virtual IPanel* TryCreate(const ObjectTemplate& prefab) = 0;
    /// Without data, that of the existing panel or of the template is used. Null when there is none at all.
    virtual IPanel* Create(const ObjectTemplate& prefab, std::optional<PanelData> data) = 0;

    template <class T>
    T& Create(const ObjectTemplate& prefab, std::optional<PanelData> data, Callback<T> onBeforeInit = {}) {
        return dynamic_cast<T&>(CreateMatching(Is<T>, &prefab, std::move(data), Untyped<T>(std::move(onBeforeInit))));
    }

    /// From the first template in the settings that is a T.
    template <class T>
    T& Create(Callback<T> onBeforeInit = {}) {
        return dynamic_cast<T&>(CreateMatching(Is<T>, nullptr, {}, Untyped<T>(std::move(onBeforeInit))));
    }

    template <class T, class TP>
    T& Create(std::type_identity_t<TP> parameter, Callback<T> onBeforeInit = {}) {
        return Create<T>([&](T& panel) {
            if (auto* taker = dynamic_cast<IPanelParameter<TP>*>(&panel))
                taker->SetParameter(std::move(parameter));
            if (onBeforeInit)
                onBeforeInit(panel);
        });
    }

    template <class T>
    std::vector<AssetRef<ObjectTemplate>> GetPanelPrefabsOfType(const Filter& predicate = {}) const {
        return PrefabsMatching([&](const IPanel& panel) { return Is<T>(panel) && (!predicate || predicate(panel)); });
    }

    virtual void FitPanelToCanvas(IPanel& panel, const std::string& canvasId) = 0;

    /// The oldest, or null.
    template <class T>
    T* TryGet() const {
        return dynamic_cast<T*>(FindMatching(Is<T>));
    }

    /// Creates the panel if there is none.
    template <class T>
    Task<> Appear() {
        T* existing = TryGet<T>();
        return (existing ? *existing : Create<T>()).AppearAsync();
    }

    /// Does nothing when there is no such panel. The delay is in seconds of game time.
    template <class T>
    Task<> Disappear(std::optional<float> delay = {}) {
        return DisappearMatching(Is<T>, delay);
    }

    virtual Task<> DisappearAll() = 0;
    /// Forgets the panel, and leaves it as it is.
    virtual void Remove(const IPanel& panel) = 0;

protected:
    /// Without a template, the settings' first that matches is used, with its data.
    virtual IPanel& CreateMatching(const Filter& isOfType, const ObjectTemplate* prefab, std::optional<PanelData> data,
                                   const Callback<IPanel>& onBeforeInit) = 0;
    virtual std::vector<AssetRef<ObjectTemplate>> PrefabsMatching(const Filter& filter) const = 0;
    virtual IPanel* FindMatching(const Filter& isOfType) const = 0;
    virtual Task<> DisappearMatching(Filter isOfType, std::optional<float> delay) = 0;

private:
    template <class T>
    static bool Is(const IPanel& panel) {
        return dynamic_cast<const T*>(&panel) != nullptr;
    }

    template <class T>
    static Callback<IPanel> Untyped(Callback<T> callback) {
        return [call = std::move(callback)](IPanel& panel) {
            if (call)
                call(dynamic_cast<T&>(panel));
        };
    }
};

} // namespace Quorvane
