// The choices the tests work fills under, each named for what it changes of Fillora's own.
#pragma once

#include "fill/FillChoice.h"

constexpr FillChoice kDefault{};
constexpr FillChoice kNearest{Rule::Fillora, CrossingRounding::Nearest};
constexpr FillChoice kPrevious{Rule::PreviousVertex, CrossingRounding::TowardFirstPoint};
constexpr FillChoice kPreviousNearest{Rule::PreviousVertex, CrossingRounding::Nearest};
constexpr FillChoice kWhole{Rule::NoShortening, CrossingRounding::TowardFirstPoint};
constexpr FillChoice kWholeNearest{Rule::NoShortening, CrossingRounding::Nearest};
constexpr FillChoice kNewPoint{Rule::ShortenedStartPoint, CrossingRounding::TowardFirstPoint};
constexpr FillChoice kNewPointNearest{Rule::ShortenedStartPoint, CrossingRounding::Nearest};
