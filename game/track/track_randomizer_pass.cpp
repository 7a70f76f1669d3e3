#include <algorithm>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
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
    // What the pass reads of an object lies from its life block pointer to the end of its list of
    // components.
    __builtin_prefetch(&object->life());
    __builtin_prefetch(reinterpret_cast<const char*>(&object->components() + 1) - 1);
}

void FetchTransform(const engine::GameObject* object) {
    const char* bytes = reinterpret_cast<const char*>(object->transform());
    for (int line = 0; line < 4; ++line) __builtin_prefetch(bytes + 64 * line);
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

// The ordering's look at each object is short, while its life block comes from memory: asked for far ahead.
constexpr std::size_t kLifeAhead = 16;

// The ordering reads whether each object is destroyed, and then writes its count of handles: both in its
// life block, the one block of the object that the walk did not read.
void FetchLife(const std::vector<WalkedObject>& walked, std::size_t at) {
    if (at >= walked.size()) return;
    // The count sits just before the block's flag, at times on the line before it.
    const char* life = reinterpret_cast<const char*>(walked[at].object->life().get());
    __builtin_prefetch(life - 8);
    __builtin_prefetch(life + 8);
}

template <class Wrapper>
void SortByZ(std::vector<Wrapper>& list) {
    std::sort(list.begin(), list.end(), [](const Wrapper& a, const Wrapper& b) { return a.Z() < b.Z(); });
}
}  // namespace

void Track::WalkRandomizers(engine::GameObject* parent, bool sortSpawnUpgrades, PassBuffers& buffers) {
    std::vector<engine::GameObject*>& visit = buffers.objectsToVisit;
    std::vector<std::uint32_t>& parentWorldOf = buffers.parentWorldOf;
    std::vector<glm::mat4>& worlds = buffers.parentWorlds;
    visit.clear();
    parentWorldOf.clear();
    worlds.clear();
    visit.push_back(parent);
    parentWorldOf.push_back(kParentWorldUnknown);
    // Breadth first: the list grows at its end while it is read from its front.
    for (std::size_t next = 0; next < visit.size(); ++next) {
        FetchAhead(visit, next);
        engine::GameObject* object = visit[next];
        if (!object) continue;
        engine::Transform* transform = object->transform();
        // A child carries its parent's world pose down; anything else a randomizer names is looked up.
        const std::uint32_t known = parentWorldOf[next];
        const glm::mat4 parentWorld = known != kParentWorldUnknown ? worlds[known] : ParentWorld(*transform);
        const PassComponents found = passComponents_.Find(*object);
        if (sortSpawnUpgrades && found.spawnUpgrade) {
            buffers.spawnPoints.emplace_back(object, WorldZ(parentWorld, *transform), found.spawnUpgrade);
            continue;
        }
        if (found.selectorOffset) found.selectorOffset->ChooseRandomOffset();
        buffers.walked.push_back({object, WorldZ(parentWorld, *transform)});
        if (!found.randomizer) {
            const auto& children = transform->children();
            if (children.empty()) continue;
            const auto world = static_cast<std::uint32_t>(worlds.size());
            worlds.push_back(parentWorld * LocalMatrix(*transform));
            for (engine::Transform* child : children) {
                visit.push_back(child->gameObject());
                parentWorldOf.push_back(world);
            }
            continue;
        }
        const std::size_t firstAdded = visit.size();
        found.randomizer->PerformRandomizer(visit);
        if (visit.size() == firstAdded) continue;
        const auto world = static_cast<std::uint32_t>(worlds.size());
        worlds.push_back(parentWorld * LocalMatrix(*transform));
        for (std::size_t i = firstAdded; i < visit.size(); ++i) {
            const bool child = visit[i] && visit[i]->transform()->parent() == transform;
            parentWorldOf.push_back(child ? world : kParentWorldUnknown);
        }
    }
    visit.clear();
    parentWorldOf.clear();
    worlds.clear();
}

void Track::OrderObjectsToShow(PassBuffers& buffers) {
    std::vector<WalkedObject>& first = buffers.walked;
    std::vector<WalkedObject>& second = buffers.secondRank;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        FetchLife(first, i + kLifeAhead);
        const WalkedObject walked = first[i];
        // Destroyed since the walk met it (by a callback of an object a randomizer switched off): shown
        // last, as nothing.
        if (walked.object->destroyed() || IsLowPriority(*walked.object)) {
            second.push_back(walked);
            continue;
        }
        first[kept++] = walked;
    }
    first.resize(kept);
    SortByZ(first);
    SortByZ(second);
    // The handles: the pass shows its objects over later frames, and one may be destroyed meanwhile.
    std::vector<SceneObjectWrapper>& show = buffers.objectsToShow;
    for (const WalkedObject& walked : first) show.emplace_back(walked.object, walked.z);
    for (const WalkedObject& walked : second) show.emplace_back(walked.object, walked.z);
    first.clear();
    second.clear();
}

engine::Routine Track::PerformRecursiveRandomizer(engine::GameObject* parent, bool sortSpawnUpgrades) {
    PassLease lease(passPool_);
    PassBuffers& buffers = lease.buffers();
    {
        // The walk keeps plain pointers to what it met until the ordering has made their handles: what the
        // randomizers' callbacks free meanwhile keeps its memory until then.
        engine::World::Pass keep(world());
        WalkRandomizers(parent, sortSpawnUpgrades, buffers);
        OrderObjectsToShow(buffers);
    }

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
