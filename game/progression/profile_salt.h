#pragma once
// The secret that digests the save file: 51 ASCII letters and digits kept in the settings resource
// "Settings/secrets" (member "profileSalt"), read once on first use. Its value is never logged.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ProfileSalt {
  public:
    ProfileSalt() = delete;

    static constexpr std::size_t kLength = 51;
    static constexpr std::string_view kResource = "Settings/secrets";
    static constexpr std::string_view kMember = "profileSalt";

    // Nothing (logged) when the resource is missing or holds no valid salt.
    static const std::optional<std::string>& Get();
    // 51 letters and digits.
    static bool IsValid(std::string_view salt);
};
