/*
 * Lays five regions as options over the picture of a map, four of them priced and one free, with
 * the family page next.
 */
#include "Classes/registration/setCountry.h"

#include "Classes/registration/setFamilyBG.h"

bool setCountry::init() {
    build({.title = "请选择国家地区",
           .titleLift = 380,
           .next = setFamilyBG::create<>,
           .freeZ = 7,
           .menuZ = 4});
    // The regions are placed by offsets from this point, so they move together with the map.
    const Point map = visibleSize.middle();
    add(makeSprite("ditu.png"), map, 3).setScale(1.1f);

    // The prices are also written on the regions' pictures.
    addOption({"ouzhou.png", "ouzhou2.png"}, map + Point{-185, 115}, 30);
    addOption({"feizhou.png", "feizhou2.png"}, map + Point{-170, -35}, 10);
    addOption({"oluosi.png", "oluosi2.png"}, map + Point{-17, 135}, 20);
    addOption({"yazhou.png", "yazhou2.png"}, map + Point{7, -1}, kFree);
    addOption({"meizhou.png", "meizhou2.png"}, map + Point{176, 87}, 40);
    // Runs after the last `addOption`, since a region added later would miss the enlargement.
    for (MenuItem* region : items) {
        region->setScale(1.3f);
    }
    return true;
}
