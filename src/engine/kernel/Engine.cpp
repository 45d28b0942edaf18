/*
 * Drives the game frame by frame and takes components through waking, enabling, starting, updating
 * and destruction. They come in through AttachTrees or OnComponentAdded, which register them and,
 * on active objects, wake and enable them; Enable queues them for the start pass, and once started
 * JoinUpdates puts them into the update lists. Queued destroys are carried out by DestroyBatch
 * after the frame's passes, and UnloadScenes uses the same path for whole scenes. Calls into game
 * code run under a Running guard, so that Instance() answers with this engine. Such code can
 * change trees and lists, so the loops around it use handles or indexes and test the state again.
 */
#include "engine/kernel/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneLoader.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Appends the object and those of its descendants that are switched on themselves, parents first.
// The object itself is included whatever its own flag.
void CollectSwitchedOnTree(GameObject& root, std::vector<Handle<GameObject>>& objects) {
    // Kept as handles, not pointers: the steps run over this list call game code, and the callers
    // test Get() for null before using an entry.
    objects.emplace_back(&root);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        GameObject* child = root.Child(i);
        if (child->ActiveSelf()) CollectSwitchedOnTree(*child, objects);
    }
}

}  // namespace

Engine* Engine::Instance() {
    if (_running != nullptr) return _running;
    return _live.empty() ? nullptr : _live.back();
}

Engine::Engine()
    : _templates(std::make_unique<TemplateLibrary>(*this, _assets, _registry)),
      _routines(_time),
      _activeScene(std::make_unique<Scene>(*this, "Untitled")),
      _survivorScene(std::make_unique<Scene>(*this, "Survivors")) {
    _live.push_back(this);
}

Engine::~Engine() {
    Running running(*this);
    _shuttingDown = true;
    _routines.StopEverything();
    // Both scenes go in one call, so their objects form one batch and can still reach each other
    // in OnDisable and OnDestroy.
    UnloadScenes({_activeScene.get(), _survivorScene.get()});
    _templates->Clear();
    _systems.Clear();
    _classState.clear();
    // Must come before the guard ends: with no outer engine running, Instance() then falls back to
    // the last entry of _live, which may no longer be this one.
    std::erase(_live, this);
}

void Engine::SetSeam(FrameSeam seam, std::function<void()> step) {
    // The enum value is the index into _seams, so a new seam needs a larger array as well.
    _seams[static_cast<int>(seam)] = std::move(step);
}

void Engine::RunSeam(FrameSeam seam) {
    // A seam nobody has set is skipped; calling an empty std::function would throw.
    if (_seams[static_cast<int>(seam)]) _seams[static_cast<int>(seam)]();
}

void Engine::RunFrame(double realFrameSeconds) {
    if (_inFrame) {
        Log::Error("Engine::RunFrame: a frame is already running");
        return;
    }
    Running running(*this);
    _inFrame = true;
    _time.AdvanceFrame();
    RunSeam(FrameSeam::Input);
    _time.MeasureFrame(realFrameSeconds);
    RunStartPass();
    RunSeam(FrameSeam::Contacts);
    RunUpdatePass(false);
    _routines.RunPass([this](const Component& owner) { return SkipsFrame(owner); });
    RunUpdatePass(true);
    ProcessDestroys();
    if (_requestedScene) {
        // The name is moved out and the request cleared before loading, because the new scene's
        // creation steps may request another scene. That request then stays for the next frame,
        // and the view passed to LoadScene keeps pointing at this local string.
        std::string name = std::move(*_requestedScene);
        _requestedScene.reset();
        if (std::optional<DataError> error = LoadScene(name)) {
            Log::Error(error->Text());
            _sceneLoadError = std::move(error);
        }
    }
    // Comes after the destroys and the scene load, since both leave null entries in the registry.
    Compact();
    RunSeam(FrameSeam::Render);
    _inFrame = false;
}

