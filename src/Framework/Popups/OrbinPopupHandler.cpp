/*
 * Shows popups by type and keeps one instance of each for reuse. Show looks for an instance first
 * and only then builds one from the first template that matches, puts it under the configured
 * parent and remembers it. Closing a popup leaves its entry in the list, so whether it is open is
 * read from its object. The entries are handles, and one whose object was destroyed counts as
 * having no instance.
 */
#include "Framework/Popups/OrbinPopupHandler.h"

#include "Engine/Core/Names.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "OrbinPopupHandler";

bool IsActive(const OrbinPopup* popup) {
    return popup && popup->Owner().IsActiveSelf();
}

} // namespace

void OrbinPopupHandler::Settings::Describe(Fields& fields) {
    fields.Add("parentTransform", parentTransform).Add("popupTemplates", popupTemplates);
}

void OrbinPopupHandler::Describe(Fields& fields) {
    fields.Add("settings", _settings);
}

void OrbinPopupHandler::Inject(Injector& injector) {
    injector.Fill(_factory);
}

void OrbinPopupHandler::CloseAllPopups() {
    // Runs over a separate list, so a Close that leads to another popup being shown can add to the
    // instances without disturbing this loop.
    for (OrbinPopup* popup : GetAllActivePopups())
        popup->Close();
}

std::vector<OrbinPopup*> OrbinPopupHandler::GetAllActivePopups() const {
    std::vector<OrbinPopup*> active;
    for (const auto& [type, instance] : _instances) {
        if (IsActive(instance.Get()))
            active.push_back(instance.Get());
    }
    return active;
}

OrbinPopup* OrbinPopupHandler::Show(const std::type_info& type, Match match) {
    if (OrbinPopup* popup = Instance(type)) {
        // A popup that is already open is returned as it is, without starting its animation again.
        if (!IsActive(popup))
            popup->Show(OrbinPopup::ShowDuration);
        return popup;
    }
    OrbinPopup* popup = Create(type, match);
    // Nothing has been stored yet, so the next Show of this type searches the templates again.
    if (!popup)
        return nullptr;
    // An instance that was destroyed with its object leaves an empty handle, which the new one takes over.
    std::erase_if(_instances, [&](const auto& entry) { return entry.first == type; });
    // Stored before it is shown, so a lookup made during Show already finds it.
    _instances.emplace_back(type, Handle<OrbinPopup>(popup));
    popup->Show(OrbinPopup::ShowDuration);
    return popup;
}

OrbinPopup* OrbinPopupHandler::Instance(std::type_index type) const {
    for (const auto& [key, instance] : _instances) {
        if (key == type)
            return instance.Get();
    }
    return nullptr;
}

OrbinPopup* OrbinPopupHandler::ActivePopup(std::type_index type) const {
    OrbinPopup* popup = Instance(type);
    return IsActive(popup) ? popup : nullptr;
}

OrbinPopup* OrbinPopupHandler::Create(const std::type_info& type, Match match) {
    for (const AssetRef<ObjectTemplate>& candidate : _settings.popupTemplates) {
        // The match is tested on the template's root, so nothing is instantiated for templates of
        // other types. Empty entries in the list are passed over.
        if (!candidate || !match(candidate->Root()))
            continue;
        OrbinPopup* popup = _factory->Create(candidate);
        if (popup)
            popup->Owner().SetParent(_settings.parentTransform.Get(), false);
        // The first match decides, even when the factory returns null: later templates are not
        // tried, and the error below is only for a type that no template matches.
        return popup;
    }
    OrbinLog::LogError(Tag,
                       fmt::format("Popup of type {} not found in the popup templates list.", ShortTypeName(type)));
    return nullptr;
}

} // namespace Quorvane::Framework
