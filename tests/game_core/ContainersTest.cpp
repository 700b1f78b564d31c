/*
 * Pins the JSON shape, entry order, lookup failures and change events of the game's container
 * templates. Stored forms are compared as exact text, so a renamed field or a moved entry fails
 * the test. Events are checked by subscribing handlers that append to a vector and comparing the
 * whole sequence, which fixes their order as well as their number. Loading is tried along two
 * routes: ReadJsonText, which throws on a repeated key, and an Archive given an error list, where
 * the map keeps what it can and notes the problems itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/abstract/ResourceType.h"
#include "game/localdb/MiningResourceData.h"
#include "game/tools/containers/ObservableObject.h"
#include "game/tools/containers/SerializableDictionary.h"
#include "game/tools/containers/SerializableObservableDictionary.h"

using namespace Kestrova;

namespace {

// Records the observable dictionary's events as text: "+a", "-a", "~a", "!".
struct EventLog {
    std::vector<std::string> events;
    template <class D>
    void Watch(D& d) {
        // The handlers capture this log's address, so the log must stay in place and alive for as
        // long as the dictionary can raise events.
        d.OnItemAdded.Subscribe([this](std::string k) { events.push_back("+" + k); });
        d.OnItemDeleted.Subscribe([this](std::string k) { events.push_back("-" + k); });
        d.OnItemChanged.Subscribe([this](std::string k) { events.push_back("~" + k); });
        d.OnChanged.Subscribe([this] { events.push_back("!"); });
    }
};

template <class T>
T FromJsonText(const std::string& text) {
    // Starts from a default value and lets an exception from the reader pass through; the repeated
    // key test relies on that.
    T value{};
    ReadJsonText(text, value);
    return value;
}

} // namespace

TEST(ObservableObject, EveryAssignmentRaisesAlsoAnEqualValue) {
    ObservableObject<int> money(5);
    std::vector<int> seen;
    money.OnValueChanged.Subscribe([&](int v) { seen.push_back(v); });
    // The value is already 5, so skipping equal assignments would leave only 7 in the list.
    money.SetValue(5);
    money.SetValue(7);
    EXPECT_EQ(seen, (std::vector<int>{5, 7}));
    EXPECT_EQ(ToJsonText(money), R"({"value":7})");
}

TEST(SerializableDictionary, StoresEntriesInInsertionOrder) {
    SerializableDictionary<std::string, int> map;
    EXPECT_EQ(ToJsonText(map), R"({"values":[]})");
    map.Add("b", 2);
    map.Add("a", 1);
    map["c"] = 3;
    // Replacing a value keeps the entry's place: "b" stays first, now with 20, while the indexer
    // above put the new key "c" at the end.
    map.Set("b", 20);
    EXPECT_EQ(ToJsonText(map), R"({"values":[{"key":"b","value":20},{"key":"a","value":1},{"key":"c","value":3}]})");
    EXPECT_THROW(map.Add("a", 9), DuplicateKeyError);
    EXPECT_THROW(map.At("zz"), std::out_of_range);
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    map.Add("a", 4); // goes to the end
    EXPECT_EQ(ToJsonText(map), R"({"values":[{"key":"b","value":20},{"key":"c","value":3},{"key":"a","value":4}]})");
}

TEST(SerializableDictionary, ValuesKeepTheirAddressWhileTheMapGrows) {
    SerializableDictionary<int, std::vector<int>> map;
    // The reference is held while 198 more entries go in, then written through. Storage that moved
    // its values on growth would leave it dangling, and At(1) would not show the 42.
    std::vector<int>& first = map[1];
    for (int i = 2; i < 200; ++i) map[i].push_back(i);
    first.push_back(42);
    EXPECT_EQ(map.At(1), (std::vector<int>{42}));
}

TEST(SerializableDictionary, LoadingARepeatedKeyFailsAtTheSecondEntry) {
    try {
        // Key 1 stands at indexes 0 and 2. The reported path counts from zero and names the
        // repeat, not the first occurrence.
        FromJsonText<SerializableDictionary<int, float>>(R"({"values":[{"key":1,"value":1.5},{"key":2,"value":2},{"key":1,"value":3}]})");
        FAIL() << "no error";
    } catch (const JsonReadError& error) {
        EXPECT_EQ(error.Path(), "values[2]");
        EXPECT_NE(std::string(error.what()).find("the key 1 appears twice"), std::string::npos);
    }
}

// An authored map (a configuration's field) keeps the entries before a repeated key and
// stops there; an entry that cannot be read is left out alone. Each is noted for the asset.
TEST(SerializableDictionary, AnAuthoredMapKeepsWhatPrecedesARepeatAndSkipsUnreadableEntries) {
    const auto read = [](const char* text) {
        engine::Json json = engine::Json::parse(text);
        SerializableDictionary<ResourceType, int> map;
        std::vector<std::string> errors;
        // Problems inside the map do not reach this error list. They stay on the map in
        // LoadProblems, so the callers read them from the returned map.
        engine::Archive archive(engine::Archive::Mode::Load, json, nullptr, &errors);
        archive("map", map);
        EXPECT_TRUE(errors.empty()) << errors.front(); // the field itself is fine
        return map;
    };
    const auto keys = [](const SerializableDictionary<ResourceType, int>& map) {
        std::vector<ResourceType> order;
        for (const auto& entry : map) order.push_back(entry.key);
        return order;
    };

    // Silver at index 2 repeats index 0, so reading stops there. Gold at index 3 is valid but
    // comes after the repeat and is lost too, with only one problem noted.
    const auto repeated = read(R"({"map":{"values":[{"key":"Silver","value":1},{"key":"Copper","value":2},{"key":"Silver","value":3},{"key":"Gold","value":4}]}})");
    EXPECT_EQ(keys(repeated), (std::vector<ResourceType>{ResourceType::Silver, ResourceType::Copper}));
    ASSERT_EQ(repeated.LoadProblems().size(), 1u);
    EXPECT_NE(repeated.LoadProblems()[0].find("values[2]: the key Silver appears twice"), std::string::npos) << repeated.LoadProblems()[0];

    // Entry 0 has text where a number is needed, entry 1 a key that is refused, and entry 3 is not
    // an object. Only Copper at index 2 survives, and the problems are listed in entry order with
    // the original indexes 0, 1 and 3.
    const auto unreadable = read(R"({"map":{"values":[{"key":"Silver","value":"many"},{"key":"Tin"},{"key":"Copper","value":2},7]}})");
    EXPECT_EQ(keys(unreadable), (std::vector<ResourceType>{ResourceType::Copper}));
    ASSERT_EQ(unreadable.LoadProblems().size(), 3u);
    EXPECT_NE(unreadable.LoadProblems()[0].find("values[0].value"), std::string::npos) << unreadable.LoadProblems()[0];
    EXPECT_NE(unreadable.LoadProblems()[1].find("values[1].key"), std::string::npos) << unreadable.LoadProblems()[1];
    EXPECT_NE(unreadable.LoadProblems()[2].find("values[3]"), std::string::npos) << unreadable.LoadProblems()[2];

    EXPECT_TRUE(read(R"({"map":{"values":[{"key":"Silver","value":1}]}})").LoadProblems().empty());
}

TEST(SerializableDictionary, RecordValuesAndNestedMapsStoreAsObjects) {
    SerializableDictionary<int, MiningResourceData> pieces;
    pieces.Add(3, {ResourceType::Gold, {1.0f, 0.5f, -2.0f}});
    // Enums are written as numbers, here 12 for Gold, although the authored maps above are read
    // from names. Reordering the enum would therefore change the meaning of stored data.
    EXPECT_EQ(ToJsonText(pieces), R"({"values":[{"key":3,"value":{"resourceType":12,"position":{"x":1,"y":0.5,"z":-2}}}]})");

    SerializableDictionary<std::string, SerializableDictionary<ResourceType, int>> prices;
    prices["Ore"].Add(ResourceType::Copper, 4);
    const std::string text = ToJsonText(prices);
    EXPECT_EQ(text, R"({"values":[{"key":"Ore","value":{"values":[{"key":10,"value":4}]}}]})");
    // The extra parentheses keep the macro from splitting its argument at the template's comma.
    // The round trip also shows that a key stored as the number 10 reads back as Copper.
    EXPECT_EQ((FromJsonText<SerializableDictionary<std::string, SerializableDictionary<ResourceType, int>>>(text)), prices);
}

TEST(SerializableObservableDictionary, EventsOfEachChange) {
    SerializableObservableDictionary<std::string, int> map;
    EventLog log;
    log.Watch(map);
    map.Add("a", 1);
    map.Set("b", 2);      // a new key through the indexer: changed, not added
    map.Set("b", 2);      // an equal value still raises
    EXPECT_FALSE(map.Remove("zz")); // absent: still announced
    EXPECT_TRUE(map.Remove("a"));
    // Five calls give ten events: the specific one first, then the general "!".
    EXPECT_EQ(log.events, (std::vector<std::string>{"+a", "!", "~b", "!", "~b", "!", "-zz", "!", "-a", "!"}));
    EXPECT_THROW(map.Add("b", 3), DuplicateKeyError);
    EXPECT_EQ(log.events.size(), 10u); // the failed add raised nothing
}

TEST(SerializableObservableDictionary, ClearAnnouncesEachEntryWhileItIsStillThere) {
    SerializableObservableDictionary<std::string, int> map;
    map.Add("a", 1);
    map.Add("b", 2);
    map.Add("c", 3);
    std::vector<std::string> seen;
    map.OnItemDeleted.Subscribe([&](std::string k) { seen.push_back(k + (map.ContainsKey(k) ? "+" : "?")); });
    map.OnChanged.Subscribe([&] { seen.push_back("!"); });
    // The general event follows each deletion, so three entries raise it three times rather than
    // once at the end.
    map.Clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"a+", "!", "b+", "!", "c+", "!"}));
    EXPECT_TRUE(map.Empty());
    seen.clear();
    // Clearing an empty map raises nothing, unlike removing an absent key.
    map.Clear();
    EXPECT_TRUE(seen.empty());
}

TEST(SerializableObservableDictionary, ClearIsSafeWhenHandlersChangeTheMap) {
    SerializableObservableDictionary<std::string, int> map;
    for (const char* k : {"a", "b", "c", "d"}) map.Add(k, 0);
    std::vector<std::string> deleted;
    // Remove("c") runs this handler again inside the call for "a", which is why "c" is recorded
    // before "b".
    map.OnItemDeleted.Subscribe([&](std::string k) {
        deleted.push_back(k);
        if (k == "a") {
            map.Remove("c");     // announced by the Remove itself, not again by Clear
            map.Set("e", 5);     // added during the clear: cleared as well
            map.Add("f", 6);
        }
    });
    map.Clear();
    // "e" and "f" are missing here although the map ends up empty: entries added during the clear
    // go without a deletion event. Code that mirrors the map through OnItemDeleted alone would
    // keep them.
    EXPECT_EQ(deleted, (std::vector<std::string>{"a", "c", "b", "d"}));
    EXPECT_TRUE(map.Empty());
}

TEST(SerializableObservableDictionary, LoadingRaisesNothingAndKeepsTheStoredOrder) {
    SerializableObservableDictionary<std::string, int> map;
    map.Add("old", 1);
    EventLog log;
    log.Watch(map);
    // Loading replaces the contents instead of merging: "old" is gone from the keys below, and no
    // deletion was announced for it.
    ReadJsonText(R"({"values":[{"key":"z","value":1},{"key":"y","value":2}]})", map);
    EXPECT_TRUE(log.events.empty());
    std::vector<std::string> keys;
    for (const auto& e : map) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "y"}));
    map.Add("x", 3); // events are back on
    EXPECT_EQ(log.events, (std::vector<std::string>{"+x", "!"}));
}
