#pragma once
// Placers built in code on a chunk-like object with its TrackObject, laid and released through that hook
// as a chunk's preparation does.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/track/track_object.h"
#include "pickup_fixture.h"

namespace PickupTesting {

class PlacerFixture : public PickupFixture {
  protected:
    template <class T>
    T& MakePlacer(const std::string& name, glm::vec3 position) {
        engine::GameObject* root = world().CreateUnderConstruction(name, nullptr);
        root->transform()->SetPosition(position);
        root->AddComponent<TrackObject>();
        T* placer = root->template AddComponent<T>();
        world().FinishConstruction(*root);
        return *placer;
    }
    static void Lay(engine::Component& placer) { placer.GetComponent<TrackObject>()->Activate(); }
    static void Release(engine::Component& placer) { placer.GetComponent<TrackObject>()->Deactivate(); }
    static bool Shown(const TrackObject& coin) {
        return coin.GetComponentInChildren<engine::MeshRenderer>(true)->enabled();
    }
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) Frame();
    }
};

}  // namespace PickupTesting
