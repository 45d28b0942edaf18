/*
 * Turns data entries into a detached tree of objects in two steps that share one builder. The
 * first walks the entries recursively, starts each object from a template or a bare name, applies
 * its settings, records its id and adds components, whose field data is only queued. The second
 * runs the queue, where setters can look up ids, templates and component types through a
 * FieldContext bound to the builder. Failures store one error in the builder and travel up as
 * false or null, and a tree half built in the first step is freed as its unique_ptr goes out of
 * scope.
 */
#include "engine/kernel/ObjectBuilder.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/TemplateLibrary.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 11> EntryKeys = {
    "name", "id", "tag", "layer", "active", "position", "scale", "rotation", "template", "components", "children"};
constexpr std::array<std::string_view, 3> ComponentKeys = {"type", "enabled", "fields"};

template <std::size_t N>
bool IsKnown(const std::array<std::string_view, N>& keys, const std::string& key) {
    for (std::string_view known : keys) {
        if (known == key) return true;
    }
    return false;
}

// An empty path adds no dot: "" and "tag" give "tag", while "children[0]" and "tag" give
// "children[0].tag".
std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

}  // namespace

// Counts one level of objects for as long as it lives.
class NestingLevel {
public:
    // The counter belongs to the template library rather than to one builder, so levels add up
    // across nested templates; the destructor takes the level back on every return path.
    explicit NestingLevel(int& nesting) : _nesting(&nesting) { ++*_nesting; }
    ~NestingLevel() { --*_nesting; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    // The level being entered is already counted, so 64 passes and 65 fails.
    bool TooDeep() const { return *_nesting > ObjectBuilder::MaxNesting; }

private:
    int* _nesting;
};

bool FieldContext::Fail(const std::string& message) {
    return _builder->Fail(_path, message);
}

// Finds only ids this builder has recorded so far, which is why setters wait for the second pass:
// a field may name an object that comes later in the file.
GameObject* FieldContext::FindObject(const std::string& id) {
    auto it = _builder->_ids.find(id);
    if (it != _builder->_ids.end()) return it->second;
    Fail("no object with id \"" + id + "\"");
    return nullptr;
}

// The target is resolved first, so assign gets an existing object; a refusal is reported with the
// message it filled in.
bool FieldContext::Link(const std::string& id, const LinkAssign& assign) {
    GameObject* target = FindObject(id);
    if (target == nullptr) return false;
    std::string message;
    if (!assign(*target, message)) return Fail(message);
    return true;
}

Template FieldContext::FindTemplate(const std::string& name) {
    return _builder->FindTemplate(name, _path);
}

const ComponentType* FieldContext::FindComponentType(const std::string& name) {
    const ComponentType* type = _builder->_templates.Registry().Find(name);
    if (type == nullptr) Fail("unknown component type \"" + name + "\"");
    return type;
}

const AssetFolders& FieldContext::Assets() const {
    return _builder->_templates.Assets();
}

ObjectBuilder::ObjectBuilder(TemplateLibrary& templates, std::string file)
    : _templates(templates), _file(std::move(file)) {}

// Returns false in every case so that callers can end with return Fail(...). A later call changes
// nothing, so a general message from an outer step cannot hide the precise one from deeper down.
bool ObjectBuilder::Fail(const std::string& path, const std::string& message) {
    if (!_error) _error = DataError{_file, path, message};
    return false;
}

void ObjectBuilder::FailWith(const DataError& error) {
    if (!_error) _error = error;
}

// An error from the library is kept as it came, with its own file and path; a name that is merely
// not found is reported at the place that used it.
Template ObjectBuilder::FindTemplate(const std::string& name, const std::string& path) {
    std::optional<DataError> error;
    Template found = _templates.Find(name, error);
    if (error) {
        FailWith(*error);
    } else if (!found) {
        Fail(path, "no template named \"" + name + "\"");
    }
    return found;
}

// Gives null once an error is recorded. Settings are applied before components and children, which
// are added to whatever the template tree already holds, so an entry can both change and extend
// its template.
std::unique_ptr<GameObject> ObjectBuilder::BuildObject(const Json& entry, const std::string& path) {
    NestingLevel level(_templates._nesting);
    if (level.TooDeep()) {
        Fail(path, "objects nested deeper than " + std::to_string(MaxNesting) + " levels");
        return nullptr;
    }
    if (!entry.is_object()) {
        Fail(path, "expected an object entry");
        return nullptr;
    }
    for (const auto& [key, value] : entry.items()) {
        if (!IsKnown(EntryKeys, key)) {
            Fail(Join(path, key), "unknown key");
            return nullptr;
        }
    }

    std::unique_ptr<GameObject> object;
    auto templateName = entry.find("template");
    if (templateName != entry.end()) {
        if (!templateName->is_string()) {
            Fail(Join(path, "template"), "expected a template name");
            return nullptr;
        }
        Template found = FindTemplate(templateName->get<std::string>(), Join(path, "template"));
        if (!found) return nullptr;
        std::optional<DataError> error;
        object = _templates.BuildTree(*found._data.lock(), error);
        if (!object) {
            if (error) {
                FailWith(*error);
            } else {
                Fail(Join(path, "template"), "template \"" + templateName->get<std::string>() + "\" includes itself");
            }
            return nullptr;
        }
    } else {
        // Without a template the name is required; with one it is optional and replaces the
        // template's.
        auto name = entry.find("name");
        if (name == entry.end() || !name->is_string()) {
            Fail(Join(path, "name"), "expected the object's name");
            return nullptr;
        }
        // Every object of a load is made here, those of included templates too.
        if (!_templates.CountObject()) {
            Fail(path, "more than " + std::to_string(TemplateLibrary::MaxObjectsPerLoad) + " objects in one load");
            return nullptr;
        }
        object = GameObject::MakeDetached(name->get<std::string>());
    }

    if (!ApplyEntrySettings(entry, path, *object)) return nullptr;
    auto components = entry.find("components");
    if (components != entry.end() && !AddComponents(*components, Join(path, "components"), *object)) return nullptr;
    auto children = entry.find("children");
    if (children != entry.end() && !AddChildren(*children, Join(path, "children"), *object)) return nullptr;
    return object;
}

bool ObjectBuilder::ApplyEntrySettings(const Json& entry, const std::string& path, GameObject& object) {
    // A missing key counts as success and leaves the target alone; the target's type picks the
    // FieldValue reader.
    auto read = [&](const char* key, auto& target) {
        auto it = entry.find(key);
        if (it == entry.end()) return true;
        FieldContext keyContext(*this, Join(path, key));
        return FieldValue<std::remove_reference_t<decltype(target)>>::Read(*it, target, keyContext);
    };

    // Start from the object's current values, so keys left out keep what the template gave: a
    // template on layer 5 stays on 5 unless the entry says otherwise. Working on copies also
    // leaves the object unchanged if a later key fails.
    std::string name = object._name;
    std::string tag = object._tag;
    int layer = object._layer;
    bool active = object._activeSelf;
    Vector3 position = object._transform.LocalPosition();
    Vector3 scale = object._transform.LocalScale();
    float rotation = object._transform.LocalRotationZ();
    std::string id;
    if (!read("name", name) || !read("tag", tag) || !read("layer", layer) || !read("active", active) ||
        !read("position", position) || !read("scale", scale) || !read("rotation", rotation) || !read("id", id)) {
        return false;
    }
    if (layer < 0 || layer > 31) return Fail(Join(path, "layer"), "expected a layer from 0 to 31");
    if (entry.contains("id")) {
        if (id.empty()) return Fail(Join(path, "id"), "expected a non-empty id");
        // emplace does not replace an existing id, so a duplicate is caught here and the first
        // object keeps it.
        if (!_ids.emplace(id, &object).second) return Fail(Join(path, "id"), "id \"" + id + "\" is used twice");
    }
    object._name = std::move(name);
    object._tag = std::move(tag);
    object._layer = layer;
    object._activeSelf = active;
    object._transform.SetLocalPosition(position);
    object._transform.SetLocalScale(scale);
    object._transform.SetLocalRotationZ(rotation);
    return true;
}

bool ObjectBuilder::AddComponents(const Json& components, const std::string& path, GameObject& object) {
    if (!components.is_array()) return Fail(path, "expected an array of components");
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Json& entry = components[i];
        std::string at = path + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) return Fail(at, "expected a component entry");
        for (const auto& [key, value] : entry.items()) {
            if (!IsKnown(ComponentKeys, key)) return Fail(Join(at, key), "unknown key");
        }
        auto typeName = entry.find("type");
        if (typeName == entry.end() || !typeName->is_string()) return Fail(Join(at, "type"), "expected a type name");
        const ComponentType* type = _templates.Registry().Find(typeName->get<std::string>());
        if (type == nullptr) {
            return Fail(Join(at, "type"), "unknown component type \"" + typeName->get<std::string>() + "\"");
        }
        std::unique_ptr<Component> component = type->Create();
        component->_gameObject = &object;
        auto enabled = entry.find("enabled");
        if (enabled != entry.end()) {
            if (!enabled->is_boolean()) return Fail(Join(at, "enabled"), "expected true or false");
            component->_enabled = enabled->get<bool>();
        }
        auto fields = entry.find("fields");
        if (fields != entry.end()) {
            if (!fields->is_object()) return Fail(Join(at, "fields"), "expected an object of fields");
            // Points into the caller's Json instead of copying it, so that data must last until
            // SetFields is done. The component pointer stays good when the unique_ptr moves below,
            // since only ownership moves.
            _pendingFields.push_back({component.get(), type, &*fields, Join(at, "fields")});
        }
        object._components.push_back(std::move(component));
    }
    return true;
}

