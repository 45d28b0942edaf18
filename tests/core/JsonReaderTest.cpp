// The record reader reads straight off the text. These tests hold it to what a nlohmann/json
// document gives under the same rules: a reference reader below maps a parsed document onto the
// same record, and every case, table or random, must come out the same (both fail, or both give
// records that write the same text).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/Held.h"
#include "core/JsonForm.h"
#include "core/Utf8Text.h"

namespace {

// The unnamed namespace keeps this type local to its source, so other tests can have their own
// Score without a clash.
struct Score {
    HeldInt Best;
    HeldFloat Rate;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Best", &Score::Best), JsonForm::Field("Rate", &Score::Rate));
    }
};

// Filled by both readers. JsonForm finds the members through JsonFields, but RefProbe names the
// keys by hand, so a new field needs a branch there too; without one the reference treats the key
// as unknown and the two results part.
struct Probe {
    HeldInt Level;
    HeldFloat Gauge;
    HeldBool IsDone;
    HeldString Name;
    int Plain = 0;
    float PlainFloat = 0.0f;
    std::string Device;
    std::optional<std::string> Note;
    Score Record;
    std::shared_ptr<std::vector<int>> Numbers;
    std::shared_ptr<std::vector<Score>> Scores;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &Probe::Level), JsonForm::Field("Gauge", &Probe::Gauge),
                                JsonForm::Field("IsDone", &Probe::IsDone), JsonForm::Field("Name", &Probe::Name),
                                JsonForm::Field("Plain", &Probe::Plain),
                                JsonForm::Field("PlainFloat", &Probe::PlainFloat),
                                JsonForm::Field("Device", &Probe::Device), JsonForm::Field("Note", &Probe::Note),
                                JsonForm::Field("Record", &Probe::Record), JsonForm::Field("Numbers", &Probe::Numbers),
                                JsonForm::Field("Scores", &Probe::Scores));
    }
};

// ---- the reference: the reading rules over a parsed document ----

using Doc = nlohmann::json;

// Narrows a double with the rounding a direct conversion to float would give. Casting a value
// beyond the range of float is undefined in C++, so that range is handled apart from the cast.
float NearestFloat(double d) {
    if (std::fabs(d) <= static_cast<double>(FLT_MAX)) return static_cast<float>(d);
    // The constant lies halfway between FLT_MAX and 2^128, the next step a float would take. Below
    // it the nearest float is still FLT_MAX, so 3.4028235e38 gives FLT_MAX; at or above it the
    // result is infinity, as for 1e39.
    const float limit = std::fabs(d) < 3.4028235677973366e38 ? FLT_MAX : std::numeric_limits<float>::infinity();
    return d < 0 ? -limit : limit;
}

bool RefInt(const Doc& j, int& out) {
    // Unsigned must be tested first, because is_number_integer is true for unsigned values as
    // well. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check
    // below.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(j.get<uint64_t>());
        return true;
    }
    if (j.is_number_integer()) {
        const auto n = j.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(n);
        return true;
    }
    // Numbers written with a fraction or exponent end here, and so do integers too large for 64
    // bits, since the parser stores both as floating point.
    return false;
}

// Integers are cast straight to float, which rounds once; going through double could round twice
// and give a neighbouring float. As in RefInt, the unsigned test has to come before the signed
// one.
bool RefFloat(const Doc& j, float& out) {
    if (j.is_number_unsigned()) {
        out = static_cast<float>(j.get<uint64_t>());
    } else if (j.is_number_integer()) {
        out = static_cast<float>(j.get<int64_t>());
    } else if (j.is_number_float()) {
        out = NearestFloat(j.get<double>());
    } else {
        return false;
    }
    return true;
}

template <typename H, typename T, typename Read>
bool RefHeld(const Doc& j, H& held, Read read) {
    // Reads into a temporary, so a failed read leaves the held value unset. T cannot be deduced
    // from the arguments, which is why callers spell out both types.
    T plain{};
    if (!read(j, plain)) return false;
    held = plain;
    return true;
}

// Keys other than the two are ignored whatever their value. On failure s may be half filled, which
// does no harm because the callers then give up the whole record.
bool RefScore(const Doc& j, Score& s) {
    if (!j.is_object()) return false;
    for (const auto& [key, value] : j.items()) {
        if (key == "Best" && !RefHeld<HeldInt, int>(value, s.Best, RefInt)) return false;
        if (key == "Rate" && !RefHeld<HeldFloat, float>(value, s.Rate, RefFloat)) return false;
    }
    return true;
}

