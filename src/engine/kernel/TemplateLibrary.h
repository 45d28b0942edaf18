#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/kernel/AssetFolders.h"
#include "engine/kernel/DataError.h"
#include "engine/kernel/Json.h"
#include "engine/kernel/Template.h"

namespace engine {

class ComponentRegistry;
class Engine;
class GameObject;
class TemplateLibrary;

// A template read from its file: the data and a prototype built from it.
struct TemplateData {
    TemplateLibrary* library = nullptr;
    std::string name;
    std::string file;
    Json root;
    std::unique_ptr<GameObject> prototype;

    ~TemplateData();
};

// The templates of one engine, read once and kept: they are found by name under
// <assets>/templates/<name>.json.
class TemplateLibrary {
public:
    TemplateLibrary(Engine& engine, const AssetFolders& assets, const ComponentRegistry& registry);
    ~TemplateLibrary();

    // The template of that name. An invalid name or a missing file gives an empty template and no
    // error; broken data gives an empty template and fills `error`.
    Template Find(std::string_view name, std::optional<DataError>& error);

    // Builds a detached copy of the template's tree; null with `error` on broken data.
    std::unique_ptr<GameObject> BuildTree(const TemplateData& data, std::optional<DataError>& error);

    const ComponentRegistry& Registry() const { return _registry; }
    Engine& GetEngine() const { return _engine; }
    const AssetFolders& Assets() const { return _assets; }
    void Clear();

private:
    friend class ObjectBuilder;

    Engine& _engine;
    const AssetFolders& _assets;
    const ComponentRegistry& _registry;
    std::map<std::string, std::shared_ptr<TemplateData>, std::less<>> _templates;
    std::set<std::string, std::less<>> _building;
    int _nesting = 0;  // object levels of the builds under way, templates inside templates included
};

}  // namespace engine
