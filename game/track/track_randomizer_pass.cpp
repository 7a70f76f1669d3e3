#include <algorithm>
#include <iterator>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/randomizer.h"
#include "game/track/selector_offset.h"
#include "game/track/spawn_upgrade.h"
#include "game/track/track.h"
#include "game/track/track_pass_components.h"

namespace {
// Switching objects on costs most, so it is spread over frames.
constexpr int kShownPerFrame = 4;

glm::mat4 LocalMatrix(const engine::Transform& transform) {
    glm::mat4 local = glm::mat4_cast(transform.localRotation());
    const glm::vec3& scale = transform.localScale();
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    local[3] = glm::vec4(transform.localPosition(), 1.0f);
    return local;
}

glm::mat4 ParentWorld(const engine::Transform& transform) {
    return transform.parent() ? transform.parent()->localToWorldMatrix() : glm::mat4(1.0f);
}

float WorldZ(const glm::mat4& parentWorld, const engine::Transform& transform) {
    return (parentWorld * glm::vec4(transform.localPosition(), 1.0f)).z;
}

// The walk's objects lie scattered over the heap and are cold when a chunk is laid: their blocks are asked
// for some objects ahead of their visit, the object's own first, then, once that has come, its transform's
// and its handle's.
constexpr std::size_t kFetchAhead = 4;

void FetchObject(const engine::GameObject* object) {
    const char* bytes = reinterpret_cast<const char*>(object);
    for (int line = 0; line < 3; ++line) __builtin_prefetch(bytes + 64 * line);
}

void FetchTransform(const engine::GameObject* object) {
    const char* bytes = reinterpret_cast<const char*>(object->transform());
    for (int line = 0; line < 4; ++line) __builtin_prefetch(bytes + 64 * line);
    __builtin_prefetch(object->life().get());
}

// Then, its transform come, its list of children, and last the children themselves, whose objects its
// visit lists.
void FetchChildList(const engine::GameObject* object) {
    __builtin_prefetch(object->transform()->children().data());
}

void FetchChildren(const engine::GameObject* object) {
    for (const engine::Transform* child : object->transform()->children()) child->FetchOwner();
}

void FetchAhead(const std::vector<engine::GameObject*>& visit, std::size_t next) {
    if (next + 2 * kFetchAhead < visit.size() && visit[next + 2 * kFetchAhead])
        FetchObject(visit[next + 2 * kFetchAhead]);
    if (next + kFetchAhead < visit.size() && visit[next + kFetchAhead])
        FetchTransform(visit[next + kFetchAhead]);
    if (next + kFetchAhead / 2 < visit.size() && visit[next + kFetchAhead / 2])
        FetchChildList(visit[next + kFetchAhead / 2]);
    if (next + 1 < visit.size() && visit[next + 1]) FetchChildren(visit[next + 1]);
}

template <class Wrapper>
void SortByZ(std::vector<Wrapper>& list) {
    std::sort(list.begin(), list.end(), [](const Wrapper& a, const Wrapper& b) { return a.Z() < b.Z(); });
}
}  // namespace

void Track::WalkRandomizers(engine::GameObject* parent, bool sortSpawnUpgrades, PassBuffers& buffers) {
    std::vector<engine::GameObject*>& visit = buffers.objectsToVisit;
    std::vector<VisitFrame>& frames = buffers.visitFrames;
    visit.clear();
    frames.clear();
    visit.push_back(parent);
    frames.push_back({});
    // Breadth first: the list grows at its end while it is read from its front.
    for (std::size_t next = 0; next < visit.size(); ++next) {
        FetchAhead(visit, next);
        engine::GameObject* object = visit[next];
        if (!object) continue;
        engine::Transform* transform = object->transform();
        // A child carries its parent's world pose down; anything else a randomizer names is looked up.
        const glm::mat4 parentWorld =
            frames[next].parentKnown ? frames[next].parentWorld : ParentWorld(*transform);
        const PassComponents found = passComponents_.Find(*object);
        if (sortSpawnUpgrades && found.spawnUpgrade) {
            buffers.spawnPoints.push_back({object, WorldZ(parentWorld, *transform), found.spawnUpgrade});
            continue;
        }
        if (found.selectorOffset) found.selectorOffset->ChooseRandomOffset();
        buffers.objectsToShow.push_back({object, WorldZ(parentWorld, *transform)});
        if (!found.randomizer) {
            const auto& children = transform->children();
            if (children.empty()) continue;
            const glm::mat4 world = parentWorld * LocalMatrix(*transform);
            for (engine::Transform* child : children) {
                visit.push_back(child->gameObject());
                frames.push_back({world, true});
            }
            continue;
        }
        const std::size_t firstAdded = visit.size();
        found.randomizer->PerformRandomizer(visit);
        if (visit.size() == firstAdded) continue;
        const glm::mat4 world = parentWorld * LocalMatrix(*transform);
        for (std::size_t i = firstAdded; i < visit.size(); ++i) {
            const bool child = visit[i] && visit[i]->transform()->parent() == transform;
            frames.push_back({child ? world : glm::mat4(1.0f), child});
        }
    }
    visit.clear();
    frames.clear();
}

void Track::OrderObjectsToShow(PassBuffers& buffers) {
    std::vector<SceneObjectWrapper>& first = buffers.objectsToShow;
    std::vector<SceneObjectWrapper>& second = buffers.secondRank;
    // One look at each object, moved rather than copied: a copied handle writes its object's count of
    // handles, one more cold block per object of a freshly laid chunk.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        SceneObjectWrapper& wrapper = first[i];
        if (!wrapper.object || IsLowPriority(*wrapper.object)) {
            second.push_back(std::move(wrapper));
            continue;
        }
        if (kept != i) first[kept] = std::move(wrapper);
        ++kept;
    }
    first.erase(first.begin() + static_cast<std::ptrdiff_t>(kept), first.end());
    SortByZ(first);
    SortByZ(second);
    first.insert(first.end(), std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()));
    second.clear();
}

engine::Routine Track::PerformRecursiveRandomizer(engine::GameObject* parent, bool sortSpawnUpgrades) {
    PassLease lease(passPool_);
    PassBuffers& buffers = lease.buffers();
    WalkRandomizers(parent, sortSpawnUpgrades, buffers);
    OrderObjectsToShow(buffers);

    int shownThisFrame = 0;
    for (const SceneObjectWrapper& wrapper : buffers.objectsToShow) {
        if (engine::GameObject* object = wrapper.object.get()) object->SetActive(true);
        if (++shownThisFrame == kShownPerFrame) {
            shownThisFrame = 0;
            co_await engine::NextFrame();
        }
    }

    if (buffers.spawnPoints.empty()) co_return;
    SortByZ(buffers.spawnPoints);
    std::vector<engine::GameObject*>& visit = buffers.objectsToVisit;
    visit.clear();
    for (const SelectorWrapper& spawnPoint : buffers.spawnPoints)
        if (SpawnUpgrade* spawn = spawnPoint.Selector.get()) spawn->PerformRandomizer(visit);
    for (engine::GameObject* object : visit)
        if (object) object->SetActive(true);
    visit.clear();
}
