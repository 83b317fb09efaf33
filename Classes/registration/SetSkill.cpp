/*
 * Lists six skills in a column, five priced from 100 coins down to 10 and the last one free, with
 * the looks page next.
 */
#include "Classes/registration/SetSkill.h"

#include "Classes/registration/SetLooks.h"

bool SetSkill::init() {
    const Point title = build(
        {.title = "请选择主要技能", .titleLift = 390, .next = SetLooks::create<>, .freeZ = 11});
    addColumn(title - Point{0, 120}, 115,
              {{"赚钱", 100},
               {"把妹", 100},
               {"文艺", 50},
               {"技工", 30},
               {"泡面", 10},
               {"毛都不会", kFree}});
    return true;
}