// Expects a fresh Probe: a null Name, for one, simply leaves the member as it is. The document
// holds a key once, with its last value, so a repeated Record does not merge: after {"Best":1} and
// then {"Rate":2}, Best is unset.
bool RefProbe(const Doc& j, Probe& p) {
    if (!j.is_object()) return false;
    for (const auto& [key, v] : j.items()) {
        bool ok = true;
        if (key == "Level") {
            ok = RefHeld<HeldInt, int>(v, p.Level, RefInt);
        } else if (key == "Gauge") {
            ok = RefHeld<HeldFloat, float>(v, p.Gauge, RefFloat);
        } else if (key == "IsDone") {
            ok = v.is_boolean();
            if (ok) p.IsDone = v.get<bool>();
        } else if (key == "Name") {
            ok = v.is_null() || v.is_string();
            if (v.is_string()) p.Name = v.get<std::string>();
        } else if (key == "Plain") {
            ok = RefInt(v, p.Plain);
        } else if (key == "PlainFloat") {
            ok = RefFloat(v, p.PlainFloat);
        } else if (key == "Device") {
            ok = v.is_null() || v.is_string();
            p.Device = v.is_string() ? v.get<std::string>() : std::string();
        } else if (key == "Note") {
            ok = v.is_null() || v.is_string();
            if (v.is_string()) p.Note = v.get<std::string>();
            if (v.is_null()) p.Note.reset();
        } else if (key == "Record") {
            ok = RefScore(v, p.Record);
        } else if (key == "Numbers") {
            if (v.is_null()) {
                p.Numbers.reset();
            } else if (!v.is_array()) {
                ok = false;
            } else {
                p.Numbers = std::make_shared<std::vector<int>>();
                for (const auto& e : v) {
                    int n = 0;
                    // After the first bad element the short circuit stops further reading, though
                    // the loop still pushes zeros. That list is never seen, because the check at
                    // the end of the outer loop fails the record.
                    ok = ok && RefInt(e, n);
                    p.Numbers->push_back(n);
                }
            }
        } else if (key == "Scores") {
            if (v.is_null()) {
                p.Scores.reset();
            } else if (!v.is_array()) {
                ok = false;
            } else {
                p.Scores = std::make_shared<std::vector<Score>>();
                for (const auto& e : v) {
                    // A new Score for each element, so a member absent from one does not inherit
                    // the value of the element before.
                    Score s;
                    ok = ok && RefScore(e, s);
                    p.Scores->push_back(s);
                }
            }
        }
        // Unknown keys arrive here with ok still true, so they pass.
        if (!ok) return false;
    }
    return true;
}

