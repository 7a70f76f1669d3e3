#pragma once
// Where box rolls and reward ids draw their random numbers: the game's shared generator, unless a test
// hands in its own source.
namespace engine {
class IRandomSource;
}

namespace RewardRandom {

engine::IRandomSource& Source();
// Null restores the shared generator. The source must outlive its use; a singleton reset restores it too.
void SetSource(engine::IRandomSource* source);

}  // namespace RewardRandom
