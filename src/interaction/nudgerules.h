#pragma once

// The arrow-key nudges of the selected curves: which axis each key moves
// and by how much. The y shift divides by the value it is given on a
// logarithmic value axis and subtracts it on a linear one; the x shift
// subtracts it from every key.
namespace NudgeRules {

enum Nudge { Up, Down, BigUp, BigDown, Right, Left, BigRight, BigLeft };

bool isVertical(Nudge nudge);
// The two that move farther: Ctrl with an arrow key.
bool isBig(Nudge nudge);

// What the y shift is given on a logarithmic value axis: Up 32/33 (values
// x 33/32), Down 33/32, Ctrl+Up 8/9, Ctrl+Down 9/8.
double logFactor(Nudge nudge);
// What the y shift is given on a linear value axis showing lower..upper:
// Up and Ctrl+Up raise the values by 1/200 and 1/20 of the visible range,
// Down and Ctrl+Down lower them by as much.
double linearDelta(Nudge nudge, double lower, double upper);
// What the x shift is given: Right -0.25 (keys + 0.25), Left 0.25,
// Ctrl+Right -10, Ctrl+Left 10.
double keyDelta(Nudge nudge);

} // namespace NudgeRules
