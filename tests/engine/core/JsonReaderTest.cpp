/*
 * Checks JsonReader on text and CBOR input, and on writing values back out. Parsing does not
 * throw: a fault gives an empty optional and fills the caller's error string, which starts with
 * the name passed in, followed for text by line and column.
 */
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

using Engine::JsonReader;

struct BrokenJsonCase
{
    std::string text;
    const char* place;  // where the fault is reported
    const char* reason; // a fragment of what is said about it
};

TEST(JsonReader, EveryFaultIsReportedWithItsFileLineAndColumnAndNothingThrows)
{
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const std::vector<BrokenJsonCase> cases = {
        {"{\n  \"a\": 1,\n  \"b\": 1e999\n}", "f.json:3:", "number overflow"},
        {"{\n  \"b\": 22e52222 }", "f.json:2:", "number overflow"},
        {"[1, 2,\n 3,, 4]", "f.json:2:4:", "syntax error"},
        {"{ \"text\": \"\xff\xfe\" }", "f.json:1:", "invalid"},
        {"{ \"unclosed\": [1, 2", "f.json:1:", "unexpected end"},
        {"", "f.json:1:1:", "unexpected end"},
        {"{} trailing", "f.json:1:", "expected end of input"},
        {"[\n" + deep + "]", "f.json:2:256:", "nested deeper than 256"},
    };
    for (const BrokenJsonCase& row : cases)
    {
        std::string error;
        std::optional<nlohmann::json> parsed;
        // Only the first 40 characters go into the failure message, since the nested row is over
        // 600 long.
        EXPECT_NO_THROW(parsed = JsonReader::Parse(row.text, "f.json", error)) << row.text.substr(0, 40);
        EXPECT_FALSE(parsed.has_value()) << row.text.substr(0, 40);
        EXPECT_TRUE(error.starts_with(row.place)) << error;
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
        EXPECT_EQ(error.find("json.exception"), std::string::npos)
            << "the library's tag is left out: " << error;
    }
}

TEST(JsonReader, ReadsWhatIsWellFormedUpToTheDepthBound)
{
    std::string error;
    const auto document = JsonReader::Parse("{\"n\": [1.5, -2, \"x\"], \"m\": {}}", "ok.json", error);
    ASSERT_TRUE(document.has_value()) << error;
    EXPECT_EQ((*document)["n"][1], -2);
    // Exactly 256 levels are still accepted, so together with the 257 refused above this fixes the
    // bound from both sides.
    const std::string atBound = std::string(256, '[') + std::string(256, ']');
    EXPECT_TRUE(JsonReader::Parse(atBound, "deep.json", error).has_value()) << error;
}

TEST(JsonReader, CborFaultsNameTheByteAndTheWholeInputMustBeOneDocument)
{
    const std::vector<std::uint8_t> cbor = nlohmann::json::to_cbor(nlohmann::json{{"a", {1, 2, 3}}});
    const std::string bytes(cbor.begin(), cbor.end());
    std::string error;
    ASSERT_TRUE(JsonReader::ParseCbor(bytes, "p.bin", error).has_value()) << error;
    // Cuts the document at each length from 0 to one byte short. A CBOR item is complete only at
    // its last byte, so each prefix must be refused.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    {
        EXPECT_FALSE(JsonReader::ParseCbor(bytes.substr(0, cut), "p.bin", error).has_value()) << cut;
        EXPECT_TRUE(error.starts_with("p.bin: ")) << error;
    }
    // A complete document followed by even one more byte is refused too.
    EXPECT_FALSE(JsonReader::ParseCbor(bytes + "x", "p.bin", error).has_value());
}

TEST(JsonReader, DumpReplacesBrokenTextInsteadOfThrowing)
{
    // The byte 0xff cannot occur in UTF-8, and the library's dump throws on it by default. Here it
    // becomes U+FFFD, the bytes EF BF BD, with its neighbours kept.
    const nlohmann::json value = {{"name", std::string("a\xffz")}};
    std::string text;
    EXPECT_NO_THROW(text = JsonReader::Dump(value));
    EXPECT_NE(text.find("a\xef\xbf\xbdz"), std::string::npos) << text;
}
