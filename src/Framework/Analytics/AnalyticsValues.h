// How analytics values become text: every value reaches the analytics services as its JSON text.
#pragma once

#include "Framework/Analytics/AnalyticsParameters.h"

namespace Quorvane::Framework {

/// "null", true, 3, 1.5, or a text in double quotes.
std::string JsonText(const AnalyticsValue& value);
/// The same, but a text stays as it is.
std::string PlainText(const AnalyticsValue& value);
/// Every value replaced by its JSON text.
AnalyticsParameters WithJsonTexts(AnalyticsParameters parameters);
/// The values as the JSON object that holds them, in their order.
std::string ObjectText(const AnalyticsParameters& parameters);

bool IsNumeric(const AnalyticsValue& value);
/// 0 for what is not numeric.
double NumberOf(const AnalyticsValue& value);

} // namespace Quorvane::Framework