// The record's text, or no value, by the reference.
std::optional<std::string> Reference(std::string_view text) {
    // The parser refuses ill-formed UTF-8, whereas the record reader turns it into U+FFFD.
    // Replacing the bad bytes first lets both accept the same texts.
    const std::string clean = Utf8Text::Sanitize(text);
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    // The null is the unused parser callback.
    const Doc doc = Doc::parse(clean.begin(), clean.end(), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    Probe p;
    if (!RefProbe(doc, p)) return std::nullopt;
    // Both sides are written by the same JsonForm::Write, so a difference between the texts comes
    // from the reading.
    return JsonForm::Write(p);
}

std::optional<std::string> Direct(std::string_view text) {
    const auto p = JsonForm::Read<Probe>(text);
    if (!p) return std::nullopt;
    return JsonForm::Write(*p);
}

// An ASSERT leaves just this function, so a caller's loop goes on to its next text. Whether there
// is a value is compared first, because dereferencing an empty optional is undefined.
void ExpectSame(std::string_view text) {
    const auto expected = Reference(text);
    const auto got = Direct(text);
    ASSERT_EQ(got.has_value(), expected.has_value()) << "text: " << text;
    if (expected) {
        ASSERT_EQ(*got, *expected) << "text: " << text;
    }
}

// Syntax alone: any value at the root, skipped.
bool DirectAccepts(std::string_view text) {
    // Skip takes any kind of value, so [] and null pass here although Read<Probe> refuses them.
    // The callback ignores its void pointer, hence the nullptr.
    return JsonReader::Parse(
        text, [](void*, JsonReader& in) { return in.Skip(); }, nullptr);
}

// Comparing syntax apart from records matters because two failed records look alike: a text could
// be bad syntax to one reader and merely the wrong shape to the other, and ExpectSame would still
// pass.
bool ReferenceAccepts(std::string_view text) {
    const std::string clean = Utf8Text::Sanitize(text);
    return !Doc::parse(clean.begin(), clean.end(), nullptr, false).is_discarded();
}

// Repeated keys are the hard part for a reader that never builds a document.
// {"Level":"x","Level":2} must give 2, so a value of the wrong kind may not fail the record until
// it is known to be the last; {"Level":2,"Level":"x"} must fail. Syntax counts even where the
// value is dropped, as with nul under Other.
TEST(JsonReader, TableOfTextsReadsAsTheDocumentDoes) {
    // An entry ends at its first NUL once it becomes a string_view, so the one with \x00 before
    // the closing brace is tested as an unclosed object.
    const char* cases[] = {
        // kinds and ranges
        R"({"Level":7.5})",
        R"({"Level":7.0})",
        R"({"Level":1E+02})",
        R"({"Level":2147483647})",
        R"({"Level":2147483648})",
        R"({"Level":-2147483648})",
        R"({"Level":-2147483649})",
        R"({"Level":-0})",
        R"({"Level":"5"})",
        R"({"Level":null})",
        R"({"Level":true})",
        R"({"Plain":18446744073709551616})",
        R"({"Gauge":18446744073709551615})",
        R"({"Gauge":-9223372036854775809})",
        R"({"Gauge":1e39})",
        R"({"Gauge":1e400})",
        R"({"Gauge":-1e400})",
        R"({"Gauge":1e-400})",
        R"({"Gauge":-1e-400})",
        R"({"Gauge":3.4028235677973366e38})",
        R"({"Gauge":-0.0})",
        R"({"Gauge":0.1})",
        R"({"Gauge":1E-05})",
        R"({"PlainFloat":4.9e-324})",
        R"({"Gauge":"1"})",
        R"({"IsDone":1})",
        R"({"IsDone":{}})",
        R"({"IsDone":True})",
        R"({"Name":5})",
        R"({"Name":null})",
        R"({"Device":null})",
        R"({"Device":[]})",
        R"({"Note":null})",
        R"({"Note":"x"})",
        R"({"Record":null})",
        R"({"Record":[]})",
        R"({"Record":{"Best":0.5}})",
        R"({"Numbers":{}})",
        R"({"Numbers":[1,null]})",
        R"({"Numbers":[]})",
        R"({"Numbers":null})",
        R"({"Scores":[{"Best":1},null]})",
        R"({"Scores":[{"Rate":false}]})",
        // repeated keys: a document keeps the last value
        R"({"Level":1,"Level":2})",
        R"({"Level":"x","Level":2})",
        R"({"Level":2,"Level":"x"})",
        R"({"Name":"a","Name":null})",
        R"({"Record":{"Best":1},"Record":{"Rate":2}})",
        R"({"Numbers":[1],"Numbers":null})",
        R"({"Scores":[{"Best":1,"Best":"x","Best":3}]})",
        R"({"Other":1,"Other":"x"})",
        R"({"Level":1,"Level":2,"Gauge":})",
        // keys and texts
        R"({"\u004cevel":9})",
        R"({"Le\u0076el":9,"Level":8})",
        R"({"Name":"a\u0000b"})",
        R"({"Name":"\ud83d\ude00"})",
        R"({"Name":"\ud83d"})",
        R"({"Name":"\ude00"})",
        R"({"Name":"\ud83dx"})",
        R"({"Name":"\ud83d\u0041"})",
        R"({"Name":"\x41"})",
        R"({"Name":"\/\b\f\n\r\t\"\\"})",
        R"({"Name":"\u00e9\u20AC"})",
        R"({"Name":"\u12"})",
        R"({"Name":"\uGGGG"})",
        "{\"Name\":\"a\tb\"}",
        "{\"Name\":\"a\x7f\x62\"}",
        "{\"Name\":\"\xc3\xa9\"}",
        "{\"Name\":\"\xff\xfe\"}",
        "{\"Name\":\"\xc3\"}",
        // grammar
        R"([])",
        R"(null)",
        R"("text")",
        R"({"Level":1,})",
        R"({'Level':1})",
        R"({"Level":1} // note)",
        R"({"Level":1}{})",
        R"({"Level":01})",
        R"({"Level":NaN})",
        R"({"Level":+1})",
        R"({"Level":.5})",
        R"({"Level":1.})",
        R"({"Level":1e})",
        R"({"Level":1e+})",
        R"({"Level":-})",
        R"({"Level":--1})",
        R"({"Level" 1})",
        R"({"Level":1 "Gauge":2})",
        R"({,"Level":1})",
        R"({"Level":1}})",
        R"({"Level":[1,]})",
        R"({"Other":[1,2,{"a":[{}]}],"Level":3})",
        R"({"Other":[1,2,{"a":[{}]}})",
        R"({"Other":{"a":1,}})",
        R"({"Other":tru})",
        R"({"Other":nul})",
        R"({"Other":falsey})",
        R"({"Other":"\q"})",
        "",
        "   ",
        " \t\r\n{ \"Level\" : 4 , \"Gauge\" : 2.5 } \n",
        "\xEF\xBB\xBF{\"Level\":1}",
        "\xEF\xBB{\"Level\":1}",
        "{\"Level\":1}\xEF\xBB\xBF",
        "{\"Level\":1}\x00",
        "{\"Level\":1\x00}",
        "\x0c{\"Level\":1}",
        "{\"Level\":1}  ",
    };
    for (const char* text : cases) ExpectSame(text);
    // The explicit length of 14 carries the NUL into the text, which a char pointer could not. A
    // raw control character inside a string is not valid JSON.
    ExpectSame(std::string_view("{\"Name\":\"a\0b\"}", 14));
}

