#pragma once
// The world: owns every object, runs the frame, and schedules routines, invocations and destroys.
//
// World::Step(dt) runs one frame in this order:
//  1. main-thread tasks and systems' input latch;  2. fixed steps (FixedUpdate, then systems' fixed step);
//  3. Start;  4. Update;  5. routines;  6. invocations;  7. LateUpdate;  8. deferred destroys;
//  9. systems' draw;  10. end-of-frame routines.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

// A back-end part of the world (physics, drawing, input, audio) that hooks into the frame.
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    virtual void OnFrameBegin(World&) {}
    virtual void OnFixedStep(World&) {}
    virtual void OnLateFrame(World&) {}  // after LateUpdate and destroys, before drawing
    virtual void OnDraw(World&) {}
    // A component is about to be freed: drop references to it. (Deactivation reaches components as
    // OnDisable.)
    virtual void OnComponentGone(Component&) {}
};

struct SceneInfo {
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
};

// What a lookup of T that found nothing learnt, so that asking again walks no objects until something that
// could make it find one has happened: a component added, or an object switched on in the hierarchy, of a
// type not known to be other than T (see detail::MarkFindable), or a world made or ended. One per T.
template <class T>
class TypeAbsence {
  public:
    // How many lookups with it walked the world's objects.
    std::uint64_t walks() const { return walks_; }
    void Forget() { known_ = false; }

  private:
    friend class World;
    enum class Verdict : std::uint8_t { kUnknown, kOther, kIs };

    bool StillAbsent(const World& world);
    bool IsOther(std::size_t typeId) const {
        return typeId < verdicts_.size() && verdicts_[typeId] == Verdict::kOther;
    }
    Verdict& VerdictOf(std::size_t typeId) {
        if (typeId >= verdicts_.size()) verdicts_.resize(detail::ComponentTypeCount(), Verdict::kUnknown);
        return verdicts_[typeId];
    }
    bool IsT(std::size_t typeId);
    void Remember(const World& world);

    bool known_ = false;
    const World* world_ = nullptr;
    std::uint64_t worlds_ = 0;
    std::uint64_t stamp_ = 0;
    std::uint64_t walks_ = 0;
    // By component type id: whether its components are a T, once asked.
    std::vector<Verdict> verdicts_;
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that static lookups and `Time` use: the most recently created one still alive.
    static World* Current();
    static World& Get();
    // Counts the worlds made and ended in this process.
    static std::uint64_t worldChanges();

    void Step(float frameSeconds);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    // Real time normally follows the frame time; a window run may feed it the wall clock.
    void SetRealtimeSource(double (*source)()) { realtimeSource_ = source; }

    GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr) {
        return CreateObject(std::move(name), parent, false);
    }
    // Copies an object tree under `parent`: each component's designer state (see Component::operator=),
    // with fresh runtime state.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Instantiate hands each original object and component beside its copy to this hook before the copy
    // wakes, so references inside the copied tree can be pointed at the copy (the scene module sets it).
    using CopyHook = void (*)(const std::vector<std::pair<const Object*, Object*>>& originalToCopy);
    static void SetCopyHook(CopyHook hook);
    // Copies the registered designer fields of `from` into `to` (same type); false when the type registers
    // none, or one that cannot be copied. Set by the module that keeps the field registry.
    using FieldCopy = bool (*)(Component& to, const Component& from);
    static void SetFieldCopy(FieldCopy copy);
    // Builds objects without callbacks; FinishConstruction wakes the tree (used by template loaders).
    GameObject* CreateUnderConstruction(std::string name, Transform* parent);
    void FinishConstruction(GameObject& root);

    // Deferred to the frame's end; the object reads as destroyed at once.
    void Destroy(Object* object, float delay = 0);
    // OnDisable and OnDestroy run at once. From inside a callback of a pass that wakes, switches off or
    // frees objects, the memory and the place in the lists stay until that pass ends.
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);

    // Lookups. Inactive objects (and components that have not woken) only when asked.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : objects_) {
            if (go->destroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& go : objects_) {
            if (go->destroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (T* t : go->GetComponents<T>()) out.push_back(t);
        }
        return out;
    }
    // FindObjectOfType<T>(), which, having found nothing, walks again only when a T may have appeared.
    template <class T>
    T* FindObjectOfType(TypeAbsence<T>& absence) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Application events, delivered to every component of every live object.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Systems are created on first use and live as long as the world.
    template <class T>
    T& GetSystem() {
        if (WorldSystem* hinted = HintedSystem(typeid(T))) return static_cast<T&>(*hinted);
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) {
            auto system = std::make_unique<T>(*this);
            T* raw = system.get();
            systemOrder_.push_back(raw);
            systems_.emplace(typeid(T), std::move(system));
            Hint(typeid(T), raw);
            return *raw;
        }
        Hint(typeid(T), it->second.get());
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindSystem() const {
        if (WorldSystem* hinted = HintedSystem(typeid(T))) return static_cast<T*>(hinted);
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) return nullptr;
        Hint(typeid(T), it->second.get());
        return static_cast<T*>(it->second.get());
    }

    // Scenes known to this world; the scene loader fills them.
    std::vector<SceneInfo>& scenes() { return scenes_; }
    int activeSceneIndex() const { return activeScene_; }
    void SetActiveSceneIndex(int index) { activeScene_ = index; }

    // Routines and invocations (component API forwards here).
    Coroutine StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const Coroutine& routine);
    void StopRoutinesOf(Component& owner);
    void AddInvoke(Component& owner, std::string_view method, float delay, float rate);
    void CancelInvokes(const Component& owner, std::string_view method, bool all);
    bool HasInvoke(const Component& owner, std::string_view method) const;
    std::size_t routineCount() const;

    // Transforms `watcher` watches (Transform::Watch) whose world pose changed since its last call, each
    // once; lets a back-end keep world-space caches (collider bounds, draw matrices) without looking at
    // every transform each step.
    void TakeMovedTransforms(MoveWatcher watcher, std::vector<Transform*>& out);
    // Room for every object now in the world to move, each on its own, between two such calls: a frame
    // that parks a chunk's hundred coins at once would otherwise grow the lists of moved transforms.
    void ReserveMoveRoom();

    // While a pass runs (waking, switching off, freeing a tree, or a walk of game code that keeps plain
    // pointers to objects across callbacks), what a callback frees keeps its memory and its place in the
    // lists, so the pass can still look at it; the outermost pass releases it.
    class Pass {
      public:
        explicit Pass(World& world) : world_(world) { ++world_.passDepth_; }
        ~Pass() {
            if (--world_.passDepth_ == 0) world_.ReleaseFreed();
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

      private:
        World& world_;
    };

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    struct Impl;

    GameObject* CreateObject(std::string name, Transform* parent, bool underConstruction);
    // A kept list for SetActive's changed objects, one per nested call, handed back when the call ends.
    std::vector<GameObject*> BorrowObjectList();
    void ReturnObjectList(std::vector<GameObject*> list);
    void RegisterComponent(Component& component);
    // Whether the component waits in the start queue once enabled.
    static bool StartMatters(const Component& component);
    // The component's memory is about to be released.
    void DropStartable(const Component& component);
    void ActivateTree(GameObject& go);
    void DeactivateTree(GameObject& go);
    void Awaken(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    // Every Ref to it reads null at once, and its routines never step again.
    void MarkComponentDestroyed(Component& component);
    void MarkTreeDestroyed(GameObject& go);
    void FreeObject(GameObject* go);
    void FreeComponent(Component* component);
    void ReleaseFreed();
    void DetachFreedRoot(Transform& root, bool batched);
    void CompactChildLists();
    void TearDown();
    void CopyComponent(Component& to, const Component& from);
    void DropMoved(Transform& transform);
    void RunDestroys();
    void RunFixedSteps(float scaledDelta);
    void RunStarts();
    void RunRoutines(bool endOfFrame);
    void RunInvokes();
    void ForEachComponent(const std::function<void(Component&)>& fn);
    void NotifyComponentGone(Component& component);
    void DropUpdatable(Component& component);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unique_ptr<Impl> impl_;
    TimeState time_;
    double (*realtimeSource_)() = nullptr;
    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
    // The systems last found, by the address of their type's description: the map hashes the type's name
    // on every lookup, and a frame that switches on hundreds of renderers and colliders asks for a system
    // for each. A type described at two addresses (two libraries) only misses here.
    struct SystemHint {
        const std::type_info* type = nullptr;
        WorldSystem* system = nullptr;
    };
    mutable std::array<SystemHint, 8> systemHints_{};
    static std::size_t HintSlot(const std::type_info& type) {
        return (reinterpret_cast<std::uintptr_t>(&type) >> 4) % std::tuple_size_v<decltype(systemHints_)>;
    }
    WorldSystem* HintedSystem(const std::type_info& type) const {
        const SystemHint& hint = systemHints_[HintSlot(type)];
        return hint.type == &type ? hint.system : nullptr;
    }
    void Hint(const std::type_info& type, WorldSystem* system) const {
        systemHints_[HintSlot(type)] = {&type, system};
    }
    std::vector<SceneInfo> scenes_;
    int activeScene_ = 0;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    int passDepth_ = 0;
    World* previous_ = nullptr;
    // Per watcher: tops of subtrees that moved since its last look, and the number of its looks.
    std::array<std::vector<Transform*>, kMoveWatcherCount> movedRoots_;
    std::array<std::uint64_t, kMoveWatcherCount> movedWalks_{};
};

template <class T>
bool TypeAbsence<T>::StillAbsent(const World& world) {
    if (!known_ || world_ != &world || worlds_ != World::worldChanges()) return false;
    const std::uint64_t last = detail::LastFindableStamp();
    if (last == stamp_) return true;
    const std::size_t types = detail::ComponentTypeCount();
    for (std::size_t id = 0; id < types; ++id)
        if (detail::FindableStampOf(id) > stamp_ && IsT(id)) return false;
    stamp_ = last;
    return true;
}

template <class T>
bool TypeAbsence<T>::IsT(std::size_t typeId) {
    Verdict& verdict = VerdictOf(typeId);
    if (verdict == Verdict::kUnknown) {
        verdict = Verdict::kOther;
        try {
            detail::ComponentTypeById(typeId).throwNull();
        } catch (T*) {
            verdict = Verdict::kIs;
        } catch (...) {
        }
    }
    return verdict == Verdict::kIs;
}

template <class T>
void TypeAbsence<T>::Remember(const World& world) {
    known_ = true;
    world_ = &world;
    worlds_ = World::worldChanges();
    stamp_ = detail::LastFindableStamp();
}

template <class T>
T* World::FindObjectOfType(TypeAbsence<T>& absence) const {
    if (absence.StillAbsent(*this)) return nullptr;
    ++absence.walks_;
    // As FindObjectOfType<T>() does, with no cast for a component whose type is known not to be a T.
    for (const auto& go : objects_) {
        if (go->destroyed() || !go->activeInHierarchy()) continue;
        for (const auto& c : go->components()) {
            if (c->destroyed()) continue;
            const std::size_t id = c->type_ ? c->type_->id : detail::ComponentTypeCount();
            if (absence.IsOther(id)) continue;
            if (T* t = dynamic_cast<T*>(c.get())) {
                absence.Forget();
                return t;
            }
            if (c->type_) absence.VerdictOf(id) = TypeAbsence<T>::Verdict::kOther;
        }
    }
    absence.Remember(*this);
    return nullptr;
}

// Shorthands on the current world, as game code writes them.
inline void Destroy(Object* object, float delay = 0) {
    World::Get().Destroy(object, delay);
}
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return World::Get().Instantiate(original, parent);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
