// Cost of the value cipher and the JSON form on the paths players feel: every read of a held value
// (hot paths read some every frame) and the save, load and server records.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BenchSupport.h"
#include "core/Held.h"
#include "core/JsonForm.h"
#include "core/LoadingWindows.h"

namespace {

// A record of 300 held fields of the four kinds, as wide as the largest records the game stores.
#define TV_TEN(Kind, p) Kind p##0, p##1, p##2, p##3, p##4, p##5, p##6, p##7, p##8, p##9;
#define TV_FIELD(p) JsonForm::Field(#p, &Wide::p)
#define TV_FIELDS(p)                                                                                                \
    TV_FIELD(p##0), TV_FIELD(p##1), TV_FIELD(p##2), TV_FIELD(p##3), TV_FIELD(p##4), TV_FIELD(p##5), TV_FIELD(p##6), \
        TV_FIELD(p##7), TV_FIELD(p##8), TV_FIELD(p##9)

struct Wide {
    TV_TEN(HeldInt, I0)
    TV_TEN(HeldInt, I1)
    TV_TEN(HeldInt, I2) TV_TEN(HeldInt, I3) TV_TEN(HeldInt, I4) TV_TEN(HeldInt, I5) TV_TEN(HeldInt, I6)
        TV_TEN(HeldInt, I7) TV_TEN(HeldInt, I8) TV_TEN(HeldInt, I9) TV_TEN(HeldFloat, F0) TV_TEN(HeldFloat, F1)
            TV_TEN(HeldFloat, F2) TV_TEN(HeldFloat, F3) TV_TEN(HeldFloat, F4) TV_TEN(HeldFloat, F5)
                TV_TEN(HeldFloat, F6) TV_TEN(HeldFloat, F7) TV_TEN(HeldFloat, F8) TV_TEN(HeldFloat, F9)
                    TV_TEN(HeldBool, B0) TV_TEN(HeldBool, B1) TV_TEN(HeldBool, B2) TV_TEN(HeldBool, B3)
                        TV_TEN(HeldBool, B4) TV_TEN(HeldString, S0) TV_TEN(HeldString, S1) TV_TEN(HeldString, S2)
                            TV_TEN(HeldString, S3) TV_TEN(HeldString, S4)

                                static auto JsonFields() {
        return JsonForm::Fields(TV_FIELDS(I0), TV_FIELDS(I1), TV_FIELDS(I2), TV_FIELDS(I3), TV_FIELDS(I4),
                                TV_FIELDS(I5), TV_FIELDS(I6), TV_FIELDS(I7), TV_FIELDS(I8), TV_FIELDS(I9),
                                TV_FIELDS(F0), TV_FIELDS(F1), TV_FIELDS(F2), TV_FIELDS(F3), TV_FIELDS(F4),
                                TV_FIELDS(F5), TV_FIELDS(F6), TV_FIELDS(F7), TV_FIELDS(F8), TV_FIELDS(F9),
                                TV_FIELDS(B0), TV_FIELDS(B1), TV_FIELDS(B2), TV_FIELDS(B3), TV_FIELDS(B4),
                                TV_FIELDS(S0), TV_FIELDS(S1), TV_FIELDS(S2), TV_FIELDS(S3), TV_FIELDS(S4));
    }
};

// Filled through the reader from a text made by hand, so that every field holds a value of its kind.
Wide FilledWide() {
    std::string text = "{";
    for (int i = 0; i < 100; ++i)
        text += "\"I" + std::to_string(i / 10) + std::to_string(i % 10) + "\":" + std::to_string(1000 * i - 7) + ",";
    for (int i = 0; i < 100; ++i)
        text += "\"F" + std::to_string(i / 10) + std::to_string(i % 10) + "\":" + std::to_string(i) + ".37,";
    for (int i = 0; i < 50; ++i)
        text += "\"B" + std::to_string(i / 10) + std::to_string(i % 10) + "\":" + (i % 3 ? "false," : "true,");
    for (int i = 0; i < 50; ++i)
        text += "\"S" + std::to_string(i / 10) + std::to_string(i % 10) + "\":\"name_" + std::to_string(i) + "\",";
    text.back() = '}';
    return JsonForm::Read<Wide>(text).value_or(Wide{});
}

// The same content as a nlohmann document: the baseline of a general-purpose library.
nlohmann::json AsDocument(const std::string& text) {
    return nlohmann::json::parse(text);
}

// One read of a held integer of six digits (three cipher blocks), against those three blocks
// deciphered through the 32 rounds, as every read cost before the codebook.
void BM_HeldIntRead(benchmark::State& state) {
    bench::InstallConfiguration();
    HeldInt held = 123456;
    const std::string cipher = held.Cipher();
    bench::Interleaved(state, "x_rounds", 256)
        .Run([&] { benchmark::DoNotOptimize(held.Get()); },
             [&] {
                 for (size_t i = 0; i + 8 <= cipher.size(); i += 8) {
                     LoadingWindows::Block v{LoadingWindows::ConvertStringToUInt(cipher.substr(i, 4)),
                                             LoadingWindows::ConvertStringToUInt(cipher.substr(i + 4, 4))};
                     LoadingWindows::decode(v, LoadingWindows::HeldKey());
                     benchmark::DoNotOptimize(v);
                 }
             });
}
BENCHMARK(BM_HeldIntRead);

// One write of a held float of seven characters, against its four blocks enciphered by the rounds.
void BM_HeldFloatWrite(benchmark::State& state) {
    bench::InstallConfiguration();
    HeldFloat held;
    float value = 12.5f;
    bench::Interleaved(state, "x_rounds", 256)
        .Run(
            [&] {
                held = value;
                benchmark::DoNotOptimize(held);
            },
            [&] {
                for (int i = 0; i < 4; ++i) {
                    LoadingWindows::Block v{'1', '2'};
                    LoadingWindows::code(v, LoadingWindows::HeldKey());
                    benchmark::DoNotOptimize(v);
                }
            });
}
BENCHMARK(BM_HeldFloatWrite);

// Our writer deciphers 300 held values on top of what a plain document dump does.
void BM_WideRecordWrite(benchmark::State& state) {
    bench::InstallConfiguration();
    const Wide w = FilledWide();
    const std::string text = JsonForm::Write(w);
    const nlohmann::json doc = AsDocument(text);
    bench::Interleaved(state, "x_plain_dump", 4)
        .Run([&] { benchmark::DoNotOptimize(JsonForm::Write(w)); }, [&] { benchmark::DoNotOptimize(doc.dump()); });
}
BENCHMARK(BM_WideRecordWrite);

// Reading is the parse plus the mapping and enciphering of 300 held values; the baseline is a
// general-purpose document parse of the same text.
void BM_WideRecordRead(benchmark::State& state) {
    bench::InstallConfiguration();
    const std::string text = JsonForm::Write(FilledWide());
    bench::Interleaved(state, "x_parse_only", 4)
        .Run([&] { benchmark::DoNotOptimize(JsonForm::Read<Wide>(text)); },
             [&] { benchmark::DoNotOptimize(AsDocument(text)); });
}
BENCHMARK(BM_WideRecordRead);

}  // namespace
