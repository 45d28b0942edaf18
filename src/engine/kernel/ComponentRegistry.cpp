/*
 * Keeps component types by name, and in each type its field setters by name. Lookups give null for
 * an unknown name.
 */
#include "engine/kernel/ComponentRegistry.h"

#include <sstream>

#include "engine/platform/Log.h"

namespace engine {

std::string FloatRangeText(double end) {
    std::ostringstream text;
    // Under a global locale with a decimal comma, 0.5 would otherwise read "0,5".
    text.imbue(std::locale::classic());
    text << end;
    return text.str();
}

const ComponentType::Setter* ComponentType::FindField(std::string_view field) const {
    auto it = _fields.find(field);
    return it != _fields.end() ? &it->second : nullptr;
}

void ComponentType::AddField(std::string field, Setter setter) {
    // A repeated field name replaces the earlier setter, unlike a repeated type name in Add.
    _fields[std::move(field)] = std::move(setter);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = _types.find(name);
    return it != _types.end() ? it->second.get() : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_types.size());
    for (const auto& [name, type] : _types) names.push_back(name);
    return names;
}

ComponentType* ComponentRegistry::Add(std::string name, ComponentType::Factory factory,
                                      ComponentType::Finder finder) {
    if (_types.find(name) != _types.end()) {
        Log::Error("component type \"" + name + "\" is registered twice");
        // Given null, ComponentFields ignores the chained Field and Method calls, so the first
        // registration stays unchanged.
        return nullptr;
    }
    auto type = std::make_unique<ComponentType>(name, std::move(factory), std::move(finder));
    // Taken before the move; the type itself stays where it is on the heap.
    ComponentType* added = type.get();
    _types.emplace(std::move(name), std::move(type));
    return added;
}

}  // namespace engine
