#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/kernel/DataError.h"
#include "engine/kernel/FieldContext.h"
#include "engine/kernel/Json.h"

namespace engine {

class Component;
class ComponentType;
class GameObject;
class TemplateLibrary;

// Builds detached object trees from the object entries of one data file (see engine/Template.h for
// the entry form), in two passes: BuildObject makes the objects and components of each entry, then
// SetFields sets the components' fields in file order, once every object of the file (and so every
// "id") exists. Nothing it builds runs until the engine attaches it; a failed build is thrown away
// whole. The first error wins.
class ObjectBuilder {
public:
    // Objects nested deeper than this, counting the levels of templates inside templates, are
    // broken data.
    static constexpr int MaxNesting = 64;

    ObjectBuilder(TemplateLibrary& templates, std::string file);

    std::unique_ptr<GameObject> BuildObject(const Json& entry, const std::string& path);
    // The second pass; the file's data must still be there.
    bool SetFields();

    bool Failed() const { return _error.has_value(); }
    const std::optional<DataError>& Error() const { return _error; }
    bool Fail(const std::string& path, const std::string& message);
    void FailWith(const DataError& error);

private:
    friend class FieldContext;

    struct PendingFields {
        Component* component;
        const ComponentType* type;
        const Json* fields;
        std::string path;
    };

    bool ApplyEntrySettings(const Json& entry, const std::string& path, GameObject& object);
    bool AddComponents(const Json& components, const std::string& path, GameObject& object);
    bool AddChildren(const Json& children, const std::string& path, GameObject& object);
    Template FindTemplate(const std::string& name, const std::string& path);

    TemplateLibrary& _templates;
    std::string _file;
    std::map<std::string, GameObject*> _ids;
    std::vector<PendingFields> _pendingFields;
    std::optional<DataError> _error;
};

}  // namespace engine