bool ObjectBuilder::AddChildren(const Json& children, const std::string& path, GameObject& object) {
    if (!children.is_array()) return Fail(path, "expected an array of object entries");
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Recursion puts each child one nesting level deeper and gives it a path such as
        // "children[2]".
        std::unique_ptr<GameObject> child = BuildObject(children[i], path + "[" + std::to_string(i) + "]");
        if (child == nullptr) return false;
        object.AdoptChild(std::move(child));
    }
    return true;
}

// Fields are set in the order components were queued, an object's own before those of its
// children. After a failed first pass nothing is set, since the queue may then point to components
// already freed.
bool ObjectBuilder::SetFields() {
    if (Failed()) return false;
    for (const PendingFields& pending : _pendingFields) {
        for (const auto& [key, value] : pending.fields->items()) {
            std::string fieldPath = Join(pending.path, key);
            const ComponentType::Setter* setter = pending.type->FindField(key);
            if (setter == nullptr) {
                return Fail(fieldPath, "\"" + pending.type->Name() + "\" has no field \"" + key + "\"");
            }
            FieldContext context(*this, fieldPath);
            if (!(*setter)(*pending.component, value, context)) {
                return Fail(fieldPath, "invalid value");  // keeps the setter's message if it gave one
            }
        }
    }
    // Drops the pointers into data the caller may now free; a second call finds nothing to set.
    _pendingFields.clear();
    return true;
}

}  // namespace engine
