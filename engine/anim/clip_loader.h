#pragma once
// Clips written in YAML under the packaged resources, loaded by path without extension
// ("Animations/Runner/run" reads Resources/Animations/Runner/run.yaml):
//
//   name: run                  # optional; the file's name by default
//   length: 0.8                # optional; the last key's time by default
//   frameRate: 30              # optional; 60 by default
//   wrapMode: Loop             # Default, Once, Loop, PingPong, ClampForever
//   curves:
//     - path: Hips/Spine       # below the animated object; "" or absent for the object itself
//       property: localPosition.y     # localPosition.x|y|z, localRotation.x|y|z|w,
//                                     # localEulerAngles.x|y|z, localScale.x|y|z
//       preWrapMode: ClampForever     # optional, as postWrapMode
//       keys:
//         - [0, 0]                    # time, value: automatic tangents
//         - [0.4, 0.2, 0, 0]          # time, value, in slope, out slope (.inf holds the value)
//         - {time: 0.8, value: 0, in: 0, out: 0}
//     - {path: Lamp, component: Light, property: intensity, keys: [[0, 1], [0.8, 0]]}
//     - {channel: blink, keys: [[0, 0], [0.1, 1]]}   # a named float the player holds for readers
//   events:
//     - {time: 0.2, function: Footstep}               # the handler receives the AnimationEvent
//     - {time: 0.6, function: PlaySound, int: 2}      # the handler receives the int
//     - {time: 0.7, function: Flash, float: 0.5, argument: event, requireReceiver: false}
//
// Faulty entries are logged with the file and the field and left out; the rest of the clip loads.
#include <memory>
#include <string_view>

namespace engine {

class AnimationClip;

// Null (and an error) when the file is missing or is not a clip. Clips are shared assets: each file is
// parsed once and every caller gets the same clip.
std::shared_ptr<AnimationClip> LoadAnimationClip(std::string_view resourcePath);
// Forgets the parsed clips (files changed, or a test points the resources elsewhere); also done by
// Singletons::ResetAll.
void ClearAnimationClipCache();
// `source` names the text in log lines; `defaultName` is the clip's name when the text gives none.
std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view yaml, std::string_view source,
                                                  std::string_view defaultName = {});

}  // namespace engine
