#include "game/track/daily_letter_pickup_manager.h"

#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/scene/fields.h"
#include "game/progression/daily_word_letters.h"
#include "game/progression/player_info.h"
#include "game/track/daily_letter_pickup.h"

ENGINE_FIELDS(DailyLetterPickupManager);

namespace {

char NextLetterOfTheProfile() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    return DailyWordLetters::NextLetter(profile.dailyWord(), profile.dailyWordUnlockedMask());
}

}  // namespace

DailyLetterPickupManager* DailyLetterPickupManager::Instance() {
    static engine::Ref<DailyLetterPickupManager> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    if (DailyLetterPickupManager* existing = instance.get()) return existing;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    DailyLetterPickupManager* created =
        world->CreateGameObject("DailyLetterPickupManager")->AddComponent<DailyLetterPickupManager>();
    created->letter_ = NextLetterOfTheProfile();
    // The pooled pieces wake their pickups one by one in the middle of runs: each would grow the list.
    // (Counting them here would walk the whole scene in the frame the first one wakes.)
    created->pickups_.reserve(kPickupRoom);
    instance.Reset(created);
    return created;
}

void DailyLetterPickupManager::UpdateLetter() {
    letter_ = NextLetterOfTheProfile();
    NotifyPickups();
}

void DailyLetterPickupManager::InitializePickup(DailyLetterPickup& pickup) {
    pickups_.emplace_back(&pickup);
    pickup.SetLetter(letter_);
}

void DailyLetterPickupManager::NotifyPickups() {
    std::erase_if(pickups_, [](const engine::Ref<DailyLetterPickup>& pickup) { return !pickup.get(); });
    // By index: a pickup woken meanwhile joins the list, already holding the letter.
    for (std::size_t i = 0; i < pickups_.size(); ++i)
        if (DailyLetterPickup* shown = pickups_[i].get()) shown->SetLetter(letter_);
}
