/*
 * Offers a free sex and one for 50 coins, and saves a matching portrait before the form goes on.
 */
#include "Classes/registration/SetSex.h"

#include "Classes/registration/SetReChange.h"
#include "Classes/services/Candidate.h"

bool SetSex::init() {
    build({.title = "请选择性别:", .titleLift = 360, .next = SetReChange::create<>});
    addColumn(centre() + Point{0, 80}, 120, {{"男", kFree}, {"女", 50}});
    return true;
}

void SetSex::takeFree() {
    // `SetReChange` words its caption by `candidate::isGirl`, so the portrait is saved before the
    // base class takes over.
    candidate::savePortrait(candidate::Portrait::boy1);
    ChoiceScreen::takeFree();
}

void SetSex::buy(int price) {
    candidate::savePortrait(candidate::Portrait::girl2);
    spend(price);
}
