#pragma once
// One voice of the audio manager's pool: a child object with an audio source, free or busy playing a clip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class SoundManager;

class SoundInfo {
  public:
    static constexpr const char* kEmptyName = "empty";
    // Clip names are resource paths of about thirty characters.
    static constexpr std::size_t kNameRoom = 64;

    SoundInfo(SoundManager& manager, engine::GameObject& object, engine::AudioSource& source);

    // The name of the clip it last played; "empty" until then.
    const std::string& name() const { return _name; }
    // Renames the voice and its object.
    void SetName(std::string_view name);

    SoundManager* manager() const { return _manager.get(); }
    engine::GameObject* gameObject() const { return gameObject_.get(); }
    engine::AudioSource* audioSource() const { return audioSource_.get(); }
    // False once its object or source has been destroyed from outside.
    bool usable() const;

    bool available = true;
    bool destroyAfterPlay = false;
    // The play that owns the voice now; the end of an older play leaves the voice alone.
    std::uint64_t playToken = 0;

  private:
    engine::Ref<SoundManager> _manager;
    engine::Ref<engine::GameObject> gameObject_;
    engine::Ref<engine::AudioSource> audioSource_;
    std::string _name = kEmptyName;
};
