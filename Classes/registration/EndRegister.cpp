#include "Classes/registration/EndRegister.h"

#include "Classes/Routes.h"
#include "Classes/services/Candidate.h"
#include "Classes/services/Sound.h"
#include "Classes/ui/Boxes.h"
#include "Classes/ui/Widgets.h"

namespace {

constexpr const char* kSilence = "...\n........\n...........";

// Position matters twice: odd entries are spoken by the candidate, and entries 5, 7 and 9 are the
// complaints that showGag illustrates, so an added line must not shift them.
constexpr std::array kCheapBoyLines{
    kSilence,
    "尼玛，监考老师\n你这副残念的面孔是肿么回事？",
    "少年，不要害怕，我是一个好随和的人。",
    "我读书少，你表骗我。\n你一出场连背景音乐都变了。",
    kSilence,
    "尼玛，为什么我的脸会变成一个囧字？",
    "便宜货嘛！",
    "Vrakko啊！我的脸变成这样也就算了\n可为啥我的手一长一短？",
    "便宜货嘛！",
    "退一万步说，手变成这样也就算了，\n可为什么我的的脚也跟手一样？",
    "别唧唧歪歪的，快滚去考试。",
};

constexpr std::array kPlainBoyLines{
    kSilence,
    "尼玛，监考老师\n你这副残念的面孔事囧么回事？",
    "少年，不要害怕，我是一个好随和的人。",
    "我读书少，你表骗我，\n你一出场连背景音乐都变了。",
    kSilence,
    "尼玛，为什么我得脸会变成一个囧字",
    "只此一款嘛！",
    "Vrakko啊，我得脸这样也就算了\n，为何还是老湿你监考呢。",
    "只有我一个老湿啊！快去考试。",
};

constexpr std::array kHandsomeBoyLines{
    kSilence,
    "尼玛，监考老师\n你这副残念的面孔事囧么回事？",
    "少年，不要害怕，我是一个好随和的人。",
    "我读书少，你表骗我，\n你一出场连背景音乐都变了。",
    "那是我的帅气把音乐都给激动了。",
    "........\n好吧，老湿赶快发卷考试吧。",
};

constexpr std::array kPlainGirlLines{
    kSilence,
    "尼玛，监考老师\n你这副残念的面孔事囧么回事？",
    "少女，不要害怕，\n我是一个随和的人",
    "我读书少，你表骗我。\n你一出场连背景音乐都变了",
    kSilence,
    "尼玛，为什么我的脸会变成一个囧字？",
    "只此一款嘛！",
    "Vrakko啊，我的脸这样也就算了\n，为何还是老湿你监考呢。",
    "只有我一个老湿啊！快去考试",
};

constexpr std::array kPrettyGirlLines{
    kSilence,
    "老师，你那面孔\n居然能把音乐也改变耶？",
    kSilence,
    "说好的都叫兽呢？",
    kSilence,
    "老师你不会是哑巴吧？\n哑巴怎么教书的？",
    "别唧唧歪歪的，快滚去考试。",
};

// The values index EndRegister::scripts, so both must keep the same order.
enum ScriptIndex { kCheapBoy, kPlainBoy, kHandsomeBoy, kPlainGirl, kPrettyGirl };

/// The lines at which the candidate complains of what the mirror shows.
enum GagLine { kFaceLine = 5, kHandsLine = 7, kFeetLine = 9 };

/// From this score on, the plain boy is spared the hands and the feet.
constexpr int kSoundLimbsScore = 200;

constexpr int kBubbleTag = 111;
constexpr Size kBubbleBox{634, 293};

// Three portraits settle the script alone. Any other falls back on the score: 199 gives the cheap
// boy's lines, 200 the plain boy's.
ScriptIndex chooseScript() {
    switch (candidate::portrait()) {
        case candidate::Portrait::boy2:
            return kHandsomeBoy;
        case candidate::Portrait::girl2:
            return kPlainGirl;
        case candidate::Portrait::girl1:
            return kPrettyGirl;
        default:
            return candidate::score() < kSoundLimbsScore ? kCheapBoy : kPlainBoy;
    }
}

}  // namespace

const std::array<EndRegister::Script, 5> EndRegister::scripts{
    kCheapBoyLines, kPlainBoyLines, kHandsomeBoyLines, kPlainGirlLines, kPrettyGirlLines};

