/*
 * Checks the arithmetic between display and game: how elapsed time becomes steps of a sixtieth of
 * a second, and how windows and touches in pixels map to the design area. The tests share a few
 * constants but no state.
 */
#include <gtest/gtest.h>

#include "engine/window/Letterbox.h"
#include "engine/window/Pacer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr Size kPhone{640, 1136};
constexpr Size kTablet{852, 1136};
constexpr Pacer::Time kStart{1h};

TEST(Pacer, GivesSixtyStepsASecondOnAnyDisplay) {
    for (const int framesPerSecond : {24, 30, 50, 60, 75, 144, 1000}) {
        Pacer pacer(kStart);
        int steps = 0;
        for (int frame = 1; frame <= 100 * framesPerSecond; ++frame) {
            // Each time is worked out from the start, so rounded frame lengths do not add up over
            // the 100 seconds. At 24 frames a second a frame is worth 2.5 steps.
            steps +=
                pacer.takeSteps(kStart + std::chrono::nanoseconds(1s) * frame / framesPerSecond);
        }
        EXPECT_EQ(steps, 6000) << framesPerSecond;
    }
}

TEST(Pacer, SleepingUntilTheNextStepAlwaysEarnsExactlyOne) {
    Pacer pacer(kStart);
    for (int i = 0; i < 600; ++i) {
        const Pacer::Time next = pacer.nextStep();
        ASSERT_EQ(pacer.takeSteps(next - 1ns), 0);
        ASSERT_EQ(pacer.takeSteps(next), 1);
    }
}

TEST(Pacer, NeverMakesUpForAStall) {
    Pacer pacer(kStart);
    // 200 ms holds 12 steps but yields 4; ten minutes yield one, and the next 17 ms show that
    // nothing is still owed.
    EXPECT_EQ(pacer.takeSteps(kStart + 200ms), 4);
    EXPECT_EQ(pacer.takeSteps(kStart + 10min), 1);
    EXPECT_EQ(pacer.takeSteps(kStart + 10min + 17ms), 1);
}

TEST(Letterbox, PutsBarsWhereTheWindowIsTooLarge) {
    EXPECT_EQ(Letterbox(kPhone, {1000, 568}).picture(), (PixelBox{340, 0, {320, 568}}));
    EXPECT_EQ(Letterbox(kPhone, {320, 1000}).picture(), (PixelBox{0, 216, {320, 568}}));
    // A scale of 0.5 needs 320 columns; the odd one goes to the picture instead of a bar.
    EXPECT_EQ(Letterbox(kPhone, {321, 568}).picture(), (PixelBox{0, 0, {321, 568}}));
}

TEST(Letterbox, TouchesLandOnWhatThePixelShowsAndStopAtTheEdge) {
    const Letterbox box(kPhone, {1000, 568});
    const Point topLeft = box.toDesign(340, 0);
    // The pixel's middle counts: half a pixel is one design unit at scale 0.5, and y is turned
    // over, 1136 - 1 = 1135.
    EXPECT_NEAR(topLeft.x, 1, 0.01);
    EXPECT_NEAR(topLeft.y, 1135, 0.01);
    EXPECT_EQ(box.toDesign(2000, 900), (Point{640, 0}));
    EXPECT_TRUE(box.covers(340, 0) && box.covers(659, 567));
    EXPECT_FALSE(box.covers(339, 0) || box.covers(660, 0) || box.covers(400, -1) ||
                 box.covers(400, 568));
}

TEST(WindowShape, FollowsTheWindowBetweenPhoneAndTablet) {
    EXPECT_EQ(shapeBetween(kPhone, kTablet, {300, 1000}), kPhone);
    // 1136 * 350 / 568 = 700 lies between both widths. The other two windows ask for about 341 and
    // 2020 and are clamped.
    EXPECT_EQ(shapeBetween(kPhone, kTablet, {350, 568}), (Size{700, 1136}));
    EXPECT_EQ(shapeBetween(kPhone, kTablet, {1920, 1080}), kTablet);
}

TEST(WindowShape, TheFirstWindowTakesTheSameShareOfAnyDisplayAndIsExactlyAPhone) {
    for (int height = 720; height <= 4320; ++height) {
        const PixelSize window = windowFitting(kPhone, {2 * height, height});
        ASSERT_NEAR(window.height, 0.88 * height, 3);
        // The rounding to whole pixels matters: at a height of 634, one column too many would add
        // 1136 / 634, about 1.8 units.
        ASSERT_LT(shapeBetween(kPhone, kTablet, window).width, 640.5) << height;
    }
}

}  // namespace
