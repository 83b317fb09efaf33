/*
 * Supplies the common part of a question screen: backgrounds, lives, skip button, answer panel,
 * wrong answers and bomb. While on stage, a level is reachable through one shared pointer and
 * listens for the skip notice. Wrong answers and the bomb both go through isGameOver, which lowers
 * the stored lives and then either plays the hit picture or shows the game-over scene. A level has
 * to call initWithBase first, as the hit code replaces the portrait and the counter made there.
 */
#include "Classes/exam/Base.h"

#include <algorithm>

#include "Classes/Routes.h"
#include "Classes/services/Candidate.h"
#include "Classes/services/GameConfig.h"
#include "Classes/services/Keys.h"
#include "Classes/services/PlatformUtil.h"
#include "Classes/services/Sound.h"
#include "Classes/ui/TextLayout.h"

namespace {

// Stacking order: the dimmer covers the lives, the panel lies on the dimmer, and the OK button and
// the hit picture lie on the panel. The skip button stays above them all.
constexpr int kLivesZ = 998;
constexpr int kDimmerZ = 999;
constexpr int kPanelZ = 1000;
constexpr int kAbovePanelZ = 1001;
constexpr int kSkipZ = 10000;

constexpr int kBombFuse = 10;
// Passed on as the level whenever the bomb goes off, whichever screen it is on.
constexpr int kBombLevel = 50;

// Set between onEnterStage and onLeaveStage, and null otherwise. It is borrowed, not owned.
Base* runningLevel = nullptr;

std::string livesText() {
    return formatText("   %d", candidate::lives());
}

}  // namespace

const Base::Portraits Base::boy1HpImages{"boy1_hp01.png", "boy1_hp02.png", "boy1_hp03.png",
                                         "boy1_hp04.png", "boy1_hp05.png"};
const Base::Portraits Base::boy2HpImages{"boy2_hp01.png", "boy2_hp02.png", "boy2_hp03.png",
                                         "boy2_hp04.png", "boy2_hp05.png"};
const Base::Portraits Base::girl1HpImages{"girl1_hp01.png", "girl1_hp02.png", "girl1_hp03.png",
                                          "girl1_hp04.png", "girl1_hp05.png"};
const Base::Portraits Base::girl2HpImages{"girl2_hp01.png", "girl2_hp02.png", "girl2_hp03.png",
                                          "girl2_hp04.png", "girl2_hp05.png"};

Base* Base::getThis() {
    return runningLevel;
}

std::unique_ptr<Label> Base::horizontalSpacingANDverticalSpacing(std::string_view text,
                                                                 std::string_view font, float size,
                                                                 float hGap, float vGap,
                                                                 float maxWidth) {
    return layOutByCharacter(text, font, size, hGap, vGap, maxWidth);
}

void Base::onEnterStage() {
    runningLevel = this;
    // The callback holds this level's address, so the subscription must not outlive its time on
    // stage; onLeaveStage drops it.
    skipSubscription =
        engine::notifications().observe(notice::kSkipLevel, [this] { skipLevel(nullptr); });
}

void Base::onLeaveStage() {
    // Cleared without a check of whose pointer it is, so one level has to leave before the next
    // one enters.
    runningLevel = nullptr;
    skipSubscription.reset();
}

void Base::initWithBase() {
    add(makeSprite("bg1.png"), centre());
    add(makeSprite("bg_answer.png"), centre());
    addHP();

    // The handler is static and knows no level. It posts the skip notice, and the level on stage
    // answers through its subscription.
    auto skip = makeButton(look::kOrange, kSkipTag, menuBtn);
    skip->add(engine::makeSystemLabel("一键过关", kSystemFont, {.size = 46, .color = kBlack}),
              {143, 62});
    add(makeMenu(), kSkipZ).add(std::move(skip), {w / 2 + 128, h / 15 + oy + 5});
}

void Base::addHP() {
    const bool hidden = GameConfig::getInstance().getIsHidden();
    if (!hidden) {
        PlatformUtil::pleaseComment();
    }
    // Must come before the portrait and the counter are made, since both read the number of lives
    // at that moment.
    candidate::reviveIfDead();

    const float textY = h / 15 - 10 + oy;
    add(makeText("X", 80), {w / 2 - 160, textY}, kLivesZ).setTag(kLivesCrossTag);
    logDebug("sex------->%d", static_cast<int>(candidate::portrait()));
    showPortrait(w / 2 - 235);
    if (candidate::portrait() != candidate::Portrait::boy1) {
        hpSprite->setScale(0.8f);
    }
    add(makeText(livesText(), 80), {w / 2 - 128, textY}, kLivesZ).setTag(kLivesCounterTag);

    if (!hidden) {
        scheduleZoom();
    }
}

const Base::Portraits& Base::candidatePortraits() {
    switch (candidate::portrait()) {
        case candidate::Portrait::boy2:
            return boy2HpImages;
        case candidate::Portrait::girl1:
            return girl1HpImages;
        case candidate::Portrait::girl2:
            return girl2HpImages;
        default:
            return boy1HpImages;
    }
}

