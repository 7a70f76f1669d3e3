/*
 * Runs the game's start-up as a table of named steps, which Awake walks from first to last on the
 * waking component. The steps act mostly on global services and static tables, and a few use the
 * component itself, for its world, its delete_ flag or the starter copy. The order matters where
 * one step reads what an earlier one changed, as with the copy preference.
 */
#include "game/startup/global_init.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/player_prefs.h"
#include "engine/scene/fields.h"
#include "game/progression/character_themes.h"
#include "game/progression/characters.h"
#include "game/progression/chest.h"
#include "game/progression/daily_word.h"
#include "game/progression/in_app_manager.h"
#include "game/progression/moto_data.h"
#include "game/progression/tasks_data.h"
#include "game/progression/upgrades.h"
#include "game/startup/layers.h"
#include "game/startup/load_scene.h"
#include "game/startup/strings.h"

ENGINE_FIELDS(GlobalInit, delete_);

const std::vector<GlobalInit::Step>& GlobalInit::StartupSteps() {
    // The table is static and shared by all instances, so the steps capture nothing and receive
    // the component as an argument.
    static const std::vector<Step> steps = {
        {"frame rate", [](GlobalInit&) { engine::Device::SetTargetFrameRate(60); }},
        {"survive scene changes",
         [](GlobalInit& self) { self.world().DontDestroyOnLoad(self.gameObject()); }},
        {"string table", [](GlobalInit&) { Strings::SetLanguage("english"); }},
        {"missions", [](GlobalInit&) { TasksData::LoadFiles(); }},
        {"upgrades", [](GlobalInit&) { Upgrades::LoadFile(); }},
        {"runners", [](GlobalInit&) { Characters::LoadFile(); }},
        {"daily word rewards", [](GlobalInit&) { DailyWord::LoadFile(); }},
        {"mystery boxes", [](GlobalInit&) { Chest::LoadFile(); }},
        {"outfits", [](GlobalInit&) { CharacterThemes::LoadFile(); }},
        {"rides", [](GlobalInit&) { MotoDatas::Load(); }},
        // Back to the sound setting when the music wakes or the setting loads.
        {"mute listener", [](GlobalInit&) { engine::AudioListener::SetVolume(0); }},
        {"purchase service", [](GlobalInit&) { InAppManager::Init(); }},
        {"layer table", [](GlobalInit&) { Layers::Init(); }},
        {"delete copy preference",
         [](GlobalInit& self) {
             // Has to run before the starter copy step: with the key gone, GetInt there falls back
             // to 0 and the copy starts.
             if (self.delete_) engine::PlayerPrefs::DeleteKey(kCopyPreference);
         }},
        {"starter copy",
         [](GlobalInit& self) {
             // A missing key and a stored 0 both start the copy; another value skips it.
             if (engine::PlayerPrefs::GetInt(kCopyPreference, 0) == 0) self.StartStarterCopy();
         }},
        {"started alone",
         [](GlobalInit& self) {
             // Applies when the active scene is not the one at index 0; LoadScene is then marked
             // finished here.
             if (self.world().activeSceneIndex() != 0) LoadScene::finished = true;
         }},
    };
    return steps;
}

void GlobalInit::Awake() {
    for (const Step& step : StartupSteps()) step.run(*this);
}

void GlobalInit::StartStarterCopy() {
    // Started as a coroutine, so the copy can spread over several frames and Awake carries on with
    // the remaining step without waiting for it to complete.
    StartCoroutine(CopyStreamingToPersistent());
}
