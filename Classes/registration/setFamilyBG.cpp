/*
 * Lists six origins in a column, five priced from 30 to 100 coins and the last one free, with the
 * skills page next.
 */
#include "Classes/registration/setFamilyBG.h"

#include "Classes/registration/SetSkill.h"

bool setFamilyBG::init() {
    const Point title =
        build({.title = "请选择出身", .titleLift = 390, .next = SetSkill::create<>});
    addColumn(title - Point{0, 120}, 115,
              {{"高富帅", 30},
               {"富二代", 40},
               {"官二代", 50},
               {"军二代", 50},
               {"我爸是葛洛文", 100},
               {"穷逼", kFree}});
    return true;
}
