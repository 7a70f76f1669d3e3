/*
 * Keeps a daily limit and a wait in the preferences. RecordTaken writes them, and each query tests
 * one condition, so a caller has to combine the three.
 */
#include "game/services/video_power_allowance.h"

#include <string>

#include "engine/device/player_prefs.h"
#include "engine/util/clock.h"

namespace {

constexpr const char* kDayKey = "VideoPowerDay";
constexpr const char* kCountKey = "VidePowerCount";
constexpr const char* kTimeKey = "OnceVideoPowerTime";
constexpr int kPerDay = 2;

std::string_view TodayName() {
    return engine::Clock::EnglishDayName(engine::Clock::LocalNow().dayOfWeek());
}

}  // namespace

double VideoPowerAllowance::NowSeconds() {
    return static_cast<double>(engine::Clock::UtcNow().ToUnixSeconds());
}

bool VideoPowerAllowance::IsDayUsedUp() {
    return engine::PlayerPrefs::GetString(kDayKey, "") == TodayName();
}

bool VideoPowerAllowance::HasOfferLeft() {
    return engine::PlayerPrefs::GetInt(kCountKey, 0) < kPerDay;
}

bool VideoPowerAllowance::IsWaitOver() {
    // A missing preference reads as 0, so a fresh install has no wait.
    return NowSeconds() - static_cast<double>(engine::PlayerPrefs::GetFloat(kTimeKey, 0.0f)) > kWaitSeconds;
}

void VideoPowerAllowance::RecordTaken() {
    const int taken = engine::PlayerPrefs::GetInt(kCountKey, 0) + 1;
    // The first tap stores a count of 1. The second reaches 2, so it stores the weekday and puts
    // the count back to 0; from then on the day blocks the offer, not the count.
    if (taken >= kPerDay) {
        engine::PlayerPrefs::SetString(kDayKey, TodayName());
        engine::PlayerPrefs::SetInt(kCountKey, 0);
    } else {
        engine::PlayerPrefs::SetInt(kCountKey, taken);
    }
    engine::PlayerPrefs::SetFloat(kTimeKey, static_cast<float>(NowSeconds()));
}
