#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/routine_table.h"

namespace engine {

namespace {
World* gCurrent = nullptr;
std::uint64_t gWorldChanges = 0;
World::CopyHook gCopyHook = nullptr;
World::FieldCopy gFieldCopy = nullptr;

bool UpdateOrder(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->creationIndex() < b->creationIndex();
}

// Merges the sorted `added` into the sorted `list` from the back, in the list's own room: std::inplace_merge
// would take a buffer from the heap for every merge.
void MergeInto(std::vector<Component*>& list, const std::vector<Component*>& added) {
    std::size_t kept = list.size();
    std::size_t next = added.size();
    list.resize(kept + next);
    std::size_t to = list.size();
    while (next > 0) {
        if (kept > 0 && UpdateOrder(added[next - 1], list[kept - 1]))
            list[--to] = list[--kept];
        else
            list[--to] = added[--next];
    }
}
}  // namespace

struct World::Impl {
    // Components with an Update, LateUpdate or FixedUpdate, in execution order; freed ones become null.
    // Each component knows its slot, so dropping one costs nothing however long the lists are.
    std::vector<Component*> updatables;
    std::vector<Component*> pendingUpdatables;
    std::size_t nullUpdatables = 0;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Component>> startBatch;
    // Live components whose start matters: both start lists keep room for all of them, made as they are
    // created, so a burst of objects switched on mid-run queues them without allocating.
    std::size_t startables = 0;
    bool startsRunning = false;  // the batch is being walked: its room is made after the walk
    detail::RoutineTable routines;
    struct InvokeEntry {
        Ref<Component> owner;
        std::string method;
        double due;
        float rate;
        bool cancelled = false;
    };
    std::vector<InvokeEntry> invokes;
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    // Marked destroyed, freed at the frame's end. The life block tells whether it was freed meanwhile.
    std::vector<std::pair<Object*, std::shared_ptr<detail::Life>>> pendingFree;
    std::vector<std::pair<Object*, std::shared_ptr<detail::Life>>> freeBatch;
    // Freed during a pass; released (taken off the lists and deleted) when the outermost pass ends.
    std::vector<Component*> releasedComponents;
    std::vector<GameObject*> releasedObjects;
    std::vector<Component*> releasingComponents;
    std::vector<GameObject*> releasingObjects;
    std::vector<GameObject*> freeTree;
    std::vector<std::vector<GameObject*>> spareObjectLists;
    // The frame's destroy pass takes freed roots out of their parents' lists in one sweep per parent: one
    // by one, freeing a quarter of a large pool would shift the pool's list once per piece.
    bool batchDetach = false;
    std::vector<Transform*> parentsToCompact;
    std::uint64_t nextCreationIndex = 1;
    double fixedAccumulator = 0;
};

World::World() : impl_(std::make_unique<Impl>()) {
    ++gWorldChanges;
    previous_ = gCurrent;
    gCurrent = this;
}

World::~World() {
    TearDown();
    impl_->routines.clear();
    impl_->invokes.clear();
    for (auto& moved : movedRoots_) moved.clear();
    objects_.clear();
    systemOrder_.clear();
    systemHints_ = {};
    systems_.clear();
    if (gCurrent == this) gCurrent = previous_;
    ++gWorldChanges;
}

void World::TearDown() {
    Pass pass(*this);
    tearingDown_ = true;
    // Every object meets OnDisable and OnDestroy while all of them still exist; objects that callbacks
    // create meanwhile (a lazily made tracker) are torn down in a further round.
    std::vector<GameObject*> round;
    for (;;) {
        round.clear();
        for (const auto& go : objects_)
            if (!go->freed_) round.push_back(go.get());
        if (round.empty()) break;
        for (GameObject* go : round) {
            go->freed_ = true;
            go->MarkDestroyed();
            for (auto& c : go->components_) MarkComponentDestroyed(*c);
        }
        for (GameObject* go : round)
            for (std::size_t i = 0; i < go->components_.size(); ++i) DisableComponent(*go->components_[i]);
        for (GameObject* go : round)
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                Component& c = *go->components_[i];
                if (c.freed_) continue;
                c.freed_ = true;
                if (c.awoken_ && &c != go->transform_) c.OnDestroy();
            }
        // Frames of routines end here, while their owners exist; what their clean-up creates is torn
        // down in the next round.
        impl_->routines.clear();
    }
    for (auto& go : objects_)
        for (auto& c : go->components_) NotifyComponentGone(*c);
}

