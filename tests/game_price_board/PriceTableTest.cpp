// The price board of a department: which types it lists, in which order, in which views,
// as the watched zone fills and empties and the mine changes.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/mining/shop/PriceTable.h"
#include "game/ui/controls/PriceView.h"
#include "tests/game_mining/MinesTestWorld.h"

namespace {

using Kestrova::PriceTable;
using Kestrova::PriceView;
using Kestrova::ResourceGradeType;
using Kestrova::ResourceRaceType;
using Kestrova::ResourceType;
using Kestrova::SalesResourcesType;
using Types = std::vector<ResourceType>;

// Prices of cleaned goods at the ore department. Gold and Mithril cost alike.
constexpr std::pair<ResourceType, int> kPrices[] = {
    {ResourceType::Copper, 5},  {ResourceType::Silver, 120}, {ResourceType::Gold, 40},  {ResourceType::Mithril, 40},
    {ResourceType::Cobalt, 80}, {ResourceType::Obsidian, 70}, {ResourceType::Ruby, 30},
};

// Two mines of one level each: the board's mine yields `firstMine`, the next `secondMine`.
// The board watches an ore zone of cleaned goods and has `views` rows.
class PriceBoardWorld : public mines_test::MinesTestWorld {
public:
    // The order matters: items, prices and mines go into the configs before the controller's Setup
    // builds from them, and the zone exists before the table is told to watch it. The table's own
    // Setup is left to the caller, so that a case can put items into the zone first.
    PriceBoardWorld(const Types& firstMine, const Types& secondMine, int views)
        : MinesTestWorld(mines_test::MinesLayout{.levelsPerMine = {1, 1}, .blocksPerLevel = 1}) {
        SetItems();
        SetMines(firstMine, secondMine);
        AddEntrances();
        controller->Setup();
        zone = &Zone("Trading", ResourceRaceType::Ore, ResourceGradeType::OreClean);
        engine::GameObject& board = world.GetScene().CreateObject("PriceBoard");
        table = &board.AddComponent<PriceTable>();
        table->SetResourcesZone(*zone);
        for (int i = 0; i < views; ++i) {
            // The rows are children of the board and exist before its Setup, after which the table
            // reports its views. Their number caps how many types can be shown.
            engine::GameObject& row = world.GetScene().CreateObject(fmt::format("Row{}", i + 1), &board.GetTransform());
            auto& view = row.AddComponent<PriceView>();
            view.priceText = &row.AddComponent<engine::Text>();
        }
    }

    // Adds an item in two steps, first AddResource and then ApplyAddResource. It takes cleaned
    // goods, the one grade SetItems makes templates for.
    void Hold(ResourceType type) {
        Kestrova::Resource* item = Take(type, ResourceGradeType::OreClean);
        ASSERT_NE(item, nullptr);
        zone->AddResource(*item);
        zone->ApplyAddResource(*item);
    }
    // Gives out the zone's oldest item, which the steps arrange to be of `type`.
    void Release(ResourceType type) {
        ASSERT_FALSE(zone->Contents().empty());
        // Guards the case table itself: a step that names the wrong type stops here and does not
        // release something else unnoticed.
        ASSERT_EQ(zone->Contents().front()->GetResourceType(), type);
        resources->ReturnResource(*zone->GetFirstResource());
    }
    void NextMine() {
        const int before = controller->BuiltMineIndex();
        controller->ImmediateGoToNextMineLevel();
        // The change of mine takes some frames, so this waits for the built index to move, for at
        // most 50 frames. The assertion after it tells a timeout from success.
        for (int i = 0; i < 50 && controller->BuiltMineIndex() == before; ++i) Frames(1);
        ASSERT_NE(controller->BuiltMineIndex(), before);
    }

