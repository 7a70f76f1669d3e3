#pragma once
// Where the track's draws come from (chunk picks, variants, lane offsets, the environment's start): the
// game's shared generator, unless a test hands in its own source.
namespace engine {
class IRandomSource;
}

namespace TrackRandom {

engine::IRandomSource& Source();
// Null restores the shared generator. The source must outlive its use; a singleton reset restores it too.
void SetSource(engine::IRandomSource* source);

}  // namespace TrackRandom