World* World::Current() {
    return gCurrent;
}

std::uint64_t World::worldChanges() {
    return gWorldChanges;
}

World& World::Get() {
    if (!gCurrent) {
        Log::Error("No world exists; creating one");
        static World fallback;
        return fallback;
    }
    return *gCurrent;
}

// ---- objects ---------------------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent, bool underConstruction) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    raw->scene_ = activeScene_;
    // Marked before parenting, so joining an inactive parent runs no deactivation for a tree in the making.
    raw->constructing_ = underConstruction;
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(go));
    if (parent) {
        raw->transform_->SetParent(parent, false);
        raw->scene_ = parent->gameObject()->scene_;
    }
    return raw;
}

GameObject* World::CreateUnderConstruction(std::string name, Transform* parent) {
    return CreateObject(std::move(name), parent, true);
}

void World::FinishConstruction(GameObject& root) {
    Pass pass(*this);
    auto clear = [](auto& self, GameObject* go) -> void {
        go->constructing_ = false;
        for (Transform* child : go->transform_->children()) self(self, child->gameObject());
    };
    clear(clear, &root);
    GameObject* parent = root.parentObject();
    // Flags first, then callbacks, parents before children.
    auto flags = [](auto& self, GameObject* go, bool parentOn) -> void {
        const bool now = go->activeSelf_ && parentOn;
        if (now && !go->activeInHierarchy_) go->MarkComponentsFindable();
        go->activeInHierarchy_ = now;
        for (Transform* child : go->transform_->children())
            self(self, child->gameObject(), go->activeInHierarchy_);
    };
    flags(flags, &root, parent ? parent->activeInHierarchy_ : true);
    std::vector<GameObject*> order;
    auto collect = [&order](auto& self, GameObject* go) -> void {
        order.push_back(go);
        for (Transform* child : go->transform_->children()) self(self, child->gameObject());
    };
    collect(collect, &root);
    for (GameObject* go : order)
        if (go->activeInHierarchy_ && !go->destroyed()) ActivateTree(*go);
}

void World::SetCopyHook(CopyHook hook) {
    gCopyHook = hook;
}

void World::SetFieldCopy(FieldCopy copy) {
    gFieldCopy = copy;
}

void World::CopyComponent(Component& to, const Component& from) {
    const detail::ComponentType* type = from.type_;
    if (type->copiesDesignerState && type->copy) {
        type->copy(to, from);
        return;
    }
    // The registered designer fields; runtime state (subscribers, running phases) stays fresh.
    if (gFieldCopy && gFieldCopy(to, from)) {
        to.enabled_ = from.enabled_;
        return;
    }
    if (type->copy)
        type->copy(to, from);
    else
        Log::Warning("Instantiate: " + type->name + " cannot be copied; it keeps its defaults",
                     to.gameObject());
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    Pass pass(*this);
    std::vector<std::pair<const Object*, Object*>> copies;
    auto clone = [this, &copies](auto& self, const GameObject& src, Transform* under) -> GameObject* {
        GameObject* go = CreateUnderConstruction(src.name(), under);
        if (gCopyHook) {
            copies.emplace_back(&src, go);
            copies.emplace_back(src.transform_, go->transform_);
        }
        go->tag_ = src.tag_;
        go->layer_ = src.layer_;
        go->activeSelf_ = src.activeSelf_;
        go->transform_->localPosition_ = src.transform_->localPosition_;
        go->transform_->localRotation_ = src.transform_->localRotation_;
        go->transform_->localScale_ = src.transform_->localScale_;
        for (const auto& c : src.components_) {
            if (c.get() == src.transform_ || c->destroyed()) continue;
            Component* copy = go->AddComponentByType(*c->type_);
            if (!copy) continue;
            if (gCopyHook) copies.emplace_back(c.get(), copy);
            CopyComponent(*copy, *c);
        }
        for (Transform* child : src.transform_->children())
            if (!child->destroyed()) self(self, *child->gameObject(), go->transform_);
        return go;
    };
    GameObject* root = clone(clone, original, parent);
    if (gCopyHook) gCopyHook(copies);
    FinishConstruction(*root);
    return root;
}

GameObject* World::Instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    return go;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects", object);
        return;
    }
    auto mark = [](auto& self, GameObject* go) -> void {
        go->scene_ = -1;
        for (Transform* child : go->transform_->children()) self(self, child->gameObject());
    };
    mark(mark, object);
}

GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
        auto slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (const auto& go : objects_) {
            if (go->destroyed() || go->transform()->parent() || go->name() != rootName) continue;
            Transform* t = go->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    for (const auto& go : objects_)
        if (!go->destroyed() && go->activeInHierarchy() && go->name() == nameOrPath) return go.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& go : objects_)
        if (!go->destroyed() && go->activeInHierarchy() && go->tag() == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_)
        if (!go->destroyed() && go->activeInHierarchy() && go->tag() == tag) out.push_back(go.get());
    return out;
}

// ---- lifecycle -------------------------------------------------------------------------------------------

namespace {
void KeepStartRoom(std::vector<Ref<Component>>& list, std::size_t wanted) {
    if (list.capacity() < wanted) list.reserve(std::max(wanted, 2 * list.capacity()));
}
}  // namespace

bool World::StartMatters(const Component& c) {
    // Nothing could tell whether a component with neither Start nor an update has started.
    return c.callbacks_ != 0 || !c.type_ || c.type_->hasStart;
}

void World::DropStartable(const Component& c) {
    if (StartMatters(c) && impl_->startables > 0) --impl_->startables;
}

void World::RegisterComponent(Component& c) {
    c.creationIndex_ = impl_->nextCreationIndex++;
    if (StartMatters(c)) {
        const std::size_t wanted = ++impl_->startables;
        KeepStartRoom(impl_->startQueue, wanted);
        if (!impl_->startsRunning) KeepStartRoom(impl_->startBatch, wanted);
    }
    if (!c.callbacks_) return;
    c.updatePending_ = true;
    c.updateSlot_ = impl_->pendingUpdatables.size();
    impl_->pendingUpdatables.push_back(&c);
}

void World::Awaken(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    c.Awake();
}

void World::EnableComponent(Component& c) {
    if (!c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.OnEnable();
    }
    if (!c.started_ && !c.queuedForStart_ && c.enabledCalled_ && StartMatters(c)) {
        c.queuedForStart_ = true;
        impl_->startQueue.emplace_back(&c);
    }
}

void World::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

std::vector<GameObject*> World::BorrowObjectList() {
    auto& spare = impl_->spareObjectLists;
    if (spare.empty()) return {};
    std::vector<GameObject*> list = std::move(spare.back());
    spare.pop_back();
    return list;
}

void World::ReturnObjectList(std::vector<GameObject*> list) {
    list.clear();
    impl_->spareObjectLists.push_back(std::move(list));
}

void World::ActivateTree(GameObject& go) {
    // Only this object: RefreshActiveInHierarchy hands each changed object in tree order. The pass keeps
    // the list steady when a callback destroys a component, so none is skipped.
    Pass pass(*this);
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        if (c.destroyed()) continue;
        Awaken(c);
        if (!go.activeInHierarchy_ || go.destroyed()) return;
        if (c.enabled_ && !c.destroyed()) EnableComponent(c);
        if (!go.activeInHierarchy_ || go.destroyed()) return;
    }
}

void World::DeactivateTree(GameObject& go) {
    Pass pass(*this);
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        StopRoutinesOf(c);
        DisableComponent(c);
        // Reactivated (or destroyed) by a callback: the rest stays as that left it.
        if (go.activeInHierarchy_ || go.destroyed()) return;
    }
}

void World::MarkComponentDestroyed(Component& c) {
    c.MarkDestroyed();
    c.routines_.MarkOwnerGone();
}

void World::MarkTreeDestroyed(GameObject& go) {
    go.MarkDestroyed();
    for (auto& c : go.components_) MarkComponentDestroyed(*c);
    for (Transform* child : go.transform_->children()) MarkTreeDestroyed(*child->gameObject());
}

