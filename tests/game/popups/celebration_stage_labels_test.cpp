// The texts of the celebration: the label block under a revealed reward, its text builders, and the
// new-high-score widget.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/popups/celebration_popup_label_template.h"
#include "game/popups/new_high_score_handler.h"
#include "game/progression/player_info.h"
#include "tests/game/popups/celebration_stage_fixture.h"

namespace CelebrationStageTesting {
namespace {

using Block = CelebrationPopupLabelTemplate;

// Counts of 0 and 1 take the singular key form, 2 and 15 the plural; coins get a comma between
// thousands, so 1234567 reads 1,234,567. The wording comes from the English strings the fixture
// selects.
TEST_F(CelebrationStageTest, TextBuildersGroupCoinsPickTheKeyFormAndNameThePowerup) {
    struct Case {
        std::string shown;
        std::string expected;
    };
    const Case cases[] = {
        {Block::_GetKeysLabel(0), "0 key"},
        {Block::_GetKeysLabel(1), "1 key"},
        {Block::_GetKeysLabel(2), "2 keys"},
        {Block::_GetKeysLabel(15), "15 keys"},
        {Block::_GetCoinsLabel(0), "0 coins"},
        {Block::_GetCoinsLabel(999), "999 coins"},
        {Block::_GetCoinsLabel(1000), "1,000 coins"},
        {Block::_GetCoinsLabel(1234567), "1,234,567 coins"},
        {Block::_GetPowerupLabel(PropType::scorebooster, 3), "3x Score Booster"},
        // The two-line name wins where there is one.
        {Block::_GetPowerupLabel(PropType::headstart2000, 1), "1x Mega\nHead Start"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
    // This check has to come before the missing power-up below, which logs a complaint into the
    // same capture.
    EXPECT_EQ(Complaints(), "");

    // A power-up without a row keeps its count and says why the name is missing.
    EXPECT_EQ(Block::_GetPowerupLabel(PropType::_notset, 2), "2x ");
    EXPECT_NE(Complaints(), "");
}

// A whole label block with a normal and a mega-jackpot state, each holding its own big and sub
// label; the tests look at which state is on and which labels were written.
class LabelBlockTest : public CelebrationStageTest {
  protected:
    void SetUp() override {
        CelebrationStageTest::SetUp();
        engine::GameObject* root = Add("LabelTemplate");
        // Kept off until the fields are wired, since the block hides its normal state when enabled
        // and needs normalStateGO by then.
        root->SetActive(false);
        panel = root->AddComponent<engine::ui::Panel>();
        normal = Add("Normal", root);
        mega = Add("MegaJackpot", root);
        mega->SetActive(false);
        block = root->AddComponent<Block>();
        block->bigLabel = Add("Big", normal)->AddComponent<engine::ui::Label>();
        block->subLabel = Add("Sub", normal)->AddComponent<engine::ui::Label>();
        block->jackpotBigLabel = Add("Big", mega)->AddComponent<engine::ui::Label>();
        block->jackpotSubLabel = Add("Sub", mega)->AddComponent<engine::ui::Label>();
        block->normalStateGO = normal;
        block->megaJackpotStateGO = mega;
        root->SetActive(true);
        // Written after the enabling, so a set-up that forgets to clear or fill a label is caught
        // by the stale text.
        block->bigLabel->text = "left over";
        block->subLabel->text = "left over";
    }
    std::string Big() const { return block->bigLabel->text; }
    std::string Sub() const { return block->subLabel->text; }

    engine::ui::Panel* panel = nullptr;
    engine::GameObject* normal = nullptr;
    engine::GameObject* mega = nullptr;
    Block* block = nullptr;
};

TEST_F(LabelBlockTest, EnabledItHidesTheNormalStateUntilARewardIsSetUp) {
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_FALSE(mega->activeSelf());
    block->Init(40);
    // Init puts the panel one above the depth it is given: 40 becomes 41.
    EXPECT_EQ(panel->depth, 41);
}

// Each set-up writes both labels, clearing the one it has no text for, and leaves the block at
// alpha 0, to be raised later with SetAlpha. Coins clear both, as UpdateCoins writes the amount.
TEST_F(LabelBlockTest, EachRewardShowsTheNormalStateFadedOutWithItsTexts) {
    struct Case {
        const char* reward;
        std::function<void(Block&)> setup;
        std::string big;
        std::string sub;
    };
    const Case cases[] = {
        {"coins", [](Block& b) { b.SetupCoins(); }, "", ""},
        {"keys", [](Block& b) { b.SetupKeys(2); }, "2 keys", ""},
        {"one key", [](Block& b) { b.SetupKeys(1); }, "1 key", ""},
        {"power-up", [](Block& b) { b.SetupPowerup(PropType::scorebooster, 3); }, "3x Score Booster",
         "A score booster for your next run!"},
        {"runner", [](Block& b) { b.SetupCharacter("Tirsa"); }, "Tirsa unlocked!", ""},
        {"ride", [](Block& b) { b.SetMoto("Comet"); }, "Comet unlocked!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        // Undo what the previous case left, so the normal state, the zero alpha and the texts must
        // come from this set-up alone.
        normal->SetActive(false);
        block->SetAlpha(1);
        block->bigLabel->text = "left over";
        block->subLabel->text = "left over";
        c.setup(*block);
        EXPECT_TRUE(normal->activeSelf());
        EXPECT_FALSE(mega->activeSelf());
        EXPECT_FLOAT_EQ(block->Alpha(), 0);
        EXPECT_EQ(Big(), c.big);
        EXPECT_EQ(Sub(), c.sub);
    }
    EXPECT_EQ(Complaints(), "");
}

TEST_F(LabelBlockTest, OnlyTheBigLabelFadesAndItsAlphaStaysInRange) {
    block->subLabel->SetAlpha(0.75f);
    // Pairs of the alpha given and the alpha expected: 1.5 is cut to 1 and -0.2 to 0. The sub
    // label's 0.75 must survive all of them.
    const float cases[][2] = {{0.4f, 0.4f}, {1.5f, 1}, {-0.2f, 0}, {1, 1}};
    for (const auto& c : cases) {
        block->SetAlpha(c[0]);
        EXPECT_FLOAT_EQ(block->Alpha(), c[1]) << c[0];
        EXPECT_FLOAT_EQ(block->bigLabel->alpha(), c[1]);
        EXPECT_FLOAT_EQ(block->subLabel->alpha(), 0.75f);
    }
}

TEST_F(LabelBlockTest, TheCountUpWritesTheBigLabelOrSwitchesToTheMegaJackpot) {
    block->SetupCoins();
    block->UpdateCoins(1000, false);
    EXPECT_EQ(Big(), "1,000 coins");
    EXPECT_EQ(Sub(), "");
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(mega->activeSelf());

    // With the flag set the amount goes to the jackpot's sub label and the two states swap; the
    // big label there carries the title instead.
    block->UpdateCoins(1000000, true);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(mega->activeSelf());
    EXPECT_EQ(block->jackpotBigLabel->text, "Mega Jackpot!");
    EXPECT_EQ(block->jackpotSubLabel->text, "1,000,000 coins");
    // Its own state's labels keep what the count-up wrote last.
    EXPECT_EQ(Big(), "1,000 coins");
}

TEST_F(CelebrationStageTest, TheHighScoreWidgetShowsTheTitleAndTheBestScoreAsItWakes) {
    PlayerInfo::Instance().SetHighestScore(98765);
    engine::GameObject* widget = Add("NewHighScore");
    // The widget fills its labels on waking, so they must be assigned while it is still off.
    widget->SetActive(false);
    auto* handler = widget->AddComponent<NewHighScoreHandler>();
    handler->_Title = Add("Title", widget)->AddComponent<engine::ui::Label>();
    handler->_highScoreLbl = Add("Score", widget)->AddComponent<engine::ui::Label>();
    handler->_Title->SetAlpha(0.3f);
    handler->_highScoreLbl->SetAlpha(0.3f);
    widget->SetActive(true);
    EXPECT_EQ(handler->_Title->text, "New High Score!");
    EXPECT_EQ(handler->_highScoreLbl->text, "98765");
    EXPECT_FLOAT_EQ(handler->_Title->alpha(), 1);
    EXPECT_FLOAT_EQ(handler->_highScoreLbl->alpha(), 1);
    // Unlike the coin amounts the score has no thousands separator, and a second and a half of
    // frames leaves it unchanged.
    Run(1.5f);
    EXPECT_EQ(handler->_highScoreLbl->text, "98765");

    // A widget without its labels wakes quietly.
    Add("Bare")->AddComponent<NewHighScoreHandler>();
    Frame();
    EXPECT_EQ(Complaints(), "");
}

}  // namespace
}  // namespace CelebrationStageTesting
