/*
 * Starts the background music and fills in the four-option design, with the first option right.
 */
#include "Classes/exam/questions/G01.h"

bool G01::initWithGame() {
    playbgMusic("AnswerBg.mp3");
    return build({
        .question = "1.  一口能吞二泉三江四海五湖水孤胆敢入十方百姓千家万户门",
        .options = {"热水瓶", "茶杯", "饮水机", "水桶"},
        .rightTag = 1,
        .explanation = "我看你骨骼惊奇,必是练武奇才,将来维护宇宙正义与和平的重任就交给你了!",
    });
}
