#include "Engine.h"
#include "NumberText.h"

#include <cmath>

namespace quorvel {

namespace {

// Compared in extended: the double nearest 1E-14 lies below the threshold and becomes 0 too.
double Thresholded(double value) {
    return std::fabs(static_cast<Extended>(value)) < ZeroThreshold ? +0.0 : value;
}

Extended RootOfOneMinusSquare(Extended x) {
    return Sqrt(Sub(1, Mul(x, x)));
}

Extended ArcSinRadians(Extended x) {
    return ArcTan2(x, RootOfOneMinusSquare(x));
}

Extended ArcCosRadians(Extended x) {
    return ArcTan2(RootOfOneMinusSquare(x), x);
}

Extended ArcTgRadians(Extended x) {
    return ArcTan2(x, 1);
}

// Through the reciprocal, so the result keeps the sign of x: arcctg -1 is -45 degrees.
Extended ArcCtgRadians(Extended x) {
    return ArcTan2(Div(1, x), 1);
}

} // namespace

// Sine or cosine of the displayed angle, rounded to a double, then small values taken as zero.
double TCalcEngine::ThresholdedTrig(bool cosine) {
    double value = 0;
    const auto take = [&](Extended radians) {
        StoreDouble(cosine ? Cos(radians) : Sin(radians), value);
    };
    if (AngleUnit == "degrees") {
        take(Div(Mul(Parse(Window.DisplayText(), DecimalSeparator), Pi), 180));
    }
    if (AngleUnit == "grads") {
        take(Div(Mul(Parse(Window.DisplayText(), DecimalSeparator), Pi), 200));
    }
    if (AngleUnit == "radians") {
        take(Parse(Window.DisplayText(), DecimalSeparator));
    }
    return Thresholded(value);
}

void TCalcEngine::Button31Click() {
    Window.SetDisplayText(Show(ThresholdedTrig(false)));
    LastKey = "sin";
}

void TCalcEngine::Button30Click() {
    Window.SetDisplayText(Show(ThresholdedTrig(true)));
    LastKey = "cos";
}

// The thresholded sine and cosine divided in extended; the quotient itself is not thresholded, so
// tg 90 is a division by zero and tg of 2^63 radians or more, 0 / 0, an invalid operation.
void TCalcEngine::ShowTrigQuotient(bool cotangent, const char* keyCode) {
    const double sine = ThresholdedTrig(false);
    const double cosine = ThresholdedTrig(true);
    double quotient = 0;
    StoreDouble(cotangent ? Div(cosine, sine) : Div(sine, cosine), quotient);
    Window.SetDisplayText(Show(quotient));
    LastKey = keyCode;
}

void TCalcEngine::Button32Click() {
    ShowTrigQuotient(false, "tg");
}

void TCalcEngine::Button33Click() {
    ShowTrigQuotient(true, "ctg");
}

// The angle in radians, converted to the chosen unit, rounded to a double, small values zeroed.
void TCalcEngine::InverseTrig(Extended (*radians)(Extended), const char* keyCode) {
    double value = 0;
    if (AngleUnit == "degrees") {
        const Extended angle = radians(Parse(Window.DisplayText(), DecimalSeparator));
        StoreDouble(Mul(Div(angle, Pi), 180), value);
    }
    if (AngleUnit == "grads") {
        const Extended angle = radians(Parse(Window.DisplayText(), DecimalSeparator));
        StoreDouble(Mul(Div(angle, Pi), 200), value);
    }
    if (AngleUnit == "radians") {
        StoreDouble(radians(Parse(Window.DisplayText(), DecimalSeparator)), value);
    }
    Window.SetDisplayText(Show(Thresholded(value)));
    LastKey = keyCode;
}

void TCalcEngine::Button34Click() {
    InverseTrig(ArcSinRadians, "arcsin");
}

void TCalcEngine::Button35Click() {
    InverseTrig(ArcCosRadians, "arccos");
}

void TCalcEngine::Button36Click() {
    InverseTrig(ArcTgRadians, "arctg");
}

void TCalcEngine::Button37Click() {
    InverseTrig(ArcCtgRadians, "arcctg");
}

} // namespace quorvel
