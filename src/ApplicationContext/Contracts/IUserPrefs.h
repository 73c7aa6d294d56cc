#pragma once

#include "Framework/Save/JsonStore.h"

namespace Quorvane::SaveSystem {

/// The game's key-value store. Read through it every time rather than keeping a copy.
class IUserPrefs : public Framework::JsonStore {
public:
    using JsonStore::JsonStore;
};

} // namespace Quorvane::SaveSystem
