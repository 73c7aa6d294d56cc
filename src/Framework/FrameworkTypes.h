#pragma once

namespace Quorvane {

class TypeRegistry;

/// Lets data name this layer's components and assets.
void RegisterFrameworkTypes(TypeRegistry& types);

} // namespace Quorvane
