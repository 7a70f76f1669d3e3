#pragma once
// The run controller and its mode managers reach many scene neighbours (chaser, camera rig, screens, audio).
// A missing one skips only the step that needs it, and is logged once per owner, not every frame.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine {
class Object;
}

class GameNeighbours {
  public:
    // `neighbour` itself; when it is null, logs once that `what` is missing.
    template <class T>
    T* Need(T* neighbour, std::string_view what, const engine::Object* owner) {
        if (!neighbour) ReportMissing(what, owner);
        return neighbour;
    }
    void ReportMissing(std::string_view what, const engine::Object* owner) {
        // Looked up first: a neighbour missing every frame costs no allocation after its line.
        if (reported_.find(what) != reported_.end()) return;
        reported_.emplace(what);
        engine::Log::Info(std::string(what) + " is missing: the steps that need it are skipped", owner);
    }

  private:
    std::set<std::string, std::less<>> reported_;
};
