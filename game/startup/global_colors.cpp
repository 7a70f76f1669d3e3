/*
 * Looks up button colour schemes in one constant table, built on first use and then shared.
 * GetButtonColorScheme returns a copy and has an answer for each kind, falling back to the Custom
 * row after logging an error.
 */
#include "game/startup/global_colors.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

const std::map<OverlayButtonType, ButtonColorScheme>& GlobalColors::buttonColorData() {
    // Rows follow the member order of ButtonColorScheme: light, selected, unavailable, original.
    // The base colour therefore comes last, and swapping two entries would still compile.
    static const std::map<OverlayButtonType, ButtonColorScheme> data = {
        {OverlayButtonType::Custom, {}},
        {OverlayButtonType::Primary,
         {PRIMARY_ACTION_COLOR_LIGHT, PRIMARY_ACTION_COLOR_SELECTED, PRIMARY_ACTION_COLOR_UNAVAILABLE,
          PRIMARY_ACTION_COLOR}},
        {OverlayButtonType::Tertiary,
         {TERTIARY_ACTION_COLOR_LIGHT, TERTIARY_ACTION_COLOR_SELECTED, TERTIARY_ACTION_COLOR_UNAVAILABLE,
          TERTIARY_ACTION_COLOR}},
        {OverlayButtonType::Footer_shop,
         {FOOTER_ACTION_COLOR_LIGHT, FOOTER_ACTION_COLOR_SELECTED, FOOTER_ACTION_COLOR_UNAVAILABLE,
          FOOTER_ACTION_COLOR}},
    };
    return data;
}

ButtonColorScheme GlobalColors::GetButtonColorScheme(OverlayButtonType buttonType,
                                                     const engine::Object* object) {
    const auto& data = buttonColorData();
    if (auto it = data.find(buttonType); it != data.end()) return it->second;
    // A value with no enum name yields an empty string; its number is logged instead.
    const std::string_view name = engine::EnumName(buttonType);
    engine::Log::Error("No color scheme for button type: " +
                           (name.empty() ? std::to_string(static_cast<int>(buttonType)) : std::string(name)) +
                           ", object: " + (object ? object->name() : std::string("null")),
                       object);
    // std::map::at throws on a missing key, so the Custom row has to stay in the table.
    return data.at(OverlayButtonType::Custom);
}
