#pragma once

// Complex numbers of the load engine, kept with their polar form. Every operation returns a
// normalised value: mod = |z| and arg = PairAngle(re, im), always in [0, 2*pi).
struct CComplex {
    double re = 0.0;
    double im = 0.0;
    double mod = 0.0;
    double arg = 0.0;
};

// Angle of the pair (x, y) in [0, 2*pi); both parts within 1e-10 of zero give 0.
double PairAngle(double x, double y);

CComplex MakeComplex(double re, double im);
CComplex ComplexAdd(const CComplex& a, const CComplex& b);
CComplex ComplexSub(const CComplex& a, const CComplex& b);
CComplex ComplexMul(const CComplex& a, const CComplex& b);
// a / b; dividing by exactly 0 + 0i gives 0 + 0i.
CComplex ComplexDiv(const CComplex& a, const CComplex& b);
CComplex ComplexExp(const CComplex& a);
CComplex ComplexSinh(const CComplex& a);
CComplex ComplexCosh(const CComplex& a);
CComplex ComplexTanh(const CComplex& a);
