// The lucky draw and the sign-in on a phone, a tall and a wide screen in English, German and Japanese:
// every button one a thumb can hit and inside the screen. With HOOFHAVEN_SHOTS=DIR and
// HOOFHAVEN_SHOT_SIZE=WxH (one of the three) each screen is saved there as a PNG.

#include <string>

#include "dialogs/LayoutShots.h"
#include "dialogs/daily/DailyTest.h"

namespace {

using namespace daily_test;
using layout_shots::shotSize;

class DailyShotsTest : public DailyFixture<layout_shots::LayoutShotsTest> {};

TEST_F(DailyShotsTest, BothDialogsOnEveryScreenShape) {
    const char* shots = std::getenv("HOOFHAVEN_SHOTS");
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"720x1280", 720, 1280}, {"720x1560", 720, 1560}, {"1280x720", 1280, 720}};
    struct Language {
        const char* name;
        int index;
    } languages[] = {{"en", 0}, {"de", 2}, {"jp", 1}};
    for (const Shape& shape : shapes) {
        bool drawn = shots && shotSize() && std::string(shotSize()) == shape.name;
        if (shotSize() && !drawn) continue;
        director->setFrameSize({shape.width / 2.f, shape.height / 2.f});
        pro::ScaledLayer::resetValues();
        for (const Language& language : languages) {
            pro::Localization::getInstance()->changeLanguage(language.index);
            for (const char* which :
                 {"LotteryDlg", "LotteryDlg-drawn", "SignInDlg", "SignInDlg-day3", "SignInDlg-day9"}) {
                std::string what = std::string(shape.name) + "-" + language.name + "-" + which;
                SCOPED_TRACE(what);
                root->removeAllChildren();
                root->addChild(engine::LayerColor::create({90, 170, 90, 255}));
                std::string w = which;
                for (int s = 0; s < LOTTERY_SLOTS; ++s)
                    data->setLotteryLastElected(s, w == "LotteryDlg-drawn" && s % 3 == 1);
                data->setLastLotteryResetTime(w == "LotteryDlg-drawn" ? clock + 5 * 3600 + 125 : 0);
                data->signInDays = w == "SignInDlg-day9" ? 8 : w == "SignInDlg-day3" ? 2 : 0;
                data->lastSignInTime = data->signInDays ? clock - 90000 : 0;
                GameDialog* dialog = nullptr;
                if (w.starts_with("Lottery")) {
                    auto* d = LotteryDialog::create();
                    d->initWithDialog(scene.get());
                    dialog = d;
                } else {
                    auto* d = SignInDialog::create();
                    d->initWithDialog(scene.get());
                    dialog = d;
                }
                dialog->show(root, 100);
                for (int i = 0; i < 60; ++i)
                    frame();
                expectButtonsFit(root, what);
                if (drawn) engine::Platform::saveScreenshot(std::string(shots) + "/" + what + ".png");
                root->removeAllChildren();
                frame();
            }
        }
    }
    director->setFrameSize({360, 640});
    pro::ScaledLayer::resetValues();
}

}  // namespace
