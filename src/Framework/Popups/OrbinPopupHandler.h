// Shows the framework's popups on its own canvas. Each kind of popup is made once, from the first authored template
// that holds one, and reused: asking for a base kind and for a kind derived from it gives two instances.
#pragma once

#include "Framework/Popups/OrbinPopup.h"

#include <typeindex>
#include <utility>
#include <vector>

namespace Quorvane::Framework {

class OrbinPopupHandler final : public Component {
public:
    struct Settings {
        /// The parent of every instance.
        Handle<SceneObject> parentTransform;
        /// Searched in order.
        std::vector<AssetRef<ObjectTemplate>> popupTemplates;

        void Describe(Fields& fields);
    };

    /// The popup, shown at once (the delay has no effect), or null when no template holds one. A popup that is showing
    /// already is given as it is.
    template <std::derived_from<OrbinPopup> T>
    T* Show(double /*delay*/ = 0) {
        return static_cast<T*>(
            Show(typeid(T), [](const SceneObject& root) -> OrbinPopup* { return const_cast<T*>(root.Find<T>()); }));
    }

    /// Closes the popup if it is showing.
    template <std::derived_from<OrbinPopup> T>
    void Hide() {
        if (T* popup = GetActivePopup<T>())
            popup->Close();
    }

    template <std::derived_from<OrbinPopup> T>
    T* GetActivePopup() const {
        return static_cast<T*>(ActivePopup(typeid(T)));
    }

    void CloseAllPopups();
    std::vector<OrbinPopup*> GetAllActivePopups() const;

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    using Match = OrbinPopup* (*)(const SceneObject& root);

    OrbinPopup* Show(const std::type_info& type, Match match);
    OrbinPopup* Instance(std::type_index type) const;
    OrbinPopup* ActivePopup(std::type_index type) const;
    OrbinPopup* Create(const std::type_info& type, Match match);

    Settings _settings;
    Handle<OrbinPopup::Factory> _factory;
    /// In the order of their making.
    std::vector<std::pair<std::type_index, Handle<OrbinPopup>>> _instances;
};

} // namespace Quorvane::Framework
