// The price boards of the bundled game.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/managers/ResourcesManager.h"
#include "game/mining/shop/PriceTable.h"
#include "game/mining/shop/SalesDepartment.h"
#include "game/ui/controls/PriceView.h"
#include "tests/game_core/TempDataFolder.h"
#include "tests/game_support/BundledGame.h"

namespace {

using namespace Kestrova;

// Loads the bundled game into a temporary data folder and checks its price boards as they stand
// right after start. It first goes through the sales departments for a board with four views each,
// then follows the ore department's first row from its data to the price text and icon on screen.
TEST(BundledPriceBoards, OreBoardListsCopperAfterStart) {
    // Declared before the game, so it is destroyed after it and the folder outlives everything
    // that uses it.
    TempDataFolder data;
    BundledGame game(data.Path());
    ASSERT_TRUE(game.loaded);
    int boards = 0;
    for (SalesDepartment* department : game.world->GetScene().FindObjectsOfType<SalesDepartment>(true)) {
        ASSERT_NE(department->PriceTable(), nullptr) << department->GetGameObject().Name();
        EXPECT_EQ(department->PriceTable()->PriceViews().size(), 4u) << department->GetGameObject().Name();
        ++boards;
    }
    EXPECT_EQ(boards, 3);

    SalesDepartment* ore = game.world->GetScene().Find("Shop/Departments/OreDepartment")->GetComponent<SalesDepartment>();
    const PriceTable& board = *ore->PriceTable();
    // Stops the test here, since taking the front of an empty list is undefined.
    ASSERT_FALSE(board.CurrentResourcesPriceData().empty());
    const PriceTable::ResourcePriceData& first = board.CurrentResourcesPriceData().front();
    EXPECT_EQ(first.resourceType, ResourceType::Copper);
    const auto* resources = Mediator::Instance()->Get<ResourcesManager>();
    // Compared with the manager's own price, not a fixed number, so changing the bundled prices
    // does not break the test.
    EXPECT_EQ(first.price, resources->GetResourcePrice(ResourceType::Copper, SalesResourcesType::Ore));

    const PriceView& view = *board.PriceViews().front();
    EXPECT_TRUE(view.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(view.priceText->text, PriceView::PriceLabel(first.price));
    // The icon is one the interface can draw, not a blank box.
    EXPECT_GE(engine::UiSystem::Of(*game.world).Sprites().Find(view.iconImage->sprite), 0) << view.iconImage->sprite;
}

} // namespace
