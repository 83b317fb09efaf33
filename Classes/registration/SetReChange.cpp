/*
 * Shows two free options: the first opens the offer wall and leaves the page in place, the second
 * takes the usual way of `ChoiceScreen`.
 */
#include "Classes/registration/SetReChange.h"

#include "Classes/registration/SetDifficulty.h"
#include "Classes/services/Candidate.h"
#include "Classes/services/GetCoin.h"

namespace {

constexpr int kRechargeTag = 1;

}  // namespace

bool SetReChange::init() {
    build({.title = "充值\n可使你的人生更丰富",
           .titleLift = 360,
           .next = SetDifficulty::create<>,
           .freeZ = 4});
    add(makeText("攒够200积分可去除广告！！！", 24), {w / 2, 0.65f * h}, 2);

    logDebug("sex----->%d", static_cast<int>(candidate::portrait()));
    // No tag is given here, while `choose` knows this button as 1, so it should remain the first
    // option added.
    rechargeCaption = &addFittedCaption(addOption(look::kOrange, centre() + Point{0, 80}, kFree),
                                        candidate::isGirl() ? "老娘要充!!" : "老子要充!!");
    addFittedCaption(addOption(look::kOrange, centre() - Point{0, 40}, kFree), "没钱不充!");
    return true;
}

void SetReChange::choose(int tag) {
    if (tag == kRechargeTag) {
        // The lock is not raised on this path, so the button can be tapped again.
        GetCoin::jumpToWall();
    } else {
        ChoiceScreen::choose(tag);
    }
}
