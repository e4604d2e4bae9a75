// Analytics events: their JSON, and what the Java side receives.

#include <gtest/gtest.h>

#include <string>

#include "JavaSide.h"
#include "app/FirebaseAnalyticsHelper.h"
#include "app/JsonDictConverter.h"

namespace {

// The members go in unsorted, "z" before "a", so a printer that ordered keys by name would fail
// the text comparison.
TEST(JsonDictConverter, PrintsMembersInOrderWithoutWhitespaceAndReadsThemBack) {
    const JsonDictConverter& converter = *JsonDictConverter::sharedConverter();
    EXPECT_EQ(converter.strFrom(nullptr), "{}");
    EXPECT_EQ(converter.strFrom(Dict{}), "{}");
    Dict dict{{"z", 3},
              {"a", "t \"q\" \U0001F600"},
              {"n", nullptr},
              {"f", 1.5},
              {"list", DictArray{1, "x", Dict{{"k", 2}}}},
              {"inner", Dict{{"b", -7}, {"e", Dict{}}}}};
    // The emoji sits in an ordinary literal between two raw ones, because a raw string would keep
    // \U0001F600 as ten plain characters instead of turning it into the one character.
    const std::string json = R"({"z":3,"a":"t \"q\" )"
                             "\U0001F600"
                             R"(","n":null,"f":1.5,"list":[1,"x",{"k":2}],"inner":{"b":-7,"e":{}}})";
    EXPECT_EQ(converter.strFrom(dict), json);
    EXPECT_EQ(converter.dictFrom(json.c_str()), dict);
    // Valid JSON whose top level is an array is turned down just like broken text and null.
    EXPECT_FALSE(converter.dictFrom("[1]"));
    EXPECT_FALSE(converter.dictFrom("{broken"));
    EXPECT_FALSE(converter.dictFrom(nullptr));
}

class AnalyticsTest : public testing_support::JavaTest {};

TEST_F(AnalyticsTest, LevelEventsReachTheJavaHelperAsOneJsonText) {
    ::testing::internal::CaptureStderr();
    FirebaseAnalyticsHelper::logLevelUp(3, 1500, 20, 1, 2, 5, "a", "b", "c", "d");
    // The leading 0 has no member of its own in the expected JSON: 4 is the levelId, 10 the
    // timeMillis, 0 the score and 1 the addMove.
    FirebaseAnalyticsHelper::logLevelEndAndQuit(0, 4, 10, 0, 1, "t", "s", "l", "g", "e");
    FirebaseAnalyticsHelper::logLevelQuit(5, 10, 0, 1, "t", "s", "l", "g", "e");
    FirebaseAnalyticsHelper::logLevelStart(6);
    FirebaseAnalyticsHelper::logEvent("shop", "item", "\U0001F600");
    FirebaseAnalyticsHelper::spendCoin("diamond", 30, "shop");
    FirebaseAnalyticsHelper::earnCoin("gold", 7, "task");
    std::string log = ::testing::internal::GetCapturedStderr();
    // Each line is searched for as a substring of the whole log, so other output in between does
    // no harm. The level quit text stops after remainTargets and leaves the boosters unchecked.
    for (const char* line : {
             R"(java: level up {"levelId":3,"timeMillis":1500,"score":20,"addMove":1,"remainMove":2,"useMove":5,)"
             R"("startBooster":"a","levelBooster":"b","generateElems":"c","activeElems":"d"})",
             R"(java: level end {"levelId":4,"timeMillis":10,"score":0,"addMove":1,"remainTargets":"t",)"
             R"("startBooster":"s","levelBooster":"l","generateElems":"g","activeElems":"e"})",
             R"(java: level quit {"levelId":5,"timeMillis":10,"score":0,"addMove":1,"remainTargets":"t",)",
             "java: level start 6",
             "java: event shop item=\U0001F600",
             "java: spent 30 diamond on shop",
             "java: earned 7 gold from task",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line << "\nin:\n" << log;
}

}  // namespace
