#include "game/run/character_attachment_collection.h"

#include <algorithm>

engine::Routine CharacterAttachment::ActiveRoutine() {
    co_await engine::NextFrame();
}

void CharacterAttachmentCollection::Add(CharacterAttachment& attachment) {
    if (IsActive(attachment))
        attachment.CancelAttachment();
    else
        modifiers_.push_back(&attachment);
    // A restarted attachment drops its previous routine without that routine's end step.
    attachment.current = attachment.ActiveRoutine();
}

bool CharacterAttachmentCollection::IsActive(const CharacterAttachment& attachment) const {
    return std::find(modifiers_.begin(), modifiers_.end(), &attachment) != modifiers_.end();
}

void CharacterAttachmentCollection::Update() {
    finished_.clear();
    for (CharacterAttachment* attachment : modifiers_) {
        if (attachment->IsPaused()) continue;
        if (!attachment->current.MoveNext()) finished_.push_back(attachment);
    }
    // Removed after the walk, never during it.
    for (CharacterAttachment* attachment : finished_)
        modifiers_.erase(std::find(modifiers_.begin(), modifiers_.end(), attachment));
}

void CharacterAttachmentCollection::PauseInFlypackMode() {
    for (CharacterAttachment* attachment : modifiers_)
        if (attachment->ShouldPauseInFlypack()) attachment->PauseAttachment();
}

void CharacterAttachmentCollection::ResumeAll() {
    for (CharacterAttachment* attachment : modifiers_) attachment->ResumeAttachment();
}

void CharacterAttachmentCollection::MarkAllStopped() {
    for (CharacterAttachment* attachment : modifiers_) attachment->stop = CharacterAttachment::StopFlag::Stop;
}

void CharacterAttachmentCollection::MarkAllStoppedSilently() {
    for (CharacterAttachment* attachment : modifiers_)
        attachment->stop = CharacterAttachment::StopFlag::StopSilently;
}

void CharacterAttachmentCollection::PauseAll() {
    for (CharacterAttachment* attachment : modifiers_) attachment->PauseAttachment();
}

void CharacterAttachmentCollection::CancelAll() {
    for (CharacterAttachment* attachment : modifiers_) attachment->CancelAttachment();
    modifiers_.clear();
}
