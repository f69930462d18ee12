// Big-number arithmetic: the game's own text operations beside GMP doing the same from text to text.
#include <gmp.h>

#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "framework/tool/GameTool.h"

namespace {

std::string RandomDigits(std::size_t count, unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(count, '0');
    for (char& c : digits) c = static_cast<char>('0' + digit(engine));
    if (digits[0] == '0') digits[0] = '7';
    return digits;
}

constexpr std::size_t kGameDigits = 40;

void BM_Product40Digits(benchmark::State& state) {
    const std::string a = RandomDigits(kGameDigits, 1);
    const std::string b = RandomDigits(kGameDigits, 2);
    for (auto _ : state) benchmark::DoNotOptimize(Lumo::GameTool::ProductString(a, b));
}
BENCHMARK(BM_Product40Digits);

// GMP keeps its numbers and its output buffer between rounds, which only flatters it.
void BM_Product40DigitsGmp(benchmark::State& state) {
    const std::string a = RandomDigits(kGameDigits, 1);
    const std::string b = RandomDigits(kGameDigits, 2);
    mpz_t x, y, product;
    mpz_inits(x, y, product, nullptr);
    std::string buffer(2 * kGameDigits + 2, '\0');
    for (auto _ : state) {
        mpz_set_str(x, a.c_str(), 10);
        mpz_set_str(y, b.c_str(), 10);
        mpz_mul(product, x, y);
        mpz_get_str(buffer.data(), 10, product);
        benchmark::DoNotOptimize(std::string(buffer.c_str()));
    }
    mpz_clears(x, y, product, nullptr);
}
BENCHMARK(BM_Product40DigitsGmp);

// A cost growing by 7% a level, at lengths far past any the game reaches: the time should grow with
// the length, not its square.
void BM_GrowthBy107(benchmark::State& state) {
    const std::string cost = RandomDigits(static_cast<std::size_t>(state.range(0)), 3);
    for (auto _ : state) benchmark::DoNotOptimize(Lumo::GameTool::ProductString(cost, "1.07"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GrowthBy107)->Arg(1000)->Arg(5000)->Arg(25000)->Complexity();

void BM_Sum40DigitsWithFractions(benchmark::State& state) {
    const std::string a = RandomDigits(kGameDigits, 4) + ".25";
    const std::string b = RandomDigits(kGameDigits, 5) + ".875";
    for (auto _ : state) benchmark::DoNotOptimize(Lumo::GameTool::AdditionString(a, b, 1));
}
BENCHMARK(BM_Sum40DigitsWithFractions);

void BM_Division40Digits(benchmark::State& state) {
    const std::string a = RandomDigits(kGameDigits, 6);
    const std::string b = RandomDigits(kGameDigits - 3, 7);
    for (auto _ : state) benchmark::DoNotOptimize(Lumo::GameTool::Division(a, b));
}
BENCHMARK(BM_Division40Digits);

void BM_Compare40Digits(benchmark::State& state) {
    const std::string a = RandomDigits(kGameDigits, 8);
    const std::string b = a.substr(0, kGameDigits - 1) + "0.5";
    for (auto _ : state) benchmark::DoNotOptimize(Lumo::GameTool::IsOrReduceStrings(a, b));
}
BENCHMARK(BM_Compare40Digits);

}  // namespace