void World::Destroy(Object* object, float delay) {
    if (!object || object->destroyed()) return;
    if (delay > 0) {
        impl_->delayedDestroys.push_back({Ref<Object>(object), time_.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkTreeDestroyed(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying a Transform is not allowed; destroy its GameObject", c->gameObject());
            return;
        }
        if (c->gameObject()->KeepsAsRequired(*c)) return;
        MarkComponentDestroyed(*c);
    }
    // The mark makes every Ref read null at once; the memory lives until the frame's end.
    impl_->pendingFree.emplace_back(object, object->life());
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    Pass pass(*this);
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject");
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object);
        c && !c->destroyed() && c->gameObject()->KeepsAsRequired(*c))
        return;
    if (!object->destroyed()) {
        if (auto* go = dynamic_cast<GameObject*>(object))
            MarkTreeDestroyed(*go);
        else if (auto* c = dynamic_cast<Component*>(object))
            MarkComponentDestroyed(*c);
        else
            object->MarkDestroyed();
    }
    if (auto* go = dynamic_cast<GameObject*>(object))
        FreeObject(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        FreeComponent(c);
}

void World::NotifyComponentGone(Component& c) {
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnComponentGone(c);
}

void World::DropUpdatable(Component& c) {
    if (c.updateSlot_ == Component::kNoUpdateSlot) return;
    // Null the slot rather than erase it: a frame pass may be walking the list right now.
    if (c.updatePending_) {
        impl_->pendingUpdatables[c.updateSlot_] = nullptr;
    } else {
        impl_->updatables[c.updateSlot_] = nullptr;
        ++impl_->nullUpdatables;
    }
    c.updateSlot_ = Component::kNoUpdateSlot;
}

void World::DropMoved(Transform& t) {
    for (std::size_t w = 0; w < kMoveWatcherCount; ++w) {
        Transform::Watching& watching = t.watching_[w];
        if (!watching.queued) continue;
        watching.queued = false;
        auto& moved = movedRoots_[w];
        Transform* last = moved.back();
        moved[watching.movedSlot] = last;
        last->watching_[w].movedSlot = watching.movedSlot;
        moved.pop_back();
    }
}

void World::FreeComponent(Component* c) {
    GameObject* go = c->gameObject_;
    // A component of an object being freed goes with it.
    if (!go || c == go->transform_ || c->freed_ || go->freed_) return;
    Pass pass(*this);
    c->freed_ = true;
    StopRoutinesOf(*c);
    if (go->activeInHierarchy_) DisableComponent(*c);
    if (c->awoken_) c->OnDestroy();
    NotifyComponentGone(*c);
    DropUpdatable(*c);
    impl_->releasedComponents.push_back(c);
}

void World::FreeObject(GameObject* root) {
    if (root->freed_) return;                                       // its tree is being freed already
    const bool batched = std::exchange(impl_->batchDetach, false);  // frees from callbacks detach at once
    Pass pass(*this);
    // The tree is fixed here: a destroyed object can neither gain nor lose children (SetParent refuses).
    // Its list borrows a kept buffer (a free from a callback meanwhile makes its own).
    std::vector<GameObject*> tree = std::move(impl_->freeTree);
    tree.clear();
    auto collect = [&tree](auto& self, GameObject* go) -> void {
        go->freed_ = true;
        tree.push_back(go);
        for (Transform* child : go->transform_->children())
            if (!child->leavingParent_) self(self, child->gameObject());
    };
    collect(collect, root);
    for (GameObject* go : tree)
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.freed_) continue;
            StopRoutinesOf(c);
            if (go->activeInHierarchy_) DisableComponent(c);
        }
    for (GameObject* go : tree)
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.freed_) continue;
            c.freed_ = true;
            if (c.awoken_ && &c != go->transform_) c.OnDestroy();
        }
    DetachFreedRoot(*root->transform_, batched);
    for (GameObject* go : tree) {
        DropMoved(*go->transform_);
        for (auto& c : go->components_) {
            MarkComponentDestroyed(*c);  // also what a callback added meanwhile
            NotifyComponentGone(*c);
            DropUpdatable(*c);
        }
    }
    impl_->releasedObjects.insert(impl_->releasedObjects.end(), tree.begin(), tree.end());
    impl_->freeTree = std::move(tree);
}

void World::DetachFreedRoot(Transform& root, bool batched) {
    Transform* parent = root.parent_;
    if (!parent) return;
    if (!batched) {
        root.DetachFromParent();
        return;
    }
    root.leavingParent_ = true;
    if (!parent->compactChildren_) {
        parent->compactChildren_ = true;
        impl_->parentsToCompact.push_back(parent);
    }
    root.LeaveParent();
}

void World::CompactChildLists() {
    for (Transform* parent : impl_->parentsToCompact) {
        std::erase_if(parent->children_, [](const Transform* child) { return child->leavingParent_; });
        parent->compactChildren_ = false;
    }
    impl_->parentsToCompact.clear();
}

