#pragma once

namespace Quorvane {

class TypeRegistry;

/// Lets data name this layer's components and assets.
void RegisterSceneGlueTypes(TypeRegistry& types);

} // namespace Quorvane
