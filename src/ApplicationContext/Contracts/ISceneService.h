#pragma once

#include "Engine/Tasks/Task.h"

#include <string>

namespace Quorvane {

class Fields;

/// A scene file, by its path below the asset folder.
class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string scenePath) : _scenePath(std::move(scenePath)) {}

    const std::string& ScenePath() const { return _scenePath; }
    void SetScenePath(std::string scenePath) { _scenePath = std::move(scenePath); }
    /// The file's name without its extension.
    std::string SceneName() const;
    SceneReference Clone() const { return *this; }
    const std::string& ToString() const { return _scenePath; }

    void Describe(Fields& fields);

private:
    std::string _scenePath;
};

/// Loads scenes beside those that are open, and unloads them. An id that the settings do not know fails the task.
class ISceneService {
public:
    virtual ~ISceneService() = default;

    virtual Task<> LoadScene(std::string sceneId) = 0;
    virtual Task<> LoadScene(SceneReference sceneReference) = 0;
    virtual Task<> UnloadScene(std::string sceneId) = 0;
    virtual Task<> UnloadScene(SceneReference sceneReference) = 0;
};

} // namespace Quorvane
