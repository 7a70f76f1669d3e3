#include "game/run/character_attachment_collection.h"

#include <algorithm>

engine::Routine CharacterAttachment::ActiveRoutine() {
    co_await engine::NextFrame();
}

void CharacterAttachmentCollection::Add(CharacterAttachment& /*attachment*/) {
    // TODO(run): cancel a running one or append it; then its current routine = ActiveRoutine().
}

bool CharacterAttachmentCollection::IsActive(const CharacterAttachment& attachment) const {
    return std::find(modifiers_.begin(), modifiers_.end(), &attachment) != modifiers_.end();
}

void CharacterAttachmentCollection::Update() {
    // TODO(run): step every active unpaused attachment; drop those that ended or were marked stopped.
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