void World::ReleaseFreed() {
    auto& components = impl_->releasedComponents;
    auto& released = impl_->releasedObjects;
    // The round's lists keep their buffers from frame to frame: a large one freed and grown again each
    // frame costs more than the frees themselves.
    auto& comps = impl_->releasingComponents;
    auto& objects = impl_->releasingObjects;
    while (!components.empty() || !released.empty()) {
        ++passDepth_;  // destructors that free more wait for the next round
        comps.swap(components);
        for (Component* c : comps) {
            GameObject* go = c->gameObject_;
            if (go->freed_) continue;  // deleted with its object below
            auto& list = go->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it == list.end()) continue;
            DropStartable(*c);
            list.erase(it);
            go->RecountMarks();
        }
        comps.clear();
        objects.swap(released);
        for (GameObject* go : objects) {
            // Swap with the last slot: the object list has no order to keep.
            for (const auto& c : go->components_) DropStartable(*c);
            std::size_t slot = go->worldIndex_;
            if (slot != objects_.size() - 1) {
                std::swap(objects_[slot], objects_.back());
                objects_[slot]->worldIndex_ = slot;
            }
            objects_.pop_back();
        }
        objects.clear();
        --passDepth_;
    }
}

void World::RunDestroys() {
    for (std::size_t i = 0; i < impl_->delayedDestroys.size();) {
        auto& d = impl_->delayedDestroys[i];
        if (!d.target) {
            impl_->delayedDestroys.erase(impl_->delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (time_.time >= d.due) {
            Object* target = d.target.get();
            impl_->delayedDestroys.erase(impl_->delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            Destroy(target);
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; loop until the queue is empty. The pass keeps what is freed readable
    // until the parents' lists are compacted.
    Pass pass(*this);
    // Taken for the pass and handed back after, so the batch keeps its buffer from frame to frame.
    auto batch = std::move(impl_->freeBatch);
    while (!impl_->pendingFree.empty()) {
        batch.swap(impl_->pendingFree);
        for (auto& [object, life] : batch) {
            if (!life->object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                impl_->batchDetach = true;
                FreeObject(go);  // nothing when freed with an ancestor already
                impl_->batchDetach = false;
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                FreeComponent(c);
            }
        }
        batch.clear();
    }
    impl_->freeBatch = std::move(batch);
    CompactChildLists();
}

// ---- routines and invocations
// ------------------------------------------------------------------------------

Coroutine World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (owner.destroyed() || !owner.gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + owner.gameObject()->name() +
                       "' is inactive!",
                   owner.gameObject());
        return {};
    }
    return Coroutine(impl_->routines.Start(owner, routine.release(), time_.inEndOfFrame));
}

void World::StopRoutine(const Coroutine& routine) {
    if (const auto& entry = routine.entry()) impl_->routines.Stop(*entry);
}

void World::StopRoutinesOf(Component& owner) {
    impl_->routines.StopAllOf(owner);
}

void World::TakeMovedTransforms(MoveWatcher watcher, std::vector<Transform*>& out) {
    const auto w = static_cast<std::size_t>(watcher);
    out.clear();
    const std::uint64_t walk = ++movedWalks_[w];
    for (Transform* t : movedRoots_[w]) {
        t->watching_[w].queued = false;
        t->CollectWatched(w, walk, out);
    }
    movedRoots_[w].clear();
}

void World::ReserveMoveRoom() {
    for (auto& moved : movedRoots_) moved.reserve(objects_.size());
}

std::size_t World::routineCount() const {
    return impl_->routines.aliveCount();
}

void World::RunRoutines(bool endOfFrame) {
    impl_->routines.Run(endOfFrame);
}

void World::AddInvoke(Component& owner, std::string_view method, float delay, float rate) {
    impl_->invokes.push_back(
        {Ref<Component>(&owner), std::string(method), time_.time + std::max(0.0f, delay), rate});
}

void World::CancelInvokes(const Component& owner, std::string_view method, bool all) {
    for (auto& inv : impl_->invokes)
        if (inv.owner.get() == &owner && (all || inv.method == method)) inv.cancelled = true;
}

bool World::HasInvoke(const Component& owner, std::string_view method) const {
    for (auto& inv : impl_->invokes)
        if (!inv.cancelled && inv.owner.get() == &owner && inv.method == method) return true;
    return false;
}

void World::RunInvokes() {
    auto& list = impl_->invokes;
    const std::size_t count = list.size();  // invocations added by a call wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].cancelled || time_.time < list[i].due) continue;
        Component* owner = list[i].owner.get();
        if (!owner) {
            list[i].cancelled = true;
            continue;
        }
        std::string method = list[i].method;
        if (list[i].rate > 0)
            list[i].due += list[i].rate;
        else
            list[i].cancelled = true;
        if (!owner->ReceiveMessage(method, {}))
            Log::Error(
                "Trying to Invoke method: " + owner->typeName() + "." + method + " couldn't be called.",
                owner->gameObject());
    }
    std::erase_if(list, [](const auto& inv) { return inv.cancelled; });
}

// ---- the frame -------------------------------------------------------------------------------------------

void World::RunStarts() {
    auto& batch = impl_->startBatch;
    batch.swap(impl_->startQueue);
    impl_->startsRunning = true;
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c) continue;
        c->queuedForStart_ = false;
        if (c->started_) continue;
        // Disabled before its first frame: Start waits until it is enabled again.
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    batch.clear();
    impl_->startsRunning = false;
    KeepStartRoom(batch, impl_->startables);
}

void World::RunFixedSteps(float scaledDelta) {
    impl_->fixedAccumulator += scaledDelta;
    const double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    const double frameTime = time_.time;
    while (impl_->fixedAccumulator >= step - 1e-9) {
        impl_->fixedAccumulator -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        time_.time = time_.fixedTime;
        auto& list = impl_->updatables;
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (c && (c->callbacks_ & detail::kHasFixedUpdate) && c->started_ && c->isActiveAndEnabled())
                c->FixedUpdate();
        }
        for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnFixedStep(*this);
        time_.inFixedStep = false;
        time_.time = frameTime;
    }
}