// In sweeps, as the components woke: one that wakes during a sweep starts in the next, and so does
// one enabled during a sweep that woke before the component being started.
void Engine::RunStartPass() {
    // Sweeps repeat until one starts nothing. _nextAwakeOrder is read anew for each sweep as its
    // limit: if it is 8 when a sweep begins, a component woken by a Start gets 8 or more and waits
    // for the next sweep.
    bool startedAny = true;
    while (startedAny) {
        startedAny = false;
        _startQueue.Walk(
            [this, &startedAny](Component& component) {
                if (!component._on) {
                    // Out until it is enabled again.
                    component._waitingToStart = false;
                    _startQueue.Remove(component._awakeOrder);
                    return;
                }
                // Kept: it starts after all if it is taken out from under a doomed parent in time.
                if (SkipsFrame(component)) return;
                // All bookkeeping is done before Start() runs. If Start() disables the component,
                // Disable finds it in the update lists and takes it out; if it then enables it
                // again, _started keeps it from being queued a second time.
                component._waitingToStart = false;
                _startQueue.Remove(component._awakeOrder);
                component._started = true;
                JoinUpdates(component);
                component.Start();
                startedAny = true;
            },
            _nextAwakeOrder);
    }
}

bool Engine::SkipsFrame(const Component& component) const {
    return MayHaveDestroyPending() && component.IsDestroyPending();
}

void Engine::RunUpdatePass(bool late) {
    if (late) {
        _lateUpdaters.Walk([this](Component& component) {
            if (!SkipsFrame(component)) component.LateUpdate();
        });
    } else {
        _updaters.Walk([this](Component& component) {
            if (!SkipsFrame(component)) component.Update();
        });
    }
}

void Engine::JoinUpdates(Component& component) {
    // Called from both Enable and the start pass, so whichever meets the second condition does the
    // insert: a first enable does nothing here, while enabling again after the start joins at
    // once. The join order is fixed at registration, so the component returns to its old place.
    if (!component._on || !component._started) return;
    if (component._steps & Component::UpdateStep) _updaters.Insert(component._joinOrder, &component);
    if (component._steps & Component::LateUpdateStep) _lateUpdaters.Insert(component._joinOrder, &component);
}

void Engine::LeaveUpdates(Component& component) {
    if (component._steps & Component::UpdateStep) _updaters.Remove(component._joinOrder);
    if (component._steps & Component::LateUpdateStep) _lateUpdaters.Remove(component._joinOrder);
}

void Engine::SendApplicationPause(bool paused) {
    Running running(*this);
    // The count is taken once, so components registered by a handler are not told. Access is by
    // index because such a registration can reallocate the vector, and null entries are components
    // unregistered since the last Compact.
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component == nullptr || !component->_awakened) continue;
        // Only the object's activity counts here, so a disabled component that has woken is told
        // too.
        if (!component->GetGameObject().ActiveInHierarchy()) continue;
        component->OnApplicationPause(paused);
    }
}

void Engine::SendApplicationQuit() {
    Running running(*this);
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component == nullptr || !component->_awakened) continue;
        if (!component->GetGameObject().ActiveInHierarchy()) continue;
        component->OnApplicationQuit();
    }
}

void Engine::SetAssetsRoot(std::filesystem::path root) {
    _assets.SetMain(std::move(root));
    _templates->Clear();
}

void Engine::SetAssetsOverlay(std::optional<std::filesystem::path> overlay) {
    _assets.SetOverlay(std::move(overlay));
    _templates->Clear();
}

std::optional<DataError> Engine::LoadSceneNow(std::string_view name) {
    // Inside a frame the passes may be walking the very components a load would free, so the load
    // is refused and the name returned in the error's file field.
    if (_inFrame) return DataError{std::string(name), "", "a scene loads at once only between frames"};
    if (_shuttingDown) return DataError{std::string(name), "", "the engine is shutting down"};
    Running running(*this);
    return LoadScene(name);
}

void Engine::RequestSceneLoad(std::string name) {
    if (_shuttingDown) return;
    // Outside a frame the request simply waits for the end of the next one.
    _requestedScene = std::move(name);
}

