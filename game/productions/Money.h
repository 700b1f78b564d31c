#pragma once
// One coin: a resource that credits its value to the wallet when collected. A raised value
// lasts until the coin goes back to its pool.
#include "game/productions/Resource.h"

namespace Kestrova {

class Money : public Resource {
public:
    // The template's value of an ordinary coin (the field keeps its authored spelling).
    int Defaultalue() const { return defaultalue; }
    int CurrentValue() const { return currentValue; }
    void SetValue(int value) { currentValue = value; }

    void Setup() override { currentValue = defaultalue; }
    void ResetData() override {
        Resource::ResetData();
        currentValue = defaultalue;
    }

    void Fields(engine::Archive& a) override {
        Resource::Fields(a);
        a("defaultalue", defaultalue);
        a("currentValue", currentValue);
    }

protected:
    int defaultalue = 1;
    int currentValue = 0;
};

} // namespace Kestrova
