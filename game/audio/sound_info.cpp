#include "game/audio/sound_info.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/audio/sound_manager.h"

SoundInfo::SoundInfo(SoundManager& manager, engine::GameObject& object, engine::AudioSource& source)
    : _manager(&manager), gameObject_(&object), audioSource_(&source) {
    // Room for a clip's name in both: a voice renamed to a longer one would allocate on its first play.
    _name.reserve(kNameRoom);
    std::string objectName;
    objectName.reserve(kNameRoom);
    objectName.assign(_name);
    object.SetName(std::move(objectName));
}

void SoundInfo::SetName(std::string_view name) {
    _name.assign(name);
    if (engine::GameObject* object = gameObject()) object->SetName(_name);
}

bool SoundInfo::usable() const {
    return gameObject() && audioSource();
}
