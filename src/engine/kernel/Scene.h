#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// A loaded scene: its name and its root objects, which it owns. The engine keeps two: the running
// scene and the survivors (objects marked to survive scene loads). Objects reach their engine
// through their scene.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    Engine& GetEngine() const { return *_engine; }
    std::size_t RootCount() const { return _roots.size(); }
    GameObject* Root(std::size_t index) const;

private:
    friend class Engine;
    friend class GameObject;

    void AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* root);

    Engine* _engine;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