// The new scene is read and built before the running one goes, so broken data changes nothing.
std::optional<DataError> Engine::LoadScene(std::string_view name) {
    std::vector<std::unique_ptr<GameObject>> roots;
    if (std::optional<DataError> error = SceneLoader::Build(*_templates, _assets, name, roots)) return error;
    // Only the active scene is emptied; survivors stay. Its objects are destroyed while
    // _activeScene still points to their scene, and only then is the scene itself replaced.
    UnloadScenes({_activeScene.get()});
    _activeScene = std::make_unique<Scene>(*this, std::string(name));
    if (_sceneStartHook) _sceneStartHook(_activeScene->Name());
    AttachTrees(std::move(roots), *_activeScene, nullptr);
    return std::nullopt;
}

void Engine::MarkSurviveSceneLoads(GameObject& object) {
    GameObject& root = object.Root();
    // Nothing happens for a tree of another engine, one already among the survivors or one being
    // destroyed.
    if (root.GetEngine() != this || root._scene == _survivorScene.get() || root._destroying) return;
    std::unique_ptr<GameObject> owned = root._scene->ReleaseRoot(&root);
    if (owned == nullptr) return;
    // Only ownership and the scene pointers change. No component is disabled, woken or registered
    // again, so join orders and running routines are kept.
    owned->SetSceneInTree(_survivorScene.get());
    _survivorScene->AddRoot(std::move(owned));
}

void Engine::QueueDestroy(Object* object) {
    _destroyQueue.emplace_back(object);
}

void Engine::AttachTrees(std::vector<std::unique_ptr<GameObject>> trees, Scene& scene, GameObject* parent) {
    Running running(*this);
    // Two passes: every tree is placed and registered before any is activated. An Awake can
    // therefore find objects of later trees, and whatever it creates gets a higher join order than
    // all the trees built here.
    std::vector<GameObject*> roots;
    for (auto& tree : trees) {
        GameObject* root = tree.get();
        roots.push_back(root);
        if (parent != nullptr) {
            parent->AdoptChild(std::move(tree));
        } else {
            tree->SetSceneInTree(&scene);
            scene.AddRoot(std::move(tree));
        }
        root->VisitTree([this](GameObject& object) {
            for (auto& component : object._components) Register(*component);
        });
    }
    for (GameObject* root : roots) {
        if (root->ActiveInHierarchy()) ActivateTree(*root, true);
    }
}

void Engine::OnComponentAdded(Component& component) {
    Running running(*this);
    Register(component);
    GameObject& object = component.GetGameObject();
    if (!object.ActiveInHierarchy()) return;
    Awaken(component);
    // Awake may already have enabled or disabled the component, switched off its object or led to
    // its destruction, so all conditions are tested after it. The _on test prevents a second
    // OnEnable.
    if (component._enabled && !component._on && object.ActiveInHierarchy() && !object._destroying) Enable(component);
}

// Creation steps and enables for a tree that has just become active. While a built tree is being
// created, the objects active at the start get their creation steps even if an earlier one switches
// them off; on a plain activation each object must still be active when its turn comes.
void Engine::ActivateTree(GameObject& root, bool creatingTree) {
    Running running(*this);
    // The tree is collected into a list kept by the engine; a switch made by a step below appends
    // its own tree behind this one and takes it off again.
    const std::size_t from = _treeScratch.size();
    CollectSwitchedOnTree(root, _treeScratch);
    const std::size_t to = _treeScratch.size();
    // Nested calls share the list like a stack: with three entries here, a switch made by a step
    // works from index 3 on and shrinks the list back to 3. Entries are reached by index because
    // that growth can reallocate it.
    for (std::size_t at = from; at < to; ++at) {
        GameObject* object = _treeScratch[at].Get();
        if (object == nullptr || object->_destroying) continue;
        if (!creatingTree && !object->ActiveInHierarchy()) continue;
        // The size is read on each turn, so a component added by an earlier one's step is reached
        // too; _awakened and _on keep it from being woken or enabled twice.
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component* component = object->_components[i].get();
            // Waking does not depend on _enabled: a disabled component on an active object gets
            // its Awake, but no OnEnable.
            if (!component->_awakened) Awaken(*component);
            if (component->_enabled && !component->_on && object->ActiveInHierarchy() && !object->_destroying) {
                Enable(*component);
            }
        }
    }
    _treeScratch.resize(from);
}

