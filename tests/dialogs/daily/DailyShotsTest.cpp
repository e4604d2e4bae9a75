// The lucky draw and the sign-in on every screen the dialogs are looked at (LayoutShots.h): every button one
// a thumb can hit and inside the screen.

#include <string>

#include "dialogs/LayoutShots.h"
#include "dialogs/daily/DailyTest.h"

namespace {

using namespace daily_test;
using namespace layout_shots;

class DailyShotsTest : public DailyFixture<layout_shots::LayoutShotsTest> {};

TEST_F(DailyShotsTest, BothDialogsOnEveryScreenShape) {
    forEveryScreen({"LotteryDlg", "LotteryDlg-drawn", "SignInDlg", "SignInDlg-day3", "SignInDlg-day9"},
                   [&](const Screen& screen) {
                       const std::string& w = screen.name;
                       // Written for every screen, since the same data serves them all: slots 1, 4
                       // and 7 are drawn for one name and cleared for the others.
                       for (int s = 0; s < LOTTERY_SLOTS; ++s)
                           data->setLotteryLastElected(s, w == "LotteryDlg-drawn" && s % 3 == 1);
                       // The reset lies 18125 seconds ahead, a countdown of 5 hours, 2 minutes and
                       // 5 seconds; 0 leaves the free draw on offer.
                       data->setLastLotteryResetTime(w == "LotteryDlg-drawn" ? clock + 5 * 3600 + 125 : 0);
                       // Days already claimed, one fewer than the day on offer: 8 offers day 9, 2
                       // offers day 3, 0 offers day 1.
                       data->signInDays = w == "SignInDlg-day9" ? 8 : w == "SignInDlg-day3" ? 2 : 0;
                       // 90000 seconds is 25 hours, past the 24 that must follow a claim.
                       data->lastSignInTime = data->signInDays ? clock - 90000 : 0;
                       showOnGround([&]() -> GameDialog* {
                           if (w.starts_with("Lottery")) {
                               auto* d = LotteryDialog::create();
                               d->initWithDialog(scene.get());
                               return d;
                           }
                           auto* d = SignInDialog::create();
                           d->initWithDialog(scene.get());
                           return d;
                       });
                       expectButtonsFit(root, screen.what);
                   });
}

}  // namespace