    // What the views show, top to bottom: "Copper 5$, Gold 40$"; hidden views are left out.
    std::string Shown() const {
        // Pairs view i with row i: the type comes from the row data, the price from the view's
        // text. A view left active without a row makes at() throw, so a row that should have been
        // hidden can't go unnoticed.
        std::vector<std::string> shown;
        const auto& rows = table->CurrentResourcesPriceData();
        for (std::size_t i = 0; i < table->PriceViews().size(); ++i) {
            const PriceView* view = table->PriceViews()[i].Get();
            if (!view->GetGameObject().ActiveSelf()) continue;
            shown.push_back(EnumToString(rows.at(i).resourceType) + " " + view->priceText->text);
        }
        return fmt::format("{}", fmt::join(shown, ", "));
    }

    Kestrova::ResourcesZone* zone = nullptr;
    PriceTable* table = nullptr;

private:
    void SetItems() {
        std::vector<std::shared_ptr<engine::Template>> templates;
        for (const auto& [type, price] : kPrices) {
            // Ruby is the only gem here. The board watches an ore zone, which makes Ruby the type
            // from another family.
            const ResourceRaceType race = type == ResourceType::Ruby ? ResourceRaceType::Gem : ResourceRaceType::Ore;
            templates.push_back(carry_test::ItemTemplate({type, ResourceGradeType::OreClean, race}));
        }
        config->SetResourcesPrefabs(std::move(templates));
        config->ResourcesByRaceTypes.Clear();
        config->ResourcesByRaceTypes.Add(ResourceRaceType::Ore, {ResourceType::Copper, ResourceType::Silver, ResourceType::Gold,
                                                                 ResourceType::Mithril, ResourceType::Cobalt, ResourceType::Obsidian});
        config->ResourcesByRaceTypes.Add(ResourceRaceType::Gem, {ResourceType::Ruby});
        SerializableDictionary<ResourceType, int> prices;
        // Ruby gets a price at the ore department too, since a held Ruby is expected on the ore
        // board at 30.
        for (const auto& [type, price] : kPrices) prices.Add(type, price);
        config->ResourcesPriceConfig->PriceMap.Add(SalesResourcesType::Ore, prices);
        // Comes last, once the templates, families and prices are all in the config.
        resources->Setup();
    }

