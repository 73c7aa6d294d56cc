// Numbers: their short texts, powers, ranges and angles. Texts follow the current culture; angles are degrees.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Quorvane::Extensions {

namespace ExtensionHelpers {
/// Entry i stands for 1000 to the power i + 1: "k", "m", "b", "t", "q", then "aa" to "zz".
extern const std::array<std::array<char, 3>, 681> CURRENCY_ABBREVATIONS;
} // namespace ExtensionHelpers

namespace DoubleExtensions {
/// From 1000 on, four characters and a suffix: "1.23k", "12.3k", "123k". Below that, a whole number.
std::string AbbrivateNum(double num);
std::string ToIntString(double num);
/// 1 for a power of 0 or less.
double Pow(double val, int pow);
double Clamp(double val, double min, double max);
} // namespace DoubleExtensions

namespace FloatExtensions {
/// As for the int below it. A number that no int holds is abbreviated as a double.
std::string AbbrivateNum(float num);
std::string ToIntString(float num);
float Pow(float val, int pow);
/// `t` is clamped to between 0 and 1.
double Lerp(float t, double start, double end);
/// The bounds may come in either order.
bool Between(float x, float min, float max, bool inclusive = false);
bool RandomChance(float numerator, float denominator = 100);
/// Whether the shorter way from the first to the second raises the angle.
bool IsClockwise(float angle1, float angle2);
/// An angle that is in the range already, at either end too, stays as it is.
float ToAngle180(float angle);
float ToAngle360(float angle);
Vector2 DegreeToDirection(float deg);
} // namespace FloatExtensions

namespace IntegerExtensions {
/// From 1000 on, two decimals and a suffix: "1.23k", "123.46k".
std::string AbbrivateNum(int num);
/// From 1000 on, as for a double.
std::string AbbrivateNum(std::uint64_t num);
/// Wraps around on overflow.
int Pow(int val, int pow);
/// False for bounds in the wrong order.
bool Between(int x, int min, int max, bool inclusive = false);
std::vector<int> AddRange(std::span<const int> a, std::span<const int> b);
/// From 0xRRGGBBAA.
Color ToColor(std::uint32_t colorCode);
Color ToColor(std::int32_t colorCode);
/// "1st", "12th", "22nd".
std::string GetOrderText(int index);
} // namespace IntegerExtensions

} // namespace Quorvane::Extensions
