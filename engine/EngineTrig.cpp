#include "Engine.h"
#include "NumberText.h"

#include <stdexcept>

namespace quorvel {

namespace {

// Compared in extended: the double nearest 1E-14 lies below the threshold and becomes 0 too.
double Thresholded(double value) {
    const Extended x = value;
    return -ZeroThreshold < x && x < ZeroThreshold ? +0.0 : value;
}

// How a unit's angles convert to and from radians: degrees and grads through pi and their
// measure of half a turn; radians as they are, since x times pi over pi is not always x in
// extended, and an overflow of x times pi belongs to the other two units.
struct TAngleScale {
    int HalfTurn = 0; // 180 degrees or 200 grads; 0 for radians

    Extended ToRadians(Extended angle) const {
        return HalfTurn == 0 ? angle : Div(Mul(angle, Pi), HalfTurn);
    }
    Extended FromRadians(Extended radians) const {
        return HalfTurn == 0 ? radians : Mul(Div(radians, Pi), HalfTurn);
    }
};

// Every unit is named: a unit the engine does not know is a fault of the program, reported
// before the display is read, instead of computing with no angle at all.
TAngleScale ScaleOf(TAngleCode unit) {
    if (unit == AngleCode::Degrees) {
        return {180};
    }
    if (unit == AngleCode::Grads) {
        return {200};
    }
    if (unit == AngleCode::Radians) {
        return {0};
    }
    throw std::logic_error("no angle unit is selected");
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

// The displayed angle in radians.
Extended TCalcEngine::DisplayedAngle() {
    const TAngleScale scale = ScaleOf(AngleUnit);
    return scale.ToRadians(Shown());
}

// Sine or cosine of the displayed angle, rounded to a double, then small values taken as zero.
double TCalcEngine::ThresholdedTrig(bool cosine) {
    const Extended radians = DisplayedAngle();
    double value = 0;
    StoreDouble(cosine ? Cos(radians) : Sin(radians), value);
    return Thresholded(value);
}

// "sin".
void TCalcEngine::Button31Click() {
    Show(ThresholdedTrig(false));
    LastKey = KeyCode::Sine;
}

// "cos".
void TCalcEngine::Button30Click() {
    Show(ThresholdedTrig(true));
    LastKey = KeyCode::Cosine;
}

// The thresholded sine and cosine divided in extended; the quotient itself is not thresholded, so
// tg 90 is a division by zero and tg of 2^63 radians or more, 0 / 0, an invalid operation.
void TCalcEngine::ShowTrigQuotient(bool cotangent, TKeyCode keyCode) {
    const double sine = ThresholdedTrig(false);
    const double cosine = ThresholdedTrig(true);
    double quotient = 0;
    StoreDouble(cotangent ? Div(cosine, sine) : Div(sine, cosine), quotient);
    Show(quotient);
    LastKey = keyCode;
}

void TCalcEngine::Button32Click() {
    ShowTrigQuotient(false, KeyCode::Tangent);
}

void TCalcEngine::Button33Click() {
    ShowTrigQuotient(true, KeyCode::Cotangent);
}

// The angle in radians, converted to the chosen unit, rounded to a double, small values zeroed.
void TCalcEngine::InverseTrig(Extended (*radians)(Extended), TKeyCode keyCode) {
    const TAngleScale scale = ScaleOf(AngleUnit);
    double value = 0;
    StoreDouble(scale.FromRadians(radians(Shown())), value);
    Show(Thresholded(value));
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
