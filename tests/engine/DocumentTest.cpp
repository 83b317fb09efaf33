/*
 * Checks the JSON and property list parsers, which both give a `Document` tree, and the conversion
 * between UTF-8 and code points. The parsers return an empty result for bad input, while the
 * decoder puts a replacement character in its place and goes on.
 */
#include <gmock/gmock.h>

#include "engine/base/Text.h"
#include "engine/data/Document.h"

namespace {

using engine::Document;
using testing::ElementsAre;

// Takes the names from the member list itself and not by lookup, so order and duplicates show.
std::vector<std::string> namesIn(const Document& dictionary) {
    std::vector<std::string> names(dictionary.members.size());
    std::ranges::transform(dictionary.members, names.begin(), &Document::name);
    return names;
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(Json, KeepsEveryMemberInTheOrderWritten) {
    const auto json = engine::parseJson(
        R"({"z": -3, "list": [1, {"x": 2}], "a": {"city": "\u9999港", "b": null}, "z": 4})");
    ASSERT_TRUE(json);
    EXPECT_THAT(namesIn(*json), ElementsAre("z", "list", "a", "z"));
    // Of two members with one name, lookup finds the first: -3 and not 4.
    EXPECT_EQ((*json)["z"].integer, -3);
    EXPECT_THAT(namesIn((*json)["a"]), ElementsAre("city", "b"));
    EXPECT_EQ((*json)["a"]["city"].text, "香港");
    // The elements of an array are not kept as members.
    EXPECT_TRUE((*json)["list"].members.empty());
    // Looking up a missing name gives an empty document, so lookups can be chained without a check
    // at each step.
    EXPECT_FALSE((*json)["missing"]["deeper"].text);
}

TEST(Json, OnlyAWholeNumberThatFitsIsAnInteger) {
    // Even a zero written as a fraction, a string or a literal gives no integer, so a caller can
    // tell it from a real 0. The last two are 2^64 - 1 and 2^64, beyond a signed 64-bit number.
    for (const char* text : {"0.0", "0e0", "\"0\"", "false", "null", "[0]", "18446744073709551615",
                             "18446744073709551616"}) {
        EXPECT_EQ(engine::parseJson(text).value().integer, std::nullopt) << text;
    }
}

TEST(Json, RefusesWhatIsMalformedOrAbsurdlyDeep) {
    constexpr int kDepth = 100'000;
    // Among these, 1e999 is too large for a double and the byte \xff cannot occur in UTF-8. The
    // last two are well formed but nest 100,000 levels.
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", R"({"a": 1)", R"({"a": 1} x)", "\"\xff\"", "1e999",
                                  repeated("[", kDepth) + repeated("]", kDepth),
                                  repeated(R"({"a":)", kDepth) + "1" + repeated("}", kDepth)}) {
        EXPECT_FALSE(engine::parseJson(text)) << text.substr(0, 20);
    }
}

TEST(PropertyList, ReadsNestedDictionariesAndRefusesTheRest) {
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
        <key>z</key><string>歪 &amp; 题</string>
        <key>a</key><dict><key>x</key><integer>-7</integer></dict></dict></plist>)";
    const auto list = engine::parsePropertyList(text);
    ASSERT_TRUE(list);
    EXPECT_THAT(namesIn(*list), ElementsAre("z", "a"));
    EXPECT_EQ((*list)["z"].text, "歪 & 题");
    EXPECT_EQ((*list)["a"]["x"].integer, -7);

    // Every tag here is closed, yet 100 nested dictionaries are refused.
    const std::string deep = "<plist>" + repeated("<dict><key>a</key>", 100) + "<true/>" +
                             repeated("</dict>", 100) + "</plist>";
    for (const std::string& bad : {std::string(), text.substr(0, 90), deep}) {
        EXPECT_FALSE(engine::parsePropertyList(bad)) << bad;
    }
}

TEST(Utf8, ABadByteSpoilsOnlyItself) {
    EXPECT_EQ(engine::decodeUtf8("aé歪😀"), U"aé歪😀");
    EXPECT_EQ(engine::decodeUtf8("歪\xff题"), U"歪\xFFFD题");
    // The byte \xe6 announces a sequence of three, but the next byte starts a new character.
    // Decoding resumes there, so that character survives.
    EXPECT_EQ(engine::decodeUtf8("\xe6题\xe6"), U"\xFFFD题\xFFFD");
    EXPECT_EQ(engine::decodeUtf8("\xc0\x80"), U"\xFFFD\xFFFD");  // an overlong zero
    EXPECT_EQ(engine::encodeUtf8(U'😀'), "😀");
}

}  // namespace
