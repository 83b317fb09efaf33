/*
 * Puts a message on the stage's overlay as a rounded plate that waits, fades and then removes
 * itself. `showToast` lays out the text first, because the plate takes its size from it. The plate
 * paints itself in horizontal strips and hands its colour down, so that one fade covers box and
 * text.
 */
#include "host/Toast.h"

#include <cmath>

#include "engine/graphics/Canvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr float kTextSize = 32;
constexpr float kWidestText = 540;
constexpr Size kPadding{30, 18};
constexpr int kCornerRadius = 22;
constexpr Color kPlateColor{40, 36, 34, 230};
/// Clear of the lives and the coins, which a toast may be about.
constexpr float kHeightOnScreen = 260;
constexpr Seconds kReadingTime = 3;
constexpr Seconds kFadingTime = 0.4f;

/// A box with round corners, whose text fades with it.
class Plate final : public Node {
private:
    void paint(Canvas& canvas, const Transform& toScreen, Color color) const override {
        const auto band = [&](float inset, float bottom, float height) {
            canvas.fill({size().width - 2 * inset, height}, toScreen * Transform{{inset, bottom}},
                        kPlateColor * color);
        };
        band(0, kCornerRadius, size().height - 2 * kCornerRadius);
        // Each row of a corner is measured at its middle. Row 0 has a rise of 21.5, so its inset
        // is 22 - sqrt(484 - 462.25), about 17.3; row 21 has a rise of 0.5 and an inset near 0,
        // which meets the full-width band.
        for (int row = 0; row < kCornerRadius; ++row) {
            const auto fromEdge = static_cast<float>(row);
            const float rise = kCornerRadius - fromEdge - 0.5f;
            const float inset =
                kCornerRadius - std::sqrt(kCornerRadius * kCornerRadius - rise * rise);
            band(inset, fromEdge, 1);
            band(inset, size().height - fromEdge - 1, 1);
        }
    }

    [[nodiscard]] bool handsColorDown() const override { return true; }
};

}  // namespace

void showToast(std::string_view message, const Font& font) {
    auto text = std::make_unique<Label>(message, font, TextStyle{.size = kTextSize});
    // Measured unwrapped first, so that a short message keeps a narrow plate.
    if (text->size().width > kWidestText) {
        text = std::make_unique<Label>(message, font,
                                       TextStyle{.size = kTextSize, .width = kWidestText});
    }
    Node& overlay = stage().overlay();
    overlay.removeAllChildren();
    Plate& plate =
        overlay.add(std::make_unique<Plate>(), {stage().visibleSize().width / 2, kHeightOnScreen});
    plate.setSize(
        {text->size().width + 2 * kPadding.width, text->size().height + 2 * kPadding.height});
    // The plate must have its size by now, since the text goes to its middle.
    plate.add(std::move(text), plate.size().middle());
    plate.run(act::sequence({act::wait(kReadingTime), act::fadeOut(kFadingTime),
                             act::call([&plate] { plate.removeFromParent(); })}));
}
