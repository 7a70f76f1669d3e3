#pragma once
// The timed power-up attachments of a run (helmet, coin magnet, score multiplier): scene components whose
// behaviour is one routine, and the collection the run controller steps once per frame while a runner
// state is current. Pickups start an attachment by adding it; adding a running one restarts it.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/util/enum_table.h"
#include "game/run/active_prop.h"
#include "game/run/game_neighbours.h"

class CoinMagnet;
class HHelmet;
class ScoreMultiplier;

// clang-format off
#define ZARVO_CHARACTERATTACHMENT_STOPFLAG(X) X(None, 0) X(Stop, 1) X(StopSilently, 2)
// clang-format on

class CharacterAttachment : public engine::Behaviour {
  public:
    // None keeps it running; Stop ends it at its next step (the helmet shows its crash); StopSilently
    // ends it at its next step without.
    ENGINE_ENUM_DECLARE(StopFlag, ZARVO_CHARACTERATTACHMENT_STOPFLAG);

    bool paused = false;
    StopFlag stop = StopFlag::None;
    engine::Routine current;
    // The run's timer of this power-up, set when the attachment starts.
    std::shared_ptr<ActiveProp> Powerup;

    bool IsPaused() const { return paused; }
    // On from the attachment's start actions to its end actions.
    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }

    // Base: a routine that waits one frame and ends. The power-ups run their timed routine.
    virtual engine::Routine ActiveRoutine();
    virtual void PauseAttachment() { paused = true; }
    // Undoes the effect without the normal end.
    virtual void CancelAttachment() {}
    virtual void ResumeAttachment() { paused = false; }
    virtual bool ShouldPauseInFlypack() const { return false; }

  protected:
    // Start actions at the first step, then each step: while the timer runs and no stop is set, the
    // per-frame work and a wait for the next frame; else the end actions. A stop already set at the first
    // step (the run ended in the frame of the pickup) ends it without starting: only a restarted one,
    // whose earlier start is still showing, runs its end actions then.
    engine::Routine TimedRoutine();
    virtual void StartActions() {}
    virtual void WhileRunning() {}
    virtual void EndActions() {}
    bool TimerRunning() const { return Powerup && Powerup->timeLeft > 0.0f; }

    bool isActive = false;

  private:
    // Between the start actions and the end actions.
    bool engaged_ = false;
};

ENGINE_ENUM_TABLE(CharacterAttachment::StopFlag, ZARVO_CHARACTERATTACHMENT_STOPFLAG);

class CharacterAttachmentCollection {
  public:
    virtual ~CharacterAttachmentCollection() = default;

    // The scene's attachments, found by type on first use; null (said once) while the scene has none, and
    // a pickup of that kind then starts nothing.
    ::CoinMagnet* CoinMagnet();
    ::ScoreMultiplier* ScoreMultiplier();
    ::HHelmet* HHelmet();

    // Starts the attachment at the next step, restarting it when it already runs; clears its stop.
    virtual void Add(CharacterAttachment& attachment);
    virtual bool IsActive(const CharacterAttachment& attachment) const;
    // One step of every active, unpaused attachment; the ended ones leave the collection.
    virtual void Update();
    virtual void PauseInFlypackMode();
    virtual void ResumeAll();
    virtual void MarkAllStopped();
    virtual void MarkAllStoppedSilently();
    virtual void PauseAll();
    virtual void CancelAll();

  private:
    std::vector<engine::Ref<CharacterAttachment>> modifiers_;
    std::vector<CharacterAttachment*> finished_;
    engine::Ref<::CoinMagnet> coinMagnet_;
    engine::Ref<::ScoreMultiplier> scoreMultiplier_;
    engine::Ref<::HHelmet> hhelmet_;
    GameNeighbours neighbours_;
};
