// The two popups' templates as the game ships them: on the UI layer with sprites their atlas has, and wired
// to the components their buttons, clock and back key need.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/sprite.h"
#include "game/popups/not_enough_curency_popup.h"
#include "game/popups/save_me_animate_clock.h"
#include "game/popups/save_me_button.h"
#include "game/popups/save_me_cancel_button.h"
#include "game/popups/save_me_popup.h"
#include "game/ui/back_btn_behaviour.h"
#include "game/ui/ui_button_change_screen.h"
#include "game/ui/ui_button_message_center.h"
#include "tests/game/run/content_fixture.h"
#include "tests/game/ui/template_checks.h"

namespace ContentTesting {
namespace {

// Adds nothing to the content fixture. The tests here make a template from its prefab path and
// read its components and object references as they stand; no button is tapped and no offer is
// opened.
class PopupTemplatesTest : public ContentFixture {};

// Takes a path relative to root and passes null on, whether root is null or the child is missing.
// Callers that go on to GetComponent therefore check the result first.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
    engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

TEST_F(PopupTemplatesTest, BothPopupsLoadOnTheUiLayerWithSpritesTheirAtlasHas) {
    const UiTemplateCase templates[] = {{"Prefabs/popups/SaveMePopup", true},
                                        {"Prefabs/popups/NotEnoughCurencyPopup", true}};
    // Shown outside a run they say the HUD and the ads are missing; the sprites are what is checked here.
    for (const UiTemplateCase& t : templates) ExpectOnTheUiLayerWithKnownSprites(world(), t);
}

TEST_F(PopupTemplatesTest, TheSaveMePopupsClockButtonsAndBackKeyAreWired) {
    engine::GameObject* root = Instantiated(world(), "Prefabs/popups/SaveMePopup");
    ASSERT_NE(root, nullptr) << Complaints();
    const auto* popup = root->GetComponent<SaveMePopup>();
    ASSERT_NE(popup, nullptr);
    // The clock and its sprite are asserted because the lines after them read through these
    // references. The time label is only expected, as nothing here goes through it.
    ASSERT_TRUE(popup->saveMeAnimateClock);
    ASSERT_TRUE(popup->saveMeAnimateClock->clockSprite);
    EXPECT_EQ(popup->saveMeAnimateClock->clockSprite->type, engine::ui::SpriteType::Filled);
    EXPECT_TRUE(popup->saveMeAnimateClock->timeLabel);
    // Compares object identity, so each field must hold this instance's own child at that path and
    // not some other button.
    EXPECT_EQ(popup->WatchVideoBtn.get(), Child(root, "WatchVideo"));
    EXPECT_EQ(popup->UseKeysBtn.get(), Child(root, "UseKeys"));
    // The child is looked up first, so a template without "Pay" ends at the assert below and not
    // in a call on null.
    const auto* pay = Child(root, "Pay") ? Child(root, "Pay")->GetComponent<SaveMeButton>() : nullptr;
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->saveMePrice);
    // Handler name and target are data in the template, which the compiler can't check against the
    // code. Both buttons send to "Pay", the object that carries SaveMeButton, and not to
    // themselves or to the root.
    for (const auto& [button, handler] :
         {std::pair{"UseKeys", "OnClick"}, {"WatchVideo", "WatchVideoOnClick"}}) {
        const auto* send =
            Child(root, button) ? Child(root, button)->GetComponent<UIButtonMessageCenter>() : nullptr;
        ASSERT_NE(send, nullptr) << button;
        EXPECT_EQ(send->functionName, handler);
        EXPECT_EQ(send->target.get(), Child(root, "Pay"));
    }
    const auto* giveUp =
        Child(root, "GiveUp") ? Child(root, "GiveUp")->GetComponent<SaveMeCancelButton>() : nullptr;
    ASSERT_NE(giveUp, nullptr);
    // The cancel button sits on a child object and reaches the popup through this reference, which
    // must be the popup of the same instance.
    EXPECT_EQ(giveUp->saveMePopup.get(), popup);
    const auto* back = root->GetComponent<BackBtnBehaviour>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->screenChangeType, BackBtnChangeType::SaveMePopup);
}

TEST_F(PopupTemplatesTest, TheNotEnoughPopupHasNoScreenChangeAndItsBackKeyIsItsOwn) {
    engine::GameObject* root = Instantiated(world(), "Prefabs/popups/NotEnoughCurencyPopup");
    ASSERT_NE(root, nullptr) << Complaints();
    const auto* popup = root->GetComponent<NotEnoughCurencyPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->popupTitle);
    EXPECT_TRUE(popup->popupDescription);
    EXPECT_TRUE(popup->freeLabel);
    // Must be the template's own "Buy" child, since the code binds that button's handler through
    // this field.
    EXPECT_EQ(popup->buy.get(), Child(root, "Buy"));
    // Buy is bound in code; a screen-change button would push the shop over a run.
    EXPECT_EQ(root->GetComponentInChildren<UIButtonChangeScreen>(true), nullptr);
    // Unlike the continue popup, whose buttons send to a child, these send to the root, where
    // NotEnoughCurencyPopup itself sits.
    for (const auto& [button, handler] :
         {std::pair{"FreeVideo", "OnFreeViewClick"}, {"Cancel", "OnCancelClicked"}}) {
        const auto* send =
            Child(root, button) ? Child(root, button)->GetComponent<UIButtonMessageCenter>() : nullptr;
        ASSERT_NE(send, nullptr) << button;
        EXPECT_EQ(send->functionName, handler);
        EXPECT_EQ(send->target.get(), root);
    }
    const auto* back = root->GetComponent<BackBtnBehaviour>();
    ASSERT_NE(back, nullptr);
    // Each of the two popups has its own back key type, so a template copied from the other one
    // would fail here.
    EXPECT_EQ(back->screenChangeType, BackBtnChangeType::NotEnoughCurrency);
}

}  // namespace
}  // namespace ContentTesting
