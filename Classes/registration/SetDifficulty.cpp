/*
 * Offers four difficulties in a column, the easier the dearer, and names `setCountry` as the page
 * that follows.
 */
#include "Classes/registration/SetDifficulty.h"

#include "Classes/registration/setCountry.h"

bool SetDifficulty::init() {
    const Point title =
        build({.title = "请选择生存难度", .titleLift = 380, .next = setCountry::create<>});
    addColumn(title - Point{0, 180}, 150,
              {{"简单", 50}, {"中等", 40}, {"困难", 20}, {"深渊", kFree}});
    return true;
}
