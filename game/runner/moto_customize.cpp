/*
 * Keeps a list of ride records and looks them up by name to show one, play its menu clip or drive
 * its wheel animations. ChangeMoto does its own search because it hides each record on the way;
 * the other lookups go through FindFirst, which logs a missing name. The first switcher to wake is
 * the one instance() hands out.
 */
#include "game/runner/moto_customize.h"

#include "engine/anim/anim_fields.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/runner/renderer_set.h"

ENGINE_FIELDS(MotoCustomize::MotoCustomizeControll, name, helmet, back, body, front, cheLun, menuClip,
              rotateAnims);
ENGINE_FIELDS(MotoCustomize, motos, characterAnimation, shader);

namespace {
// A Ref, so the slot empties itself when the first switcher is destroyed.
engine::Ref<MotoCustomize>& FirstAwake() {
    static engine::Ref<MotoCustomize> first;
    // Registered once, on the first call. The static slot outlives a singleton reset, so the hook
    // empties it and the next switcher to wake can claim it.
    static const int resetHook = engine::Singletons::Register([] { first.Reset(); });
    (void)resetHook;
    return first;
}
}  // namespace

MotoCustomize* MotoCustomize::instance() {
    return FirstAwake().get();
}

void MotoCustomize::Awake() {
    engine::Ref<MotoCustomize>& first = FirstAwake();
    if (!first) first.Reset(this);
}

namespace {

void SetObjectShown(const engine::Ref<engine::MeshRenderer>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void LogNoSuchRide(const std::string& name, const engine::Object* context) {
    engine::Log::Error("No Such " + name + " Moto Here.", context);
}

}  // namespace

// The wheels in cheLun are touched by neither Show nor Hide. The helmet's object is activated with
// its renderer off, so enabling the renderer that ChangeMoto returns is enough to make it visible.
void MotoCustomize::MotoCustomizeControll::Show() {
    SetObjectShown(back, true);
    SetObjectShown(body, true);
    SetObjectShown(front, true);
    SetObjectShown(helmet, true);
    // Worn only while the helmet power-up runs.
    if (helmet) helmet->SetEnabled(false);
}

void MotoCustomize::MotoCustomizeControll::Hide() {
    SetObjectShown(back, false);
    SetObjectShown(body, false);
    SetObjectShown(front, false);
    SetObjectShown(helmet, false);
}

void MotoCustomize::MotoCustomizeControll::PlayRotateAnimations() {
    for (const engine::Ref<engine::Animation>& spin : rotateAnims)
        if (spin) spin->Play();
}

void MotoCustomize::MotoCustomizeControll::StopRotateAnimations() {
    for (const engine::Ref<engine::Animation>& spin : rotateAnims)
        if (spin) spin->Stop();
}

void MotoCustomize::MotoCustomizeControll::ChangeRotateAnimationsSpeed(float speed) {
    for (const engine::Ref<engine::Animation>& spin : rotateAnims) {
        if (!spin || !spin->clip) continue;
        // The speed is set on the state found under the clip's name, so a default clip not yet
        // known by that name is registered first.
        if (!spin->GetClip(spin->clip->name())) spin->AddClip(spin->clip);
        if (engine::AnimationState* state = spin->GetState(spin->clip->name())) state->SetSpeed(speed);
    }
}

// The result points into motos, so it must not be kept across a change to that vector.
MotoCustomize::MotoCustomizeControll* MotoCustomize::FindFirst(const std::string& name) {
    for (MotoCustomizeControll& moto : motos)
        if (moto.name == name) return &moto;
    LogNoSuchRide(name, this);
    return nullptr;
}

// Hiding happens during the search, so an unknown name leaves all rides hidden and
// currentMotoIndex as it was. If records 1 and 3 share a name, found ends as 3, whereas FindFirst
// would give record 1.
engine::MeshRenderer* MotoCustomize::ChangeMoto(const std::string& name) {
    int found = -1;
    for (std::size_t i = 0; i < motos.size(); ++i) {
        motos[i].Hide();
        if (motos[i].name == name) found = static_cast<int>(i);
    }
    if (found < 0) {
        LogNoSuchRide(name, this);
        return nullptr;
    }
    MotoCustomizeControll& shown = motos[static_cast<std::size_t>(found)];
    shown.Show();
    currentMotoIndex = found;
    return shown.helmet.get();
}

void MotoCustomize::HideAllMoto() {
    for (MotoCustomizeControll& moto : motos) moto.Hide();
}

void MotoCustomize::ChangeMats() {
    // Helmets are not in this list and keep their material.
    for (MotoCustomizeControll& moto : motos)
        for (const engine::Ref<engine::MeshRenderer>* part :
             {&moto.body, &moto.back, &moto.front, &moto.cheLun})
            if (*part) GiveOpponentLook(**part, shader);
}

void MotoCustomize::Play(const std::string& name) {
    MotoCustomizeControll* moto = FindFirst(name);
    if (!moto) return;
    if (!moto->menuClip || !characterAnimation) {
        engine::Log::Warning("Ride \"" + name + "\" has no menu clip or no player to show it on", this);
        return;
    }
    const std::string& clipName = moto->menuClip->name();
    // Registered under its own name and only if that name is free, so repeated calls add nothing,
    // and of two different clips with one name the first added is played.
    if (!characterAnimation->GetClip(clipName)) characterAnimation->AddClip(moto->menuClip, clipName);
    characterAnimation->Play(clipName);
}

void MotoCustomize::ControllRotateAnimation(const std::string& name, bool play) {
    MotoCustomizeControll* moto = FindFirst(name);
    if (!moto) return;
    if (play)
        moto->PlayRotateAnimations();
    else
        moto->StopRotateAnimations();
}

void MotoCustomize::ControllRotateAnimationSpeed(const std::string& name, float speed) {
    if (MotoCustomizeControll* moto = FindFirst(name)) moto->ChangeRotateAnimationsSpeed(speed);
}
