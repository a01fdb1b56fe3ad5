#include "Engine.h"
#include "NumberText.h"

#include <stdexcept>

namespace quorvel {

namespace {

// Compared in extended: the double nearest 1E-14 lies below the threshold and becomes 0 too.
double Thresholded(double value) {
    return Extended(value).Abs() < ZeroThreshold ? +0.0 : value;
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

// The displayed angle in radians. Every unit is named: a unit the engine does not know is a fault
// of the program, reported instead of computing with no angle at all.
Extended TCalcEngine::DisplayedAngle() {
    if (AngleUnit == AngleCode::Degrees) {
        return Div(Mul(Parse(Window.DisplayText(), DecimalSeparator), Pi), 180);
    }
    if (AngleUnit == AngleCode::Grads) {
        return Div(Mul(Parse(Window.DisplayText(), DecimalSeparator), Pi), 200);
    }
    if (AngleUnit == AngleCode::Radians) {
        return Parse(Window.DisplayText(), DecimalSeparator);
    }
    throw std::logic_error("no angle unit is selected");
}

// Sine or cosine of the displayed angle, rounded to a double, then small values taken as zero.
double TCalcEngine::ThresholdedTrig(bool cosine) {
    const Extended radians = DisplayedAngle();
    double value = 0;
    StoreDouble(cosine ? Cos(radians) : Sin(radians), value);
    return Thresholded(value);
}

void TCalcEngine::Button31Click() {
    Window.SetDisplayText(Show(ThresholdedTrig(false)));
    LastKey = KeyCode::Sine;
}

void TCalcEngine::Button30Click() {
    Window.SetDisplayText(Show(ThresholdedTrig(true)));
    LastKey = KeyCode::Cosine;
}

// The thresholded sine and cosine divided in extended; the quotient itself is not thresholded, so
// tg 90 is a division by zero and tg of 2^63 radians or more, 0 / 0, an invalid operation.
void TCalcEngine::ShowTrigQuotient(bool cotangent, std::string_view keyCode) {
    const double sine = ThresholdedTrig(false);
    const double cosine = ThresholdedTrig(true);
    double quotient = 0;
    StoreDouble(cotangent ? Div(cosine, sine) : Div(sine, cosine), quotient);
    Window.SetDisplayText(Show(quotient));
    LastKey = keyCode;
}

void TCalcEngine::Button32Click() {
    ShowTrigQuotient(false, KeyCode::Tangent);
}

void TCalcEngine::Button33Click() {
    ShowTrigQuotient(true, KeyCode::Cotangent);
}

// The angle in radians, converted to the chosen unit, rounded to a double, small values zeroed.
void TCalcEngine::InverseTrig(Extended (*radians)(Extended), std::string_view keyCode) {
    double value = 0;
    if (AngleUnit == AngleCode::Degrees) {
        const Extended angle = radians(Parse(Window.DisplayText(), DecimalSeparator));
        StoreDouble(Mul(Div(angle, Pi), 180), value);
    } else if (AngleUnit == AngleCode::Grads) {
        const Extended angle = radians(Parse(Window.DisplayText(), DecimalSeparator));
        StoreDouble(Mul(Div(angle, Pi), 200), value);
    } else if (AngleUnit == AngleCode::Radians) {
        StoreDouble(radians(Parse(Window.DisplayText(), DecimalSeparator)), value);
    } else {
        throw std::logic_error("no angle unit is selected");
    }
    Window.SetDisplayText(Show(Thresholded(value)));
    LastKey = keyCode;
}

void TCalcEngine::Button34Click() {
    InverseTrig(ArcSinRadians, KeyCode::ArcSine);
}

void TCalcEngine::Button35Click() {
    InverseTrig(ArcCosRadians, KeyCode::ArcCosine);
}

void TCalcEngine::Button36Click() {
    InverseTrig(ArcTgRadians, KeyCode::ArcTangent);
}

void TCalcEngine::Button37Click() {
    InverseTrig(ArcCtgRadians, KeyCode::ArcCotangent);
}

} // namespace quorvel
