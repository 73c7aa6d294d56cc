// Makes a dialog from its template in the scene of the container that it was bound in, with its components
// injected from there, and gives its view.
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Scene.h"
#include "Samples/Privacy/CustomAgeCheckDialogView.h"
#include "Samples/Privacy/CustomGdprDialogView.h"

#include <fmt/format.h>

namespace Quorvane::Privacy {

template <std::derived_from<Component> View, class Interface>
    requires std::derived_from<View, Interface>
class ContainerViewFactory {
public:
    ContainerViewFactory(Container& container, AssetRef<ObjectTemplate> dialogTemplate)
        : _container(container), _template(std::move(dialogTemplate)) {}

    /// Throws ArgumentError without a template, and InvalidOperationError for one whose root lacks the view.
    Handle<Interface> Create() {
        SceneObject& dialog = _container.Resolve<Scene>().Instantiate(_template);
        View* view = dialog.Find<View>();
        if (!view) {
            dialog.DestroyImmediately();
            throw InvalidOperationError(fmt::format("The dialog {} has no {}.", _template->Path(), TypeName<View>()));
        }
        return Handle<Interface>(view);
    }

private:
    Container& _container;
    AssetRef<ObjectTemplate> _template;
};

class CustomAgeCheckViewFactory final : public ContainerViewFactory<CustomAgeCheckDialogView, IAgeCheckView> {
public:
    using ContainerViewFactory::ContainerViewFactory;
};

class CustomGdprDialogViewFactory final : public ContainerViewFactory<CustomGdprDialogView, IGdprDialogView> {
public:
    using ContainerViewFactory::ContainerViewFactory;
};

} // namespace Quorvane::Privacy
