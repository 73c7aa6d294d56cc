/*
 * Binds, for each of the two privacy dialogs, a view factory that carries the dialog's template
 * and a presenter behind the framework's interface. Templates are checked when the asset is read,
 * so that one without its view fails there with the field named, and not when a player first needs
 * the dialog.
 */
#include "Samples/Privacy/CustomDialogInstaller.h"

#include "Engine/Serialization/JsonReader.h"
#include "Engine/Serialization/Mapping.h"
#include "Samples/Privacy/CustomAgeCheckPresenter.h"
#include "Samples/Privacy/GdprCustomDialogPresenter.h"

namespace Quorvane::Privacy {
namespace {

template <class View>
void RequireView(const JsonReader& reader, std::string_view field, const AssetRef<ObjectTemplate>& dialog) {
    // An unset template passes here; the factory's Create throws for it.
    if (dialog && !dialog->Root().Find<View>())
        reader.Member(field).Fail(fmt::format("the dialog has no {} on its root", TypeName<View>()));
}

} // namespace

void CustomDialogInstaller::Describe(Fields& fields) {
    fields.Add("ageCheckDialog", _ageCheckDialog).Add("gdprDialog", _gdprDialog);
}

void CustomDialogInstaller::Read(const JsonReader& reader) {
    // Comes first because the checks need the fields filled: they would let empty ones pass.
    Asset::Read(reader);
    RequireView<CustomAgeCheckDialogView>(reader, "ageCheckDialog", _ageCheckDialog);
    RequireView<CustomGdprDialogView>(reader, "gdprDialog", _gdprDialog);
}

void CustomDialogInstaller::InstallBindings(Container& container) {
    InstallFevBindings(container);
    InstallGdprBindings(container);
}

void CustomDialogInstaller::InstallFevBindings(Container& container) {
    container.BindFrom<CustomAgeCheckViewFactory>([dialog = _ageCheckDialog](Injector& injector) {
        return std::make_shared<CustomAgeCheckViewFactory>(injector.Get<Container>(), dialog);
    });
    // Each request gets a new presenter and so a new dialog, as a dialog is destroyed after its
    // answer.
    container.Bind<CustomAgeCheckPresenter, Framework::IAgeCheckPresenter>().Transient();
}

void CustomDialogInstaller::InstallGdprBindings(Container& container) {
    container.BindFrom<CustomGdprDialogViewFactory>([dialog = _gdprDialog](Injector& injector) {
        return std::make_shared<CustomGdprDialogViewFactory>(injector.Get<Container>(), dialog);
    });
    container.Bind<GdprCustomDialogPresenter, Framework::IGdprPresenter>().Transient();
}

} // namespace Quorvane::Privacy
