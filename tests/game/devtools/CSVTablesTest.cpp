// Reading and writing delimited tables: quoted values, multi-line records, record shapes,
// split files and the tab-separated grids.
#include "tests/support/TestSupport.h"

#include "engine/core/Log.h"
#include "game/devtools/CSV/CSVReader.h"
#include "game/devtools/CSV/CSVReaderHelper.h"
#include "game/devtools/CSV/CSVWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Brindell::Productivity::CSV;

namespace
{
// Binary mode keeps "\r\n" and "\n" as given on platforms that would translate them. The stream is
// a temporary destroyed at the end of its statement, so the file is flushed and closed before a
// reader opens it.
std::string WriteFile(const ZtTest::TempDir& _dir, const std::string& _name, const std::string& _text)
{
    const std::string path = (_dir.Path() / _name).string();
    std::ofstream(path, std::ios::binary) << _text;
    return path;
}

// Returns the raw bytes, so expectations can compare line ends and encoded text exactly. A file
// that cannot be opened gives an empty string.
std::string ReadFile(const std::string& _path)
{
    std::ifstream file(_path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

using Values = std::vector<std::string>;
} // namespace

// Each case is one record of three columns. After it, one more read must give an empty list, which
// tells the end of the file from a record like ";;" that reads as three empty values.
TEST(CSVTables, RecordsReadAsTheirValues)
{
    struct Case
    {
        const char* name;
        std::string file;
        Values expected;
    };
    // Inside quotes a doubled quote stands for one quote. Four quotes in a row therefore read as a
    // single one: the outer pair encloses and the inner pair is the escaped quote. The "\r" of a
    // Windows line end is not part of the last value.
    const Case cases[] = {
        {"plain", "a;b;c\n", {"a", "b", "c"}},
        {"quoted with separator", "\"a;1\";b;c\n", {"a;1", "b", "c"}},
        {"empty quoted between separators", "a;\"\";c\n", {"a", "", "c"}},
        {"empty quoted first", "\"\";b;c\n", {"", "b", "c"}},
        {"empty bare values", ";;\n", {"", "", ""}},
        {"empty bare first value", ";b;c\n", {"", "b", "c"}},
        {"doubled quotes inside",
         "\"He said \"\"hi\"\"\";b;\"\"\"x\"\"\"\n",
         {"He said \"hi\"", "b", "\"x\""}},
        {"first value is a quote", "\"\"\"\";b;c\n", {"\"", "b", "c"}},
        {"value of two quotes", "a;\"\"\"\"\"\";c\n", {"a", "\"\"", "c"}},
        {"marker-like text stays", "a@@@;\"@@@@@@\";c\n", {"a@@@", "@@@@@@", "c"}},
        {"three lines in one quote", "a;\"one\ntwo\nthree\";c\n", {"a", "one\ntwo\nthree", "c"}},
        {"windows line ends", "a;b;c\r\n", {"a", "b", "c"}},
    };
    for (const Case& row : cases)
    {
        ZtTest::TempDir dir;
        CSVReader reader(WriteFile(dir, "t.csv", row.file), 3);
        Engine::LogCapture log;
        EXPECT_EQ(reader.ReadLineAsList(), row.expected) << row.name;
        EXPECT_TRUE(log.Errors().empty()) << row.name;
        EXPECT_TRUE(reader.HasReachEndOfFile()) << row.name;
        EXPECT_TRUE(reader.ReadLineAsList().empty()) << row.name;
    }
}

// The raw read goes on past line breaks inside the quotes and stops at the first one outside,
// dropping that break but keeping the quotes. Raw and parsed reads share one position, so the list
// read that follows gets the second record.
TEST(CSVTables, AQuotedValueOverThreeLinesIsOneRawRecord)
{
    ZtTest::TempDir dir;
    CSVReader reader(WriteFile(dir, "t.csv", "\"first\nsecond\nthird\";x\nnext;y\n"), 2);
    EXPECT_EQ(reader.ReadRawLine(), std::optional<std::string>("\"first\nsecond\nthird\";x"));
    EXPECT_EQ(reader.ReadLineAsList(), (Values{"next", "y"}));
    EXPECT_EQ(reader.ReadRawLine(), std::nullopt);
}

TEST(CSVTables, HeadersWithAnotherSeparatorSwitchToTheirs)
{
    ZtTest::TempDir dir;
    // Captured before the reader is built, because the constructor reads the headers and logs the
    // switch.
    Engine::LogCapture log;
    // The column count is 0 and no headers are given, so both come from the first line. Split on
    // ',' it would be the single column "a;b;c"; after the switch to ';' it counts three.
    CSVReader reader(WriteFile(dir, "t.csv", "a;b;c\n1;2;3\n"), 0, std::nullopt, ',', CSVTextEncoding::UTF8,
                     true);
    EXPECT_TRUE(log.Contains("The headers seems to use <;> separator instead of <,> switching to <;>"));
    EXPECT_EQ(reader.Separator(), ';');
    EXPECT_EQ(reader.ColumnQty(), 3);
    EXPECT_EQ(reader.ReadLineAsList(), (Values{"1", "2", "3"}));
}

TEST(CSVTables, ShortAndLongRecordsUnderHeaders)
{
    const Values headers{"a", "b", "c"};
    {
        ZtTest::TempDir dir;
        CSVReader reader(WriteFile(dir, "t.csv", "x;y\n"), 0, headers);
        Engine::LogCapture log;
        EXPECT_EQ(reader.ReadLineAsList(), (Values{"x", "y", ""}));
        EXPECT_TRUE(log.Contains("found (2) expected (3)"));
    }
    {
        ZtTest::TempDir dir;
        // The fourth value has no header to go under, so it is dropped and the map keeps three
        // entries.
        CSVReader reader(WriteFile(dir, "t.csv", "1;2;3;4\n"), 0, headers);
        Engine::LogCapture log;
        const CSVReader::KeyValueLine* line = reader.ReadLineAsKeyValue();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->at("a"), "1");
        EXPECT_EQ(line->at("c"), "3");
        EXPECT_EQ(line->size(), 3u);
        EXPECT_TRUE(log.Contains("There must be as many values as headers, found 4 expected 3"));
        // Past the end the read still returns a map, whose entry for "a" holds no value. Null is
        // the answer of a reader without headers, as the next test checks.
        EXPECT_TRUE(reader.ReadLineAsKeyValue()->at("a") == std::nullopt);
    }
}

TEST(CSVTables, BrokenInputIsLoggedNotFatal)
{
    ZtTest::TempDir dir;
    {
        Engine::LogCapture log;
        CSVReader missing((dir.Path() / "absent.csv").string(), 2);
        EXPECT_FALSE(missing.IsOpen());
        EXPECT_EQ(missing.ReadRawLine(), std::nullopt);
        EXPECT_FALSE(log.Errors().empty());
    }
    {
        // The quote is still open after 150 more lines. The reader must give up, log it and still
        // return a value.
        std::string unclosed = "a;\"never closed\n";
        for (int i = 0; i < 150; ++i)
            unclosed += "more\n";
        CSVReader reader(WriteFile(dir, "u.csv", unclosed), 2);
        Engine::LogCapture log;
        EXPECT_TRUE(reader.ReadRawLine().has_value());
        EXPECT_TRUE(log.Contains("couldn't reach the end of line : "));
    }
    {
        CSVReader noHeaders(WriteFile(dir, "n.csv", "a;b\n"), 2);
        Engine::LogCapture log;
        EXPECT_EQ(noHeaders.ReadLineAsKeyValue(), nullptr);
        EXPECT_TRUE(log.Contains("Should not try to read line as KeyValue without headers"));
    }
}

// The generator starts from a fixed state, so a failing file comes back on every run. The zero
// byte in the alphabet checks that text is not cut at a terminator.
TEST(CSVTables, ArbitraryBytesNeverStopTheReader)
{
    ZtTest::TempDir dir;
    std::uint32_t state = 12345u;
    const char alphabet[] = {';', '"', '\n', '\r', 'a', ' ', '\t', '\0'};
    for (int file = 0; file < 200; ++file)
    {
        std::string text;
        for (int i = 0; i < 64; ++i)
        {
            state = state * 1664525u + 1013904223u;
            // The low bits of such a generator repeat quickly, so the index comes from the top
            // byte: 29 gives 29 % 8 = 5, the space.
            text += alphabet[(state >> 24) % sizeof(alphabet)];
        }
        CSVReader reader(WriteFile(dir, "f.csv", text), 3, Values{"a", "b", "c"});
        Engine::LogCapture log;
        // 64 bytes hold at most 64 line breaks, so at most 65 records. A reader that stops
        // advancing leaves the loop at 100 and fails the check below instead of hanging the test.
        for (int record = 0; record < 100 && !reader.HasReachEndOfFile(); ++record)
            reader.ReadLineAsKeyValue();
        EXPECT_TRUE(reader.HasReachEndOfFile()) << text;
        CSVReaderHelper::SplitCSVGrid(text);
    }
}

TEST(CSVTables, WrittenValuesAreQuotedAndReadBackUnchanged)
{
    ZtTest::TempDir dir;
    const std::string path = (dir.Path() / "w.csv").string();
    const Values row{"He said \"hi\"", "", "two\nlines", "\"", "a;b"};
    {
        // The scope ends the writer's life, which closes the file before it is read back.
        CSVWriter writer(path, Values{"h1", "h2", "h3", "h4", "h5"});
        ASSERT_TRUE(writer.IsOpen());
        EXPECT_TRUE(writer.WriteStringsLine(row));
    }
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.substr(0, text.find('\n')), "\"h1\";\"h2\";\"h3\";\"h4\";\"h5\"");
    // Inner quotes are doubled, and the empty value is written as a pair of quotes.
    EXPECT_NE(text.find("\"He said \"\"hi\"\"\";\"\""), std::string::npos);

