// The panel "Vertex table": the store's vertex records in order, grouped by polygon, and the
// polygon table, following every change to the drawing. A vertex's x and y can be typed, a vertex
// inserted after another or removed, each one step of the history; the grid and snap are set
// here too. Hovering a record marks its vertex on the drawing area.
#pragma once

#include <QPointer>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/Text.h"

class GridOverlay;
class QCheckBox;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TForm1;

class VertexTablePanel {
public:
  // The panel of `window`, whose editor, steps and strip must exist already; `grid` is the
  // drawing area's. The panel is made when first opened.
  VertexTablePanel(TForm1 &window, GridOverlay &grid);
  ~VertexTablePanel();
  VertexTablePanel(const VertexTablePanel &) = delete;
  VertexTablePanel &operator=(const VertexTablePanel &) = delete;

  // The window's keys: Ctrl+T opens the panel, Ctrl+G shows or hides the grid, Ctrl+Shift+G
  // turns snap on or off; the strip says which.
  void AddKeys();
  void ToggleGrid();
  void ToggleSnap();
  // Shows the panel beside the window and brings it to the front.
  void Open();
  // The panel, once opened; null again once it is deleted.
  QWidget *Widget() const;
  QTreeWidget *Records() const { return records_; }
  QTreeWidget *PolygonTable() const { return table_; }
  // After any change to the drawing: the panel shows it at once.
  void Follow();
  // The grid's controls show what the keys set.
  void GridChanged();

  // The typed edits, by record, as the panel's rows make them; each a step of its own.
  void SetVertex(int record, int x, int y);
  void InsertAfter(int record);
  void Remove(int record);

  static constexpr const char *TypeStep = QT_TRANSLATE_NOOP("StepName", "Type vertex");
  static constexpr const char *InsertStep = QT_TRANSLATE_NOOP("StepName", "Insert vertex");
  static constexpr const char *RemoveStep = QT_TRANSLATE_NOOP("StepName", "Remove vertex");

private:
  void Build();
  void Edited(QTreeWidgetItem *item, int column);
  int CurrentRecord() const;
  void Hover(QTreeWidgetItem *item);
  // Runs the editor's edit as a step named `name`; a refusal is told in the strip.
  void Step(const char *name, const std::function<TText()> &edit);

  TForm1 &window_;
  GridOverlay &grid_;
  QPointer<QWidget> panel_;
  QTreeWidget *records_ = nullptr;
  QTreeWidget *table_ = nullptr;
  QCheckBox *gridBox_ = nullptr;
  QComboBox *spacingBox_ = nullptr;
  QCheckBox *snapBox_ = nullptr;
  bool filling_ = false;   // the panel is writing its rows, no edit of the user's
  std::vector<int> shape_; // what the rows were built for: each record's kind and polygon
  std::vector<QTreeWidgetItem *> rows_; // the item of each record
};
