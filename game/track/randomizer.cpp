/*
 * Switches governed objects off and hands the chosen one to the randomizer pass through its visit
 * list.
 */
#include "game/track/randomizer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void Randomizer::InitializeRandomizer() {
    for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
}

void Randomizer::ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& governed, std::size_t chosen,
                          std::vector<engine::GameObject*>& objects) {
    for (std::size_t i = 0; i < governed.size(); ++i) {
        engine::GameObject* object = governed[i].get();
        if (!object) continue;
        // The chosen object is queued but not switched on here. If its entry is empty, the test
        // above skips it and nothing shows.
        if (i == chosen)
            objects.push_back(object);
        else
            object->SetActive(false);
    }
}
