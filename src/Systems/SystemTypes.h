// Lets data name the components, assets and installers of each group of systems.
#pragma once

namespace Quorvane {

class TypeRegistry;

void RegisterBackendTypes(TypeRegistry& types);
void RegisterFeedbackTypes(TypeRegistry& types);
void RegisterPanelTypes(TypeRegistry& types);
void RegisterEconomyTypes(TypeRegistry& types);
void RegisterCoreTypes(TypeRegistry& types);
void RegisterPuzzleTypes(TypeRegistry& types);

} // namespace Quorvane