// With 100000 open arrays, a skip that called itself for each level could run out of stack. The
// second text never closes them, so brackets must be matched even in a value that is thrown away.
TEST(JsonReader, DeepDataUnderAnUnknownKeyIsSkipped) {
    const std::string deep = "{\"Other\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"Level\":3}";
    // A failed read falls back to a blank Probe, so it shows as a wrong Level and not as access to
    // an empty optional.
    EXPECT_EQ(JsonForm::Read<Probe>(deep).value_or(Probe{}).Level.Get(), 3);
    EXPECT_FALSE(JsonForm::Read<Probe>("{\"Other\":" + std::string(100000, '[') + "}").has_value());
}

// Random edits of valid texts: every edited text must read as the document reads it, as syntax and
// as a record.
TEST(JsonReader, RandomEditsReadAsTheDocumentDoes) {
    // The first seed has all of Probe's keys plus an unknown one. The second parses but is no
    // valid record, since 2147483648 is one past the int range; it also repeats Level.
    const std::string seeds[] = {
        R"({"Level":12,"Gauge":-1.5E-07,"IsDone":true,"Name":"ab\u00e9","Plain":-3,"PlainFloat":1e10,)"
        R"("Device":"d","Note":null,"Record":{"Best":5,"Rate":0.25},"Numbers":[1,2,3],)"
        R"("Scores":[{"Best":1,"Rate":2.0},{"Best":-7}],"Other":{"x":[true,false,null,"s"]}})",
        R"({"Level":2147483647,"Level":0,"Numbers":[0,-0,2147483648],"Name":"\ud83d\ude00\n"})",
    };
    // Mostly characters that mean something in JSON, including the letters of true, false and
    // null, with a control character and pieces of UTF-8 sequences to break strings.
    const std::string alphabet = "{}[]:,\"\\-+.eE0123456789 \tnultrfasu\x01\x80\xc3\xa9";
    // The standard fixes the sequence of mt19937 for a given seed, so a failing round comes back
    // on the next run.
    std::mt19937 random(20240611);
    int accepted = 0;
    for (int round = 0; round < 6000; ++round) {
        std::string text = seeds[round % 2];
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            // May equal the size, which is a valid place to insert at the end; the erase and
            // overwrite cases check for it.
            const size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 4) {
                case 0:
                    text.insert(at, 1, c);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                case 2:
                    if (at < text.size()) text[at] = c;
                    break;
                default: {
                    // repeat a stretch, which often repeats a member
                    const size_t length = random() % 24;
                    // substr makes its own copy before the insert, so growing the text cannot
                    // disturb the stretch being repeated. A stretch that would run past the end is
                    // dropped.
                    if (at + length <= text.size()) text.insert(at, text.substr(at, length));
                }
            }
        }
        // Syntax is compared before the record, so a mismatch is reported at its simplest level.
        ASSERT_EQ(DirectAccepts(text), ReferenceAccepts(text)) << "text: " << text;
        ExpectSame(text);
        if (ReferenceAccepts(text)) ++accepted;
    }
    EXPECT_GT(accepted, 100);  // the edits must also make texts that parse
}

