/*
 * Lets the player drag a brick onto people in a pond, and judges the drop when the touch ends. A
 * strike shows the splash and starts a short timer, whose callback either costs a life or reveals
 * the answer. splashLock and moveCount link one touch to the next: a hit locks further strikes,
 * and five moves within a touch unlock them.
 */
#include "Classes/exam/questions/G07.h"

#include <array>

#include "Classes/ui/Boxes.h"

namespace {

constexpr int kBrickTag = 1;
constexpr int kLifeguardTag = 2;
constexpr Size kBrickBox{73, 82};
constexpr int kMovesToRearm = 5;
constexpr Seconds kSplashTime = 0.1f;

struct Person {
    const char* picture;
    int tag;
    Point fromPool;
    Size box;
    Point boxInset{};
};

/// A brick that touches several people hits the first of them.
constexpr std::array<Person, 5> kPeople{{
    {"xiaozhang.png", 4, {-150, 110}, {98, 53}, {25, 30}},
    {"banzhuren.png", 3, {20, 0}, {88, 52}, {25, 30}},
    {"tiao.png", kLifeguardTag, {180, -60}, {90, 166}},
    {"ren1.png", 5, {190, 120}, {100, 178}, {35, 0}},
    {"ren2.png", 6, {-150, -80}, {51, 179}},
}};

}  // namespace

bool G07::initWithGame() {
    initWithBase();

    const Point pool = centre() - Point{0, 50};
    add(makeSprite("shuitang.png"), pool);
    for (const Person& person : kPeople) {
        add(makeSprite(person.picture), pool + person.fromPool, 1).setTag(person.tag);
    }
    add(makeSprite("zhuantou.png"), pool - Point{150, 250}, 2).setTag(kBrickTag);
    splash = &add(makeSprite("baotou.png"), brick().position(), 1);
    splash->setVisible(false);

    addQuestion("29.  如果有一天班主任和校长都掉下水了,而你手里只有一块砖头,你想砸哪个！?");
    addExplanation("尼玛，你们终于也有今天。谁他妈救人我砸谁！");
    addPrompt("移动'砖头',打救生员", childTagged(kLifeguardTag)->position() - Point{90, 0});
    listenToTouches(Swallow::yes);
    return true;
}

bool G07::touchBegan(Point location) {
    // This class never releases the grab, so a later touch that misses the brick still carries it
    // along.
    drag.begin(location, brick(), grabBox());
    return true;
}

void G07::touchMoved(Point location) {
    // The fifth move of a touch rearms the brick, so a tap or a slight shake after a hit does not
    // strike again.
    if (++moveCount == kMovesToRearm) {
        splashLock = false;
    }
    if (answered == 0) {
        drag.follow(location);
    }
}

void G07::touchEnded(Point /*location*/) {
    moveCount = 0;
    if (const int person = personUnderBrick(); person != kNoTag && !splashLock) {
        strike(person);
    }
}

void G07::touchInterrupted(Point /*location*/) {
    moveCount = 0;
    // Or the next tap would throw a brick that the player never let go.
    splashLock = personUnderBrick() != kNoTag;
}

int G07::personUnderBrick() const {
    for (const Person& person : kPeople) {
        // The lookup is dereferenced, so each entry of kPeople must already have its sprite on the
        // page.
        if (fixedBox(*childTagged(person.tag), person.box, person.boxInset).intersects(grabBox())) {
            return person.tag;
        }
    }
    return kNoTag;
}

Node& G07::brick() const {
    return *childTagged(kBrickTag);
}

Rect G07::grabBox() const {
    return fixedBox(brick(), kBrickBox);
}

void G07::strike(int personTag) {
    splash->setPosition(brick().position());
    splash->setVisible(true);
    if (personTag == kLifeguardTag) {
        timers().once("baotou2", kSplashTime, [this](Seconds elapsed) { baotou2(elapsed); });
    } else {
        timers().once("baotou", kSplashTime, [this](Seconds elapsed) { baotou(elapsed); });
    }
    // Holds until a touch makes enough moves, or until an interrupted touch leaves the brick on
    // nobody.
    splashLock = true;
}

void G07::baotou(Seconds /*elapsed*/) {
    splash->setVisible(false);
    wrongAnswer();
}

void G07::baotou2(Seconds /*elapsed*/) {
    // Acceptance is tested when the timer fires, not at the strike, and a repeat hit after the
    // answer reveals nothing more.
    revealIfAccepted();
}
