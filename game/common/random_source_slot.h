#pragma once
// A place a part of the game draws its random numbers from: the game's shared generator, unless a test
// hands in its own source. A singleton reset restores the shared generator.
namespace engine {
class IRandomSource;
}

class RandomSourceSlot {
  public:
    RandomSourceSlot();
    ~RandomSourceSlot();
    RandomSourceSlot(const RandomSourceSlot&) = delete;
    RandomSourceSlot& operator=(const RandomSourceSlot&) = delete;
    engine::IRandomSource& Source() const;
    // Null restores the shared generator. The source must outlive its use.
    void Set(engine::IRandomSource* source) { source_ = source; }

  private:
    engine::IRandomSource* source_ = nullptr;
    int resetHook_ = 0;
};
