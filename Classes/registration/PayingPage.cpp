/*
 * Puts a lock and a price check between a tap and its effect. A tap reaches the derived page's
 * `choose` while the lock is 0; from there `charge` compares the price with the current balance
 * and goes on to the derived `buy` or to the prompt. The prompt holds the lock until it is closed,
 * so the page's own buttons do nothing beneath it.
 */
#include "Classes/registration/PayingPage.h"

#include <algorithm>

#include "Classes/services/GameConfig.h"
#include "Classes/services/GetCoin.h"

void PayingPage::jumpTo(Node& sender) {
    if (lockCount == 0) {
        choose(sender.tag());
    }
}

void PayingPage::charge(int price) {
    isHaveCoin(GameConfig::getInstance().getCoins(), price);
}

void PayingPage::isHaveCoin(int coins, int price) {
    // A balance equal to the price is enough: at a price of 10, 10 coins go to `buy` and 9 open
    // the prompt.
    if (coins < price) {
        openPrompt(coins);
    } else {
        buy(price);
    }
}

void PayingPage::openPrompt(int coins) {
    prompt = &add(makeSprite("kuang.png"), centre(), 7);
    const Point middle = prompt->size().middle();
    Menu& menu = prompt->add(makeMenu(), 3);

    auto close =
        makeImageItem("btn_X.png", "btn_X.png", [this](Node& sender) { ClosePrompt(sender); });
    close->setScale(1.3f);
    menu.add(std::move(close), {middle.x + 220, prompt->size().height - 160});

    auto earn = makeButton(look::kTick, kNoTag, [this](Node& sender) { jumpToScore(sender); });
    earn->setScale(1.7f);
    addCaption(*earn, "领取金币", 20, 5);
    menu.add(std::move(earn), middle - Point{0, 180});

    prompt->add(makeText(formatText("您的余额为:%d币\n无法选择", coins), 40, kWhite), middle);
    ++lockCount;
}

void PayingPage::ClosePrompt(Node& /*sender*/) {
    prompt->removeFromParent();
    prompt = nullptr;
    lockCount = 0;
}

void PayingPage::jumpToScore(Node& sender) {
    GetCoin::jumpToWall();
    ClosePrompt(sender);
}

MenuItem::Callback PayingPage::choiceCallback() {
    return [this](Node& sender) { jumpTo(sender); };
}

Label& PayingPage::addFittedCaption(MenuItem& button, std::string_view text, float size,
                                    float lift) {
    constexpr float kRim = 14;
    Label& caption = addCaption(button, text, size, lift);
    // The room for the text is the face less a rim on both sides: a button 228 wide leaves 200, so
    // a caption 250 wide is scaled to 0.8. `min` keeps a short text from being enlarged.
    caption.setScale(std::min(1.0f, (button.size().width - 2 * kRim) / caption.size().width));
    return caption;
}
