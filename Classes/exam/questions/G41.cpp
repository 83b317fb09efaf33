/*
 * Describes a picture puzzle answered with the number 87, placing picture and controls from w and
 * h.
 */
#include "Classes/exam/questions/G41.h"

bool G41::initWithGame() {
    return buildPuzzle({
        .question = "41.  问：车停在哪个位置？",
        .picture = "che.png",
        .picturePlace = {w / 2, h - 400},
        .answer = "87",
        .controlsY = h / 2 - 385,
        .explanation = "倒过来一看又是另一处风景啊。",
        .hint = "选择‘87’",
    });
}
