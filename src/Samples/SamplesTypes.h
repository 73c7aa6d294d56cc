#pragma once

namespace Quorvane {

class TypeRegistry;

/// Lets data name the components of the loading scene.
void RegisterSamplesTypes(TypeRegistry& types);

} // namespace Quorvane
