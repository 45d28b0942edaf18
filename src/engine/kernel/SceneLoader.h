#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/kernel/AssetFolders.h"
#include "engine/kernel/DataError.h"

namespace engine {

class GameObject;
class TemplateLibrary;

// Reads a scene file, <assets>/scenes/<name>.json, into detached root objects:
//     {"objects": [ <object entry>, ... ]}
// with object entries as in engine/Template.h. Nothing is built when the data is broken.
class SceneLoader {
public:
    static std::optional<DataError> Build(TemplateLibrary& templates, const AssetFolders& assets, std::string_view name,
                                          std::vector<std::unique_ptr<GameObject>>& roots);
};

}  // namespace engine
