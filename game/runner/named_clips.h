#pragma once
// Clip verbs for names drawn from a designer's list: an empty name (an empty list, warned at set-up) or no
// player starts nothing.
#include <string>

#include "engine/anim/animation_player.h"

namespace NamedClips {

inline void Play(engine::IAnimationPlayer* player, const std::string& name) {
    if (player && !name.empty()) player->Play(name);
}

inline void CrossFade(engine::IAnimationPlayer* player, const std::string& name, float fadeLength) {
    if (player && !name.empty()) player->CrossFade(name, fadeLength);
}

inline void PlayQueued(engine::IAnimationPlayer* player, const std::string& name) {
    if (player && !name.empty()) player->PlayQueued(name);
}

inline void CrossFadeQueued(engine::IAnimationPlayer* player, const std::string& name, float fadeLength) {
    if (player && !name.empty()) player->CrossFadeQueued(name, fadeLength);
}

}  // namespace NamedClips
