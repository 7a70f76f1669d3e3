#pragma once
// The daily word: the streak reward table shared with the daily login, and the scene component that
// fetches the day's word from the daily-quests server and fetches it again once it has expired.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/util/clock.h"
#include "engine/util/enum_table.h"
#include "game/progression/chest.h"
#include "game/progression/daily_quests_answer.h"

namespace engine {
class IRandomSource;
}
class UIScreenController;

// clang-format off
#define ZARVO_DAILYWORDREWARDTYPE(X) X(Coins, 0) X(Chest, 1) X(Keys, 2)
// clang-format on

class DailyWord : public engine::Behaviour {
  public:
    ENGINE_ENUM_DECLARE(DailyWordRewardType, ZARVO_DAILYWORDREWARDTYPE);
    using DailyWordServerData = DailyQuestsAnswer::DailyWordServerData;

    // The reward of one day of a streak.
    struct DailyWordReward {
        DailyWordRewardType type = DailyWordRewardType::Coins;
        std::int32_t Amount = 0;
        // Only for a Chest reward: Normal gives a mystery box, the others a super mystery box.
        Chest::Type mysteryBoxType = Chest::Type::Normal;

        // One row from its JSON object text. A type name that is no member is logged with "Parse Error."
        // and takes the default. Nothing (logged) when the text is no JSON object or "Amount" is not a
        // whole number.
        static std::optional<DailyWordReward> Parse(std::string_view json);
        // "type", "Amount", "mysteryBoxType" in that order.
        static std::string ToJson(const DailyWordReward& reward);

        friend bool operator==(const DailyWordReward&, const DailyWordReward&) = default;
    };

    static constexpr std::string_view kRewardResource = "Text/dailyword";
    static constexpr std::int64_t kRequestSpacingSeconds = 120;
    static constexpr std::string_view kNetError = "Net Error.";
    static constexpr std::string_view kReturnDataError = "Return Data Error.";

    // Row i is the reward of day i + 1 of a streak. Empty until a load succeeds.
    static std::span<const DailyWordReward> REWARDS();
    // Reads "Text/dailyword". False, table unchanged, when the resource is missing, empty or not a JSON
    // list. Rows that cannot be read are logged and left out.
    static bool LoadFile();
    // Design-time writer: the table in its resource form to `<dataFolder>/Resources/Text/dailyword.txt`.
    // False without writing for an empty table.
    static bool SaveFile(const std::filesystem::path& dataFolder);
    // The row of the day (0 or more); days past the end get the last row. An empty table is logged once
    // and gives 0 coins.
    static DailyWordReward GetRewardForDay(int dayIndex);

    // The scene's daily word, found by type on first use and cached.
    static DailyWord* Instance();

    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Screen changes to the front or game-over screen fetch an expired word.
    void AutoSyncer(const std::string& screenName);
    void DownloadDailyIfExpired();
    void DownloadDaily();
    // At most one request per 120 seconds, counted from the start of the previous one. A network failure
    // shows "Net Error.", an answer that fails the checks "Return Data Error."; either keeps the stored word.
    engine::Routine DownloadDailyCoroutine();

    // Four letters A-Z, a number from 0 to 998, two letters.
    static std::string GenerateKey();
    static std::string GenerateKey(engine::IRandomSource& random);
    static std::string RandomString(int size, engine::IRandomSource& random);
    // From min (included) to max (excluded).
    static int RandomNumber(int min, int max, engine::IRandomSource& random);
    // The answer's checksum against the sent key and the service's salt; false while there is no salt.
    static bool SHA1HashCheck(std::span<const std::string> rawData, std::string_view key);

    // Keys come from the game's shared generator unless a test hands in a source.
    void SetRandomSource(std::shared_ptr<engine::IRandomSource> source) { random_ = std::move(source); }

  private:
    engine::IRandomSource& random();
    static void ShowError(std::string_view message);

    engine::DateTime _lastRequestTime;
    bool stoppingFromEditor = false;
    engine::Ref<UIScreenController> syncedScreens_;
    std::shared_ptr<engine::IRandomSource> random_;
};

ENGINE_ENUM_TABLE(DailyWord::DailyWordRewardType, ZARVO_DAILYWORDREWARDTYPE);
