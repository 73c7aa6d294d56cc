#pragma once

namespace Quorvane {

class TypeRegistry;

/// Lets data name the sprite cursor and its setting.
void RegisterCustomCursorTypes(TypeRegistry& types);

} // namespace Quorvane
