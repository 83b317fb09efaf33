/*
 * Runs the first page of the form on raw touches instead of menu items. The start of a touch is
 * tested against the undo button, the exam button and the die, in that order, and the tag found is
 * kept until the touch ends. A roll runs on a timer, which then writes the name and the chances
 * left. Releasing the exam button turns the page if a name has been drawn, and otherwise pulses
 * the name and arms the buttons again.
 */
#include "Classes/registration/Register.h"

#include <array>
#include <cstdlib>

#include "Classes/registration/SetSex.h"

namespace {

enum Tag { kExamTag = 12, kUndoTag = 13, kNameTag = 33, kChancesTag = 44 };

/// By roll: the die is only for show.
constexpr std::array kNames{"逗逼", "傻帽", "憨豆"};
constexpr int kFaces = 6;
constexpr int kRollingFrames = 7;
constexpr Seconds kRollTime = 0.6f;

/// Where the undo button flees to, in shares of the screen. The last place is off it.
constexpr std::array<Point, 3> kHideouts{{{0.3f, 0.2f}, {0.6f, 0.1f}, {-0.01f, -0.1f}}};
constexpr int kTauntingEscape = 2;

}  // namespace

bool Register::init() {
    add(makeSprite("bg2.png"), centre(), 1);
    addPaper();
    showExamButton("anjian1.png");
    add(makeText("我要考试", 36), {w / 2, h / 2.2f + 15}, 3);
    add(makeSprite("anjian2.png"), {w / 2, h / 3}, 2).setTag(kUndoTag);
    showDie(kFaces);

    add(makeText("欢迎进入考生系统", 50), {w / 2, h * 0.75f}, 2);
    add(makeText("姓名 : ", 40), {w / 2 - 145, h * 0.57f}, 2);
    add(makeColorLayer(kBlack, {230, 2}), {w / 2 - 95, h / 2 + 50}, 2);
    add(makeText(chancesText(), 28), {w / 2 + 180, h * 0.67f}, 2).setTag(kChancesTag);
    add(makeText("摇色子,抽名字", 36, kGrey), {w / 2 + 20, h * 0.57f}, 2).setTag(kNameTag);
    addCoinLine();

    listenToTouches(Swallow::no);
    return true;
}

bool Register::touchBegan(Point location) {
    touchedTag = spriteOfPoint(location);
    return true;
}

int Register::spriteOfPoint(Point location) {
    // This also keeps the emptied page quiet, which goes on listening under all later ones.
    if (!buttonsActive) {
        return 0;
    }
    if (childTagged(kUndoTag)->boundingBox().contains(location)) {
        // The button flees as soon as it is touched; `touchEnded` ignores its tag, so the release
        // has no effect.
        BtnEscape();
        return kUndoTag;
    }
    if (childTagged(kExamTag)->boundingBox().contains(location)) {
        logDebug("确认");
        showExamButton("dianji.png");
        // Stays false until the release, which sets it back only if the page stays. Once the page
        // has turned, `childTagged` would find none of these buttons.
        buttonsActive = false;
        return kExamTag;
    }
    // One roll at a time and three in all: a tap during a roll or after the third does nothing.
    if (dice->boundingBox().contains(location) && !rolling && rollCount < kRolls) {
        startRoll();
    }
    return 0;
}

void Register::touchEnded(Point /*location*/) {
    if (touchedTag != kExamTag) {
        return;
    }
    if (nameChosen) {
        // `turnTo` removes the die, so the pointer is dropped first.
        dice = nullptr;
        turnTo(SetSex::create<>, 10);
    } else {
        pulseName();
        showExamButton("anjian1.png");
        buttonsActive = true;
    }
}

void Register::showExamButton(const char* picture) {
    // The old picture goes before the new one comes, so that one node at a time carries the tag.
    if (Node* shown = childTagged(kExamTag)) {
        shown->removeFromParent();
    }
    add(makeSprite(picture), {w / 2, h / 2.2f}, 2).setTag(kExamTag);
}

void Register::pulseName() {
    childTagged(kNameTag)->run(pulse({0.8f, 1.2f, 1}));
}

void Register::showDie(int face) {
    dice = &add(makeSprite(formatText("%d.png", face)), {w / 2 + 200, h * 0.57f}, 2);
}

void Register::startRoll() {
    rolling = true;
    // While this is false the page cannot turn, so the nodes that `setName` looks up when the
    // timer fires are still there.
    nameChosen = false;
    dice->run(flipBook("%02d.png", kRollingFrames, 1.0f / 14));
    timers().once("setName", kRollTime, [this](Seconds elapsed) { setName(elapsed); });
}

void Register::setName(Seconds /*elapsed*/) {
    auto& name = *childTagged<Label>(kNameTag);
    // `rollCount` still counts the rolls before this one, so the first takes index 0; the
    // increment has to come later. The limit in `spriteOfPoint` keeps the index at 2 or below,
    // within the three names.
    name.setText(kNames.at(static_cast<std::size_t>(rollCount)));
    name.setColor(kBlack);

    --chancesLeft;
    ++rollCount;
    childTagged<Label>(kChancesTag)->setText(chancesText());

    dice->removeFromParent();
    // The remainder is 0 to 5, so the face is 1 to 6, matching the picture names.
    showDie(std::rand() % kFaces + 1);
    rolling = false;
    nameChosen = true;
}

std::string Register::chancesText() const {
    return chancesLeft > 0 ? formatText("还剩下%d次机会", chancesLeft)
                           : "命名随意,免费不易\n且行且珍惜！！！   ";
}

void Register::BtnEscape() {
    // The count before the increment is the index: the first touch takes place 0 and the third
    // takes place 2. A fourth would find no place, and the button stays where it is.
    const auto escape = static_cast<std::size_t>(escapeCount++);
    if (escape < kHideouts.size()) {
        moveTo(kHideouts[escape].x, kHideouts[escape].y);
    }
}

void Register::moveTo(float fx, float fy) {
    childTagged(kUndoTag)->run(act::moveTo({w * fx, h * fy}, 0.1f));
    // The count already includes this escape, so the taunt comes with the second one, the move to
    // (0.6, 0.1).
    if (escapeCount == kTauntingEscape) {
        add(makeText("放弃吧，你是点不到撤销的", 40), {w / 2, h * 0.3f}, 2);
    }
}
