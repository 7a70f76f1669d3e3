/*
 * Keeps one letter, read from the profile, and pushes it to the registered pickups. Instance finds
 * or creates the manager and reads the letter the first time it is asked for; UpdateLetter reads
 * it again and passes it on. Pickups are held by Ref, so one that has been destroyed reads as null
 * and is dropped at the next hand-out.
 */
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

// The static initializer registers the reset hook once, on the first call, however often the
// accessor is used.
engine::Ref<DailyLetterPickupManager>& TheInstance() {
    static engine::Ref<DailyLetterPickupManager> instance;
    static const int resetHook = engine::Singletons::Register([] { instance.Reset(); });
    (void)resetHook;
    return instance;
}

DailyLetterPickupManager* Create() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    DailyLetterPickupManager* created =
        world->CreateGameObject("DailyLetterPickupManager")->AddComponent<DailyLetterPickupManager>();
    TheInstance().Reset(created);
    return created;
}

// Does not read the profile, so Prepare can make room for pickups while the letter stays unread
// until Instance is called.
DailyLetterPickupManager* ExistingOrCreated() {
    if (DailyLetterPickupManager* existing = TheInstance().get()) return existing;
    return Create();
}

}  // namespace

DailyLetterPickupManager* DailyLetterPickupManager::Instance() {
    DailyLetterPickupManager* manager = ExistingOrCreated();
    // The flag is needed because '\0' is also a valid result, meaning no letter, and cannot mark
    // an unread one.
    if (manager && !manager->letterRead_) {
        manager->letter_ = NextLetterOfTheProfile();
        manager->letterRead_ = true;
    }
    return manager;
}

void DailyLetterPickupManager::Prepare(std::size_t pickups) {
    DailyLetterPickupManager* manager = ExistingOrCreated();
    // Pickups already registered may be among them: room for all of them more never runs short.
    if (manager) manager->pickups_.reserve(manager->pickups_.size() + pickups);
}

void DailyLetterPickupManager::UpdateLetter() {
    letter_ = NextLetterOfTheProfile();
    letterRead_ = true;
    NotifyPickups();
}

void DailyLetterPickupManager::InitializePickup(DailyLetterPickup& pickup) {
    // Duplicates are not checked for; each pickup registers from its own Awake.
    pickups_.emplace_back(&pickup);
    pickup.SetLetter(letter_);
}

void DailyLetterPickupManager::NotifyPickups() {
    std::erase_if(pickups_, [](const engine::Ref<DailyLetterPickup>& pickup) { return !pickup.get(); });
    // Pickups registering meanwhile take the letter as they register.
    const std::size_t count = pickups_.size();
    // Goes by index because a pickup registering during SetLetter may reallocate the vector, which
    // would break iterators. The size is tested again in case the list shrinks meanwhile.
    for (std::size_t i = 0; i < count && i < pickups_.size(); ++i)
        if (DailyLetterPickup* shown = pickups_[i].get()) shown->SetLetter(letter_);
}