void Engine::DeactivateTree(GameObject& root) {
    // The root must already be inactive in the hierarchy when this is called, otherwise the loop
    // below leaves its components alone.
    Running running(*this);
    const std::size_t from = _treeScratch.size();
    CollectSwitchedOnTree(root, _treeScratch);
    const std::size_t to = _treeScratch.size();
    for (std::size_t at = from; at < to; ++at) {
        GameObject* object = _treeScratch[at].Get();
        if (object == nullptr) continue;
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component* component = object->_components[i].get();
            if (object->ActiveInHierarchy()) break;  // switched on again meanwhile
            // Routines stop even for components that are not on, since a disabled component may
            // still own some.
            _routines.StopAll(*component);
            if (component->_on) Disable(*component);
        }
    }
    _treeScratch.resize(from);
}

void Engine::SetComponentEnabled(Component& component, bool enabled) {
    Running running(*this);
    GameObject& object = component.GetGameObject();
    if (enabled) {
        // A component not yet woken is left alone here: ActivateTree reads _enabled after waking
        // it and enables it then.
        if (component._awakened && !component._on && object.ActiveInHierarchy() && !object._destroying) {
            Enable(component);
        }
    } else if (component._on) {
        Disable(component);
    }
}

void Engine::Register(Component& component) {
    if (component._engine != nullptr) return;
    component._engine = this;
    // The index lets Unregister find the entry without a search; Compact must keep it up to date.
    component._registryIndex = _components.size();
    component._joinOrder = _nextJoinOrder++;
    _components.push_back(&component);
}

void Engine::Unregister(Component& component) {
    if (component._engine != this) return;
    component._engine = nullptr;
    LeaveUpdates(component);
    if (component._waitingToStart) {
        component._waitingToStart = false;
        _startQueue.Remove(component._awakeOrder);
    }
    if (component._registryIndex < _components.size() && _components[component._registryIndex] == &component) {
        // The entry is cleared, not erased, so that the indexes of the others stay right and a
        // loop over _components under way skips nobody.
        _components[component._registryIndex] = nullptr;
        _registryHasHoles = true;
    }
}

void Engine::Forget(Component& component) {
    Running running(*this);
    _routines.StopAll(component);
    Unregister(component);
}

bool Engine::StartRoutine(Component& owner, std::string_view name, Routine routine) {
    Running running(*this);
    return _routines.Start(owner, name, std::move(routine));
}

void Engine::StopRoutine(const Component& owner, std::string_view name) {
    Running running(*this);
    _routines.Stop(owner, name);
}

void Engine::StopAllRoutines(const Component& owner) {
    Running running(*this);
    _routines.StopAll(owner);
}

void Engine::Awaken(Component& component) {
    // Set before Awake() runs, so that if Awake switches its own object off and on, the nested
    // activation does not wake it again.
    component._awakened = true;
    component._awakeOrder = _nextAwakeOrder++;
    component.Awake();
}

void Engine::Enable(Component& component) {
    component._on = true;
    // A component disabled and enabled again before its Start is still marked as waiting, so it
    // keeps its single place in the queue.
    if (!component._started && !component._waitingToStart) {
        component._waitingToStart = true;
        _startQueue.Insert(component._awakeOrder, &component);
    }
    JoinUpdates(component);
    component.OnEnable();
}

void Engine::Disable(Component& component) {
    // The start queue is not touched here; the start pass drops the component if it is still off
    // when its turn comes.
    component._on = false;
    LeaveUpdates(component);
    component.OnDisable();
}

void Engine::ProcessDestroys() {
    while (!_destroyQueue.empty()) {
        // The queue is taken whole because OnDisable and OnDestroy may queue more. The loop
        // handles those in the same step, and objects already gone are dropped by the null test.
        std::vector<Handle<Object>> queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        std::vector<Object*> targets;
        for (auto& entry : queue) {
            if (Object* object = entry.Get()) targets.push_back(object);
        }
        DestroyBatch(targets);
    }
}

