/*
 * Fetches the daily word and hands it to the player's profile. A download is started at Start, and
 * again when the front or game-over screen appears with the stored word expired. The coroutine
 * turns away requests that follow too closely, posts a fresh key, waits frame by frame, and has
 * the answer checked against that key and the salt. Failures after sending show a message and keep
 * the stored word; missing settings end the attempt without one.
 */
#include "game/progression/daily_word.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/singletons.h"
#include "engine/core/world.h"
#include "engine/device/http.h"
#include "engine/scene/fields.h"
#include "engine/util/random.h"
#include "game/popups/ui_slider_in_controller.h"
#include "game/progression/daily_quests_settings.h"
#include "game/progression/player_info.h"
#include "game/ui/ui_screen_controller.h"

ENGINE_FIELDS(DailyWord);

// The scene is searched when no cached object is at hand, and a failed search is repeated on the
// next call. The result is null without a world or a DailyWord in it, so callers must test it.
DailyWord* DailyWord::Instance() {
    static engine::Ref<DailyWord> cached;
    static const int resetHook = engine::Singletons::Register([] { cached.Reset(); });
    (void)resetHook;
    if (DailyWord* existing = cached.get()) return existing;
    engine::World* world = engine::World::Current();
    cached.Reset(world ? world->FindObjectOfType<DailyWord>() : nullptr);
    if (!cached) engine::Log::Error("Could not find object of type DailyWord.");
    return cached.get();
}

void DailyWord::Start() {
    DownloadDaily();
    if (UIScreenController* screens = UIScreenController::Instance()) {
        screens->OnChangedScreen.Add(this, &DailyWord::AutoSyncer);
        // Remembers which controller was subscribed to, so that OnDestroy removes the handler from
        // that same one.
        syncedScreens_.Reset(screens);
    }
}

void DailyWord::OnApplicationQuit() {
    stoppingFromEditor = true;
}

void DailyWord::OnDestroy() {
    // During shutdown the handler is left registered and the controller is not touched.
    if (stoppingFromEditor) return;
    if (UIScreenController* screens = syncedScreens_.get())
        screens->OnChangedScreen.Remove(this, &DailyWord::AutoSyncer);
}

void DailyWord::AutoSyncer(const std::string& screenName) {
    if (screenName == "FrontUI" || screenName == "GameoverUI") DownloadDailyIfExpired();
}

void DailyWord::DownloadDailyIfExpired() {
    // A time left of exactly zero already counts as expired.
    if (PlayerInfo::Instance().dailyWordTimeLeft() <= engine::TimeSpan{}) DownloadDaily();
}

void DailyWord::DownloadDaily() {
    StartCoroutine(DownloadDailyCoroutine());
}

engine::Routine DailyWord::DownloadDailyCoroutine() {
    const engine::DateTime now = engine::Clock::UtcNow();
    const engine::TimeSpan sinceLast = now - _lastRequestTime;
    // A clock set back before the last request does not hold the next one off until it catches up.
    if (sinceLast >= engine::TimeSpan{} &&
        sinceLast <= engine::TimeSpan{kRequestSpacingSeconds * engine::TimeSpan::TicksPerSecond}) {
        co_return;
    }
    const std::optional<DailyQuestsSettings::Values>& service = DailyQuestsSettings::Get();
    // Leaves before the request time is recorded, so an attempt without settings does not hold off
    // the next one.
    if (!service) co_return;
    // Set before the wait, so a second call made while this request is pending is turned away by
    // the spacing test. A request that fails counts too.
    _lastRequestTime = now;
    // Kept for the whole coroutine, because the answer's checksum covers the key that was sent.
    std::string key = GenerateKey(random());
    std::shared_ptr<engine::HttpRequest> request = engine::Http::PostForm(service->scriptUrl, {{"key", key}});
    while (!request->isDone()) co_await engine::NextFrame();

    if (!request->error().empty()) {
        engine::Log::Warning("DailyWord: the daily-quests request failed: " + request->error());
        ShowError(kNetError);
        co_return;
    }
    DailyQuestsAnswer::Word answer;
    const DailyQuestsAnswer::Fault fault =
        DailyQuestsAnswer::Read(request->text(), key, service->salt, answer);
    if (fault != DailyQuestsAnswer::Fault::None) {
        engine::Log::Warning("DailyWord: the daily-quests server sent an answer with " +
                             std::string(DailyQuestsAnswer::Describe(fault)) + "; the stored word is kept");
        ShowError(kReturnDataError);
        co_return;
    }
    PlayerInfo::Instance().InitDailyWord(answer.word, answer.expireSeconds);
}

std::string DailyWord::GenerateKey() {
    return GenerateKey(engine::Random::Shared());
}

// Four letters, a number without padding, then two letters, as in "ABCD57EF"; the length therefore
// varies. The order of the draws decides which key a given random sequence produces.
std::string DailyWord::GenerateKey(engine::IRandomSource& random) {
    std::string key = RandomString(4, random);
    key += std::to_string(RandomNumber(0, 999, random));
    key += RandomString(2, random);
    return key;
}

std::string DailyWord::RandomString(int size, engine::IRandomSource& random) {
    std::string text;
    for (int i = 0; i < size; ++i) {
        // The source may return 1 itself, which would step past Z.
        const int letter = std::min(25, static_cast<int>(std::floor(random.value() * 26.0f)));
        // A value of 0.5 gives 13 and 'N'; 1.0 gives 26, which is cut to 25 and 'Z'.
        text += static_cast<char>('A' + std::max(0, letter));
    }
    return text;
}

int DailyWord::RandomNumber(int min, int max, engine::IRandomSource& random) {
    return random.Range(min, max);
}

// Without usable settings there is no salt to check with, so the answer is false.
bool DailyWord::SHA1HashCheck(std::span<const std::string> rawData, std::string_view key) {
    const std::optional<DailyQuestsSettings::Values>& service = DailyQuestsSettings::Get();
    return service && DailyQuestsAnswer::ChecksumMatches(rawData, key, service->salt);
}

// A source set on this object replaces the shared one for its downloads; the static GenerateKey
// without arguments uses the shared one regardless.
engine::IRandomSource& DailyWord::random() {
    return random_ ? *random_ : engine::Random::Shared();
}

void DailyWord::ShowError(std::string_view message) {
    // With no slide-in controller the message is dropped; the callers have already logged the
    // cause.
    if (UISliderInController* slideIns = UISliderInController::Instance()) {
        slideIns->QueueSlideIn(UISliderInController::SlideIn(UISliderInController::SlideInType::ErrorMessage,
                                                             std::string(message)));
    }
}
