#pragma once
// The timed power-up attachments of a run (helmet, coin magnet, score multiplier) and the collection the
// run controller steps once per frame while a runner state is current. Declared here with what the
// pickups and the run controller use; the attachments' own routines come with the power-ups.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/util/enum_table.h"

// clang-format off
#define ZARVO_CHARACTERATTACHMENT_STOPFLAG(X) X(None, 0) X(Stop, 1) X(StopSilently, 2)
// clang-format on

class CharacterAttachment {
  public:
    // None keeps it running; Stop ends it at its next step (the helmet shows its crash); StopSilently
    // ends it at its next step without.
    ENGINE_ENUM_DECLARE(StopFlag, ZARVO_CHARACTERATTACHMENT_STOPFLAG);

    explicit CharacterAttachment(std::string name) : name(std::move(name)) {}
    virtual ~CharacterAttachment() = default;

    std::string name;
    bool paused = false;
    StopFlag stop = StopFlag::None;
    engine::Routine current;

    bool IsPaused() const { return paused; }
    // Whether it runs: the collection holds it.
    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }

    virtual engine::Routine ActiveRoutine();
    virtual void PauseAttachment() { paused = true; }
    virtual void CancelAttachment() {}
    virtual void ResumeAttachment() { paused = false; }
    virtual bool ShouldPauseInFlypack() const { return false; }

  private:
    bool isActive = false;
};

ENGINE_ENUM_TABLE(CharacterAttachment::StopFlag, ZARVO_CHARACTERATTACHMENT_STOPFLAG);

class CharacterAttachmentCollection {
  public:
    virtual ~CharacterAttachmentCollection() = default;

    CharacterAttachment HHelmet{"HHelmet"};
    CharacterAttachment CoinMagnet{"CoinMagnet"};
    CharacterAttachment ScoreMultiplier{"ScoreMultiplier"};

    // Starts the attachment, restarting it when it already runs.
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
    std::vector<CharacterAttachment*> modifiers_;
    std::vector<CharacterAttachment*> finished_;
};
