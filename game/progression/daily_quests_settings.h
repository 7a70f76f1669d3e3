#pragma once
// Where the daily-quests server lives and the secret its answers are digested with, read once on first use
// from the settings resource "Settings/services" (members "dailyQuestsAddress" and "dailyQuestsSalt").
// The salt is never logged.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class DailyQuestsSettings {
  public:
    DailyQuestsSettings() = delete;

    static constexpr std::size_t kSaltLength = 42;
    static constexpr std::string_view kResource = "Settings/services";
    static constexpr std::string_view kAddressMember = "dailyQuestsAddress";
    static constexpr std::string_view kSaltMember = "dailyQuestsSalt";
    static constexpr std::string_view kScript = "pk_dailyquests2.php";

    struct Values {
        // The request's full address: the server's address followed by the script.
        std::string scriptUrl;
        std::string salt;
    };

    // Nothing while the service cannot be reached: no settings, no address, an address that is not http or
    // https, or no valid salt. The reason is logged once.
    static const std::optional<Values>& Get();

    // 42 letters and digits.
    static bool IsValidSalt(std::string_view salt);
    // "http://" or "https://" followed by a host, with no blanks or control characters.
    static bool IsValidAddress(std::string_view address);
    static std::string ScriptUrl(std::string_view address);
};
