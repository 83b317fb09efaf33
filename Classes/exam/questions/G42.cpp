/*
 * Describes a picture puzzle whose answer is 30, with its picture tinted black and placed from w
 * and h.
 */
#include "Classes/exam/questions/G42.h"

bool G42::initWithGame() {
    return buildPuzzle({
        .question = "42.  问：以下相加是多少？",
        .picture = "jisuan.png",
        .picturePlace = {w / 2, h - 370},
        .tint = kBlack,
        .answer = "30",
        .controlsY = h / 2 - 380,
        .explanation = "没有被换行坑了吧，哈哈哈",
        .hint = "选择’30‘",
    });
}
