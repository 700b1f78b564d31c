/*
 * Checks how a parameter card writes its values and how its button looks as level and wallet
 * change. The card is built from an inline template that names its configuration by asset path, so
 * the configuration is added to the assets and registered before the card is set up. From then on
 * a click buys through the registry, the card raises OnRefresh, and the subscriber has it read
 * level, price and wallet again. The text cases use static functions and need no world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/cards/UpgradeButton.h"
#include "game/ui/cards/UpgradeParamCardNew.h"
#include "game/tools/extensions/IntExtensions.h"
#include "tests/game_upgrades/UpgradesTestWorld.h"

using namespace Kestrova;

namespace {

// A parameter card as the screen templates make one: the label and the price button.
engine::Template CardTemplate(const std::string& configPath) {
    // The raw string is closed and reopened around configPath, so the path goes into the JSON
    // unescaped and must hold no quotes or backslashes. References give the object path from the
    // root \"Card\", then the component after the #.
    return engine::Template(engine::Json::parse(R"({"name":"Card","components":[
        {"type":"UpgradeParamCardNew","fields":{"upgradeConfig":")" + configPath + R"(","upgradeType":"Speed",
            "upgradeButton":"Card/Button#UpgradeButton","upgradeParamText":"Card/Label#Text"}}],
      "children":[
        {"name":"Label","components":[{"type":"Text","fields":{"text":"{0} > {1}"}}]},
        {"name":"Button","components":[{"type":"Image"},{"type":"Button"},
          {"type":"UpgradeButton","fields":{"button":"Card/Button#Button","backgroundImage":"Card/Button#Image",
            "defaultBackgroundSprite":"default","inactiveBackgroundSprite":"inactive","maxBackgroundSprite":"max",
            "priceText":"Card/Button/Price#Text","defaultPriceColor":[1,1,1,1],"notAvailablePriceColor":[1,0,0,1]}}],
         "children":[{"name":"Price","components":[{"type":"Text"}]}]}]})"));
}

} // namespace

// The table fixes the edges: 1.75 rounds up to 1.8, a zero decimal is dropped as in 2, a zero
// whole part is not written so 0.5 gives .5, and 0 leaves an empty text. From a hundred on, no
// decimal is kept: 150.4 gives 150.
TEST(UpgradeCards, ValuesAreWrittenWithOneDecimalBelowAHundred) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{1.5f, "1.5"}, {1.75f, "1.8"}, {2.f, "2"}, {3.f, "3"}, {150.4f, "150"}, {0.5f, ".5"}, {0.f, ""}, {5.005f, "5"}, {99.5f, "99.5"}};
    for (const auto& c : cases) EXPECT_EQ(UpgradeParamCardNew::FormatValue(c.value), c.text) << c.value;
    EXPECT_EQ(UpgradeParamCardNew::FormatLabel("Speed {0} > {1}", "1.5", "1.8"), "Speed 1.5 > 1.8");
    // Placeholders are filled by their number, not by their position, and an unknown one such as
    // {x} stays as it is.
    EXPECT_EQ(UpgradeParamCardNew::FormatLabel("{1}{x}{0}", "a", "b"), "b{x}a");
}

// One card walked through its looks: free, too dear, affordable once the wallet changed, and
// finished; a tap on MAX buys nothing.
TEST(UpgradeCards, TheButtonShowsPriceAvailabilityAndMax) {
    UpgradesTestWorld t;
    // Values run 1.5, 1.75, 2 over two levels. The first level is free in place of 8000, and the
    // second costs 8000 * 1.5 = 12000.
    const auto config = Config("Player", EntityType::Player, {Param(UpgradeType::Speed, 1.5f, 0.25f, 8000, 1.5f, 2, true)});
    // The same path as in the template, so the card finds the very configuration that is
    // registered below.
    t.World().Assets().Add("configs/TestUpgrades.json", config);
    t.Register(config);
    engine::GameObject* cardObject = t.Scene().Instantiate(CardTemplate("configs/TestUpgrades.json"));
    ASSERT_NE(cardObject, nullptr);
    auto* card = cardObject->GetComponent<UpgradeParamCardNew>();
    ASSERT_NE(card, nullptr);
    UpgradeButton& button = *card->Button();
    // These references stay bound to the live components, so expectLook reads the current state on
    // each call.
    const engine::Text& label = *cardObject->GetTransform().Find("Label")->GetGameObject().GetComponent<engine::Text>();
    const engine::Text& price = *button.priceText;
    const engine::Image& background = *button.backgroundImage;

    // Built with the game's own formatter, so the test does not depend on how 12000 is shortened.
    const std::string twelveThousand = "<sprite index=0>" + IntExtensions::FormatAsShortView(12000);
    struct Look {
        std::string label;
        std::string price;
        std::string sprite;
        bool red;
        bool interactable;
    };
    auto expectLook = [&](const Look& look, const char* when) {
        EXPECT_EQ(label.text, look.label) << when;
        EXPECT_EQ(price.text, look.price) << when;
        EXPECT_EQ(background.sprite, look.sprite) << when;
        // The template's two price colours differ in green and blue only, white against red, so a
        // zero green channel means the red one is shown.
        EXPECT_EQ(price.color.y == 0.f, look.red) << when;
        EXPECT_EQ(button.IsInteractable(), look.interactable) << when;
    };

    // Wired by hand because no screen exists here to answer the event.
    card->OnRefresh.Subscribe([&] { card->RefreshUpgradeData(); }); // what its screen does
    card->Setup();
    expectLook({"1.5 > 1.8", "FREE", "default", false, true}, "free first upgrade, empty wallet");
    button.Click();
    expectLook({"1.8 > 2", twelveThousand, "inactive", true, false}, "12000 with an empty wallet");
    t.wallet->AddMoney(12345);
    expectLook({"1.8 > 2", twelveThousand, "default", false, true}, "the wallet changed");
    // 12345 - 346 = 11999, one below the price. Putting the 346 back lets the purchase through and
    // leaves 12345 - 12000 = 345.
    t.wallet->RemoveMoney(346);
    expectLook({"1.8 > 2", twelveThousand, "inactive", true, false}, "one coin short");
    t.wallet->AddMoney(346);
    button.Click();
    expectLook({"2", "MAX", "max", false, false}, "the last level");
    EXPECT_EQ(t.wallet->GetMoneyAmount(), 345);
    t.wallet->AddMoney(100000);
    button.Click();
    expectLook({"2", "MAX", "max", false, false}, "MAX follows no wallet and buys nothing");
    EXPECT_EQ(t.upgrades->GetCurrentUpgradeLevel("Player_Speed"), 2);
}
