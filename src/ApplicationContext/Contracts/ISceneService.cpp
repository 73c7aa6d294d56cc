/*
 * Stores a scene reference as its path alone and derives the name from it.
 */
#include "ApplicationContext/Contracts/ISceneService.h"

#include "Engine/Serialization/Mapping.h"

#include <filesystem>

namespace Quorvane {

std::string SceneReference::SceneName() const {
    // Drops the folders and the last extension: "Scenes/Main.scene" gives "Main".
    return std::filesystem::path(_scenePath).stem();
}

void SceneReference::Describe(Fields& fields) {
    fields.Add("m_ScenePath", _scenePath);
}

} // namespace Quorvane
