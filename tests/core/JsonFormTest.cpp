/*
 * Holds JsonForm to exact texts, both for what it writes and for what it accepts or refuses when
 * reading. The record types list their members in a static JsonFields, and Write and Read<T> work
 * from that list, so a test either fills a record and compares its text with a literal, or reads a
 * literal and checks the members. Two tests go below the record level and call JsonWriter directly
 * for floats and string escapes. The tests share no mutable state apart from the process locale,
 * which the last one changes and puts back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Held.h"
#include "core/JsonForm.h"
#include "core/JsonWriter.h"

namespace {

// Nested in Sample by value, in an optional and as list elements, so the same two fields are
// checked at different depths.
struct Score {
    HeldInt Best;
    HeldFloat Rate;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Best", &Score::Best), JsonForm::Field("Rate", &Score::Rate));
    }
};

// One field of every kind, in an order that is not alphabetical.
struct Sample {
    HeldInt Level;
    HeldFloat Gauge;
    HeldBool IsDone;
    HeldString Name;
    // The plain members need their initialisers: tests default-initialise a Sample and leave some
    // of these alone, and the round trip would then write indeterminate values.
    int Plain = 0;
    float PlainFloat = 0.0f;
    bool PlainFlag = false;
    std::string Device;
    // Keeps null apart from the empty string, which Device cannot do: null read into Device gives
    // an empty string.
    std::optional<std::string> Note;
    Score Record;
    std::optional<Score> Extra;
    // A list has three forms in the text: a null pointer writes null, an empty vector writes []
    // and a filled one writes its elements.
    std::shared_ptr<std::vector<int>> Numbers;
    std::shared_ptr<std::vector<std::string>> Words;
    std::shared_ptr<std::vector<Score>> Scores;

    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("Level", &Sample::Level), JsonForm::Field("Gauge", &Sample::Gauge),
            JsonForm::Field("IsDone", &Sample::IsDone), JsonForm::Field("Name", &Sample::Name),
            JsonForm::Field("Plain", &Sample::Plain), JsonForm::Field("PlainFloat", &Sample::PlainFloat),
            JsonForm::Field("PlainFlag", &Sample::PlainFlag), JsonForm::Field("Device", &Sample::Device),
            JsonForm::Field("Note", &Sample::Note), JsonForm::Field("Record", &Sample::Record),
            JsonForm::Field("Extra", &Sample::Extra), JsonForm::Field("Numbers", &Sample::Numbers),
            JsonForm::Field("Words", &Sample::Words), JsonForm::Field("Scores", &Sample::Scores));
    }
};

// A value behind a getter and a setter, as headers with private fields have.
class Header {
public:
    const std::optional<std::string>& OsType() const { return _osType; }
    void SetOsType(std::optional<std::string> value) { _osType = std::move(value); }
    int Count() const { return _count; }
    void SetCount(int value) { _count = value; }

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Property("OsType", &Header::OsType, &Header::SetOsType),
                                JsonForm::Property("Count", &Header::Count, &Header::SetCount));
    }

private:
    std::optional<std::string> _osType;
    int _count = 0;
};

// Unset held numbers and flags write 0, 0.0 and false, while an unset HeldString, an empty
// optional and a null list write null. Record is held by value, so it appears as an object of
// zeros where Extra is null. The adjacent literals join into one line with no spaces.
constexpr const char* kEmptySample =
    R"({"Level":0,"Gauge":0.0,"IsDone":false,"Name":null,"Plain":0,"PlainFloat":0.0,"PlainFlag":false,)"
    R"("Device":"","Note":null,"Record":{"Best":0,"Rate":0.0},"Extra":null,"Numbers":null,"Words":null,)"
    R"("Scores":null})";

TEST(JsonForm, EmptyRecordWritesZerosAndNulls) {
    EXPECT_EQ(JsonForm::Write(Sample{}), kEmptySample);
}

TEST(JsonForm, FilledRecordWritesDeclarationOrderExactly) {
    Sample s;
    s.Level = -7;
    s.Gauge = 100.0f;
    s.IsDone = true;
    s.Name = "Bo";
    s.Plain = 2147483647;
    // Seven significant digits are written, so this comes out as 33.33334.
    s.PlainFloat = 33.333336f;
    s.PlainFlag = true;
    s.Device = "id-1";
    s.Note = "";
    s.Record.Best = 12;
    s.Record.Rate = 0.5f;
    // An engaged optional writes the whole object even though its members are unset.
    s.Extra = Score{};
    s.Numbers = std::make_shared<std::vector<int>>();
    s.Words = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b\"c"});
    // Two blank elements, of which the second alone is changed, so the expected text also proves
    // element order.
    s.Scores = std::make_shared<std::vector<Score>>(2);
    (*s.Scores)[1].Best = 3;
    EXPECT_EQ(JsonForm::Write(s),
              R"({"Level":-7,"Gauge":100.0,"IsDone":true,"Name":"Bo","Plain":2147483647,"PlainFloat":33.33334,)"
              R"("PlainFlag":true,"Device":"id-1","Note":"","Record":{"Best":12,"Rate":0.5},)"
              R"("Extra":{"Best":0,"Rate":0.0},"Numbers":[],"Words":["a","b\"c"],)"
              R"("Scores":[{"Best":0,"Rate":0.0},{"Best":3,"Rate":0.0}]})");
}

TEST(JsonForm, FloatText) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {3.0f, "3.0"},
        {0.0f, "0.0"},
        {100.0f, "100.0"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {33.333336f, "33.33334"},
        {0.00001f, "1E-05"},
        {0.0001f, "0.0001"},
        {1.5e-7f, "1.5E-07"},
        {12345678.0f, "1.234568E+07"},
        {1234567.0f, "1234567.0"},
        {-2.25f, "-2.25"},
        {15.0f, "15.0"},
        {1e20f, "1E+20"},
        {std::nanf(""), "0.0"},
        {inf, "0.0"},
        {-inf, "0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonWriter::FloatText(c.value), c.text) << c.text;
    }
}

TEST(JsonForm, TextEscapesPerUtf16Unit) {
    const struct {
        // A std::string and not a char pointer, because one case starts with a NUL and needs its
        // explicit length of 4.
        std::string plain;
        const char* json;
    } cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b/c", R"("a\\b/c")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x00\x01\x1f\x7f", 4), R"("\u0000\u0001\u001F\u007F")"},
        {"caf\xC3\xA9", R"("caf\u00E9")"},
        {"\xED\x95\x9C\xEA\xB8\x80", R"("\uD55C\uAE00")"},
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
        {"[ff7d3c]{0}[-]~", R"("[ff7d3c]{0}[-]~")"},
        {"bad\xFF"
         "end\xE2\x82",
         R"("bad\uFFFDend\uFFFD")"},
    };
    for (const auto& c : cases) {
        JsonWriter w;
        w.Text(c.plain);
        EXPECT_EQ(w.Result(), c.json) << c.json;
    }
}

TEST(JsonForm, RoundTripKeepsEveryValue) {
    Sample s;
    s.Level = std::numeric_limits<int>::min();
    s.Gauge = 0.1f;
    s.IsDone = true;
    s.Name = "line\nnext \xED\x95\x9C \xF0\x9F\x98\x80 \"q\" \\";
    // The length of 6 keeps the NUL and the two letters after it; a plain literal would stop at
    // "nul".
    s.Device = std::string("nul\x00in", 6);
    s.Note = "n";
    s.Record.Rate = 1.5e-7f;
    s.Numbers = std::make_shared<std::vector<int>>(std::vector<int>{1, -2, 3});
    s.Words = std::make_shared<std::vector<std::string>>();
    s.Scores = std::make_shared<std::vector<Score>>(1);
    (*s.Scores)[0].Best = 99;

    const std::string text = JsonForm::Write(s);
    const auto back = JsonForm::Read<Sample>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Level.Get(), std::numeric_limits<int>::min());
    EXPECT_EQ(back->Gauge.Get(), 0.1f);
    EXPECT_EQ(back->Name.Get(), s.Name.Get());
    EXPECT_EQ(back->Device, s.Device);
    ASSERT_TRUE(back->Scores);
    EXPECT_EQ((*back->Scores)[0].Best.Get(), 99);
    // Comparing the whole text also covers members not checked one by one, such as Note and the
    // empty Words list, which must come back as [] and not null.
    EXPECT_EQ(JsonForm::Write(*back), text);
}

// The keys come in a different order from JsonFields, so matching goes by name. The unknown nested
// value has to be skipped whole for the keys after it to be found.
TEST(JsonForm, ReadingSkipsUnknownKeysAndLeavesMissingOnesEmpty) {
    const auto s = JsonForm::Read<Sample>(
        R"({"Unknown":{"deep":[1,{"x":null}]},"Words":["x"],"Level":5,"Other":"z","Gauge":7,"Record":{"Best":4}})");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Level.Get(), 5);
    EXPECT_EQ(s->Gauge.Get(), 7.0f);
    EXPECT_FALSE(s->IsDone.IsSet());
    EXPECT_FALSE(s->Name.IsSet());
    EXPECT_EQ(s->Record.Best.Get(), 4);
    EXPECT_FALSE(s->Record.Rate.IsSet());
    EXPECT_FALSE(s->Numbers);
    ASSERT_TRUE(s->Words);
    EXPECT_EQ(*s->Words, std::vector<std::string>{"x"});
}

TEST(JsonForm, ReadingAcceptsTheRuleForms) {
    const auto s = JsonForm::Read<Sample>(
        " {\"Level\":-2147483648,\"Plain\":2147483647,\"Gauge\":1E+02,\"PlainFloat\":-0.125,\"Name\":\"\","
        "\"Device\":null,\"Note\":\"\\u00e9\\uD83D\\uDE00\",\"Extra\":null,\"Numbers\":[],\"Scores\":null} ");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Level.Get(), std::numeric_limits<int>::min());
    EXPECT_EQ(s->Plain, 2147483647);
    // The exponent form is fine for a float, while the same 1E+02 is refused for an int.
    EXPECT_EQ(s->Gauge.Get(), 100.0f);
    EXPECT_EQ(s->PlainFloat, -0.125f);
    EXPECT_FALSE(s->Name.IsSet());  // the empty text leaves a held text unset
    EXPECT_EQ(s->Device, "");
    // The escapes are decoded to UTF-8: 00e9 becomes C3 A9, and the surrogate pair joins into one
    // four-byte character. Hex digits may be of either case.
    EXPECT_EQ(s->Note, "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_FALSE(s->Extra.has_value());
    ASSERT_TRUE(s->Numbers);
    EXPECT_TRUE(s->Numbers->empty());
}

// An int is judged by how it is written, so 7.0 and 1E+02 fail although their values are whole.
// Null is refused for numbers, records and list elements. One bad value deep in Scores fails the
// whole read even after a good Level, and so does anything but whitespace after the root object.
TEST(JsonForm, ReadingFailsWithoutPartialRecord) {
    const char* cases[] = {
        R"({"Level":7.5})",
        R"({"Level":7.0})",
        R"({"Level":1E+02})",
        R"({"Level":2147483648})",
        R"({"Level":-2147483649})",
        R"({"Level":"5"})",
        R"({"Level":null})",
        R"({"Plain":true})",
        R"({"Gauge":"1"})",
        R"({"IsDone":1})",
        R"({"IsDone":{}})",
        R"({"Name":5})",
        R"({"Device":[]})",
        R"({"Record":null})",
        R"({"Record":[]})",
        R"({"Record":{"Best":0.5}})",
        R"({"Numbers":{}})",
        R"({"Numbers":[1,null]})",
        R"({"Words":[1]})",
        R"({"Scores":[{"Best":1},null]})",
        R"({"Level":1,"Scores":[{"Rate":false}]})",
        R"([])",
        R"(null)",
        R"("text")",
        R"({"Level":1,})",
        R"({'Level':1})",
        R"({"Level":1} // note)",
        R"({"Level":1}{})",
        R"({"Level":01})",
        R"({"Level":NaN})",
        "",
        "   ",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(JsonForm::Read<Sample>(text).has_value()) << text;
    }
}

TEST(JsonForm, PropertyFieldsUseGetterAndSetter) {
    Header h;
    EXPECT_EQ(JsonForm::Write(h), R"({"OsType":null,"Count":0})");
    h.SetOsType("2");
    h.SetCount(4);
    EXPECT_EQ(JsonForm::Write(h), R"({"OsType":"2","Count":4})");
    const auto back = JsonForm::Read<Header>(R"({"Count":9,"OsType":"x"})");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->OsType(), "x");
    EXPECT_EQ(back->Count(), 9);
}

TEST(JsonForm, IllFormedUtf8InInputReadsAsReplacement) {
    // The literal is split after \xFF because the following b is a hex digit and would be taken
    // into the escape.
    const auto s = JsonForm::Read<Sample>(
        "{\"Device\":\"a\xFF"
        "b\"}");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Device,
              "a\xEF\xBF\xBD"
              "b");
}

TEST(JsonForm, CopiesOfARecordShareItsLists) {
    Sample a;
    a.Numbers = std::make_shared<std::vector<int>>();
    // Copies the shared pointer, not the vector, so the push through b shows in a. With a deep
    // copy a would write [] and b [4].
    Sample b = a;
    b.Numbers->push_back(4);
    EXPECT_EQ(JsonForm::Write(a), JsonForm::Write(b));
}

TEST(JsonForm, CommaLocaleChangesNothing) {
    // Copied into a string because later setlocale calls may overwrite the buffer behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no comma-decimal locale installed (scripts/deps.sh makes one)";
    }
    Score s;
    s.Rate = 1234.5f;
    const std::string text = JsonForm::Write(s);
    const auto back = JsonForm::Read<Score>(R"({"Best":3,"Rate":0.25})");
    // Restored before the checks, since a failing ASSERT_TRUE returns at once and would leave the
    // comma locale on for later tests.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, R"({"Best":0,"Rate":1234.5})");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Rate.Get(), 0.25f);
}

}  // namespace