// Everything of a batch hears OnDisable, then OnDestroy, before any of it is freed, so that what
// goes may still reach what goes with it. A destroyed subscriber is forgotten by the events it
// subscribed to from its OnDestroy on.
void Engine::DestroyBatch(const std::vector<Object*>& targets) {
    // Marks are set and read through the batch: the passes must look for them till it ends.
    ++_destroyDepth;
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{_destroyDepth};
    std::vector<GameObject*> roots;
    std::vector<GameObject*> objects;
    // Targets may overlap or repeat. With parent P and child C queued as P, C, the visit of P
    // marks C, which is then no root of its own. Queued as C, P, both are roots but C is listed
    // once. A root thus never lies below an earlier one, so freeing them in order touches nothing
    // already freed.
    for (Object* target : targets) {
        auto* root = dynamic_cast<GameObject*>(target);
        if (root == nullptr || root->_destroying) continue;
        roots.push_back(root);
        root->VisitTree([&objects](GameObject& object) {
            if (object._destroying) return;  // already taken as the root of its own subtree
            object._destroying = true;
            objects.push_back(&object);
        });
    }
    std::vector<Component*> parts;  // components that go without their object
    for (Object* target : targets) {
        auto* component = dynamic_cast<Component*>(target);
        // A component whose object goes too is already covered by that object.
        if (component == nullptr || component->GetGameObject()._destroying) continue;
        if (std::find(parts.begin(), parts.end(), component) == parts.end()) parts.push_back(component);
    }
    std::vector<Component*> going;
    for (GameObject* object : objects) {
        for (auto& component : object->_components) going.push_back(component.get());
    }
    going.insert(going.end(), parts.begin(), parts.end());

    for (Component* component : going) _routines.StopAll(*component);
    for (Component* component : going) {
        if (component->_on) Disable(*component);
    }
    for (Component* component : going) {
        // A component that never woke gets no OnDestroy, but is still marked as torn down.
        if (component->_awakened) component->OnDestroy();
        component->MarkTornDown();
    }
    for (GameObject* object : objects) object->MarkTornDown();
    for (Component* component : going) {
        _routines.StopAll(*component);  // one its own OnDisable or OnDestroy started
        Unregister(*component);
    }

    for (Component* component : parts) {
        auto& components = component->GetGameObject()._components;
        auto it =
            std::find_if(components.begin(), components.end(),
                         [component](const std::unique_ptr<Component>& owned) { return owned.get() == component; });
        if (it != components.end()) {
            // Moved out before the erase, so that its destructor runs when the object's list no
            // longer holds it.
            std::unique_ptr<Component> owned = std::move(*it);
            components.erase(it);
        }
    }
    for (GameObject* root : roots) {
        // Each root is freed at the end of its turn, after its parent or scene has let go of it.
        std::unique_ptr<GameObject> owned;
        if (root->_parent != nullptr) {
            owned = root->_parent->ReleaseChild(root);
        } else if (root->_scene != nullptr) {
            owned = root->_scene->ReleaseRoot(root);
        }
    }
}

void Engine::UnloadScenes(const std::vector<Scene*>& scenes) {
    // Repeats because an OnDisable or OnDestroy may add new roots to these scenes; it ends once
    // all of them are empty.
    while (true) {
        std::vector<Object*> roots;
        for (Scene* scene : scenes) {
            for (std::size_t i = 0; i < scene->RootCount(); ++i) roots.push_back(scene->Root(i));
        }
        if (roots.empty()) return;
        DestroyBatch(roots);
    }
}

void Engine::Compact() {
    if (!_registryHasHoles) return;
    _registryHasHoles = false;
    // Closes the gaps in place and keeps the order: A, null, B, C becomes A, B, C with B at index
    // 1 and C at 2. The write position never passes the one being read, so no unread entry is
    // overwritten.
    std::size_t kept = 0;
    for (Component* component : _components) {
        if (component == nullptr) continue;
        component->_registryIndex = kept;
        _components[kept++] = component;
    }
    _components.resize(kept);
}

}  // namespace engine
