/*
 * Sets a four-option question with its options in the same script as the verse; tag 4, the last
 * one, is the title asked for.
 */
#include "Classes/exam/questions/G12.h"

bool G12::initWithGame() {
    // In plain script: 闹钟响了三遍还想睡,挤上地铁站着也能打呼,老板问我为何总是睁不开眼,
    // 因为我是最困的上班族啊. The title is 最困上班族.
    return build({
        .question = "3.  "
                    "“閙鈡姠孒彡徧還緗腄,擠仩哋鉄跕著竾螚咑苸,荖闆問莪潙哬縂湜睜芣閞詪,"
                    "洇潙莪湜朂睏哋仩癍蔟錒“这几句诗出自哪部作品?",
        .options = {"朂睏尛學泩ゼ", "朂睏\uE000dòɡ軍團ゼ", "朂閑汏荖闆ゼ", "朂睏仩癍zυゼ"},
        .rightTag = 4,
        .explanation = "唱出来了没？唱出来了没！阁下必定精通各种神曲，火星文，广场舞等炫酷技能！",
        .column = {.offset = 300},
    });
}
