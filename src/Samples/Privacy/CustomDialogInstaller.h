// Binds the game's own age and GDPR dialogs, whose presenters the privacy flows ask for. Every presenter that is asked
// for makes a new dialog from its template.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Injection/Lifecycle.h"
#include "Engine/Scene/ObjectTemplate.h"

namespace Quorvane::Privacy {

class CustomDialogInstaller final : public Asset, public IInstaller {
public:
    void Describe(Fields& fields) override;
    /// Refuses a template whose root lacks its view.
    void Read(const JsonReader& reader) override;
    void InstallBindings(Container& container) override;

private:
    void InstallFevBindings(Container& container);
    void InstallGdprBindings(Container& container);

    /// Its root holds a CustomAgeCheckDialogView.
    AssetRef<ObjectTemplate> _ageCheckDialog;
    /// Its root holds a CustomGdprDialogView.
    AssetRef<ObjectTemplate> _gdprDialog;
};

} // namespace Quorvane::Privacy
