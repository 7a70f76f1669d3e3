/*
 * Tracks the colliders of a world in numbered slots, sends trigger events at each fixed step and
 * answers spatial queries. A step refreshes bounds, finds the trigger overlaps of moving bodies,
 * compares them with those of the step before and then delivers enter, stay and exit callbacks.
 * Queries run the same refresh first, so they see moves made since the last step. The broad phase
 * proposes slots by bounds, and the geometry functions decide on the exact shapes. Results and
 * events are sorted by creation index, which keeps their order independent of slot numbers.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/core/component_kinds.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/dispatch.h"
#include "engine/physics/geometry.h"

namespace engine {
namespace {

using Slot = detail::BroadPhase::Slot;
constexpr Slot kNoSlot = detail::ColliderLink::kNoSlot;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::kCount;
}
bool InMask(int layer, int mask) {
    // A layer out of range belongs to no mask. The range check must come first, because shifting
    // by a negative or too large count is undefined.
    return ValidLayer(layer) && (mask & (1 << layer)) != 0;
}

// Creation order of the body a collider moves with, then of the collider itself.
using BodyOrder = std::pair<std::uint64_t, std::uint64_t>;

enum class TriggerEvent { Enter, Stay, Exit };

}  // namespace

// Slots tie the parts together: a collider's link_.slot indexes `entries`, and the same number
// names it in the broad phase and in `bodies`. A slot is listed in `bodies` exactly while its
// entry is marked moving.
struct PhysicsSystem::Impl {
    // What is known about one slot. A free slot holds a default entry, recognised by its null
    // collider.
    struct Entry {
        Collider* collider = nullptr;
        Transform* transform = nullptr;
        const Transform* parent = nullptr;          // the parent when the controller attachment was looked up
        CharacterController* controller = nullptr;  // the collider itself, when it is a controller
        // The transform's version when the bounds were last updated; a different current version
        // means they are out of date.
        std::uint64_t poseVersion = 0;
        bool moving = false;
        BodyOrder order;
    };
    // One overlapping pair. `id` is the same whichever side found the pair, so it matches pairs
    // between steps, while `order` fixes the sequence of callbacks.
    struct Contact {
        Collider* mover = nullptr;  // the side whose body found the overlap
        Collider* other = nullptr;
        std::pair<std::uint64_t, std::uint64_t> id;  // creation indices, lower first
        std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> order;
    };
    // An event waiting for delivery. The shared life records outlast the colliders, so delivery
    // can check them before it follows the plain pointers.
    struct Pending {
        TriggerEvent event;
        Collider* mover;
        Collider* other;
        std::shared_ptr<detail::Life> moverLife;
        std::shared_ptr<detail::Life> otherLife;
        std::pair<std::uint64_t, std::uint64_t> id;
    };

    explicit Impl(World& w) : world(w) {}

    World& world;
    std::vector<Entry> entries;
    std::vector<Slot> freeSlots;
    std::size_t live = 0;
    detail::BroadPhase broad;
    std::vector<Slot> bodies;
    // False after a change of membership or order; Refresh sorts again before the list is used by
    // a step.
    bool bodiesSorted = true;
    // Bit b of row a marks the pair as ignored. Both rows of a pair are kept equal, so reading one
    // is enough.
    std::array<std::uint32_t, LayerMask::kCount> ignored{};
    std::vector<Contact> contacts;  // sorted by id
    std::vector<Contact> found;
    std::vector<Pending> pending;
    // The step's working lists, kept from step to step so a warm step allocates nothing.
    std::vector<Pending> delivering;
    // These point into `contacts` and `found` and are used only within Diff, since both lists
    // change afterwards.
    std::vector<const Contact*> exits, enters, stays;
    std::vector<Transform*> moved;
    std::vector<Slot> stale;  // colliders whose fields were written directly
    ComponentKinds<Collider> colliderKinds;

    bool Participates(const Entry& e) const {
        // A controller with detectCollisions off drops out of triggers, queries and solid
        // collection alike, yet keeps its slot.
        return !e.collider->destroyed() && (!e.controller || e.controller->detectCollisions);
    }
    bool SameRig(const Collider& a, const Collider& b) const {
        if (a.gameObject() == b.gameObject()) return true;
        // Two colliders without a controller both hold null here, and the null check keeps them
        // from passing as one rig.
        const CharacterController* ca = a.link_.attached;
        return ca != nullptr && ca == b.link_.attached;
    }
    bool Collide(int a, int b) const {
        // Layers out of range collide with everything, which also keeps the shift below within
        // range.
        if (!ValidLayer(a) || !ValidLayer(b)) return true;
        return (ignored[static_cast<std::size_t>(a)] & (1u << b)) == 0;
    }

    // Works out whether a collider moves and which body it moves with, and keeps `bodies` in line.
    // Call it again when the parent, the kinematic flag or a controller above changes.
    void Attach(Slot slot) {
        Entry& e = entries[slot];
        Collider& c = *e.collider;
        e.parent = e.transform->parent();
        c.link_.kinematic = c.isKinematicBody;
        c.link_.attached = c.FindAttachedController();
        bool moving = c.isKinematicBody || c.link_.attached != nullptr;
        // A collider under a controller is ordered by that controller first. A trigger with index
        // 9 under a controller with index 5 gets {5, 9} and so sorts before a lone body with index
        // 7.
        const Collider* body = c.link_.attached ? static_cast<const Collider*>(c.link_.attached) : &c;
        BodyOrder order{body->creationIndex(), c.creationIndex()};
        if (moving != e.moving || order != e.order) bodiesSorted = false;
        e.order = order;
        // Without this return a slot that stays moving would be added to `bodies` a second time.
        if (moving == e.moving) return;
        e.moving = moving;
        if (moving)
            bodies.push_back(slot);
        else
            std::erase(bodies, slot);
    }

    // Colliders under `root` look their controller up again (one came or went).
    void ReattachUnder(GameObject& root) {
        // A lambda cannot call itself by name, so it receives itself as its first argument to walk
        // down the children.
        auto visit = [this](auto& self, GameObject& go) -> void {
            for (const auto& component : go.components())
                if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->link_.slot != kNoSlot)
                    Attach(c->link_.slot);
            for (Transform* child : go.transform()->children()) self(self, *child->gameObject());
        };
        visit(visit, root);
    }

    void RefreshSlot(Slot slot) {
        Entry& e = entries[slot];
        // Recorded so that Refresh skips this slot until the transform changes again.
        e.poseVersion = e.transform->poseVersion();
        // A new parent can mean a different controller, and the kinematic flag is a plain field
        // that may have been written directly; both decide what Attach computes.
        if (e.transform->parent() != e.parent || e.collider->isKinematicBody != e.collider->link_.kinematic)
            Attach(slot);
        broad.Update(slot, e.collider->aabb());
    }

    // Aabb follow the transforms that moved since the last look; the others cost nothing.
    void Refresh() {
        for (std::size_t i = 0; i < stale.size(); ++i) {
            Collider* c = entries[stale[i]].collider;
            // A slot may have been freed or given to another collider after it was marked. Remove
            // clears the flag but leaves the slot in this list, so both are checked.
            if (!c || !c->link_.stale) continue;
            c->link_.stale = false;
            RefreshSlot(stale[i]);
        }
        stale.clear();
        world.TakeMovedTransforms(MoveWatcher::Physics, moved);
        for (Transform* t : moved)
            for (const auto& component : t->gameObject()->components())
                if (Collider* c = colliderKinds.Of(*component); c && c->link_.slot != kNoSlot) {
                    const Entry& e = entries[c->link_.slot];
                    // Equal versions mean the bounds already match, for instance because the loop
                    // over stale slots has just refreshed them.
                    if (e.collider == c && e.transform->poseVersion() != e.poseVersion)
                        RefreshSlot(c->link_.slot);
                }
        if (!bodiesSorted) {
            std::sort(bodies.begin(), bodies.end(),
                      [this](Slot a, Slot b) { return entries[a].order < entries[b].order; });
            bodiesSorted = true;
        }
    }

    // std::minmax returns references, and the declared return type copies the values. With a
    // deduced type the result could refer to temporaries that are gone.
    static std::pair<std::uint64_t, std::uint64_t> PairId(const Collider& a, const Collider& b) {
        return std::minmax(a.creationIndex(), b.creationIndex());
    }

    // Lets the moving bodies query the broad phase, so a trigger and another collider that both
    // stand still produce no contact. Needs the bounds and shapes that Refresh has brought up to
    // date.
    void FindContacts() {
        found.clear();
        for (Slot bodySlot : bodies) {
            const Entry& body = entries[bodySlot];
            if (!Participates(body)) continue;
            Collider& mover = *body.collider;
            const geometry::Shape& moverShape = mover.worldShape();
            const int moverLayer = mover.layer();
            broad.Query(mover.link_.bounds, [&](Slot otherSlot) {
                if (otherSlot == bodySlot) return;
                const Entry& e = entries[otherSlot];
                Collider& other = *e.collider;
                // Two solid colliders raise no trigger events.
                if (!mover.isTrigger && !other.isTrigger) return;
                if (!Participates(e)) return;
                // When both sides move, each would find the other. Of bodies ordered {3, 3} and
                // {5, 9}, the first reports the pair and the second skips it.
                if (e.moving && e.order < body.order) return;  // that body's own query reports the pair
                if (SameRig(mover, other) || !Collide(moverLayer, other.layer())) return;
                // Overlapping bounds do not mean overlapping shapes. The exact test comes last,
                // after the cheaper checks have thinned out the candidates.
                if (!geometry::Overlaps(moverShape, other.worldShape())) return;
                found.push_back({&mover,
                                 &other,
                                 PairId(mover, other),
                                 {body.order.first, body.order.second, other.creationIndex()}});
            });
        }
        // Diff walks this list alongside the previous one, and DropContact searches it by halves;
        // both rely on the order by id.
        std::sort(found.begin(), found.end(), [](const Contact& a, const Contact& b) { return a.id < b.id; });
    }

    void Queue(TriggerEvent event, const Contact& c) {
        // Follows the collider pointers of contacts from the last step too, so a collider's
        // contacts must be removed before it is freed, as Forget and OnComponentGone do.
        pending.push_back({event, c.mover, c.other, c.mover->life(), c.other->life(), c.id});
    }

    // Compares this step's overlaps with the last step's and queues the events, each round in order.
    void Diff() {
        pending.clear();
        exits.clear();
        enters.clear();
        stays.clear();
        std::size_t i = 0, j = 0;
        // Both lists are sorted by id, so one pass is enough. With (1,4), (2,7) before and (2,7),
        // (3,5) now, (1,4) exits, (2,7) stays and (3,5) enters.
        while (i < contacts.size() || j < found.size()) {
            if (j == found.size() || (i < contacts.size() && contacts[i].id < found[j].id)) {
                exits.push_back(&contacts[i++]);
            } else if (i == contacts.size() || found[j].id < contacts[i].id) {
                enters.push_back(&found[j++]);
            } else {
                // Taken from the new list, because the side that counts as the mover can change
                // between steps.
                stays.push_back(&found[j]);
                ++i;
                ++j;
            }
        }
        auto byOrder = [](const Contact* a, const Contact* b) { return a->order < b->order; };
        std::sort(exits.begin(), exits.end(), byOrder);
        std::sort(enters.begin(), enters.end(), byOrder);
        std::sort(stays.begin(), stays.end(), byOrder);
        // Exits of the whole step go out before its enters, and enters before its stays.
        for (const Contact* c : exits) Queue(TriggerEvent::Exit, *c);
        for (const Contact* c : enters) Queue(TriggerEvent::Enter, *c);
        for (const Contact* c : stays) Queue(TriggerEvent::Stay, *c);
        // This step's overlaps become the reference for the next, and the old buffer is reused by
        // FindContacts.
        contacts.swap(found);
    }

    void DropContact(const std::pair<std::uint64_t, std::uint64_t>& id) {
        auto it = std::lower_bound(contacts.begin(), contacts.end(), id,
                                   [](const Contact& c, const auto& key) { return c.id < key; });
        // An id that is no longer listed is ignored; an earlier callback may have removed the
        // contact already.
        if (it != contacts.end() && it->id == id) contacts.erase(it);
    }

    // Calls the handler for `event` on the receivers of self's object, passing `other` as the
    // collider it met.
    static void Send(TriggerEvent event, Collider& self, Collider& other,
                     const std::shared_ptr<detail::Life>& otherLife) {
        detail::ForEachReceiver(*self.gameObject(), otherLife, [&](Component& c) {
            switch (event) {
                case TriggerEvent::Enter:
                    c.OnTriggerEnter(other);
                    break;
                case TriggerEvent::Stay:
                    c.OnTriggerStay(other);
                    break;
                case TriggerEvent::Exit:
                    c.OnTriggerExit(other);
                    break;
            }
        });
    }

    static void Deliver(const Pending& p) {
        if (!p.moverLife->object || !p.otherLife->object) return;
        Send(p.event, *p.mover, *p.other, p.otherLife);
        // Callbacks of the first side may have freed either collider, so both records are checked
        // again before the second side is told.
        if (!p.moverLife->object || !p.otherLife->object) return;
        Send(p.event, *p.other, *p.mover, p.moverLife);
    }

    void DeliverPending() {
        // Callbacks may step physics queries or destroy colliders; work on our own copy. It takes over the
        // buffer of the last step's copy, and leaves its own for the next step's events.
        std::vector<Pending> batch = std::move(delivering);
        batch.clear();
        // `pending` receives the emptied buffer, so events queued from now on do not disturb the
        // loop over the batch.
        batch.swap(pending);
        for (const Pending& p : batch) {
            if (!p.moverLife->object || !p.otherLife->object) continue;
            // Exits still go to a collider that is marked destroyed but not yet freed, so that
            // receivers can undo what they did on enter.
            if (p.event != TriggerEvent::Exit && (p.mover->destroyed() || p.other->destroyed())) {
                // Destroyed by an earlier callback of this step: no enter or stay, and so no exit later.
                DropContact(p.id);
                continue;
            }
            Deliver(p);
        }
        batch.clear();
        // Hands the buffer back with its capacity for the next step.
        delivering = std::move(batch);
    }

    Slot Allocate() {
        if (!freeSlots.empty()) {
            Slot s = freeSlots.back();
            freeSlots.pop_back();
            return s;
        }
        // May move the entries in memory, so references to them taken before Allocate must not be
        // used after it.
        entries.emplace_back();
        // Every slot can come back free at once: the list grows here, with the slots, and never as
        // colliders are switched off.
        freeSlots.reserve(entries.capacity());
        return static_cast<Slot>(entries.size() - 1);
    }

    // Slots for `colliders` at once, and room in the lists that hold one entry per slot at most.
    void ReserveSlots(std::size_t colliders) {
        entries.reserve(colliders);
        // The capacity can exceed the number asked for. Sizing the other lists by it lets them
        // keep up until `entries` itself has to grow.
        const std::size_t slots = entries.capacity();
        freeSlots.reserve(slots);
        bodies.reserve(slots);
        moved.reserve(slots);  // the watched transforms, one collider or more on each
        broad.ReserveSlots(slots);
    }

    // Exits for every contact of a collider that is about to be freed, delivered now.
    void EndContactsOf(Collider& gone) {
        auto involves = [&gone](const Contact& c) { return c.mover == &gone || c.other == &gone; };
        // The contacts are copied and removed before a callback runs, because callbacks may change
        // the `contacts` list.
        std::vector<Contact> ended;
        for (const Contact& c : contacts)
            if (involves(c)) ended.push_back(c);
        if (ended.empty()) return;
        std::erase_if(contacts, involves);
        std::sort(ended.begin(), ended.end(),
                  [](const Contact& a, const Contact& b) { return a.order < b.order; });
        // A local list, since this can run from within a callback while DeliverPending is working
        // through its batch. The life records are gathered before the first delivery, as a
        // callback may free a collider named in a later one.
        std::vector<Pending> exits;
        for (const Contact& c : ended)
            exits.push_back({TriggerEvent::Exit, c.mover, c.other, c.mover->life(), c.other->life(), c.id});
        for (const Pending& p : exits) Deliver(p);
    }
};

PhysicsSystem::PhysicsSystem(World& world) : impl_(std::make_unique<Impl>(world)) {}

PhysicsSystem::~PhysicsSystem() {
    // Colliders that outlive the system must not call back into it, so their links are cut here.
    for (auto& e : impl_->entries)
        if (e.collider) {
            e.collider->link_.system = nullptr;
            e.collider->link_.slot = kNoSlot;
        }
}

// ---- colliders
// ---------------------------------------------------------------------------------------------

void PhysicsSystem::Add(Collider& collider) {
    // Gives the collider a slot and enters it in the lists and the grid. Adding one that already
    // has a slot changes nothing but the system link.
    Impl& m = *impl_;
    collider.link_.system = this;
    if (collider.link_.slot != kNoSlot) return;
    // Comes before the reference below is taken, because it may reallocate the entries.
    Slot slot = m.Allocate();
    Impl::Entry& e = m.entries[slot];
    e = {};
    e.collider = &collider;
    e.transform = collider.transform();
    e.controller = dynamic_cast<CharacterController*>(&collider);
    e.poseVersion = e.transform->poseVersion();
    collider.link_.slot = slot;
    // Refresh looks only at watched transforms that moved and at stale marks, so without this the
    // bounds would stay where they were.
    e.transform->Watch(MoveWatcher::Physics);
    ++m.live;
    m.Attach(slot);
    m.broad.Insert(slot, collider.aabb());
    // Colliders below a new controller now move with it, so their body and order have to be worked
    // out again.
    if (e.controller) m.ReattachUnder(*collider.gameObject());
}

// Frees the slot but leaves the contacts. The pairs are not found in the next step, and Diff then
// reports them as exits.
void PhysicsSystem::Remove(Collider& collider) {
    Impl& m = *impl_;
    Slot slot = collider.link_.slot;
    if (slot == kNoSlot) return;
    m.broad.Remove(slot);
    // The moving flag and the transform are read from the entry, so these lines must run before it
    // is reset.
    if (m.entries[slot].moving) std::erase(m.bodies, slot);
    m.entries[slot].transform->Unwatch(MoveWatcher::Physics);
    m.entries[slot] = {};
    m.freeSlots.push_back(slot);
    --m.live;
    collider.link_.slot = kNoSlot;
    collider.link_.stale = false;
}

void PhysicsSystem::MarkStale(Collider& collider) {
    // The flag keeps a collider from being listed again however often its fields change; the next
    // Refresh does the work once.
    if (collider.link_.slot == kNoSlot || collider.link_.stale) return;
    collider.link_.stale = true;
    impl_->stale.push_back(collider.link_.slot);
}

void PhysicsSystem::ShapeChanged(Collider& collider) {
    // Updates at once, unlike MarkStale, which waits for the next Refresh. A collider without a
    // slot has no bounds in the grid to update.
    if (collider.link_.slot != kNoSlot) impl_->RefreshSlot(collider.link_.slot);
}

void PhysicsSystem::BodyChanged(Collider& collider) {
    if (collider.link_.slot != kNoSlot) impl_->Attach(collider.link_.slot);
}

// Drops the collider and its contacts without exit callbacks, in contrast to OnComponentGone,
// which delivers them.
void PhysicsSystem::Forget(Collider& collider) {
    Remove(collider);
    std::erase_if(impl_->contacts, [&collider](const Impl::Contact& c) {
        return c.mover == &collider || c.other == &collider;
    });
    collider.link_.system = nullptr;
}

void PhysicsSystem::OnComponentGone(Component& component) {
    auto* collider = dynamic_cast<Collider*>(&component);
    // Other components and colliders linked to another system, or to none, are not handled here.
    if (!collider || collider->link_.system != this) return;
    Remove(*collider);
    if (dynamic_cast<CharacterController*>(collider)) impl_->ReattachUnder(*collider->gameObject());
    // Runs after the slot is released, so queries made by the exit callbacks no longer find this
    // collider. Its contacts must go now, because the pointers in them would not stay valid.
    impl_->EndContactsOf(*collider);
    collider->link_.system = nullptr;
}

// Makes room ahead of time for the colliders under `roots`, so that adding them later need not
// grow the lists step by step.
void PhysicsSystem::ReserveGridRoom(std::span<GameObject* const> roots) {
    Impl& m = *impl_;
    std::size_t cells = m.broad.cellsInUse();
    std::size_t entries = 0;
    std::size_t added = 0;
    std::vector<Aabb> bounds;
    for (GameObject* root : roots) {
        if (!root) continue;
        bounds.clear();
        // Switched-off colliders too: a pooled branch's parts join the grid when it is first laid.
        for (Collider* c : root->GetComponentsInChildren<Collider>(true)) {
            bounds.push_back(c->aabb());
            // Colliders that hold a slot are already part of `live`. With 40 live and 12 found, 5
            // of them with slots, room is made for 47.
            if (c->link_.slot == kNoSlot) ++added;
        }
        const detail::BroadPhase::Room room = m.broad.RoomFor(bounds);
        cells += room.cells;
        entries += room.entries;
    }
    m.broad.ReserveCells(cells, entries);
    m.ReserveSlots(m.live + added);
}

std::size_t PhysicsSystem::gridCellCapacity() const {
    return impl_->broad.cellCapacity();
}

std::size_t PhysicsSystem::colliderCount() const {
    return impl_->live;
}
std::size_t PhysicsSystem::contactCount() const {
    return impl_->contacts.size();
}

// ---- the step
// ----------------------------------------------------------------------------------------------

void PhysicsSystem::OnFixedStep(World&) {
    // The order matters: contacts need fresh bounds, Diff needs the new contacts, and callbacks
    // come last because they may add or remove colliders.
    Impl& m = *impl_;
    m.Refresh();
    m.FindContacts();
    m.Diff();
    m.DeliverPending();
}

// ---- layers
// ------------------------------------------------------------------------------------------------

void PhysicsSystem::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Either number out of range leaves the matrix as it was.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("IgnoreLayerCollision: layer numbers must be from 0 to 31, not " + std::to_string(layer1) +
                   " and " + std::to_string(layer2));
        return;
    }
    auto& rows = impl_->ignored;
    // Writes one direction; the two calls below keep the matrix symmetric. The unsigned 1u makes
    // the shift to bit 31 well defined.
    auto set = [&rows, ignore](int a, int b) {
        if (ignore)
            rows[static_cast<std::size_t>(a)] |= 1u << b;
        else
            rows[static_cast<std::size_t>(a)] &= ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // Layers out of range are reported as not ignored, following Collide.
    return !impl_->Collide(layer1, layer2);
}

bool PhysicsSystem::LayersCollide(int layer1, int layer2) const {
    return impl_->Collide(layer1, layer2);
}

// ---- queries
// -----------------------------------------------------------------------------------------------

namespace {
bool Wanted(const Collider& c, int layerMask, QueryTriggers triggers) {
    return !c.destroyed() && InMask(c.layer(), layerMask) &&
           !(triggers == QueryTriggers::Ignore && c.isTrigger);
}
bool ValidRay(const glm::vec3& direction, float maxDistance, glm::vec3& unit) {
    float length = glm::length(direction);
    // The negated comparisons also reject NaN, which fails every ordinary comparison. An infinite
    // maxDistance passes, a zero direction does not.
    if (!(length > 1e-12f) || !std::isfinite(length) || !(maxDistance >= 0)) return false;
    unit = direction / length;
    return true;
}
bool Closer(float d, const Collider& c, const RaycastHit& than) {
    // Equal distances go to the collider created first, so the result does not depend on the order
    // in which the grid visits slots. `than` needs a collider when the distances are equal.
    return d < than.distance || (d == than.distance && c.creationIndex() < than.collider->creationIndex());
}
}  // namespace

bool PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                            float maxDistance, int layerMask, QueryTriggers triggers) {
    glm::vec3 dir;
    if (!ValidRay(direction, maxDistance, dir)) return false;
    Impl& m = *impl_;
    m.Refresh();
    RaycastHit best;
    // Doubles as the search limit: it starts at maxDistance and shrinks with each nearer hit, and
    // the callback returns it as the reach that still matters.
    best.distance = maxDistance;
    m.broad.QueryRay(origin, dir, maxDistance, [&](Slot s) -> float {
        const Impl::Entry& e = m.entries[s];
        const Collider& c = *e.collider;
        if (!m.Participates(e) || !Wanted(c, layerMask, triggers)) return best.distance;
        float d;
        glm::vec3 normal;
        // A hit exactly at the limit still counts, so a tie gets as far as Closer. The null check
        // covers the first hit, which may lie exactly at maxDistance, where Closer would read a
        // collider that is not there yet.
        if (geometry::Raycast(origin, dir, best.distance, c.worldShape(), d, normal) &&
            (!best.collider || Closer(d, c, best))) {
            best.collider = const_cast<Collider*>(&c);
            best.distance = d;
            best.normal = normal;
        }
        return best.distance;
    });
    if (!best.collider) return false;
    best.point = origin + dir * best.distance;
    // Written only on success, so a miss leaves the caller's `hit` unchanged.
    hit = best;
    return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, maxDistance, layerMask, triggers, hits);
    return hits;
}

void PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                               int layerMask, QueryTriggers triggers, std::vector<RaycastHit>& hits) {
    // Comes before the ray is checked, so an invalid ray leaves an empty list and not the hits of
    // an earlier cast.
    hits.clear();
    glm::vec3 dir;
    if (!ValidRay(direction, maxDistance, dir)) return;
    Impl& m = *impl_;
    m.Refresh();
    m.broad.QueryRay(origin, dir, maxDistance, [&](Slot s) -> float {
        const Impl::Entry& e = m.entries[s];
        const Collider& c = *e.collider;
        float d;
        glm::vec3 normal;
        if (m.Participates(e) && Wanted(c, layerMask, triggers) &&
            geometry::Raycast(origin, dir, maxDistance, c.worldShape(), d, normal))
            hits.push_back({const_cast<Collider*>(&c), origin + dir * d, normal, d});
        // The full length each time, because farther colliders are wanted as well.
        return maxDistance;
    });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // The creation index settles equal distances, which makes the order repeatable.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->creationIndex() < b.collider->creationIndex();
    });
}

namespace {
bool ByCreation(const Collider* a, const Collider* b) {
    return a->creationIndex() < b->creationIndex();
}
}  // namespace

std::vector<Collider*> PhysicsSystem::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                    QueryTriggers triggers) {
    std::vector<Collider*> out;
    // Rejects negative and NaN radii. Zero is allowed and tests a single point.
    if (!(radius >= 0)) return out;
    Impl& m = *impl_;
    m.Refresh();
    geometry::Shape probe;
    probe.kind = geometry::Shape::Kind::Capsule;
    // Equal ends make the capsule a sphere, so the general overlap test serves here too.
    probe.capsule = {center, center, radius};
    m.broad.Query(geometry::BoundsOf(probe), [&](Slot s) {
        const Impl::Entry& e = m.entries[s];
        if (m.Participates(e) && Wanted(*e.collider, layerMask, triggers) &&
            geometry::Overlaps(probe, e.collider->worldShape()))
            out.push_back(e.collider);
    });
    std::sort(out.begin(), out.end(), ByCreation);
    return out;
}

bool PhysicsSystem::CheckCapsule(const glm::vec3& start, const glm::vec3& end, float radius, int layerMask,
                                 QueryTriggers triggers) {
    if (!(radius >= 0)) return false;
    Impl& m = *impl_;
    m.Refresh();
    geometry::Shape probe;
    probe.kind = geometry::Shape::Kind::Capsule;
    probe.capsule = {start, end, radius};
    bool any = false;
    m.broad.Query(geometry::BoundsOf(probe), [&](Slot s) {
        const Impl::Entry& e = m.entries[s];
        // Once an overlap is known, the remaining candidates skip the costly shape test.
        if (!any && m.Participates(e) && Wanted(*e.collider, layerMask, triggers) &&
            geometry::Overlaps(probe, e.collider->worldShape()))
            any = true;
    });
    return any;
}

void PhysicsSystem::CollectSolids(const Aabb& region, const Collider& mover,
                                  std::vector<const Collider*>& out) {
    // Gathers candidates by bounds alone: `out` may hold colliders whose shape does not reach into
    // the region, so the caller has to test the shapes.
    out.clear();
    Impl& m = *impl_;
    m.Refresh();
    const int moverLayer = mover.layer();
    m.broad.Query(region, [&](Slot s) {
        const Impl::Entry& e = m.entries[s];
        const Collider& c = *e.collider;
        if (&c == &mover || c.isTrigger || !m.Participates(e)) return;
        // Parts that move with the mover must not block it, and neither must layers marked as
        // ignored.
        if (m.SameRig(mover, c) || !m.Collide(moverLayer, c.layer())) return;
        out.push_back(&c);
    });
    // Gives the caller the same sequence whatever slots the colliders occupy.
    std::sort(out.begin(), out.end(), ByCreation);
}

}  // namespace engine