void World::Step(float frameSeconds) {
    // New components join the update order at the frame's start.
    auto& impl = *impl_;
    if (impl.nullUpdatables || !impl.pendingUpdatables.empty()) {
        std::erase(impl.updatables, nullptr);
        impl.nullUpdatables = 0;
        std::erase(impl.pendingUpdatables, nullptr);
        std::sort(impl.pendingUpdatables.begin(), impl.pendingUpdatables.end(), UpdateOrder);
        MergeInto(impl.updatables, impl.pendingUpdatables);
        impl.pendingUpdatables.clear();
        for (std::size_t i = 0; i < impl.updatables.size(); ++i) {
            impl.updatables[i]->updateSlot_ = i;
            impl.updatables[i]->updatePending_ = false;
        }
    }

    float clamped = std::clamp(frameSeconds, 0.0f, time_.maximumDeltaTime);
    time_.frameCount++;
    time_.unscaledDeltaTime = clamped;
    time_.deltaTime = clamped * time_.timeScale;
    time_.unscaledTime += clamped;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup =
        realtimeSource_ ? realtimeSource_() : time_.realtimeSinceStartup + frameSeconds;

    // 1. input and finished background work
    MainThread::Drain();
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnFrameBegin(*this);
    // 2. fixed steps
    RunFixedSteps(time_.deltaTime);
    // 3. Start
    RunStarts();
    // 4. Update
    auto& list = impl.updatables;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c && (c->callbacks_ & detail::kHasUpdate) && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
    // 5. routines, 6. invocations
    RunRoutines(false);
    RunInvokes();
    // 7. LateUpdate
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c && (c->callbacks_ & detail::kHasLateUpdate) && c->started_ && c->isActiveAndEnabled())
            c->LateUpdate();
    }
    // 8. destroys
    RunDestroys();
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnLateFrame(*this);
    // 9. drawing
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnDraw(*this);
    // 10. end of frame
    time_.inEndOfFrame = true;
    RunRoutines(true);
    time_.inEndOfFrame = false;
}

// ---- application events ----------------------------------------------------------------------------------

void World::ForEachComponent(const std::function<void(Component&)>& fn) {
    std::vector<Ref<Component>> all;
    for (auto& go : objects_)
        if (!go->destroyed())
            for (auto& c : go->components_)
                if (c->awoken_ && c.get() != go->transform_) all.emplace_back(c.get());
    for (auto& ref : all)
        if (Component* c = ref.get()) fn(*c);
}

void World::SetApplicationPaused(bool paused) {
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SetApplicationFocused(bool focused) {
    ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::Quit() {
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
    quitRequested_ = true;
}

}  // namespace engine
