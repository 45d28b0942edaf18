#pragma once

// The host that runs the game: it owns the loaded scenes, its systems and its clock, and runs the
// frame loop. The application makes one Engine; a test may make several side by side.
//
//     engine::Engine host;
//     host.RunFrame(1.0 / 60.0);       // one frame, given the real time since the last one
//
// Objects and components reach their own engine through their scene (GetEngine()). Class-wide
// accessors (Time, SceneManager, Template::Find, singletons) answer for the running engine,
// Engine::Instance(): the engine whose frame, scene load or other call into game code is under way,
// else the newest engine still alive. Nothing is created while an engine shuts down.
//
// One frame, in this fixed order (the frame's number advances first, before input, so that a
// routine started from input waits like one started in update):
//  1. input                 (the Input seam)
//  2. time                  (engine/Time.h: frame time = min(real, 1/3 s) x time scale)
//  3. first-frame steps     (Start of components awakened since, that are active and enabled;
//                            also of those created by these Starts)
//  4. contact pass          (the Contacts seam)
//  5. update                (Update of every active, enabled, started component)
//  6. routine resumption    (engine/Routine.h)
//  7. late update           (LateUpdate, same components as 5)
//  8. deferred destroys, then a requested scene load (engine/SceneManager.h)
//  9. render                (the Render seam)
// Steps 5 and 7 go through components in the order they joined a running scene: a built tree in
// file order (parents before children, components as listed), later additions after. Objects and
// components marked for destruction are skipped from then on. Step 3 goes through them in the
// order they woke. Each pass holds only what it runs (components wait to start from the moment they
// are enabled; those that update, from their start while enabled), so idle components cost nothing.
// What goes together (the destroys of a frame, the scene a load replaces, everything at shutdown)
// hears every OnDisable, then every OnDestroy, before any of it is freed.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/AssetFolders.h"
#include "engine/kernel/ComponentList.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/DataError.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/RoutineFramePool.h"
#include "engine/kernel/RoutineRunner.h"
#include "engine/kernel/Scene.h"
#include "engine/kernel/SystemSet.h"
#include "engine/kernel/TemplateLibrary.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/TypeKey.h"

namespace engine {

class Component;
class GameObject;
class Object;

// Where other parts of the game plug into the frame (input, physics contacts, drawing).
enum class FrameSeam { Input, Contacts, Render };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine (see above), or null when there is none.
    static Engine* Instance();

    void RunFrame(double realFrameSeconds);
    bool InFrame() const { return _inFrame; }
    bool ShuttingDown() const { return _shuttingDown; }
    // False while no object or component of this engine can be marked for destruction (none asked
    // for since the last destroy step, none being destroyed): the passes skip the look up the tree.
    bool MayHaveDestroyPending() const { return !_destroyQueue.empty() || _destroyDepth > 0; }
    // This engine's frame number (Time::FrameCount() answers for the running engine only).
    std::int64_t FrameCount() const { return _time.frameCount; }
    std::size_t RunningRoutineCount() const { return _routines.RunningCount(); }
    // Where the routines made while this engine runs keep their frames.
    RoutineFramePool& RoutineFrames() { return *_routineFrames; }
    void SetSeam(FrameSeam seam, std::function<void()> step);

    // Tells every awakened component on an active object, at once.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // The systems this engine owns (engine/kernel/SystemSet.h); destroyed after the last scene.
    SystemSet& Systems() { return _systems; }

    // Class-wide state kept per engine, one value of each type, made on first use and destroyed
    // with the engine: what would be a static of a class whose rules say "one per game".
    //     struct Slot { engine::Handle<Pool> instance; };
    //     Slot& slot = engine.ClassState<Slot>();
    template <class T>
    T& ClassState();

    // The component types that scene and template data may name.
    ComponentRegistry& Registry() { return _registry; }
    // The folder holding scenes/ and templates/ ("assets" unless set), and a folder of other
    // content searched before it (engine/kernel/AssetFolders.h). Changing either forgets the
    // templates read so far.
    void SetAssetsRoot(std::filesystem::path root);
    void SetAssetsOverlay(std::optional<std::filesystem::path> overlay);
    const std::filesystem::path& AssetsRoot() const { return _assets.Main(); }
    const AssetFolders& Assets() const { return _assets; }
    TemplateLibrary& Templates() { return *_templates; }

