/*
 * Sets two priced portraits side by side with a free random choice below, and names the result
 * page as next. A package is a picture with a button under it.
 */
#include "Classes/registration/SetLooks.h"

#include "Classes/registration/Result.h"

bool SetLooks::init() {
    const Point title = build({.title = "请选择长像",
                               .titleLift = 380,
                               .next = Result::create<>,
                               .freeZ = 8,
                               .menuZ = 6});
    addPackage("meinan.png", title + Point{-150, -250}, 3, "美男套餐", 90);
    addPackage("dujiaoshou.png", title + Point{150, -255}, 4, "嘟教授套餐", 100);
    addFittedCaption(addOption(look::kOrange, title - Point{0, 630}, kFree), "随机(免费哦)", 40, 5);
    return true;
}

void SetLooks::addPackage(const char* picture, Point position, int z, const char* name, int price) {
    add(makeSprite(picture), position, z);
    MenuItem& button = addOption(look::kSmall, position - Point{0, 170}, price);
    // Half the height plus 20 lifts the name over the button's edge and leaves the face to the
    // price: on a button 80 high the lifts are 60 and 10.
    addCaption(button, name, 35, button.size().height / 2 + 20);
    addCaption(button, formatText("%d币", price), 38, 10);
}
