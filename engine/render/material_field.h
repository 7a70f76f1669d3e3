#pragma once
// Designer-field kind for materials. Include this beside the ENGINE_FIELDS of a type that names
// materials.
//
//   MaterialPtr   a material's resource path ("Materials/GlowGold"); null or "" for none. The file holds
//                 {name, shader: Lit|Unlit|Transparent|Additive, renderQueue, colors: {_Color: ...},
//                  floats: {_Falloff: 2}, textures: {_MainTex: "Textures/CloudStrip"},
//                  textureOffsets: {_MainTex: [0.5, 0]}, textureScales: {_MainTex: [2, 1]}}; every member is
//                 optional. Textures are PNG images by resource path; a missing one is logged with the file
//                 and the slot and the material loads without it. One shared material per file.
#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace engine {

template <>
struct FieldReader<MaterialPtr> {
    static bool Read(const FieldNode& node, MaterialPtr& out, FieldContext& context);
};

// Forgets the loaded materials (tests, and after the files change).
void ClearMaterialCache();

}  // namespace engine
