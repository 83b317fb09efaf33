/*
 * Fixes the candidate's portrait from sex and score, shows it on a card and offers three ways on.
 * Going on and rerolling pass through the lock of `PayingPage`, and the reroll through its price
 * check as well; the comment button goes straight to the platform. Both of the locked ways empty
 * the page and leave it locked.
 */
#include "Classes/registration/Result.h"

#include "Classes/Routes.h"
#include "Classes/registration/EndRegister.h"
#include "Classes/services/Candidate.h"
#include "Classes/services/PlatformUtil.h"

namespace {

enum Tag { kRerollTag = 1, kGoOnTag, kCommentTag };

constexpr int kRerollPrice = 10;

// The highest scores that still get the plain face.
constexpr int kPlainBoyScore = 280;
constexpr int kPlainGirlScore = 180;

}  // namespace

bool Result::init() {
    // Has to come first: it saves the portrait before `addAdmissionCard` asks `candidate` for the
    // photo.
    decidePortrait();

    addPaper();
    const Point card = addTitle("您的随机结果为:", 380).position() - Point{0, 190};
    addAdmissionCard(card);

    Menu& menu = add(makeMenu(), 5);
    MenuItem& reroll =
        menu.add(makeButton(look::kOrange, kRerollTag, choiceCallback()), card - Point{0, 200});
    addFittedCaption(reroll, formatText("再次随机,%d币", kRerollPrice), 38);

    Sprite& box = add(makeSprite("duihuakuang.png"), reroll.position() - Point{0, 140}, 4);
    box.setScale(0.9f);
    addCaption(box, "感谢您使用本系统您有什么好的\n建议吗？", 40);
    menu.add(makeButton({"xiaoanniu3.png", "xiaoanniu4.png"}, kCommentTag, comment),
             box.position() + Point{-90, -120});
    menu.add(makeButton({"xiaoanniu1.png", "xiaoanniu2.png"}, kGoOnTag, choiceCallback()),
             box.position() + Point{90, -120});

    addCoinLine();
    return true;
}

// A score on the limit still counts as plain: a girl at 180 gets `girl2` and a boy at 280 gets
// `boy1`, while 181 and 281 give `girl1` and `boy2`.
void Result::decidePortrait() {
    using enum candidate::Portrait;
    if (candidate::isGirl()) {
        candidate::savePortrait(candidate::score() > kPlainGirlScore ? girl1 : girl2);
    } else {
        candidate::savePortrait(candidate::score() > kPlainBoyScore ? boy2 : boy1);
    }
}

void Result::addAdmissionCard(Point position) {
    const bool girl = candidate::isGirl();
    resultFrame = &add(makeSprite(girl ? "yicun1.png" : "yicun.png"), position, 3);
    resultFrame->setScale(0.8f);
    portrait = &resultFrame->add(makeSprite(candidate::photo()),
                                 resultFrame->size().middle() + Point{girl ? 21.0f : 19.0f, -17});
}

void Result::choose(int tag) {
    if (tag == kRerollTag) {
        charge(kRerollPrice);
    } else if (tag == kGoOnTag) {
        turnTo(EndRegister::create<>, 0);
        // Locks the page for good, so a further tap that still reaches `jumpTo` is ignored.
        ++lockCount;
    }
}

void Result::buy(int price) {
    // Emptying the page also withdraws its coin label from `GameConfig`, so the charge that
    // follows has no removed label to update.
    clear();
    // Coins are taken by adding a negative amount, here -10.
    PlatformUtil::callbackAddCoin(-price);
    ++lockCount;
    stage().show(routes::registration());
}

void Result::comment(Node& /*sender*/) {
    PlatformUtil::comment();
}
