/*
 * Sets a four-option question with its own answer panel for a long explanation. The depth gives g
 * = 2 * 19.617 / 2² = 9.81, from which the text argues its way to tag 3.
 */
#include "Classes/exam/questions/G30.h"

bool G30::initWithGame() {
    return build({
        .question = "17.  有一只熊掉到一个陷阱里,陷阱深19.617米下落时间正好2秒。求熊是什么颜色的?",
        .options = {"棕色，棕熊", "白色，北极熊", "黑色，黑熊", "黑棕色，马来熊"},
        .rightTag = 3,
        .explanation = "根据s=1/2*gtt,易得g=9.8,地理纬度大概是44度,根据熊的地理分布,"
                       "南半球是没熊的,可得为北纬44度,既然掉到了陷阱,可推测是陆栖熊,"
                       "那就只有黑熊和棕熊了,既然陷阱有19.617米深,土质一定是冲击母质,"
                       "而棕熊多数分布于高海拔地区,所以正确答案是黑熊",
        .column = {.captionSize = 33},
    });
}

void G30::layOutExplanation(const char* text) {
    // Kept because answerDimmer() dereferences it, so this must run before that is called.
    ownAnswerMask = &buildAnswerPanel(text, {.start = {-250, 140}, .lineGap = -11, .width = 530});
    answerOkItem->setCallback(answerCallback());
}
