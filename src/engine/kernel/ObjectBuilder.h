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

class GameObject;
class TemplateLibrary;

// Builds detached object trees from the object entries of one data file (see engine/Template.h for
// the entry form). Nothing it builds runs until the engine attaches it; a failed build is thrown
// away whole. The first error wins.
class ObjectBuilder {
public:
    ObjectBuilder(TemplateLibrary& templates, std::string file);

    std::unique_ptr<GameObject> BuildObject(const Json& entry, const std::string& path);
    // Fills the link fields once every object of the file exists.
    bool ResolveLinks();

    bool Failed() const { return _error.has_value(); }
    const std::optional<DataError>& Error() const { return _error; }
    bool Fail(const std::string& path, const std::string& message);
    void FailWith(const DataError& error);

private:
    friend class FieldContext;

    struct PendingLink {
        std::string path;
        std::string id;
        FieldContext::LinkAssign assign;
    };

    bool ApplyEntrySettings(const Json& entry, const std::string& path, GameObject& object);
    bool AddComponents(const Json& components, const std::string& path, GameObject& object);
    bool AddChildren(const Json& children, const std::string& path, GameObject& object);
    Template FindTemplate(const std::string& name, const std::string& path);

    TemplateLibrary& _templates;
    std::string _file;
    std::map<std::string, GameObject*> _ids;
    std::vector<PendingLink> _links;
    std::optional<DataError> _error;
};

}  // namespace engine
