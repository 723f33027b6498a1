// The scan view's comparison of rules: another vertex rule or rounding to work the last Fill
// under, and every polygon of it worked again and set beside Fillora's fill.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fill/FillTrace.h"
#include "scan/ScanMagnifier.h"
#include "teach/RuleCompare.h"

class QComboBox;

// The rule and the rounding to choose from, in a row. The polygons are named by their position
// in the trace.
class ComparePanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ComparePanel)

public:
  explicit ComparePanel(QWidget *parent);

  FillChoice Choice() const { return choice_; }
  // Shows `choice` in the lists; returns whether it is another than the one before, which the
  // trace must then be worked under again (Rework).
  bool SetChoice(FillChoice choice);
  // The user chose a rule or a rounding in the lists.
  std::function<void(FillChoice choice)> OnChoose;
  // Whether the lists take a choice; the captions stay as they are.
  void EnableChoice(bool on);
  // The captions and the lists' names in the language now chosen.
  void Retranslate();

  // Works every polygon of `trace` again under the choice, on copies that nobody sees; with
  // Fillora's own choice, none.
  void Rework(const FillTrace &trace);
  // Polygon `position` worked under the choice, and set beside Fillora's fill; null with
  // Fillora's own choice.
  const WorkedFill *Worked(int position) const;
  const RuleComparison *Comparison(int position) const;

  // What the comparison says at row y of polygon `position`: how many rows differ, and whether
  // row y, when it is scanned, differs and why.
  QString Words(int position, int y, bool scanned) const;
  // What the picture shows of polygon `position`, traced as `traced`, at row y: the rule's runs
  // painted and its crossings framed, Fillora's crossings circled, both followed, and the rows
  // where they differ marked.
  ScanMagnifier::Scene Scene(const TracePolygon &traced, int position, int y) const;
  // The rows of polygon `position` that differ, top to bottom.
  std::vector<int> DifferingRows(int position) const;
  // The row that differs next after row y, or before it.
  std::optional<int> NextDiffering(int position, int y) const;
  std::optional<int> PreviousDiffering(int position, int y) const;

  // The trace table of `trace` (RuleTraceTable): with a choice other than Fillora's, its rows
  // under that choice follow; with the textbook's, then an empty line and its active edges
  // (AetTable).
  std::string TraceText(const FillTrace &trace, char separator) const;
  // Every polygon of `trace` as the choice fills it.
  std::vector<TracePolygon> Painted(const FillTrace &trace) const;

private:
  FillChoice choice_;
  // With a choice other than Fillora's: every polygon of the trace worked under it, and set
  // beside Fillora's fill.
  std::vector<WorkedFill> worked_;
  std::vector<RuleComparison> comparisons_;

  QComboBox *rules_;
  QComboBox *roundings_;
};
