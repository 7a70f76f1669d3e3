#pragma once
// Designer fields that hold a sound clip name it by resource path ("Sounds/Effects/coin"); null or ""
// for none. A path that names no readable sound fails the template that writes it.
#include <memory>

#include "engine/scene/fields.h"

namespace engine {

class AudioClip;

template <>
struct FieldReader<std::shared_ptr<AudioClip>> {
    static bool Read(const FieldNode& node, std::shared_ptr<AudioClip>& out, FieldContext& context);
};

}  // namespace engine
