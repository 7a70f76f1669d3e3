#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/randomizer.h"
#include "game/track/selector_offset.h"
#include "game/track/spawn_upgrade.h"
#include "game/track/track.h"

namespace {
// Switching objects on costs most, so it is spread over frames.
constexpr int kShownPerFrame = 4;

template <class Wrapper>
void SortByZ(std::vector<Wrapper>& list) {
    std::sort(list.begin(), list.end(), [](const Wrapper& a, const Wrapper& b) { return a.Z() < b.Z(); });
}
}  // namespace

void Track::WalkRandomizers(engine::GameObject* parent, bool sortSpawnUpgrades, PassBuffers& buffers) {
    std::vector<engine::GameObject*>& visit = buffers.objectsToVisit;
    visit.clear();
    visit.push_back(parent);
    // Breadth first: the list grows at its end while it is read from its front.
    for (std::size_t next = 0; next < visit.size(); ++next) {
        engine::GameObject* object = visit[next];
        if (!object) continue;
        if (sortSpawnUpgrades)
            if (SpawnUpgrade* spawn = object->GetComponent<SpawnUpgrade>()) {
                buffers.spawnPoints.push_back({object, object->transform()->position().z, spawn});
                continue;
            }
        if (SelectorOffset* offset = object->GetComponent<SelectorOffset>()) offset->ChooseRandomOffset();
        buffers.objectsToShow.push_back({object, object->transform()->position().z});
        if (Randomizer* randomizer = object->GetComponent<Randomizer>()) {
            randomizer->PerformRandomizer(visit);
        } else {
            for (engine::Transform* child : object->transform()->children())
                visit.push_back(child->gameObject());
        }
    }
    visit.clear();
}

void Track::OrderObjectsToShow(PassBuffers& buffers) {
    std::vector<SceneObjectWrapper>& first = buffers.objectsToShow;
    std::vector<SceneObjectWrapper>& second = buffers.secondRank;
    for (const SceneObjectWrapper& wrapper : first)
        if (!wrapper.object || IsLowPriority(*wrapper.object)) second.push_back(wrapper);
    std::erase_if(first, [](const SceneObjectWrapper& w) { return !w.object || IsLowPriority(*w.object); });
    SortByZ(first);
    SortByZ(second);
    first.insert(first.end(), second.begin(), second.end());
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