bool EndRegister::init() {
    scriptIndex = chooseScript();
    lineCount = static_cast<int>(scripts[scriptIndex].size());

    sound::playMusic("stage.mp3");
    add(makeSprite("dhcj.png"), centre());
    add(makeSprite("teacher.png"), {w / 2 - 40, h / 2 - 5}, 1).setScale(0.6f);
    addBubble();
    showLine(0);

    listenToTouches(Swallow::yes);
    return true;
}

void EndRegister::addBubble() {
    Sprite& bubble = add(makeSprite("say.png"), {w / 2, h / 2 - 370}, 3);
    bubble.setTag(kBubbleTag);
    const auto [width, height] = bubble.size();

    bubble.add(makeSprite("enter.png"), {width - 60, height / 2 - 100}).setColor(kBlack);
    teacherHead = &bubble.add(makeSprite("head_teacher.png"), {width / 2 - 240, height + 60});
    candidateHead = &bubble.add(makeSprite("head_man.png"), {width / 2 + 240, height + 60});
    portrait = &candidateHead->add(makeSprite(candidate::photo()), candidateHead->size().middle());
    lineLabel = &addCaption(bubble, "", 30);
}

void EndRegister::showLine(int index) {
    const bool teacherSpeaks = index % 2 == 0;
    teacherHead->setVisible(teacherSpeaks);
    candidateHead->setVisible(!teacherSpeaks);
    lineLabel->setText(scripts[scriptIndex][static_cast<std::size_t>(index)]);
}

bool EndRegister::touchBegan(Point location) {
    // Kept for touchEnded, so that a touch begun outside neither shows a gag nor skips a line.
    outsideTouch = !fixedBox(*childTagged(kBubbleTag), kBubbleBox).contains(location);
    if (outsideTouch) {
        return true;
    }
    removeGag();
    // With eleven lines the last has index 10, and the touch that finds lineIndex at 11 leaves for
    // the exam.
    if (lineIndex < lineCount) {
        showLine(lineIndex);
    } else {
        stage().show(routes::firstQuestion());
    }
    return true;
}

void EndRegister::touchEnded(Point /*location*/) {
    if (!outsideTouch) {
        // The gag comes before the increment, while lineIndex still names the line on show.
        showGag();
        ++lineIndex;
    }
}

void EndRegister::showGag() {
    const bool goodLooking = scriptIndex == kHandsomeBoy || scriptIndex == kPrettyGirl;
    if (lineIndex == kFaceLine && !goodLooking) {
        const Point head = addGagFace() - Point{0, 80};
        gagBody = &gagFace->add(
            makeSprite(scriptIndex == kPlainGirl ? "head_girl.png" : "heads_man.png"), head);
    } else if (lineIndex == kHandsLine && scriptIndex == kCheapBoy) {
        addGagFigure(addGagFace() - Point{0, 150});
    } else if (lineIndex == kFeetLine && scriptIndex == kCheapBoy) {
        const Point body = addGagFace() + Point{0, 50};
        // removeGag took the earlier figure away, so it is built again, 200 higher than for the
        // hands, with the feet below it.
        addGagFigure(body);
        gagFootRight = &gagFace->add(makeSprite("hand_right.png"), body + Point{70, -180});
        gagFootLeft = &gagFace->add(makeSprite("hand_left.png"), body + Point{-68, -180});
    }
}

Point EndRegister::addGagFace() {
    // At z 2 the face lies over the teacher at 1 but behind the bubble at 3.
    gagFace = &add(makeSprite("cj.png"), centre(), 2);
    return gagFace->size().middle();
}

// Needs addGagFace to have run, as the parts become children of gagFace; callers ensure this by
// computing the body's point from its result.
void EndRegister::addGagFigure(Point body) {
    gagBody = &gagFace->add(makeSprite("body.png"), body, 2);
    gagHead = &gagFace->add(makeSprite("heads_man.png"), body + Point{-10, 260}, 3);
    gagHandRight = &gagFace->add(makeSprite("hand_right.png"), body + Point{120, -30});
    gagHandRight->setRotation(-25);
    gagHandShort = &gagFace->add(makeSprite("hand_right_short.png"), body + Point{-98, -10});
    gagHandShort->setRotation(25);
}

void EndRegister::removeGag() {
    if (gagFace != nullptr) {
        // The parts go with the face as its children, so all the pointers have to be cleared
        // together.
        gagFace->removeFromParent();
    }
    gagFace = gagHead = gagBody = gagHandRight = gagHandShort = gagFootRight = gagFootLeft =
        nullptr;
}
