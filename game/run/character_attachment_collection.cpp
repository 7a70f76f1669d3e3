/*
 * Steps the power-up attachments of a run and ends them by flag, by timer or by cancelling. Add
 * gives an attachment a fresh routine, Update advances it once per call, and a routine that has
 * finished takes its attachment out of the list. The stop and pause calls merely set state on the
 * attachments, which the next Update acts on.
 */
#include "game/run/character_attachment_collection.h"

#include <algorithm>

#include "game/common/cached_instance.h"
#include "game/runner/coin_magnet.h"
#include "game/runner/hhelmet.h"
#include "game/runner/score_multiplier.h"

engine::Routine CharacterAttachment::ActiveRoutine() {
    co_await engine::NextFrame();
}

engine::Routine CharacterAttachment::TimedRoutine() {
    if (stop != StopFlag::None) {
        // Still engaged at a first step means Add replaced a running routine before its end
        // actions ran. They run here, so the earlier start does not stay in effect.
        if (engaged_) {
            engaged_ = false;
            EndActions();
        }
        co_return;
    }
    StartActions();
    engaged_ = true;
    // Both conditions are checked again after each frame's wait, so a stop or an expired timer
    // leads to the end actions before any further per-frame work.
    while (TimerRunning() && stop == StopFlag::None) {
        WhileRunning();
        co_await engine::NextFrame();
    }
    engaged_ = false;
    EndActions();
}

::CoinMagnet* CharacterAttachmentCollection::CoinMagnet() {
    // An empty reference is searched for again on each call, so an attachment that appears later
    // in the scene is still found.
    if (!coinMagnet_) coinMagnet_.Reset(CachedInstance<::CoinMagnet>());
    return neighbours_.Need(coinMagnet_.get(), "CoinMagnet", nullptr);
}

::ScoreMultiplier* CharacterAttachmentCollection::ScoreMultiplier() {
    if (!scoreMultiplier_) scoreMultiplier_.Reset(CachedInstance<::ScoreMultiplier>());
    return neighbours_.Need(scoreMultiplier_.get(), "ScoreMultiplier", nullptr);
}

::HHelmet* CharacterAttachmentCollection::HHelmet() {
    if (!hhelmet_) hhelmet_.Reset(::HHelmet::Instance());
    return neighbours_.Need(hhelmet_.get(), "HHelmet", nullptr);
}

void CharacterAttachmentCollection::Add(CharacterAttachment& attachment) {
    if (IsActive(attachment))
        attachment.CancelAttachment();
    else
        modifiers_.emplace_back(&attachment);
    // Only a stop set after this pickup counts: one set later in the same frame (the run ending) keeps
    // it from starting at all.
    attachment.stop = CharacterAttachment::StopFlag::None;
    // A restarted attachment drops its previous routine without that routine's end step.
    attachment.current = attachment.ActiveRoutine();
}

bool CharacterAttachmentCollection::IsActive(const CharacterAttachment& attachment) const {
    return std::any_of(
        modifiers_.begin(), modifiers_.end(),
        [&attachment](const engine::Ref<CharacterAttachment>& held) { return held.get() == &attachment; });
}

void CharacterAttachmentCollection::Update() {
    if (modifiers_.empty()) return;
    // This list holds raw pointers for the length of one call; it is a member so that its storage
    // is reused between frames.
    finished_.clear();
    bool destroyed = false;
    // A step must not add to or clear this collection, because changing the vector would
    // invalidate the walk.
    for (const engine::Ref<CharacterAttachment>& held : modifiers_) {
        CharacterAttachment* attachment = held.get();
        if (!attachment) {
            destroyed = true;
            continue;
        }
        // A paused attachment keeps its place and its routine, and a stop set meanwhile waits
        // until it is resumed.
        if (attachment->IsPaused()) continue;
        if (!attachment->current.MoveNext()) finished_.push_back(attachment);
    }
    // Removed after the walk, never during it.
    for (CharacterAttachment* attachment : finished_)
        std::erase_if(modifiers_, [attachment](const engine::Ref<CharacterAttachment>& held) {
            return held.get() == attachment;
        });
    if (destroyed)
        std::erase_if(modifiers_, [](const engine::Ref<CharacterAttachment>& held) { return !held; });
}

void CharacterAttachmentCollection::PauseInFlypackMode() {
    for (const engine::Ref<CharacterAttachment>& held : modifiers_)
        if (CharacterAttachment* attachment = held.get(); attachment && attachment->ShouldPauseInFlypack())
            attachment->PauseAttachment();
}

void CharacterAttachmentCollection::ResumeAll() {
    for (const engine::Ref<CharacterAttachment>& held : modifiers_)
        if (CharacterAttachment* attachment = held.get()) attachment->ResumeAttachment();
}

void CharacterAttachmentCollection::MarkAllStopped() {
    for (const engine::Ref<CharacterAttachment>& held : modifiers_)
        if (CharacterAttachment* attachment = held.get())
            attachment->stop = CharacterAttachment::StopFlag::Stop;
}

void CharacterAttachmentCollection::MarkAllStoppedSilently() {
    for (const engine::Ref<CharacterAttachment>& held : modifiers_)
        if (CharacterAttachment* attachment = held.get())
            attachment->stop = CharacterAttachment::StopFlag::StopSilently;
}

void CharacterAttachmentCollection::PauseAll() {
    for (const engine::Ref<CharacterAttachment>& held : modifiers_)
        if (CharacterAttachment* attachment = held.get()) attachment->PauseAttachment();
}

// The routines are dropped without another step, so their end actions do not run; each attachment
// has to undo its effect in CancelAttachment.
void CharacterAttachmentCollection::CancelAll() {
    for (const engine::Ref<CharacterAttachment>& held : modifiers_)
        if (CharacterAttachment* attachment = held.get()) attachment->CancelAttachment();
    modifiers_.clear();
}
