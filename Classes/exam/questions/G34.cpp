/*
 * Sets a puzzle with two slots and ten keys in two rows of five; the keys include other characters
 * of the same lament, but only 既 and 何 make the answer.
 */
#include "Classes/exam/questions/G34.h"

bool G34::initWithGame() {
    return build({
        .question = "34.  缪瑜和司空亮的母亲是谁?猜一句话",
        .answer = "既何",
        .slotPicture = "jian2.png",
        .slotGrid = {.first = {w / 2 - 120, h - 470}, .pitch = {200, 0}, .columns = 2},
        .keys = "重既华聪生亮瑜处死何",
        .keyLook = kCharacterKey,
        .keyGrid = {.first = {w / 2 - 230, h - 630}, .pitch = {110, 100}, .columns = 5},
        .controlsY = h / 2 - 250,
        .explanation = "“既”生瑜，“何”生亮",
        .hint = "选择‘既’跟‘何’",
    });
}
