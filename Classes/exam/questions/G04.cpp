/*
 * Puts an animal into each corner of the layout: the turtle is the target in a menu of its own,
 * and the other three are decoys in the options' menu.
 */
#include "Classes/exam/questions/G04.h"

namespace {

std::unique_ptr<MenuItem> makeAnimal(const char* picture) {
    auto animal = makeImageItem(picture, picture);
    animal->setScale(0.8f);
    return animal;
}

}  // namespace

bool G04::initWithGame() {
    const float left = w / 2 - 280;
    const float right = w / 2 + 280;
    const float top = h - 160;
    const float bottom = h / 4 - 80;
    // Sets targetItem and tags the decoy menu, and the next statement needs both.
    build({
        .question = "22.  中国古代将青龙、白虎、朱雀、玄武四种动物称之为四灵之物,"
                    "并将东南西北四个方位与之相配,其中与北方相配的动物是?",
        .target = makeAnimal("gui.png"),
        .targetPlace = {left, top},
        .options = {"麒麟", "白虎", "青龙", "朱雀"},
        .explanation = "我就客串下乌龟藏那么一会就被你找到了？!╮ (╯▽╰) ╭",
        .hint = "点击'乌龟'",
        .column = {.offset = 280},
    });
    pictureItems = {targetItem, &addDecoy("cat.png", 6, {right, top}),
                    &addDecoy("snake.png", 7, {left, bottom}),
                    &addDecoy("bird.png", 8, {right, bottom})};
    return true;
}

// Tags 6 to 8 keep clear of the options' 1 to 4 and the target's 5, so choose counts these animals
// as wrong.
MenuItem& G04::addDecoy(const char* picture, int tag, Point place) {
    return addChoice(decoyMenu(), makeAnimal(picture), tag, place);
}
