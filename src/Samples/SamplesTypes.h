#pragma once

namespace Quorvane {

class TypeRegistry;

/// Lets data name the components of the loading scene and the privacy dialogs, and the dialogs' installer.
void RegisterSamplesTypes(TypeRegistry& types);

} // namespace Quorvane
