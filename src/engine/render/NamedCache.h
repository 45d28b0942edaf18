#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <set>
#include <string_view>

#include "engine/kernel/DataError.h"
#include "engine/platform/Log.h"

namespace engine {

// Resources read once by name and kept. A name that cannot be read logs one error, the first time
// it is asked for, and gives null from then on without reading again.
template <class T>
class NamedCache {
public:
    using Loader = std::function<std::shared_ptr<const T>(std::string_view name, DataError& error)>;

    explicit NamedCache(Loader loader) : _loader(std::move(loader)) {}

    std::shared_ptr<const T> Find(std::string_view name) {
        auto found = _entries.find(name);
        if (found != _entries.end()) return found->second;
        DataError error;
        std::shared_ptr<const T> loaded = _loader(name, error);
        if (loaded == nullptr) Log::Error(error.Text());
        _entries.emplace(std::string(name), loaded);
        return loaded;
    }
    bool Contains(std::string_view name) const { return _entries.find(name) != _entries.end(); }
    // Notes a name that data being read asks for, to be read by ReadWanted (before the next frame).
    void Want(std::string_view name) {
        if (!name.empty() && !Contains(name)) _wanted.emplace(name);
    }
    bool HasWanted() const { return !_wanted.empty(); }
    void ReadWanted() {
        std::set<std::string, std::less<>> names;
        names.swap(_wanted);
        for (const std::string& name : names) Find(name);
    }
    // Keeps what a load made elsewhere gave (null with its error, logged once here).
    void PutLoaded(std::string name, std::shared_ptr<const T> resource, const DataError& error) {
        if (resource == nullptr) Log::Error(error.Text());
        _entries.emplace(std::move(name), std::move(resource));
    }
    // Puts a resource made elsewhere under a name (tests make small atlases themselves).
    void Put(std::string name, std::shared_ptr<const T> resource) { _entries[std::move(name)] = std::move(resource); }

private:
    Loader _loader;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> _entries;
    std::set<std::string, std::less<>> _wanted;
};

}  // namespace engine
