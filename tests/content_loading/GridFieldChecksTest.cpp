/*
 * Loads a one-object scene for each table row and checks in the captured log whether the row sizes
 * of the zone's grid were accepted or refused. A row holds the JSON put in as gridPreferences and
 * the tail of the expected error, so the table covers values below, above and exactly at the
 * limits of 1 and 1000.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Bootstrap.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

namespace {

struct GridCase {
    const char* preferences;
    const char* error; // empty: loads without an error
};

// A zone's slot grid divides by its row sizes and multiplies them into a layer size.
const GridCase kGridCases[] = {
    {R"({"xRowSize": 0})", "gridPreferences.xRowSize': 0 is outside the allowed range 1 to 1000"},
    {R"({"zRowSize": -3})", "gridPreferences.zRowSize': -3 is outside the allowed range 1 to 1000"},
    {R"({"xRowSize": 1001})", "gridPreferences.xRowSize': 1001 is outside the allowed range 1 to 1000"},
    {R"({"xRowSize": 1000, "zRowSize": 1000})", ""},
};

} // namespace

TEST(GridFields, RowSizesThatWouldBreakTheLayoutAreRefusedAtLoad) {
    kestrova_app::RegisterAllTypes();
    for (const GridCase& c : kGridCases) {
        engine::World world;
        engine::LogCapture capture;
        const std::string scene =
            std::string(R"({"objects": [{"name": "Zone", "components": [{"type": "ResourcesZone", "fields":
                {"resourcesGridPattern": {"kind": "Prewarm", "prewarm": {"gridPreferences": )") +
            c.preferences + "}}}}]}]}";
        engine::LoadContentText(world, scene, "grid.json");
        // The table's text continues this prefix: row one expects "field
        // 'resourcesGridPattern.prewarm.gridPreferences.xRowSize': 0 is outside ...".
        const std::string field = "grid.json: object 'Zone': ResourcesZone: field 'resourcesGridPattern.prewarm.";
        // Rows with an empty error only require that no error mentions RowSize.
        if (*c.error) EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, field + c.error)) << c.preferences;
        else EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "RowSize")) << c.preferences;
    }
}