    // Taking the headers from the first line also consumes it, so the first list read gives the
    // data row.
    CSVReader reader(path, 0, std::nullopt, ';', CSVTextEncoding::UTF8, true);
    EXPECT_EQ(reader.ReadLineAsList(), row);
}

TEST(CSVTables, SplitFilesEachGetTheirColumns)
{
    ZtTest::TempDir dir;
    const std::string first = (dir.Path() / "first.csv").string();
    const std::string second = (dir.Path() / "second.csv").string();
    {
        // Values come in the order of the full header list and are sent to files by column name:
        // "1" to the first file, "2" and "3" to the second.
        CSVWriter writer(Values{"a", "b", "c"}, {{first, {"a"}}, {second, {"b", "c"}}});
        ASSERT_TRUE(writer.IsOpen());
        EXPECT_TRUE(writer.WriteStringsLine(Values{"1", "2", "3"}));
        writer.CloseWriter();
    }
    EXPECT_EQ(ReadFile(first), "\"a\"\n\"1\"\n");
    EXPECT_EQ(ReadFile(second), "\"b\";\"c\"\n\"2\";\"3\"\n");
}

TEST(CSVTables, AppendingKeepsEarlierRowsAndAnUnopenableSplitFileClosesTheRest)
{
    ZtTest::TempDir dir;
    const std::string path = (dir.Path() / "a.csv").string();
    {
        CSVWriter writer(path);
        writer.WriteStringsLine(Values{"1"});
    }
    {
        // The last argument opens the file for appending, so the first writer's row stays.
        CSVWriter writer(path, std::nullopt, std::nullopt, ";", true);
        writer.WriteStringsLine(Values{"2"});
    }
    EXPECT_EQ(ReadFile(path), "\"1\"\n\"2\"\n");

    Engine::LogCapture log;
    // The second file's directory does not exist. One file that fails to open closes the whole
    // writer, so the later write returns false.
    CSVWriter split(Values{"a", "b"}, {{(dir.Path() / "ok.csv").string(), {"a"}},
                                       {(dir.Path() / "no" / "such" / "b.csv").string(), {"b"}}});
    EXPECT_FALSE(split.IsOpen());
    EXPECT_FALSE(split.WriteStringsLine(Values{"1", "2"}));
    EXPECT_FALSE(log.Errors().empty());
}

