/*
 * Sets a four-option question; tag 3, that the moon already circles the earth, is the plain truth.
 */
#include "Classes/exam/questions/G32.h"

bool G32::initWithGame() {
    return build({
        .question = "32.  提问：为什么月亮不围着太阳转?",
        .options = {"因为月亮上得嫦娥怕热", "因为月亮跟不上太阳的节奏", "因为月亮已经围着地球转",
                    "因为月亮与太阳距离太远了"},
        .rightTag = 3,
        .explanation = "想想想，月亮还是围着地球转。",
        .column = {.captionSize = 33},
    });
}
