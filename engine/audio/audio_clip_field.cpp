/*
 * Reads a sound field by loading the clip its path names, with null or empty text clearing the
 * field.
 */
#include "engine/audio/audio_clip_field.h"

#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

bool FieldReader<std::shared_ptr<AudioClip>>::Read(const FieldNode& node, std::shared_ptr<AudioClip>& out,
                                                   FieldContext& context) {
    if (node.IsNull() || (node.IsScalar() && node.text().empty())) {
        out.reset();
        return true;
    }
    if (!node.IsScalar()) return context.Fail("expected a sound's resource path");
    const std::string path(node.text());
    std::shared_ptr<AudioClip> clip = AudioClip::Load(path);
    // `out` is assigned only after a successful load, so a failed read leaves the old clip in
    // place.
    if (!clip) return context.Fail("missing sound '" + path + "'");
    out = std::move(clip);
    return true;
}

}  // namespace engine