    void SetMines(const Types& firstMine, const Types& secondMine) {
        // Works on a copy, so the config the controller already holds is not changed underneath
        // it.
        auto mines = std::make_shared<Kestrova::MinesConfig>(*controller->GetMinesConfig());
        int index = 0;
        for (const Types* types : {&firstMine, &secondMine}) {
            nlohmann::json mine = mines_test::MineObject(fmt::format("Mine{}", index + 1), layout.target);
            nlohmann::json names = nlohmann::json::array();
            for (const ResourceType type : *types) names.push_back(EnumToString(type));
            // Writes to the first component of the mine object, so this depends on MineObject
            // putting the mine's component first.
            mine["components"][0]["fields"]["minedResourcesTypes"] = names;
            mines->MinesData[static_cast<std::size_t>(index++)].minePrefab = std::make_shared<engine::Template>(mine);
        }
        controller->SetMinesConfig(mines);
    }
};

enum class Op { Setup, Hold, Release, NextMine };

// One action and the text the board must show after it. The type matters only to Hold and Release;
// the other steps leave it as {}.
struct Step {
    Op op;
    ResourceType type = ResourceType::Unknown;
    const char* shown;
};

// The second mine matters only to cases with a NextMine step; the others leave it empty.
struct BoardCase {
    const char* name;
    Types firstMine, secondMine;
    int views;
    std::vector<Step> steps;
};

constexpr ResourceType Cu = ResourceType::Copper, Ag = ResourceType::Silver, Au = ResourceType::Gold, Mi = ResourceType::Mithril,
                       Co = ResourceType::Cobalt, Ob = ResourceType::Obsidian, Ru = ResourceType::Ruby;

// With six types and four views, Cobalt at 80 and Silver at 120 drop off the end. Mithril and Gold
// both cost 40 and keep the order in which the mine lists them. A type stays while either the mine
// yields it or the zone holds it: after the mine change Silver remains only because it is held and
// goes on release, while Gold, now mined, stays after its release. Six views there keep the limit
// from hiding a mistake.
const BoardCase kCases[] = {
    {"FourViewsShowTheFourCheapestOfSix", {Cu, Ag, Au, Mi, Co, Ob}, {}, 4,
     {{Op::Setup, {}, "Copper 5$, Gold 40$, Mithril 40$, Obsidian 70$"}}},
    {"TwoRowsHideViewsThreeAndFour", {Ag, Cu}, {}, 4, {{Op::Setup, {}, "Copper 5$, Silver 120$"}}},
    {"HeldTypeOfNoMineListedWhileHeld", {Cu}, {}, 4,
     {{Op::Setup, {}, "Copper 5$"}, {Op::Hold, Au, "Copper 5$, Gold 40$"}, {Op::Hold, Au, "Copper 5$, Gold 40$"},
      {Op::Release, Au, "Copper 5$, Gold 40$"}, {Op::Release, Au, "Copper 5$"}}},
    {"MineTypeListedWhenNoneHeld", {Ag}, {}, 4,
     {{Op::Setup, {}, "Silver 120$"}, {Op::Hold, Ag, "Silver 120$"}, {Op::Release, Ag, "Silver 120$"}}},
    {"HeldBeforeSetupListedOnce", {Cu}, {}, 4, {{Op::Hold, Cu, ""}, {Op::Hold, Au, ""}, {Op::Setup, {}, "Copper 5$, Gold 40$"}}},
    {"MineChangeKeepsHeldAndAddsNewWithoutTwins", {Cu, Ag}, {Au, Cu, Co}, 6,
     {{Op::Setup, {}, "Copper 5$, Silver 120$"}, {Op::Hold, Ag, "Copper 5$, Silver 120$"}, {Op::Hold, Au, "Copper 5$, Gold 40$, Silver 120$"},
      {Op::NextMine, {}, "Copper 5$, Gold 40$, Cobalt 80$, Silver 120$"}, {Op::Release, Ag, "Copper 5$, Gold 40$, Cobalt 80$"},
      {Op::Release, Au, "Copper 5$, Gold 40$, Cobalt 80$"}}},
    {"EqualPricesKeepTheirOrder", {Mi, Cu, Au}, {}, 4, {{Op::Setup, {}, "Copper 5$, Mithril 40$, Gold 40$"}}},
    {"OtherFamilyListedOnlyWhileHeld", {Cu, Ru}, {}, 4,
     {{Op::Setup, {}, "Copper 5$"}, {Op::Hold, Ru, "Copper 5$, Ruby 30$"}, {Op::Release, Ru, "Copper 5$"}}},
};

class PriceBoardCases : public ::testing::TestWithParam<BoardCase> {};

TEST_P(PriceBoardCases, ShowsTheRowsOfEachStep) {
    const BoardCase& c = GetParam();
    PriceBoardWorld w(c.firstMine, c.secondMine, c.views);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        switch (step.op) {
        case Op::Setup: w.table->Setup(SalesResourcesType::Ore); break;
        case Op::Hold: w.Hold(step.type); break;
        case Op::Release: w.Release(step.type); break;
        case Op::NextMine: w.NextMine(); break;
        }
        // Before Setup there are no views, so a Hold placed first is not compared and its empty
        // text is only a filler. Setup steps are compared regardless, so a board that found no
        // views fails instead of being skipped.
        if (step.op == Op::Setup || !w.table->PriceViews().empty()) {
            EXPECT_EQ(w.Shown(), step.shown) << "after step " << i + 1;
        }
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(PriceTable, PriceBoardCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Copper is held and yielded by both mines, so its row has reason to stay through the change. The
// price is raised to 7 after Setup and the board must still show 5: a mine change keeps an
// existing row and does not price it again.
TEST(PriceTable, RowKeepsThePriceItWasMadeWith) {
    PriceBoardWorld w({Cu}, {Cu}, 4);
    w.Hold(Cu);
    w.table->Setup(SalesResourcesType::Ore);
    w.config->ResourcesPriceConfig->PriceMap.Find(SalesResourcesType::Ore)->Set(Cu, 7);
    w.NextMine();
    EXPECT_EQ(w.Shown(), "Copper 5$");
}

} // namespace
