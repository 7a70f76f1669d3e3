#pragma once
// Base of the components that vary a chunk's contents each time it is laid: the randomizer pass asks each
// one it meets to choose among the objects it governs.
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/track/track_pass_marks.h"

namespace engine {
class GameObject;
}

class Randomizer : public engine::Behaviour {
  public:
    static constexpr std::uint32_t kMarks = kRandomizerMark;

    // Appends the chosen objects to `objects` (the pass's list of objects still to visit) and switches the
    // other governed objects off.
    virtual void PerformRandomizer(std::vector<engine::GameObject*>& objects) = 0;
    // Switches off every child of the randomizer's object, so variants start hidden.
    void InitializeRandomizer();

  protected:
    // Appends governed[chosen] and switches every other entry off; an index outside the list shows none.
    static void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& governed, std::size_t chosen,
                         std::vector<engine::GameObject*>& objects);
};