    // Replaces the running scene by the named one at once; only between frames (the first scene).
    // Broken data gives its error and keeps the running scene.
    std::optional<DataError> LoadSceneNow(std::string_view name);
    // Asks for a scene load at the end of the running frame (the last request wins); broken data
    // is logged, kept for TakeSceneLoadError, and the running scene stays.
    void RequestSceneLoad(std::string name);
    // Told the name of every scene that starts, when the scene before it has gone and before the
    // new scene's objects are created (the run's trace and scripted input count from there).
    void SetSceneStartHook(std::function<void(const std::string&)> hook) { _sceneStartHook = std::move(hook); }
    std::optional<DataError> TakeSceneLoadError() { return std::exchange(_sceneLoadError, std::nullopt); }

    Scene& ActiveScene() { return *_activeScene; }
    Scene& SurvivorScene() { return *_survivorScene; }
    // Moves the object's whole tree (from its root) to the survivors; only objects of this engine.
    void MarkSurviveSceneLoads(GameObject& object);

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Template;
    friend class Time;

    // Makes this the running engine while game code runs from inside one of its calls.
    class Running {
    public:
        explicit Running(Engine& engine) : _outer(std::exchange(_running, &engine)) {}
        ~Running() { _running = _outer; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        Engine* _outer;
    };

    void QueueDestroy(Object* object);
    // Puts built trees into a scene (or under a parent), then runs the creation steps of every
    // component on the objects active at that moment.
    void AttachTrees(std::vector<std::unique_ptr<GameObject>> trees, Scene& scene, GameObject* parent);
    void OnComponentAdded(Component& component);
    void ActivateTree(GameObject& root, bool creatingTree);
    void DeactivateTree(GameObject& root);
    void SetComponentEnabled(Component& component, bool enabled);

    void Register(Component& component);
    void Unregister(Component& component);
    // A component going away that is still registered: its routines end and it leaves the lists.
    void Forget(Component& component);
    bool StartRoutine(Component& owner, std::string_view name, Routine routine);
    void StopRoutine(const Component& owner, std::string_view name);
    void StopAllRoutines(const Component& owner);
    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    // Into and out of the update passes that the component's type takes part in.
    void JoinUpdates(Component& component);
    void LeaveUpdates(Component& component);
    bool SkipsFrame(const Component& component) const;

    void RunStartPass();
    void RunUpdatePass(bool late);
    void ProcessDestroys();
    void DestroyBatch(const std::vector<Object*>& targets);
    void UnloadScenes(const std::vector<Scene*>& scenes);
    std::optional<DataError> LoadScene(std::string_view name);
    void Compact();
    void RunSeam(FrameSeam seam);

    static inline Engine* _running = nullptr;
    static inline std::vector<Engine*> _live;  // oldest first

    struct ClassStateEntry {
        const void* key;
        std::shared_ptr<void> value;
    };

    // Declared in the order they may rely on each other: what the scenes' objects reach while they
    // are destroyed comes first and goes last.
    TimeState _time;
    // Closed last: routine frames may still be freed while the scenes go.
    struct FramePoolCloser {
        void operator()(RoutineFramePool* pool) const noexcept { pool->Close(); }
    };
    std::unique_ptr<RoutineFramePool, FramePoolCloser> _routineFrames{RoutineFramePool::Open()};
    ComponentRegistry _registry;
    SystemSet _systems;
    std::vector<ClassStateEntry> _classState;
    AssetFolders _assets;
    std::unique_ptr<TemplateLibrary> _templates;
    RoutineRunner _routines;
    std::vector<Component*> _components;  // every registered component, in the order they joined
    bool _registryHasHoles = false;
    std::uint64_t _nextJoinOrder = 1;
    std::uint64_t _nextAwakeOrder = 1;
    ComponentList _startQueue;    // awakened, enabled, not started: by awake order
    ComponentList _updaters;      // started, enabled, with an Update: by join order
    ComponentList _lateUpdaters;  // the same, with a LateUpdate
    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _survivorScene;
    std::vector<Handle<Object>> _destroyQueue;
    int _destroyDepth = 0;
    std::vector<Handle<GameObject>> _treeScratch;  // the trees being switched on or off
    std::function<void()> _seams[3];
    std::optional<std::string> _requestedScene;
    std::function<void(const std::string&)> _sceneStartHook;
    std::optional<DataError> _sceneLoadError;
    bool _inFrame = false;
    bool _shuttingDown = false;
};

template <class T>
T& Engine::ClassState() {
    for (auto& entry : _classState) {
        if (entry.key == TypeKey<T>()) return *static_cast<T*>(entry.value.get());
    }
    auto value = std::make_shared<T>();
    T& made = *value;
    _classState.push_back({TypeKey<T>(), std::move(value)});
    return made;
}

}  // namespace engine
