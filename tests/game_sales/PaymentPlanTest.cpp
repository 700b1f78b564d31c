#include <gtest/gtest.h>

#include <vector>

#include "game/mining/shop/Truck.h"

using Kestrova::PaymentPlan;
using Kestrova::Truck;

TEST(PaymentPlan, WavesFollowTheLowerAndUpperBounds) {
    struct Case {
        int price, coinValue, row;
        std::vector<int> waves;
        int remainder;
    };
    const std::vector<Case> cases = {
        {37, 1, 10, {10, 10, 10, 7}, 0},
        {2000, 1, 10, std::vector<int>(10, 50), 1500},
        {25, 1, 6, {6, 6, 6, 6, 1}, 0},
        {0, 1, 10, {}, 0},
        {7, 2, 6, {3}, 1},             // the part below one coin rides on the last coin
        {100, 1, 60, {60, 40}, 0},     // a row above 50 still sets the lower bound
        {3, 5, 10, {}, 3},             // less than one coin: no coin, all of it remains
    };
    for (const Case& c : cases) {
        const PaymentPlan plan = Truck::PlanPayment(c.price, c.coinValue, c.row);
        EXPECT_EQ(plan.waves, c.waves) << c.price;
        EXPECT_EQ(plan.remainder, c.remainder) << c.price;
    }
}
