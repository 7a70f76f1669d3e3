// Designer fields read from templates: every kind, and every load error naming its file and field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "scene_test_support.h"
#include "scene_test_types.h"

namespace scene_test {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Template;

// Loads template files through the fixture's resource folder and checks both outcomes: a built
// Coin whose members match the data, or a null result with a logged error. Expected errors would
// clutter the output, so the failing tests switch the console off and search a LogCapture instead.
// SceneDataTest clears the template cache before and after each test, so a load here starts fresh
// unless the same test has already asked for that path.
class FieldsTest : public SceneDataTest {};

TEST_F(FieldsTest, ReadsEveryKind) {
    auto source = Template::Load("Prefabs/AllKinds");
    ASSERT_NE(source, nullptr);
    GameObject* root = engine::InstantiateTemplate(world, *source);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "AllKinds");  // the file's name when the data gives none
    auto* coin = root->GetComponent<Coin>();
    ASSERT_NE(coin, nullptr);

    EXPECT_EQ(coin->value, -7);
    EXPECT_FLOAT_EQ(coin->spin, 2.5f);
    EXPECT_EQ(coin->label, "hello: world");
    EXPECT_EQ(coin->lane, Lane::Right);  // a member's number
    // The list keeps the data's order, here numbers 0, 2, 1, and is not sorted by number.
    EXPECT_EQ(coin->lanes, (std::vector<Lane>{Lane::Left, Lane::Right, Lane::Middle}));
    EXPECT_EQ(coin->level, Level::High);  // no name table: by number
    EXPECT_TRUE(coin->magnetic);
    EXPECT_FALSE(coin->enabled());
    // Zero shows that OnEnable never ran: the component was already switched off when the object
    // woke, not woken and then disabled.
    EXPECT_EQ(coin->enableCount, 0);
    // The alpha is 128 of 255, about 0.502, so writing 0.5f here would compare against a different
    // value.
    EXPECT_EQ(coin->tint, engine::Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(coin->shade, engine::Color(0, 0.5f, 1, 1));
    glm::quat expected = engine::EulerToQuaternion({0, 0, 90});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped; a result of 1 means the two rotations agree.
    EXPECT_NEAR(std::abs(glm::dot(coin->tilt, expected)), 1.0f, 1e-5f);
    EXPECT_EQ(coin->steps, (std::vector<int>{1, 2, 3}));

    // The size is asserted first because the lines below index the vector.
    ASSERT_EQ(coin->spawns.size(), 2u);
    EXPECT_EQ(coin->spawns[0].offset, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(coin->spawns[0].weight, 0.25f);
    EXPECT_EQ(coin->spawns[0].marker.get(), At(root, "A"));
    EXPECT_FLOAT_EQ(coin->spawns[1].weight, 1.0f);  // fields the data leaves out keep their defaults
    EXPECT_EQ(coin->spawns[1].marker.get(), At(root, "A/B"));

    // A Ref to a component type picks that component on the named object.
    EXPECT_EQ(coin->body.get(), ComponentAt<Body>(root, "A/B"));

    EXPECT_EQ(coin->burst.path(), "Prefabs/Coin");
    ASSERT_NE(coin->burst.get(), nullptr);
    EXPECT_EQ(coin->burst->name(), "Coin");
    ASSERT_NE(coin->notes.get(), nullptr);
    EXPECT_EQ(coin->notes->text(), "Notes for the coin.\n");
}

// One failing template: the path handed to Load and a piece of text the error log has to contain.
// The match is on part of a message, which is why some entries leave out the folder or stop in
// mid-sentence.
struct ErrorCase {
    const char* path;
    const char* message;
};

TEST_F(FieldsTest, EachLoadErrorNamesFileAndField) {
    // Messages quote keys as the data spells them, so raduis, wieght and vallue must stay misspelt
    // here. List elements appear by index, as in Coin.spawns[1], and errors in an override name
    // the placed object by its path.
    const ErrorCase cases[] = {
        {"Prefabs/errors/UnknownField",
         "Prefabs/errors/UnknownField.yaml: Coin/Body: Body.raduis: unknown field"},
        {"Prefabs/errors/BrokenRef",
         "Prefabs/errors/BrokenRef.yaml: BrokenRef: Coin.glow: broken reference 'Nowhere': no such object"},
        {"Prefabs/errors/WrongComponent",
         "WrongComponent.yaml: WrongComponent: Coin.body: broken reference 'Glow:Probe': Probe is not a "
         "Body"},
        {"Prefabs/errors/MissingComponent",
         "MissingComponent.yaml: MissingComponent: Coin.body: broken reference 'Glow': no Body there"},
        {"Prefabs/errors/EscapingRef",
         "EscapingRef: Coin.glow: broken reference '../Outside': the path leaves"},
        {"Prefabs/errors/UnknownEnum",
         "UnknownEnum.yaml: UnknownEnum: Coin.lane: unknown value 'Up' for Lane"},
        {"Prefabs/errors/EnumNumberNotMember",
         "EnumNumberNotMember: Coin.lanes[1]: unknown value '7' for Lane"},
        {"Prefabs/errors/BadNumber", "BadNumber: Coin.value: expected a whole number, not 'lots'"},
        {"Prefabs/errors/NestedUnknownField", "NestedUnknownField: Coin.spawns[1].wieght: unknown field"},
        {"Prefabs/errors/UnknownType", "UnknownType.yaml: UnknownType: unknown component type 'Coyn'"},
        {"Prefabs/errors/Syntax", "Prefabs/errors/Syntax.yaml: line "},
        {"Prefabs/errors/MissingNested",
         "MissingNested.yaml: MissingNested: template 'Prefabs/Nope' not found"},
        {"Prefabs/errors/CycleA",
         "template cycle: Prefabs/errors/CycleA.yaml -> Prefabs/errors/CycleB.yaml -> "
         "Prefabs/errors/CycleA.yaml"},
        {"Prefabs/errors/MissingAsset", "MissingAsset: Coin.burst: missing asset 'Prefabs/Missing'"},
        {"Prefabs/errors/OverrideUnknownField",
         "Prefabs/errors/OverrideUnknownField.yaml: OverrideUnknownField/Coin: Coin.vallue: unknown field"},
        {"Prefabs/errors/OverrideBrokenRef",
         "OverrideBrokenRef.yaml: OverrideBrokenRef/Coin: Coin.glow: broken reference 'Nope': no such "
         "object"},
        {"Prefabs/errors/OverrideMissingComponent",
         "OverrideMissingComponent/Coin/Body: overrides: no Coin component here"},
        {"Prefabs/errors/BadTransform", "BadTransform: transform.position: expected a list of 3 numbers"},
        {"Prefabs/errors/UnknownLayer", "UnknownLayer: layer: unknown layer 'Nowhere'"},
        {"Prefabs/errors/UnknownKey", "UnknownKey: unknown key 'colour'"},
        {"Prefabs/errors/DisablePlainComponent",
         "DisablePlainComponent: Body.enabled: only a Behaviour can be switched off"},
        {"Prefabs/errors/NoSuchFile", "Template not found: Prefabs/errors/NoSuchFile"},
    };
    // The switch is global, so it has to be turned back on below. The loop uses EXPECT only: a
    // failing ASSERT would return from the test and leave the console off for later ones.
    engine::Log::SetConsoleEnabled(false);
    for (const ErrorCase& c : cases) {
        // Made anew for each case, so a message logged by an earlier template can't satisfy this
        // one.
        LogCapture log;
        EXPECT_EQ(Template::Load(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.path << " should log: " << c.message;
    }
    engine::Log::SetConsoleEnabled(true);
    // Checking builds in a scratch world of its own.
    EXPECT_TRUE(world.objects().empty());
    // The loads above must also leave the fixture's world as the current one.
    EXPECT_EQ(engine::World::Current(), &world);
}

TEST_F(FieldsTest, ABrokenTemplateStaysBrokenAndSaysSoAgain) {
    engine::Log::SetConsoleEnabled(false);
    EXPECT_EQ(Template::Load("Prefabs/errors/BadNumber"), nullptr);
    // The capture starts after the first load, so the message found below can only come from the
    // second. That one is the general "could not be loaded" line, not the detailed field error.
    LogCapture log;
    EXPECT_EQ(Template::Load("Prefabs/errors/BadNumber"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/errors/BadNumber.yaml: could not be loaded"));
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace scene_test
