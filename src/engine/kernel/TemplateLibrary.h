#pragma once

#include <cstddef>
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
    // What one load may build: the objects of every tree it makes, prototypes of templates read on
    // the way included, and how deep templates may include (or name) templates not read yet. Far
    // above the game's own data; a file that asks for more is broken data.
    static constexpr std::size_t MaxObjectsPerLoad = 20000;
    static constexpr int MaxIncludeDepth = 16;

    // Marks one load (a scene, a template read or copied) for as long as it lives; loads started
    // inside it share its budget.
    class LoadScope {
    public:
        explicit LoadScope(TemplateLibrary& library);
        ~LoadScope();
        LoadScope(const LoadScope&) = delete;
        LoadScope& operator=(const LoadScope&) = delete;

    private:
        TemplateLibrary& _library;
    };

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

    Template Read(std::string_view name, const std::filesystem::path& path, std::optional<DataError>& error);
    // Counts one object built by the load under way; false once it has built more than it may.
    bool CountObject();

    Engine& _engine;
    const AssetFolders& _assets;
    const ComponentRegistry& _registry;
    std::map<std::string, std::shared_ptr<TemplateData>, std::less<>> _templates;
    std::set<std::string, std::less<>> _building;
    int _nesting = 0;  // object levels of the builds under way, templates inside templates included
    // The loads under way, and the templates being read, each one inside another; what the
    // outermost load has built.
    int _loads = 0;
    int _including = 0;
    std::size_t _objectsBuilt = 0;
};

}  // namespace engine
