#pragma once

#include "Classes/registration/Page.h"

/// A page on which buttons cost coins. A candidate who has too few is shown a blackboard with the
/// balance and the way to the offer wall.
class PayingPage : public Page {
public:
    /// The callback of the page's own buttons.
    void jumpTo(Node& sender);
    /// Buys if the coins cover the price, and opens the prompt if not.
    void isHaveCoin(int coins, int price);

    // The prompt's buttons.
    void ClosePrompt(Node& sender);
    void jumpToScore(Node& sender);

protected:
    /// A button was tapped while the page was open.
    virtual void choose(int tag) = 0;
    /// Takes the price, which the candidate can afford, and delivers.
    virtual void buy(int price) = 0;

    /// `isHaveCoin` with the balance as it is at this moment.
    void charge(int price);
    /// `jumpTo`, for a menu item.
    MenuItem::Callback choiceCallback();
    /// Captions an orange button, shrinking a text that is too long for its face.
    static Label& addFittedCaption(MenuItem& button, std::string_view text, float size = 37,
                                   float lift = 10);

    /// Counts accepted choices and the open prompt. The buttons work only while it is 0.
    int lockCount = 0;

private:
    void openPrompt(int coins);

    Sprite* prompt = nullptr;
};
