/*
 * Runs a page of priced answers. Subclasses call build, which creates the menu, and then add
 * options, whose prices are stored in tag order. choose looks the price up and either takes the
 * free answer or charges for it, and accepting an answer turns to the sheet's next page.
 */
#include "Classes/registration/ChoiceScreen.h"

#include <utility>

#include "Classes/services/Candidate.h"
#include "Classes/services/PlatformUtil.h"

Point ChoiceScreen::build(const Sheet& content) {
    sheet = content;
    addPaper();
    menu = &add(makeMenu(), sheet.menuZ);
    addCoinLine();
    return addTitle(sheet.title, sheet.titleLift).position();
}

MenuItem& ChoiceScreen::addOption(Look look, Point position, int price) {
    // The tag is computed before the push, so the first option gets 1 and sits at index 0.
    const int tag = static_cast<int>(items.size()) + 1;
    prices.push_back(price);
    items.push_back(&menu->add(makeButton(look, tag, choiceCallback()), position));
    return *items.back();
}

void ChoiceScreen::addColumn(Point first, float step, std::initializer_list<Offer> offers) {
    Point position = first;
    for (const auto& [name, price] : offers) {
        addFittedCaption(
            addOption(look::kOrange, position, price),
            price == kFree ? formatText("%s(免费)", name) : formatText("%s(%d币)", name, price));
        position.y -= step;
    }
}

void ChoiceScreen::choose(int tag) {
    // Tags without a stored price are ignored: with four options, 0 and 5 are both turned away.
    if (tag < 1 || std::cmp_greater(tag, prices.size())) {
        return;
    }
    if (const int price = prices[static_cast<std::size_t>(tag) - 1]; price == kFree) {
        takeFree();
    } else {
        charge(price);
    }
}

void ChoiceScreen::takeFree() {
    accept(sheet.freeZ);
}

void ChoiceScreen::buy(int price) {
    spend(price);
    // The next page is built by now, so the looks' price comes too late to change the portrait.
    candidate::addToScore(price);
}

void ChoiceScreen::spend(int price) {
    PlatformUtil::callbackAddCoin(-price);
    accept(kNextZ);
}

void ChoiceScreen::accept(int z) {
    // Forgets the buttons and their menu before the page turns.
    items.clear();
    menu = nullptr;
    turnTo(sheet.next, z);
    ++lockCount;
}
