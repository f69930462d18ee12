// The easing curves: the usual Penner set, and a flash curve that blinks between start and end.
#include <cmath>
#include <numbers>

#include "engine/tween/tween.h"

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
// InBack with the plain constant dips about 0.1 below the start. InOut halves the curve's height,
// so it needs a curve that dips about 0.2 to show the same 0.1; this larger constant, about 2.595,
// gives that.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
// InOut plays its curve at double speed, so this period lasts 0.225 of the whole tween.
constexpr double kElasticInOutPeriod = 0.45;
// Flashes over a tween, each a trip to the end and back, the last ending at the end.
constexpr double kFlashCount = 3.5;

// Four parabolas, each reaching 1 at its seams, because n equals d * d. The first ends at t = 1 /
// d with exactly 1; the second is centred on 1.5 / d, so at that same t it gives 0.25 + 0.75 = 1.
// Changing one number alone makes the curve jump.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    auto arc = [](double u, double top) { return n * u * u + top; };
    if (t < 1 / d) return arc(t, 0);
    if (t < 2 / d) return arc(t - 1.5 / d, 0.75);
    if (t < 2.5 / d) return arc(t - 2.25 / d, 0.9375);
    return arc(t - 2.625 / d, 0.984375);
}

double OutElastic(double t, double period) {
    // The formula does not quite land on 1: with a period of 0.3 it gives about 1.0005 at t = 1,
    // so the ends are pinned.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // A quarter period back puts the sine at -1 when t is 0, so the curve starts at -1 + 1 = 0.
    const double shift = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

double InOut(double (*in)(double), double t) {
    // The second half is the first turned about the middle, and both meet at 0.5 when in(1) is 1.
    // With InQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double InSine(double t) {
    return 1 - std::cos(t * kPi / 2);
}
double InQuad(double t) {
    return t * t;
}
double InCubic(double t) {
    return t * t * t;
}
double InQuart(double t) {
    return t * t * t * t;
}
double InQuint(double t) {
    return t * t * t * t * t;
}
double InExpo(double t) {
    // The power alone would give 2^-10, about 0.001, at t = 0.
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double InCirc(double t) {
    // Needs t within -1..1, or the square root is of a negative number; Evaluate and InOut keep to
    // that.
    return 1 - std::sqrt(1 - t * t);
}
double InBack(double t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
double InBackInOut(double t) {
    return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot);
}
double InElastic(double t) {
    return 1 - OutElastic(1 - t, kElasticPeriod);
}
double InElasticInOut(double t) {
    return 1 - OutElastic(1 - t, kElasticInOutPeriod);
}
double InBounce(double t) {
    return 1 - OutBounce(1 - t);
}
double Out(double (*in)(double), double t) {
    return 1 - in(1 - t);
}

// The triangle wave of the flashes, its peaks shaped by `shape` (rising, falling or both).
double Flash(double t, double (*shape)(double)) {
    // The phase runs from 0 to 7, peaking at each odd number. As 7 is odd, the last flash stops at
    // the end value.
    const double phase = shape(t) * kFlashCount * 2;
    // Takes the phase modulo 2: for t = 0.5 and a linear shape, the phase 3.5 becomes 1.5, which
    // folds back to 0.5.
    const double within = phase - 2 * std::floor(phase / 2);
    return within <= 1 ? within : 2 - within;
}
double Identity(double t) {
    return t;
}
double InOutQuadShape(double t) {
    return InOut(InQuad, t);
}
double OutQuadShape(double t) {
    return Out(InQuad, t);
}

}  // namespace

double Evaluate(Ease ease, double t) {
    // The ends are exact for every curve, and the helpers get only t strictly between 0 and 1.
    // Between the ends, the back and elastic curves may leave 0..1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Out(InSine, t);
        case Ease::InOutSine: return InOut(InSine, t);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(InQuad, t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(InCubic, t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(InQuart, t);
        case Ease::InOutQuart: return InOut(InQuart, t);
        case Ease::InQuint: return InQuint(t);
        case Ease::OutQuint: return Out(InQuint, t);
        case Ease::InOutQuint: return InOut(InQuint, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(InCirc, t);
        case Ease::InOutCirc: return InOut(InCirc, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
        case Ease::InOutBack: return InOut(InBackInOut, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic: return InOut(InElasticInOut, t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
        case Ease::Flash: return Flash(t, Identity);
        case Ease::InFlash: return Flash(t, InQuad);
        case Ease::OutFlash: return Flash(t, OutQuadShape);
        case Ease::InOutFlash: return Flash(t, InOutQuadShape);
    }
    // Reached only by a value that names no enumerator, which is then treated as linear.
    return t;
}

}  // namespace engine
