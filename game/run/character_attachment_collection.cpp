#include "game/run/character_attachment_collection.h"

void CharacterAttachmentCollection::Add(CharacterAttachment& /*attachment*/) {
    // The timed attachments come with the run.
}
