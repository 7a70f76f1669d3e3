/*
 * Writes lane numbers into the checkpoints of the neighbouring TrackPiece, derived from plank
 * positions. Without isSingle, plank i renumbers checkpoint i in place; with it, an active plank's
 * own list replaces the piece's checkpoints before renumbering.
 */
#include "game/track/bridge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/track/track_piece.h"

ENGINE_FIELDS(Bridge, bridges, isSingle, checkPoints);

void Bridge::Start() {
    tp.Reset(GetComponent<TrackPiece>());
}

int Bridge::LaneOf(float worldX) {
    // The lanes at x -20, 0 and 20 give -1 + 1 = 0, 0 + 1 = 1 and 1 + 1 = 2.
    return static_cast<int>(std::floor(worldX / 20.0f)) + 1;
}

void Bridge::Reset() {
    // Covers a Reset that comes before Start.
    if (!tp) tp.Reset(GetComponent<TrackPiece>());
    TrackPiece* piece = tp.get();
    if (!piece) {
        engine::Log::Error("Bridge without a TrackPiece on its object", this);
        return;
    }
    if (!isSingle) {
        for (std::size_t i = 0; i < bridges.size(); ++i) {
            if (!bridges[i]) continue;
            if (i >= piece->CheckPoints.size()) {
                engine::Log::Error("Bridge plank " + std::to_string(i) + " has no checkpoint", this);
                continue;
            }
            piece->CheckPoints[i].TrackNumber = LaneOf(bridges[i]->transform()->position().x);
        }
        return;
    }
    for (std::size_t i = 0; i < bridges.size(); ++i) {
        // Planks must be switched on or off before this runs. Each active one replaces the whole
        // checkpoint list, so with several active the last one wins.
        if (!bridges[i] || !bridges[i]->activeInHierarchy()) continue;
        if (i >= checkPoints.size()) {
            engine::Log::Error("Bridge plank " + std::to_string(i) + " has no checkpoint list", this);
            continue;
        }
        const CheckPointList& list = checkPoints[i];
        // A copy: the lanes written below must not change the designer's list.
        piece->CheckPoints = list.checkPoints;
        for (std::size_t j = 0; j < list.muiqaos.size(); ++j) {
            if (!list.muiqaos[j]) continue;
            if (j >= piece->CheckPoints.size()) {
                engine::Log::Error(
                    "Bridge plank list " + std::to_string(i) + " names more planks than checkpoints", this);
                break;
            }
            piece->CheckPoints[j].TrackNumber = LaneOf(list.muiqaos[j]->transform()->position().x);
        }
        // Sorting has to wait until the lanes are written, because planks and checkpoints are
        // matched by index in the designer's order.
        std::sort(piece->CheckPoints.begin(), piece->CheckPoints.end(),
                  [](const TrackCheckPoint& a, const TrackCheckPoint& b) { return a.Z < b.Z; });
    }
}
