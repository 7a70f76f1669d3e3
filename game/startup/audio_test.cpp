/*
 * Draws a one-button overlay on each update and plays the object's audio source when the button is
 * tapped; without a source the tap has no effect.
 */
#include "game/startup/audio_test.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/scene/fields.h"
#include "game/startup/dev_gui_layout.h"

ENGINE_FIELDS(AudioTest);

void AudioTest::Update() {
    DevGuiLayout layout(world().GetSystem<engine::RenderSystem>().overlay());
    if (!layout.Button("Play")) return;
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) source->Play();
}
