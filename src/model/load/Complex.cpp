/*
 * Complex arithmetic in which results are rebuilt from their real and imaginary parts, so the
 * modulus and angle stay in step with them. The hyperbolic functions are composed from the
 * exponential, sum, difference and quotient.
 */
#include "model/load/Complex.h"

#include <cmath>
#include <numbers>

double PairAngle(double x, double y)
{
    constexpr double eps = 1e-10;
    constexpr double pi = std::numbers::pi;
    if (x >= -eps && x <= eps) {
        if (y >= -eps && y <= eps)
            return 0.0;
        return y < 0 ? 4.71238898038469 : 1.5707963267948966;
    }
    // The first-quadrant angle is folded into the quadrant given by the signs: (-1, -1) gives pi +
    // pi/4 and (1, -1) gives 2 pi - pi/4. An x near zero has already been handled, so the division
    // is defined.
    const double a = std::atan(std::fabs(y / x));
    if (x < 0)
        return y > 0 ? pi - a : (y < 0 ? pi + a : pi);
    return y < 0 ? 2 * pi - a : a;
}

CComplex MakeComplex(double re, double im)
{
    CComplex z;
    z.re = re;
    z.im = im;
    z.mod = std::sqrt(re * re + im * im);
    z.arg = PairAngle(re, im);
    return z;
}

CComplex ComplexAdd(const CComplex& a, const CComplex& b)
{
    return MakeComplex(a.re + b.re, a.im + b.im);
}

CComplex ComplexSub(const CComplex& a, const CComplex& b)
{
    return MakeComplex(a.re - b.re, a.im - b.im);
}

CComplex ComplexMul(const CComplex& a, const CComplex& b)
{
    return MakeComplex(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
}

CComplex ComplexDiv(const CComplex& a, const CComplex& b)
{
    if (b.re == 0.0 && b.im == 0.0)
        return CComplex();
    const double d = b.re * b.re + b.im * b.im;
    return MakeComplex((a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d);
}

CComplex ComplexExp(const CComplex& a)
{
    const double m = std::exp(a.re);
    return MakeComplex(m * std::cos(a.im), m * std::sin(a.im));
}

CComplex ComplexSinh(const CComplex& a)
{
    const CComplex d = ComplexSub(ComplexExp(a), ComplexExp(MakeComplex(-a.re, -a.im)));
    // The parts are halved through MakeComplex so that mod is halved with them.
    return MakeComplex(d.re / 2, d.im / 2);
}

CComplex ComplexCosh(const CComplex& a)
{
    const CComplex s = ComplexAdd(ComplexExp(a), ComplexExp(MakeComplex(-a.re, -a.im)));
    return MakeComplex(s.re / 2, s.im / 2);
}

CComplex ComplexTanh(const CComplex& a)
{
    return ComplexDiv(ComplexSinh(a), ComplexCosh(a));
}
