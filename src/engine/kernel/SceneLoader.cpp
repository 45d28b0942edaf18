/*
 * Turns a named scene's JSON file into detached object trees. The name, file and top-level shape
 * are checked first; then one ObjectBuilder builds the entries and sets their fields. The first
 * failure comes back as a DataError, and the caller's roots change only after everything has
 * succeeded.
 */
#include "engine/kernel/SceneLoader.h"

#include <string>
#include <system_error>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/JsonFile.h"
#include "engine/kernel/ObjectBuilder.h"
#include "engine/kernel/ResourceName.h"
#include "engine/kernel/TemplateLibrary.h"

namespace engine {

std::optional<DataError> SceneLoader::Build(TemplateLibrary& templates, const AssetFolders& assets,
                                            std::string_view name, std::vector<std::unique_ptr<GameObject>>& roots) {
    std::optional<std::filesystem::path> path = assets.PathOf("scenes", name, ".json");
    if (!path) return DataError{std::string(name), "", "not a valid scene name"};
    // Selects the overload that does not throw; a failed status query then counts as a missing
    // file.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(*path, ignored)) {
        return DataError{path->string(), "", "no scene named \"" + std::string(name) + "\""};
    }
    DataError error;
    std::optional<Json> root = JsonFile::Read(*path, error);
    if (!root) return error;
    std::string file = path->string();
    if (!root->is_object()) return DataError{file, "", "expected an object with \"objects\""};
    for (const auto& [key, value] : root->items()) {
        if (key != "objects") return DataError{file, key, "unknown key"};
    }
    auto objects = root->find("objects");
    if (objects == root->end() || !objects->is_array()) {
        return DataError{file, "objects", "expected an array of object entries"};
    }

    TemplateLibrary::LoadScope load(templates);
    ObjectBuilder builder(templates, file);
    // Collects the trees privately, so an error return destroys them and leaves roots as it was.
    std::vector<std::unique_ptr<GameObject>> built;
    for (std::size_t i = 0; i < objects->size(); ++i) {
        std::unique_ptr<GameObject> object = builder.BuildObject((*objects)[i], "objects[" + std::to_string(i) + "]");
        if (object == nullptr) break;
        built.push_back(std::move(object));
    }
    // Runs after the loop, so objects from later entries exist by the time fields are set.
    if (!builder.Failed()) builder.SetFields();
    if (builder.Failed()) return builder.Error();
    for (auto& object : built) roots.push_back(std::move(object));
    return std::nullopt;
}

}  // namespace engine
