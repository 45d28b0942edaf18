#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/kernel/AssetFolders.h"
#include "engine/kernel/Template.h"

namespace engine {

class ComponentType;
class GameObject;
class ObjectBuilder;

// What a field setter of the component registry may ask while a data file is built: report the
// field as broken, find another object of the same file by its "id", name a template or a
// component type. Fields are set once every object of the file exists, so what they find is
// there at once and a setter may read a link into a local before storing it.
class FieldContext {
public:
    FieldContext(ObjectBuilder& builder, std::string path) : _builder(&builder), _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    // Marks the field broken; the build fails with this message for this field. Returns false so
    // that setters can `return context.Fail("...")`.
    bool Fail(const std::string& message);
    // The object of this file whose "id" is `id`; null, with the field failed, when there is none.
    GameObject* FindObject(const std::string& id);
    // Calls `assign` with the object whose "id" is `id`; `assign` returns false, with a message,
    // when that object will not do. False when the field failed.
    using LinkAssign = std::function<bool(GameObject& target, std::string& message)>;
    bool Link(const std::string& id, const LinkAssign& assign);
    // The template of that name; an unknown name or a broken template fails the field.
    Template FindTemplate(const std::string& name);
    // The registered component type of that name; null, with the field failed, when unknown.
    const ComponentType* FindComponentType(const std::string& name);
    // The asset folders the file is read from.
    const AssetFolders& Assets() const;

    // Narrows the path for a part of the field (an array element, "[3]") while it lives.
    class Part {
    public:
        Part(FieldContext& context, const std::string& suffix) : _context(&context), _length(context._path.size()) {
            context._path += suffix;
        }
        ~Part() { _context->_path.resize(_length); }
        Part(const Part&) = delete;
        Part& operator=(const Part&) = delete;

    private:
        FieldContext* _context;
        std::size_t _length;
    };

private:
    ObjectBuilder* _builder;
    std::string _path;
};

}  // namespace engine
