/*
 * Sets a four-option question; the right one, tag 4, is the name's syllables read backwards.
 */
#include "Classes/exam/questions/G13.h"

bool G13::initWithGame() {
    return build({
        .question = "13.  请用英语翻译王老吉?",
        .options = {"King old lucky", "the king is always luck", "lucky king is old",
                    "ji lao wang"},
        .rightTag = 4,
        .explanation = "恭喜你捡了一块肥皂（基佬王）",
    });
}
