/*
 * Keeps the runner's position source and current chunk, and works out how far a jump carries.
 */
#include "game/run/character.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/scene/fields.h"
#include "game/track/track_piece.h"

ENGINE_FIELDS(Character, jumpHeightNormal, jumpHeightSuperShoes, gravity, characterController);

void Character::SetOnTrackPiece(TrackPiece* piece) {
    onTrackPiece_.Reset(piece);
}

glm::vec3 Character::position() const {
    if (engine::Transform* body = characterController.get()) return body->position();
    return transform()->position();
}

// Gravity must be above zero. Height 25 under gravity 200 needs a launch speed of 100, so the jump
// lasts 1 s and covers 100 units at speed 100.
float Character::JumpLength(float speed, float jumpHeight) const {
    const float rise = std::sqrt(2.0f * jumpHeight * gravity);
    return 2.0f * speed * rise / gravity;
}
