/*
 * Shows the waiting animation until the jump notice arrives, then fades to the menu. Timers move
 * the dots and look up the system font early; neither of them ends the screen, which the notice
 * alone does.
 */
#include "Classes/scenes/LoadingScene.h"

#include <array>

#include "Classes/Routes.h"
#include "Classes/services/Keys.h"
#include "Classes/ui/Widgets.h"
#include "engine/graphics/Assets.h"

namespace {

constexpr std::array kLoadingTexts{"Loading .", "Loading . .", "Loading . . ."};
constexpr Seconds kFadeTime = 2;

}  // namespace

ScenePtr LoadingScene::createScene() {
    return makeScene(create());
}

bool LoadingScene::init() {
    add(makeSprite("bg1.png"), {w / 2, h / 2});
    add(makeSprite("load_student.png"), {w / 2 - 100, h / 2 - 100});
    add(makeSprite("load_teacher1.png"), {w / 2 + 90, h / 2})
        .run(flipBook("load_teacher%d.png", 2, 0.25f));

    // A fixed width keeps the word still while the dots come and go.
    const engine::TextStyle style{
        .size = 64, .color = kBlack, .align = engine::Align::left, .width = 500};
    loadingLabel =
        &add(engine::makeLabel(kLoadingTexts.front(), kGameFont, style), {w / 2 + 120, h / 4});
    // The repeat count bounds the animation: some 100 steps of half a second, about 50 seconds,
    // after which the dots stand still while the screen goes on waiting.
    timers().start("dots", {.interval = 0.5f, .repeat = 100, .delay = 0.5f},
                   [this](Seconds) { advanceDots(); });
    // Searching the system's fonts takes a few frames' time, which the first question would lose.
    timers().once("font", 0.1f, [](Seconds) { engine::assets().systemFont(kSystemFont); });

    logDebug("跑到了");
    jumpSubscription = engine::notifications().observe(notice::kJump, [this] { jumpToGame(); });
    return true;
}

void LoadingScene::advanceDots() {
    // Runs 0, 1, 2 and back to 0. The label starts with text 0, so the first step shows two dots.
    tick = (tick + 1) % kLoadingTexts.size();
    loadingLabel->setText(kLoadingTexts[tick]);
}

void LoadingScene::jumpToGame() {
    // Dropped before the two-second fade begins, since another notice during it would start a
    // second change of scene.
    jumpSubscription.reset();
    stage().show(routes::menu(), engine::Transition::tiledFade(kFadeTime));
}
