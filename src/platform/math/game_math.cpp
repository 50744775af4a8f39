// Range reduction to [-pi/4, pi/4] in three parts of pi/2 (the first two exact when multiplied by
// the quadrant), then Taylor series summed from the smallest term; within an ulp or two of the
// correctly rounded result over the angles a game uses. Built without contracting a * b + c into
// one rounding, so that every compiler gives the same bits.
#include "platform/game_math.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kPio2Hi = 0x1.921fb54400000p+0;   // pi/2 to 33 bits
constexpr double kPio2Mid = 0x1.0b4611a600000p-34;  // the next 33 bits
constexpr double kPio2Lo = 0x1.3198a2e037073p-69;   // the rest
constexpr double kTwoOverPi = 0.6366197723675814;
constexpr double kPi = 3.141592653589793;
constexpr double kPio2 = 1.5707963267948966;
constexpr double kPio4 = 0.7853981633974483;
constexpr double kTanPio8 = 0.41421356237309503;  // tan(pi/8)
// Beyond this, quadrant * kPio2Hi is no longer exact; angles this large are first brought back
// by whole turns, which costs precision but stays the same on every build.
constexpr double kReduceLimit = 1048576.0;
constexpr double kTwoPi = 6.283185307179586;

// x - quadrant * pi/2 in [-pi/4, pi/4] (a little beyond, by rounding), and the quadrant mod 4.
double Reduce(double x, int& quadrant) {
    if (std::fabs(x) > kReduceLimit) x = std::fmod(x, kTwoPi);
    const double k = std::nearbyint(x * kTwoOverPi);
    quadrant = static_cast<int>(static_cast<long long>(k) & 3);
    return ((x - k * kPio2Hi) - k * kPio2Mid) - k * kPio2Lo;
}

// sin r and cos r for |r| <= pi/4 + a little: sin r = r + r z P(z) and cos r = 1 + z Q(z) with
// z = r^2, the series to r^23 and r^22, far below an ulp beyond.
constexpr double kSinSeries[] = {  // P from its highest power down: (-1)^(k+1) / (2k+3)!
    -1.0 / 25852016738884976640000.0, 1.0 / 51090942171709440000.0, -1.0 / 121645100408832000.0,
    1.0 / 355687428096000.0,          -1.0 / 1307674368000.0,        1.0 / 6227020800.0,
    -1.0 / 39916800.0,                1.0 / 362880.0,                -1.0 / 5040.0,
    1.0 / 120.0,                      -1.0 / 6.0};
constexpr double kCosSeries[] = {  // Q from its highest power down: (-1)^(k+1) / (2k+2)!
    -1.0 / 1124000727777607680000.0, 1.0 / 2432902008176640000.0, -1.0 / 6402373705728000.0,
    1.0 / 20922789888000.0,          -1.0 / 87178291200.0,        1.0 / 479001600.0,
    -1.0 / 3628800.0,                1.0 / 40320.0,               -1.0 / 720.0,
    1.0 / 24.0,                      -1.0 / 2.0};

double Horner(const double (&series)[11], double z) {
    double sum = 0.0;
    for (double c : series) sum = sum * z + c;
    return sum;
}

double SinKernel(double r) {
    const double z = r * r;
    return r + r * z * Horner(kSinSeries, z);
}

double CosKernel(double r) {
    const double z = r * r;
    return 1.0 + z * Horner(kCosSeries, z);
}

// atan t for |t| <= tan(pi/8): the series to t^47, below an ulp beyond.
double AtanKernel(double t) {
    const double z = t * t;
    double sum = 0.0;
    for (int n = 23; n >= 1; --n) {  // the coefficient of z^(n-1): (-1)^n / (2n+1)
        const double term = 1.0 / (2 * n + 1);
        sum = sum * z + (n % 2 == 1 ? -term : term);
    }
    return t + t * z * sum;
}

// atan t for 0 <= t <= 1.
double AtanUnit(double t) {
    if (t <= kTanPio8) return AtanKernel(t);
    return kPio4 + AtanKernel((t - 1.0) / (t + 1.0));
}

}  // namespace

double MathSin(double x) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    int quadrant = 0;
    const double r = Reduce(x, quadrant);
    switch (quadrant) {
        case 0: return SinKernel(r);
        case 1: return CosKernel(r);
        case 2: return -SinKernel(r);
        default: return -CosKernel(r);
    }
}

double MathCos(double x) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    int quadrant = 0;
    const double r = Reduce(x, quadrant);
    switch (quadrant) {
        case 0: return CosKernel(r);
        case 1: return -SinKernel(r);
        case 2: return -CosKernel(r);
        default: return SinKernel(r);
    }
}

double MathTan(double x) {
    return MathSin(x) / MathCos(x);
}

double MathAtan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    double angle;  // the angle of (ax, ay), in [0, pi/2]
    if (ay == 0.0) {
        angle = 0.0;
    } else if (ax == 0.0 || std::isinf(ay)) {
        angle = std::isinf(ax) ? kPio4 : kPio2;
    } else if (std::isinf(ax)) {
        angle = 0.0;
    } else if (ay <= ax) {
        angle = AtanUnit(ay / ax);
    } else {
        angle = kPio2 - AtanUnit(ax / ay);
    }
    if (std::signbit(x)) angle = kPi - angle;
    return std::signbit(y) ? -angle : angle;
}
