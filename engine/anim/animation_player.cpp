/*
 * Adds a clip under its own name, or an empty name when null.
 */
#include "engine/anim/animation_player.h"

#include "engine/anim/animation_clip.h"

namespace engine {

void IAnimationPlayer::AddClip(const std::shared_ptr<AnimationClip>& clip) {
    DoAddClip(clip, clip ? std::string_view(clip->name()) : std::string_view());
}

}  // namespace engine
