/*
 * Writes a reward's texts into the label block and switches between its normal and mega jackpot
 * states. Each setup call turns the normal state on with its big label at alpha 0, so the caller
 * has to raise the alpha afterwards. Coins start blank and get their text from repeated
 * UpdateCoins calls. Labels and state objects that are not assigned are skipped.
 */
#include "game/popups/celebration_popup_label_template.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/util/format.h"
#include "game/progression/upgrades.h"
#include "game/startup/strings.h"

ENGINE_FIELDS(CelebrationPopupLabelTemplate, bigLabel, subLabel, jackpotBigLabel, jackpotSubLabel,
              normalStateGO, megaJackpotStateGO);

namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void Show(const engine::Ref<engine::GameObject>& go, bool visible) {
    if (go) go->SetActive(visible);
}

}  // namespace

float CelebrationPopupLabelTemplate::Alpha() const {
    return bigLabel ? bigLabel->alpha() : 0.0f;
}

void CelebrationPopupLabelTemplate::SetAlpha(float alpha) {
    if (bigLabel) bigLabel->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void CelebrationPopupLabelTemplate::Init(int backgroundDepth) {
    if (auto* panel = GetComponent<engine::ui::Panel>())
        panel->depth = backgroundDepth + 1;
    else
        engine::Log::Warning("The celebration's label block has no panel of its own", this);
}

void CelebrationPopupLabelTemplate::OnEnable() {
    // The normal state stays hidden until a setup call or UpdateCoins turns it on.
    Show(normalStateGO, false);
}

void CelebrationPopupLabelTemplate::ShowNormalStateFadedOut() {
    Show(normalStateGO, true);
    SetAlpha(0);
}

void CelebrationPopupLabelTemplate::SetupCoins() {
    ShowNormalStateFadedOut();
    // Blank on purpose: the amount appears only with the first UpdateCoins, so the fade-in cannot
    // show a leftover text.
    SetText(bigLabel, "");
    SetText(subLabel, "");
}

void CelebrationPopupLabelTemplate::SetupPowerup(PropType powerup, int amount) {
    ShowNormalStateFadedOut();
    SetText(bigLabel, _GetPowerupLabel(powerup, amount));
    const Upgrade* upgrade = Upgrades::Find(powerup);
    // Without an upgrade row the sub label is emptied; _GetPowerupLabel has already logged the
    // error.
    SetText(subLabel, upgrade ? Strings::Get(upgrade->mysteryBoxDescription) : std::string());
}

void CelebrationPopupLabelTemplate::SetupKeys(int amount) {
    ShowNormalStateFadedOut();
    SetText(bigLabel, _GetKeysLabel(amount));
    SetText(subLabel, "");
}

void CelebrationPopupLabelTemplate::SetupCharacter(const std::string& charName) {
    ShowNormalStateFadedOut();
    SetText(bigLabel,
            engine::Format(Strings::Get(LanguageKey::CELEBRATION_POPUP_CHARACTER_UNLOCK), charName));
    SetText(subLabel, "");
}

void CelebrationPopupLabelTemplate::SetMoto(const std::string& moto) {
    ShowNormalStateFadedOut();
    SetText(bigLabel, engine::Format(Strings::Get(LanguageKey::CELEBRATION_POPUP_BOARD_UNLOCK), moto));
    SetText(subLabel, "");
}

void CelebrationPopupLabelTemplate::UpdateCoins(int amount, bool isMegaJackpot) {
    Show(normalStateGO, true);
    if (isMegaJackpot) {
        // The two states replace each other, so the normal pair goes off before the jackpot pair
        // comes on.
        Show(normalStateGO, false);
        Show(megaJackpotStateGO, true);
        SetText(jackpotBigLabel, Strings::Get(LanguageKey::CELEBRATION_LABEL_TEMPLATE_MEGA_JACKPOT));
        SetText(jackpotSubLabel, _GetCoinsLabel(amount));
        return;
    }
    SetText(bigLabel, _GetCoinsLabel(amount));
    SetText(subLabel, "");
}

std::string CelebrationPopupLabelTemplate::_GetCoinsLabel(int amount) {
    // The number is turned into text first and then placed in the translated phrase.
    return engine::Format(Strings::Get(LanguageKey::CELEBRATION_POPUP_COINS_AMOUNT),
                          engine::Format("{0:#,###0}", amount));
}

std::string CelebrationPopupLabelTemplate::_GetKeysLabel(int amount) {
    // 0 and 1 take the singular text, 2 and up the plural one.
    const LanguageKey key =
        amount < 2 ? LanguageKey::CELEBRATION_POPUP_KEY_AMOUNT : LanguageKey::CELEBRATION_POPUP_KEYS_AMOUNT;
    return engine::Format(Strings::Get(key), amount);
}

std::string CelebrationPopupLabelTemplate::_GetPowerupLabel(PropType powerup, int amount) {
    // An amount of 3 gives "3x " followed by the translated name; without an upgrade row the
    // prefix stands alone.
    std::string label = std::to_string(amount) + "x ";
    if (const Upgrade* upgrade = Upgrades::Find(powerup))
        label += Strings::Get(upgrade->GetName());
    else
        engine::Log::Error("The celebration has no upgrade row for the power-up " +
                           std::to_string(static_cast<int>(powerup)));
    return label;
}
