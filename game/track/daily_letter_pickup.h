#pragma once
// A letter of the daily word on the track. Every letter pickup shows the word's next unfound letter;
// collecting one moves them all on to the next letter two seconds later.
#include <memory>
#include <vector>

#include "game/track/pickup.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

class DailyLetterPickup : public IPickup {
  public:
    engine::Ref<engine::MeshFilter> LetterMesh;
    // Index 0 is "A", 1 is "B" and so on; data names them by resource path ("Meshes/Letters/A").
    std::vector<std::shared_ptr<engine::Mesh>> Letters;

    char letter() const { return letter_; }
    // Shows `value` ('\0' for none). A collected pickup keeps its letter hidden until it is laid again.
    void SetLetter(char value);

    void Awake() override;
    void OnActivate() override;
    void NotifyPickup(PickupParticles& particles) override;

  private:
    engine::Routine LetterRoutine(PickupParticles& particles);
    char letter_ = '\0';
};
