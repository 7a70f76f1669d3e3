#pragma once
// The main scene's start-up sequence, run when it wakes: frame rate, string table, design tables, the
// muted listener, the purchase service, the layer table and the one-time copy of the starter race records.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

class GlobalInit : public engine::Behaviour {
  public:
    // Wakes before every other component of the scene (the music must find the listener muted).
    static constexpr int kExecutionOrder = -32000;

    static constexpr std::string_view kCopyPreference = "CopyStreamingToPersistent";
    static constexpr std::string_view kRacesFolder = "Races";
    static constexpr int streamingNumber = 9;
    static constexpr int kTrackCount = 2;

    // When set, the copy preference is deleted at every start, so the starter copy runs every time.
    bool delete_ = false;

    struct Step {
        std::string_view name;
        std::function<void(GlobalInit&)> run;
    };
    // The start-up sequence in the order Awake runs it.
    static const std::vector<Step>& StartupSteps();

    void Awake() override;

    int handledCount() const { return handledCount_; }
    int copiedCount() const { return copiedCount_; }

    // Starts the copy of the starter race records from the streaming-assets folder.
    void StartStarterCopy();

  private:
    engine::Routine CopyStreamingToPersistent();
    engine::Routine CopyTrack(int trackId);

    int handledCount_ = 0;
    int copiedCount_ = 0;
};
