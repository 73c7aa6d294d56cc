/*
 * Builds the options before joining the manager, because AddPage puts the container as it is then
 * into the page's button.
 */
#include "Systems/Core/DebugSystem/DebugPage.h"

#include "Systems/Core/DebugSystem/DebugPageManager.h"

namespace Quorvane::DebugSystem {

void DebugPage::Initialize() {
    _optionContainer = CreateOptionContainer();
    _manager.AddPage(*this);
}

} // namespace Quorvane::DebugSystem
