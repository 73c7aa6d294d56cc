// A control: it can be switched off, and a touch on it makes it the selected object.
#pragma once

#include "Engine/UI/UiElement.h"

namespace Quorvane {

class Selectable : public UiElement {
public:
    /// The control's own switch.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Enabled and interactable, as is every canvas group above it.
    bool IsUsable() const;

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

private:
    bool _interactable = true;
    Color _disabledTint{0.75f, 0.75f, 0.75f, 1};
};

} // namespace Quorvane