TEST(CSVTables, TheLineBufferKeepsTheFirstValueOfEachColumn)
{
    ZtTest::TempDir dir;
    const std::string path = (dir.Path() / "b.csv").string();
    CSVWriter writer(path, Values{"a", "b", "c"});
    // The reference stays in use after WriteAndClearLineBuffer, which empties this same buffer.
    CSVDataLineBuffer& buffer = *writer.DataLineBuffer();
    EXPECT_TRUE(buffer.AddLineValue("b", "first"));
    EXPECT_FALSE(buffer.AddLineValue("b", "second"));
    EXPECT_FALSE(buffer.AddLineValue("unknown", "x"));
    EXPECT_EQ(buffer.GetValueForHeader("b"), "first");
    EXPECT_EQ(buffer.GetValueForHeader("a"), std::nullopt);
    EXPECT_FALSE(buffer.IsLineCompletlyFilled());
    // Fills just the unset slots: a and c become "-", while b keeps "first".
    buffer.FillUnsetValuesWith("-");
    EXPECT_TRUE(buffer.IsLineCompletlyFilled());
    EXPECT_TRUE(writer.WriteAndClearLineBuffer());
    EXPECT_EQ(buffer.GetValueForHeader("b"), std::nullopt);
    // A slot left unset is written as the empty value.
    buffer.AddLineValue("c", "z");
    EXPECT_TRUE(writer.WriteAndClearLineBuffer());
    writer.CloseWriter();
    EXPECT_EQ(ReadFile(path), "\"a\";\"b\";\"c\"\n\"-\";\"first\";\"-\"\n\"\";\"\";\"z\"\n");
}

