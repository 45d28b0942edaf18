/*
 * Reads template files once, caches them with a built prototype, and builds object trees from
 * them. Find answers from the cache or hands the file to Read, which caches the parsed data and
 * has BuildTree make the prototype. ObjectBuilder gets this library, so a build can come back into
 * Find for a template it names. Such nested calls share the counters and the set of names being
 * built.
 */
#include "engine/kernel/TemplateLibrary.h"

#include <system_error>
#include <utility>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/JsonFile.h"
#include "engine/kernel/ObjectBuilder.h"
#include "engine/kernel/ResourceName.h"

namespace engine {

// Defined here, where GameObject is complete: unique_ptr needs the full type to destroy the
// prototype.
TemplateData::~TemplateData() = default;

TemplateLibrary::TemplateLibrary(Engine& engine, const AssetFolders& assets, const ComponentRegistry& registry)
    : _engine(engine), _assets(assets), _registry(registry) {}

TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary::LoadScope::LoadScope(TemplateLibrary& library) : _library(library) {
    // A nested scope finds _loads at 1 or more and keeps adding to the running total.
    if (_library._loads++ == 0) _library._objectsBuilt = 0;
}

TemplateLibrary::LoadScope::~LoadScope() {
    --_library._loads;
}

void TemplateLibrary::Clear() {
    _templates.clear();
}

Template TemplateLibrary::Find(std::string_view name, std::optional<DataError>& error) {
    auto cached = _templates.find(name);
    // While Read is still building this template, the entry found here has a null prototype.
    if (cached != _templates.end()) return Template(cached->second);

    std::optional<std::filesystem::path> path = _assets.PathOf("templates", name, ".json");
    if (!path) return Template();
    // The non-throwing overload is used, so a path that cannot be examined counts as a missing
    // file.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(*path, ignored)) return Template();
    // A chain of templates each including the next would otherwise read them all, one stack frame
    // inside another.
    if (_including >= MaxIncludeDepth) {
        // With 16 reads under way the next file is refused unopened; cached templates have
        // returned before this check.
        error = DataError{path->string(), "",
                          "templates include templates deeper than " + std::to_string(MaxIncludeDepth) + " levels"};
        return Template();
    }
    LoadScope load(*this);
    ++_including;
    Template found = Read(name, *path, error);
    --_including;
    return found;
}

Template TemplateLibrary::Read(std::string_view name, const std::filesystem::path& path,
                               std::optional<DataError>& error) {
    DataError readError;
    std::optional<Json> root = JsonFile::Read(path, readError);
    if (!root) {
        error = readError;
        return Template();
    }
    if (!root->is_object()) {
        error = DataError{path.string(), "", "expected one object entry"};
        return Template();
    }
    auto data = std::make_shared<TemplateData>();
    data->library = this;
    data->name = std::string(name);
    data->file = path.string();
    data->root = std::move(*root);
    // Listed before its prototype is built, so that its own fields may name it.
    _templates.emplace(data->name, data);
    // The prototype is a tree of its own, whatever build asked for it; only copies placed inside
    // another tree count towards that tree's nesting.
    int outerNesting = std::exchange(_nesting, 0);
    std::unique_ptr<GameObject> prototype = BuildTree(*data, error);
    _nesting = outerNesting;
    if (prototype == nullptr) {
        // A template that failed must leave the cache, or later calls to Find would return it
        // without a prototype. BuildTree can give null without an error, so one is filled in here.
        _templates.erase(data->name);
        if (!error) error = DataError{data->file, "", "the template includes itself"};
        return Template();
    }
    data->prototype = std::move(prototype);
    return Template(data);
}

std::unique_ptr<GameObject> TemplateLibrary::BuildTree(const TemplateData& data, std::optional<DataError>& error) {
    // The name is listed while its tree is being built further up the stack; building it again
    // there would never end.
    if (_building.contains(data.name)) return nullptr;
    LoadScope load(*this);
    _building.insert(data.name);
    ObjectBuilder builder(*this, data.file);
    std::unique_ptr<GameObject> root = builder.BuildObject(data.root, "");
    if (root != nullptr) builder.SetFields();
    _building.erase(data.name);
    if (builder.Failed()) {
        error = builder.Error();
        return nullptr;
    }
    return root;
}

bool TemplateLibrary::CountObject() {
    // Counts first, then compares: the 20000th object passes and the 20001st gives false.
    return ++_objectsBuilt <= MaxObjectsPerLoad;
}

}  // namespace engine
