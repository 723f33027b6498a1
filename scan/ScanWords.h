// The scan view's words for a row of the fill: its crossings, each with the pair behind it and
// worked by the crossing formula, and its runs.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "fill/FillTrace.h"
#include "platform/Texts.h"

// The polygon's vertices, from V0, or why it is not filled; none: empty.
QString VerticesText(const TracePolygon *polygon);
// "30, 135", or "none".
QString Joined(const std::vector<int> &values);
// Each crossing with the pair of the edge list behind it and that edge's own vertices, from which
// the crossing is worked: "30 (pair 1: (120, 180) to (30, 120)), ...", or "none".
QString CrossingsText(const TracePolygon &polygon, const TraceRow &row);
// Each crossing worked by the crossing formula on its edge's own vertices, a line each:
// "pair 2: 30 + (30 - 120)(50 - 30) / (20 - 120) = 30 + 18 = 48".
QString CrossingsWorked(const TracePolygon &polygon, const TraceRow &row);
// "30..134, 140..150", or "none".
QString RunsText(const std::vector<TraceRun> &runs);
// `text` with its first letter a capital.
QString Capitalised(QString text);
// `text` escaped for a rich-text label.
QString Html(const std::string &text);
QString Html(const TText &text);