std::string RandomText(std::mt19937& random) {
    static const std::string pieces[] = {"a",
                                         "Z",
                                         "0",
                                         " ",
                                         "\"",
                                         "\\",
                                         "/",
                                         "\b",
                                         "\f",
                                         "\n",
                                         "\r",
                                         "\t",
                                         std::string(1, '\0'),
                                         "\x1f",
                                         "\x7f",
                                         "\xc3\xa9",
                                         "\xe2\x82\xac",
                                         "\xf0\x9f\x98\x80",
                                         "\xff"};
    std::string text;
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    return text;
}

// One draw in three takes a special value: signed zeros, the range limits, the smallest subnormal.
// The others use 32 random bits as a float, which spreads them over all exponents; memcpy does
// this without breaking the aliasing rules. NaN and infinity are replaced by 2.5, since they would
// write as 0.0.
float RandomFloat(std::mt19937& random) {
    static const float specials[] = {0.0f, -0.0f, 1.0f, 0.1f, 1e-5f, 1e7f, FLT_MAX, -FLT_MAX, FLT_MIN, 1.401298e-45f};
    if (random() % 3 == 0) return specials[random() % std::size(specials)];
    uint32_t bits = static_cast<uint32_t>(random());
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    return std::isfinite(f) ? f : 2.5f;
}

// One draw in four is an edge value. Otherwise the cast spreads 32 random bits over the whole int
// range, with the upper half coming out negative.
int RandomInt(std::mt19937& random) {
    static const int specials[] = {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return random() % 4 == 0 ? specials[random() % std::size(specials)] : static_cast<int>(random());
}

// Members are left unset about half the time, so set and unset ones mix within one record.
Score RandomScore(std::mt19937& random) {
    Score s;
    if (random() % 2) s.Best = RandomInt(random);
    if (random() % 2) s.Rate = RandomFloat(random);
    return s;
}

// Random records written, read and written again give the very same text, and read as the
// document reads them.
TEST(JsonReader, RandomRecordsRoundTripToTheSameText) {
    // Rounds are judged by text and not by value, because writing can lose detail: a float keeps
    // seven digits and the byte FF becomes U+FFFD. What was read back must then write the same
    // text again.
    std::mt19937 random(77);
    for (int round = 0; round < 2000; ++round) {
        Probe p;
        // Drawn before the coin toss and kept, so the check on the text below can compare with the
        // input itself.
        const int level = RandomInt(random);
        if (random() % 2) p.Level = level;
        if (random() % 2) p.Gauge = RandomFloat(random);
        if (random() % 2) p.IsDone = random() % 2 == 0;
        if (random() % 2) p.Name = RandomText(random);
        p.Plain = RandomInt(random);
        p.PlainFloat = RandomFloat(random);
        p.Device = RandomText(random);
        if (random() % 2) p.Note = RandomText(random);
        p.Record = RandomScore(random);
        if (random() % 2) {
            p.Numbers = std::make_shared<std::vector<int>>();
            // Counts run from 0 to 4, so empty lists turn up beside null ones.
            for (int i = static_cast<int>(random() % 5); i > 0; --i) p.Numbers->push_back(RandomInt(random));
        }
        if (random() % 2) {
            p.Scores = std::make_shared<std::vector<Score>>();
            for (int i = static_cast<int>(random() % 4); i > 0; --i) p.Scores->push_back(RandomScore(random));
        }
        const std::string text = JsonForm::Write(p);
        // Ties the text to the input. The later checks compare texts with one another and would
        // still pass if Write lost the value each time. Level comes first in JsonFields, and an
        // unset one writes 0.
        ASSERT_EQ(text.find("{\"Level\":" + std::to_string(p.Level.IsSet() ? level : 0) + ","), 0u) << text;
        const auto back = JsonForm::Read<Probe>(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(JsonForm::Write(*back), text);
        ExpectSame(text);
    }
}

}  // namespace
