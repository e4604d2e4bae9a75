// Texts, placeholders, child search and the calendar, with the time zone set by the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "pro/Util.h"

namespace {

using pro::Util;

// Checks the helpers of pro::Util one group at a time: number and time texts, placeholder filling,
// searches and moves in a node tree, and calendar days. The text tests call plain functions and
// compare the results. The node tests build small trees by hand, and the calendar tests first set
// the process's time zone, since the same timestamp falls on different days in different zones.
TEST(UtilTextTest, NumbersAndCountdowns) {
    EXPECT_EQ(Util::getString(-5), "-5");
    struct Comma {
        int n;
        const char* text;
    };
    // -999 must not become "-,999": the minus is no digit. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int, and for the same reason its sign cannot
    // simply be flipped.
    for (auto [n, text] : {Comma{999, "999"}, Comma{1000, "1,000"}, Comma{1234567, "1,234,567"},
                           Comma{2000000000, "2,000,000,000"}, Comma{-999, "-999"}, Comma{-1000, "-1,000"},
                           Comma{-1234567, "-1,234,567"}, Comma{-2147483647 - 1, "-2,147,483,648"}, Comma{0, "0"}})
        EXPECT_EQ(Util::getCommaString(n, ","), text);
    EXPECT_EQ(Util::getCommaString(1234567, " "), "1 234 567");

    struct Countdown {
        int seconds;
        bool pad;
        const char* text;
    };
    // Padding touches the minutes of times under an hour, not the hours: 3600 gives "1:00:00" even
    // with it. From a day on, days and hours are left: 90061 is 86400 + 3600 + 61, and the last 61
    // seconds are dropped.
    for (auto [seconds, pad, text] :
         {Countdown{59, true, "00:59"}, Countdown{59, false, "0:59"}, Countdown{3599, false, "59:59"},
          Countdown{3600, true, "1:00:00"}, Countdown{86399, false, "23:59:59"}, Countdown{90061, true, "1d 1h"}})
        EXPECT_EQ(Util::getTimeString(seconds, pad), text) << seconds;
}

TEST(UtilTextTest, PlaceholdersAreFilledSafely) {
    EXPECT_EQ(Util::formatText("Unlock at level %d", 9), "Unlock at level 9");
    EXPECT_EQ(Util::formatText("%s has %d gold", "Ann", 3), "Ann has 3 gold");
    EXPECT_EQ(Util::formatText("%@ wins", std::string("Bob")), "Bob wins");
    // Numbered placeholders count from 1 and may take the arguments in another order.
    EXPECT_EQ(Util::formatText("%2$s %1$s", "a", "b"), "b a");
    // Width, precision and flags work as in printf, but the argument is converted to suit the
    // placeholder: the int 1 under %.2f gives "1.00".
    EXPECT_EQ(Util::formatText("%05.1f|%.2f|%ld|%3d|%-3d|%x", 3.14159, 1, 7L, 5, 5, 255), "003.1|1.00|7|  5|5  |ff");
    EXPECT_EQ(Util::formatText("100%% sure"), "100% sure");
    // A translation with the wrong placeholder, too many, or one we don't know: no crash, nothing lost.
    EXPECT_EQ(Util::formatText("%d left", "abc"), "abc left");
    EXPECT_EQ(Util::formatText("%s left", 42), "42 left");
    // A placeholder with no argument left stays in the text as written.
    EXPECT_EQ(Util::formatText("%d and %d", 1), "1 and %d");
    EXPECT_EQ(Util::formatText("%s and %s"), "%s and %s");
    // Unknown letters and a lone % at the end are copied through, and the 5 goes unused.
    EXPECT_EQ(Util::formatText("%n %q %", 5), "%n %q %");
    // The cast gives the null the type of a C string; it is filled in as empty text.
    EXPECT_EQ(Util::formatText("%s", static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(Util::formatText("%5$d", 1), "%5$d");
}

TEST(UtilNodeTest, ChildSearchPrefersDirectChildren) {
    engine::Ref<engine::Node> root = engine::Node::create();
    auto* first = engine::Node::create();
    auto* deep = engine::Node::create();
    deep->setName("btn");
    first->addChild(deep);
    root->addChild(first);
    auto* direct = engine::Node::create();
    direct->setName("btn");
    root->addChild(direct);
    auto* deeper = engine::Node::create();
    deeper->setName("btn");
    direct->addChild(deeper);

    // The nested deep comes first in tree order, yet the direct child wins. Deeper levels count
    // when no direct child has the name, as in the next line.
    EXPECT_EQ(Util::getChildByName(root, "btn"), direct);
    EXPECT_EQ(Util::getChildByName(first, "btn"), deep);
    EXPECT_EQ(Util::getChildByName(root, "none"), nullptr);

    pro::List<engine::Node*> all;
    // Here there is no such preference: the matches come in tree order, a parent before its own
    // children, and the search goes on below a match, which finds deeper under direct.
    EXPECT_EQ(Util::getAllChildrenByName(root, "btn", all), 3);
    ASSERT_EQ(all.count, 3);
    EXPECT_EQ(all.data[0], deep);
    EXPECT_EQ(all.data[1], direct);
    EXPECT_EQ(all.data[2], deeper);

    EXPECT_TRUE(Util::containsChild(root, deeper));
    // A node counts as contained in itself.
    EXPECT_TRUE(Util::containsChild(deeper, deeper));
    EXPECT_FALSE(Util::containsChild(first, deeper));
    EXPECT_FALSE(Util::containsChild(nullptr, deeper));
    engine::Director::destroyInstance();
}

TEST(UtilNodeTest, WorldSizesAndDirections) {
    engine::Ref<engine::Node> parent = engine::Node::create();
    parent->setScale(2, 4);
    auto* child = engine::Node::create();
    child->setContentSize({10, 10});
    parent->addChild(child);
    // The parent's scale is divided out: 40 / (10 * 2) = 2 across and 20 / (10 * 4) = 0.5 in
    // height.
    Util::setScaleForWorldSize(child, {40, 20});
    EXPECT_FLOAT_EQ(child->getScaleX(), 2);
    EXPECT_FLOAT_EQ(child->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(Util::getRealWorldSize(child).width, 40);
    EXPECT_FLOAT_EQ(Util::getRealWorldSize(child).height, 20);

    // Moving to another parent keeps the place and size on screen.
    engine::Ref<engine::Node> other = engine::Node::create();
    other->setPosition(100, 100);
    other->setScale(0.5f);
    child->setPosition(10, 10);
    // Read before the move, as the old place can't be worked out afterwards. It is (20, 40); under
    // the new parent that takes a local position of (-160, -120) and a scale of 8 by 4.
    engine::Vec2 world = Util::getWorldPosition(child);
    Util::changeParent(child, other, true, true);
    EXPECT_EQ(child->getParent(), other.get());
    EXPECT_NEAR(Util::getWorldPosition(child).x, world.x, 1e-4);
    EXPECT_NEAR(Util::getWorldPosition(child).y, world.y, 1e-4);
    EXPECT_FLOAT_EQ(Util::getRealWorldSize(child).width, 40);
    EXPECT_FLOAT_EQ(Util::getRealWorldSize(child).height, 20);

    EXPECT_EQ(Util::getDirection({0, 0}), pro::DIRECTION_NONE);
    // On a tie the vertical direction wins; otherwise the longer component decides, as in the next
    // two cases.
    EXPECT_EQ(Util::getDirection({3, 3}), pro::DIRECTION_UP);
    EXPECT_EQ(Util::getDirection({-4, 3}), pro::DIRECTION_LEFT);
    EXPECT_EQ(Util::getDirection({1, -3}), pro::DIRECTION_DOWN);
    // The results are separate bits: 1, 4 and 32.
    EXPECT_EQ(Util::getDirection6({0, 1}), 1);
    EXPECT_EQ(Util::getDirection6({1, 0}), 4);
    EXPECT_EQ(Util::getDirection6({-1, 0.1f}), 32);
    engine::Director::destroyInstance();
}

/// Sets the local time zone for one test.
class CalendarTest : public ::testing::Test {
protected:
    void zone(const char* tz) {
        setenv("TZ", tz, 1);
        // The C library takes up a changed TZ for certain only after this call. The setting holds
        // for the whole process, so TearDown undoes it.
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
};

constexpr long SATURDAY_NOON_UTC = 1704542400;  // 2024-01-06 12:00 UTC
constexpr long DAY = 86400;

TEST_F(CalendarTest, WeeksRunFromSundayToSaturday) {
    zone("UTC0");
    EXPECT_FALSE(Util::isSameWeek(SATURDAY_NOON_UTC, SATURDAY_NOON_UTC + DAY));
    // Sunday the 7th to Saturday the 13th: six days apart, one week. The next line swaps the
    // arguments, and the order makes no difference.
    EXPECT_TRUE(Util::isSameWeek(SATURDAY_NOON_UTC + DAY, SATURDAY_NOON_UTC + 7 * DAY));
    EXPECT_TRUE(Util::isSameWeek(SATURDAY_NOON_UTC + 7 * DAY, SATURDAY_NOON_UTC + DAY));
    // Two Sundays, seven days apart: the second begins a new week.
    EXPECT_FALSE(Util::isSameWeek(SATURDAY_NOON_UTC + DAY, SATURDAY_NOON_UTC + 8 * DAY));
    EXPECT_TRUE(Util::isSameWeek(SATURDAY_NOON_UTC + 100, SATURDAY_NOON_UTC));
    EXPECT_TRUE(Util::isNextDay(SATURDAY_NOON_UTC, SATURDAY_NOON_UTC + DAY));
    // Eleven at night on Saturday in UTC is already Sunday three hours east.
    zone("XYZ-3");
    // In POSIX zone names the sign is reversed: -3 is three hours east. The times are 15:00 on
    // Saturday and 02:00 on Sunday there.
    EXPECT_FALSE(Util::isSameWeek(SATURDAY_NOON_UTC, SATURDAY_NOON_UTC + 11 * 3600));
    EXPECT_FALSE(Util::isSameDay(SATURDAY_NOON_UTC, SATURDAY_NOON_UTC + 11 * 3600));
}

TEST_F(CalendarTest, MidnightIsLocal) {
    zone("XYZ-3");
    const long localMidnight = 1704574800;  // 2024-01-07 00:00 at UTC+3
    EXPECT_EQ(Util::getTodayRemainTime(localMidnight - 1), 1);
    // At midnight itself a whole new day remains, not 0.
    EXPECT_EQ(Util::getTodayRemainTime(localMidnight), DAY);
    EXPECT_EQ(Util::getTodayStartTime(localMidnight + 5000), localMidnight);
    // A second earlier still belongs to the day before.
    EXPECT_EQ(Util::getTodayStartTime(localMidnight - 1), localMidnight - DAY);
    // The day the clocks go forward has 23 hours.
    zone("EST5EDT,M3.2.0,M11.1.0");
    const long noonOnThatDay = 1710086400;  // 2024-03-10 12:00 EDT
    // Midnight is 11 hours before this noon, as the hour from 2 to 3 is skipped. Taking off 12
    // hours would land at 23:00 the day before.
    EXPECT_EQ(Util::getTodayStartTime(noonOnThatDay), 1710046800);
    // The skipped hour is already past at noon, so the usual 12 hours remain.
    EXPECT_EQ(Util::getTodayRemainTime(noonOnThatDay), 12 * 3600);
    EXPECT_EQ(Util::getTodayRemainTime(noonOnThatDay - DAY + 3600), 12 * 3600);  // noon the day before
}

}  // namespace