// Picks the picture by lives minus one: one life gives index 0, and the clamp gives the same for
// none. Full lives must not exceed the five pictures, or the index would leave the array. The
// sprite becomes the current hpSprite, so an older one has to be removed beforehand.
void Base::showPortrait(float x) {
    const int stage = std::clamp(candidate::lives(), 1, candidate::kFullLives) - 1;
    hpSprite = &add(makeSprite(candidatePortraits()[static_cast<std::size_t>(stage)]),
                    {x, h / 15 + oy}, kLivesZ);
}

void Base::scheduleZoom() {
    timers().start("zoom", {.interval = 2, .repeat = 100, .delay = 0.5f}, zoom);
}

void Base::menuBtn(Node& sender) {
    if (sender.tag() == kSkipTag) {
        logDebug("一键通关");
        engine::notifications().post(notice::kSkipLevel);
    }
}

void Base::addtickling(std::string_view text) {
    answerMask = &buildAnswerPanel(text, {});
}

// The dimmer, the frame and the OK button are separate children of the level, so each is hidden
// here and has to be shown by itself. Showing the frame has a second effect: isGameOver reads it
// as a sign that the question is solved.
ColorLayer& Base::buildAnswerPanel(std::string_view text, const ExplanationLayout& layout) {
    ColorLayer& dimmer = add(makeDimmer(), kDimmerZ);
    dimmer.setVisible(false);

    answerFrame = &add(makeSprite("kuang.png"), {w / 2, h / 2}, kPanelZ);
    answerFrame->setVisible(false);
    answerFrame->add(
        horizontalSpacingANDverticalSpacing(text, kGameFont, 36, 0, layout.lineGap, layout.width),
        answerFrame->size().middle() + layout.start);

    Menu& menu = add(makeMenu(), kAbovePanelZ);
    // The menu is not placed inside the frame, so the button's offset is added to the frame's
    // position.
    answerOkItem =
        &menu.add(makeButton(look::kTick, kOkTag, {}), answerFrame->position() + Point{199, -224});
    answerOkItem->setVisible(false);
    addCaption(*answerOkItem, "确定", 36);
    return dimmer;
}

void Base::isGameOver(int level) {
    // The frame is null on a level that has built no panel, which counts as unsolved.
    const bool solved = answerFrame != nullptr && answerFrame->isVisible();
    // One touch or one tick can bring two wrong answers, the second after the last life has gone.
    if (hitLock || solved || candidate::lives() <= 0) {
        return;
    }
    lastHp = candidate::lives();
    candidate::saveLives(lastHp - 1);
    logDebug("%d", candidate::lives());
    // The hit picture takes three steps of 0.3 seconds, so the advertisement at 1.2 seconds comes
    // after its 0.9.
    run(act::callAfter(1.2f,
                       [] { PlatformUtil::openAdInterstitial(InterstitialID::wrongAnswer); }));

    if (candidate::lives() > 0) {
        showHit();
    } else {
        // Done before the game-over scene is built, so that this sweep cannot take away listeners
        // which that scene registers.
        stage().removeAllTouchListeners();
        stage().show(routes::gameOver(level));
    }
}

void Base::showHit() {
    hitSprite =
        &add(makeSprite(candidate::isGirl() ? "hit02.png" : "hit01.png"), centre(), kAbovePanelZ);
    hitSprite->run(act::sequence({act::scaleTo(0.9f, 0.3f), act::scaleTo(1.2f, 0.3f),
                                  act::scaleTo(1, 0.3f), act::call([this] { removeHit(); })}));

    // The old portrait goes first, because showPortrait overwrites the only pointer to it.
    hpSprite->removeFromParent();
    showPortrait(w / 2 - 240);
    childTagged<Label>(kLivesCounterTag)->setText(livesText());
    playEffectMusic("Za.mp3");
    // Holds until removeHit runs at the end of the sequence; wrong answers in between cost
    // nothing.
    hitLock = true;
}

void Base::removeHit() {
    hitSprite->removeFromParent();
    hitSprite = nullptr;
    hitLock = false;
}

// Shows the full fuse at once and counts from the first tick, a second later. The counter label is
// added before the timer starts, because every tick looks it up by its tag.
void Base::addBomb() {
    bombSeconds = kBombFuse;
    add(makeSprite("bomb.png"), {w / 2 + 220, 0.82f * h}, 1);
    add(makeText(std::to_string(bombSeconds), 64, kRed), {w / 2 + 185, 0.8f * h - 5}, 2)
        .setTag(kBombCounterTag);
    timers().start("resetTime", {.interval = 1}, [this](Seconds elapsed) { resetTime(elapsed); });
}

void Base::resetTime(Seconds /*elapsed*/) {
    // The tenth tick brings 1 down to 0, reports a wrong answer and winds the fuse back to 10. The
    // label is written afterwards, so it goes from 1 to 10 and never shows 0.
    if (--bombSeconds == 0) {
        isGameOver(kBombLevel);
        playEffectMusic("bomb.mp3");
        bombSeconds = kBombFuse;
    }
    playEffectMusic("daojishi.mp3");
    childTagged<Label>(kBombCounterTag)->setText(std::to_string(bombSeconds));
}

void Base::stopTime() {
    timers().stopAll();
}

void Base::playbgMusic(const std::string& file) {
    sound::playMusic(file);
}

void Base::playEffectMusic(const std::string& file) {
    sound::playEffect(file);
}
