#include "game/run/character.h"

#include "engine/scene/fields.h"
#include "game/track/track_piece.h"

ENGINE_FIELDS(Character);

void Character::SetOnTrackPiece(TrackPiece* piece) {
    onTrackPiece_.Reset(piece);
}