TEST(CSVTables, TabSeparatedLinesAndGrids)
{
    struct Case
    {
        std::string line;
        Values expected;
    };
    // The enclosing quotes go and a tab inside them stays, but doubled quotes are left doubled. A
    // quote that is not closed is kept as ordinary text.
    const Case cases[] = {
        {"a\tb", {"a", "b"}},
        {"a\t\tb", {"a", "", "b"}},
        {"\ta", {"", "a"}},
        {"\"x\ty\"\tz", {"x\ty", "z"}},
        {"\"say \"\"hi\"\"\"\tz", {"say \"\"hi\"\"", "z"}},
        {"\"open", {"\"open"}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(CSVReaderHelper::SplitCsvLine(row.line), row.expected) << row.line;

    // The grid is indexed by column, then row, so grid[1][0] is the second value of the first
    // line. Two columns and two lines give a 3 by 3 grid, one spare slot each way. Unlike
    // SplitCsvLine, the grid turns a doubled quote into one.
    const CSVGrid grid = CSVReaderHelper::SplitCSVGrid("a\tb\n\"q\"\"x\"");
    ASSERT_EQ(grid.size(), 3u);
    ASSERT_EQ(grid[0].size(), 3u);
    EXPECT_EQ(grid[1][0], "b");
    EXPECT_EQ(grid[0][1], "q\"x");
    EXPECT_EQ(grid[1][1], std::nullopt);

    Engine::LogCapture log;
    CSVReaderHelper::DebugOutputGrid(grid);
    EXPECT_TRUE(log.Contains("a|b|\nq\"x||\n"));
    EXPECT_EQ(CSVReaderHelper::Load("/no/such/file.tsv"), std::nullopt);
}

TEST(CSVTables, TablesInAnotherEncodingAreReadAndWrittenThroughTheConverters)
{
    ZtTest::TempDir dir;
    const Values row{"Zoë", "naïve;café", "\xE2\x82\xAC 5"};
    struct Case
    {
        const char* encoding;
        // The first bytes the file must start with.
        std::string opening;
    };
    // The UTF-16 openings contain zero bytes, so their length is given; a plain literal would end
    // at the first zero. Naming the byte order means that no mark is written.
    for (const Case& c : std::vector<Case>{{"UTF-8", "\"h1\""},
                                           {"UTF-16LE", std::string("\"\0h\0", 4)},
                                           {"UTF-16BE", std::string("\0\"\0h", 4)},
                                           {"windows-1252", "\"h1\""}})
    {
        const std::string path = (dir.Path() / (std::string(c.encoding) + ".csv")).string();
        {
            CSVWriter writer(path, Values{"h1", "h2", "h3"}, std::nullopt, ";", false, c.encoding);
            EXPECT_EQ(writer.EncodingName(), c.encoding);
            ASSERT_TRUE(writer.WriteStringsLine(row)) << c.encoding;
            ASSERT_TRUE(writer.WriteStringsLine(row)) << c.encoding;
        }
        const std::string bytes = ReadFile(path);
        EXPECT_EQ(bytes.substr(0, c.opening.size()), c.opening) << c.encoding;
        CSVReader reader(path, 3, Values{"h1", "h2", "h3"}, ';', c.encoding, true);
        EXPECT_EQ(reader.ReadLineAsList(), row) << c.encoding;
        EXPECT_EQ(reader.ReadLineAsList(), row) << c.encoding << ": a byte-order mark only opens the file";
        EXPECT_TRUE(reader.HasReachEndOfFile()) << c.encoding;
    }
    // Plain UTF-16 opens with a byte-order mark, once, which the reader takes away again.
    {
        const std::string path = (dir.Path() / "utf16.csv").string();
        {
            CSVWriter writer(path, Values{"h1", "h2", "h3"}, std::nullopt, ";", false, "UTF-16");
            writer.WriteStringsLine(row);
        }
        const std::string bytes = ReadFile(path);
        ASSERT_GE(bytes.size(), 2u);
        const std::string mark = bytes.substr(0, 2);
        EXPECT_TRUE(mark == "\xFF\xFE" || mark == "\xFE\xFF");
        // The search starts after the opening mark. The headers and the row are separate writes,
        // and the second must not add a mark of its own.
        EXPECT_EQ(bytes.find(mark, 2), std::string::npos) << "one mark";
        CSVReader reader(path, 3, Values{"h1", "h2", "h3"}, ';', "UTF-16", true);
        EXPECT_EQ(reader.ReadLineAsList(), row);
    }
    // In the single-byte encoding each of these letters is one byte, not UTF-8's two.
    EXPECT_NE(ReadFile((dir.Path() / "windows-1252.csv").string()).find("Zo\xEB"), std::string::npos);

    // UTF-8 by default, its byte-order mark left out of the first value; an unknown name is said and
    // UTF-8 is used.
    CSVReader marked(WriteFile(dir, "bom.csv",
                               "\xEF\xBB\xBF"
                               "a;b\n"),
                     2);
    EXPECT_EQ(marked.EncodingName(), "UTF-8");
    EXPECT_EQ(marked.ReadLineAsList(), (Values{"a", "b"}));
    Engine::LogCapture log;
    CSVReader unknown(WriteFile(dir, "u8.csv", "x;y\n"), 2, std::nullopt, ';', "no-such-encoding");
    EXPECT_EQ(unknown.EncodingName(), "UTF-8");
    EXPECT_TRUE(log.Contains("no-such-encoding"));
    EXPECT_EQ(unknown.ReadLineAsList(), (Values{"x", "y"}));
}
