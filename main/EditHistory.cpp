#include "main/EditHistory.h"

#include <QUndoCommand>
#include <algorithm>

namespace {

// Whether two states are the same but for the fill colour.
bool SameButColor(const EditorSnapshot &a, const EditorSnapshot &b) {
  EditorState colored = a.editor;
  colored.fillColor = b.editor.fillColor;
  return colored == b.editor && a.document == b.document;
}

std::size_t BytesOf(const EditorSnapshot &e) {
  return e.editor.lastFillPolygons.capacity() * sizeof(int) +
         static_cast<std::size_t>(e.document.capacity()) * sizeof(QChar);
}

} // namespace

// One step on the stack. Pushing it does it, and it is done already: the first redo is the push.
class EditHistory::Step : public QUndoCommand {
public:
  Step(EditHistory &history, const QString &name) : QUndoCommand(name), history_(history) {}

  void undo() override { history_.Apply(*this, true); }
  void redo() override {
    if (pushed_) {
      history_.Apply(*this, false);
    }
    pushed_ = true;
  }

  std::size_t Bytes() const {
    return sizeof(*this) + BytesOf(before) + BytesOf(after) + tables.Bytes() + pixels.Bytes() -
           sizeof(TableChange) - sizeof(TBitmapChange) +
           (removed.capacity() + added.capacity()) * sizeof(FillRecord) +
           static_cast<std::size_t>(text().capacity()) * sizeof(QChar);
  }

  bool point = false;
  int removes = 0;        // vertex clicks it took back
  bool colorOnly = false; // it changed nothing but the fill colour
  EditorSnapshot before;
  EditorSnapshot after;
  TableChange tables;
  TBitmapChange pixels;
  // The fills: the first `keep` stay; `removed` followed them before the step, `added` after it.
  std::size_t keep = 0;
  std::vector<FillRecord> removed;
  std::vector<FillRecord> added;
  Pen penBefore{};
  Pen penAfter{};

private:
  EditHistory &history_;
  bool pushed_ = false;
};

EditHistory::EditHistory(Fillora &store, TCanvas &canvas, std::vector<FillRecord> &fills,
                         RestoreEditor set)
    : store_(store), canvas_(canvas), fills_(fills), set_(std::move(set)), keptFills_(fills),
      tables_(std::make_unique<TableState>()) {
  stack_.setUndoLimit(MaxSteps);
  finish_.setSingleShot(true);
  finish_.setInterval(0);
  QObject::connect(&finish_, &QTimer::timeout, [this] { Finish(); });
}

EditHistory::~EditHistory() = default;

void EditHistory::Begin(const std::string &name, const EditorSnapshot &now, bool point) {
  Finish();
  if (pixels_.empty()) {
    const TBitmap &bitmap = canvas_.Bitmap();
    pixels_.assign(bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height());
    touched_.Clear();
  }
  recording_ = true;
  name_ = name;
  point_ = point;
  removes_ = 0;
  editor_ = now;
  SaveTables(store_, *tables_);
  pen_ = {canvas_.Pen->Color, canvas_.Brush->Color, canvas_.PenPosX(), canvas_.PenPosY()};
}

bool EditHistory::End(const EditorSnapshot &now) {
  if (!recording_) {
    return false;
  }
  recording_ = false;
  // Most steps are named as the one before: the name's text is made again only for another.
  if (name_ != textOf_) {
    textOf_ = name_;
    text_ = QString::fromStdString(name_);
  }
  auto step = std::make_unique<Step>(*this, text_);
  step->point = point_;
  step->removes = removes_;
  step->before = std::move(editor_);
  step->after = now;
  step->tables = TableChange::Between(*tables_, store_);

  // The fills: what follows the part both share.
  const std::size_t shared = static_cast<std::size_t>(
      std::mismatch(keptFills_.begin(), keptFills_.end(), fills_.begin(), fills_.end()).first -
      keptFills_.begin());
  step->keep = shared;
  step->removed.assign(keptFills_.begin() + static_cast<long>(shared), keptFills_.end());
  step->added.assign(fills_.begin() + static_cast<long>(shared), fills_.end());
  keptFills_.resize(shared);
  keptFills_.insert(keptFills_.end(), step->added.begin(), step->added.end());

  step->penBefore = pen_;
  step->penAfter = {canvas_.Pen->Color, canvas_.Brush->Color, canvas_.PenPosX(), canvas_.PenPosY()};
  const bool othersSame = step->tables.Empty() && step->removed.empty() && step->added.empty() &&
                          SameButColor(step->before, step->after);
  // Kept whatever its pixels: they are found later, from the pixels it touched as they are now.
  // A step that touched much of the area (a fill, Erase) is compared now: the comparison costs
  // little beside its drawing, and a copy of that much would cost as much as it.
  constexpr std::size_t MostCopied = std::size_t{1} << 15;
  if (!othersSame && !touched_.Empty() && drawn_.Copy(canvas_.Bitmap(), touched_, MostCopied)) {
    touched_.Clear();
    unfinished_ = step.get();
    finish_.start();
    stack_.push(step.release());
    ++recorded_;
    return true;
  }

  // The pixels, where the canvas drew; and the copy brought up to date: elsewhere it is the same.
  step->pixels = TBitmapChange::Between(pixels_.data(), canvas_.Bitmap(), touched_);
  step->pixels.Redo(pixels_.data());
  touched_.Clear();
  const bool drawingSame = othersSame && step->pixels.Empty();
  if (drawingSame && step->before.editor.fillColor == step->after.editor.fillColor) {
    return false;
  }
  step->colorOnly = drawingSame && step->removes == 0;
  stack_.push(step.release());
  ++recorded_;
  return true;
}

void EditHistory::Finish() {
  if (unfinished_ == nullptr) {
    return;
  }
  finish_.stop();
  unfinished_->pixels = TBitmapChange::Between(pixels_.data(), drawn_);
  unfinished_->pixels.Redo(pixels_.data());
  unfinished_ = nullptr;
  drawn_.Clear();
}

template <class Take> void EditHistory::WalkReach(Take take) const {
  int takenBack = 0; // by the steps walked so far, of the clicks below them
  for (int i = stack_.index() - 1; i >= 0; --i) {
    const auto *step = static_cast<const Step *>(stack_.command(i));
    if (step->removes > 0) {
      takenBack += step->removes;
    } else if (step->point) {
      if (takenBack > 0) {
        --takenBack;
        continue;
      }
      if (!take(i) || step->before.editor.startNewPolygon) {
        break; // or the polygon's first click
      }
    } else if (!step->colorOnly) {
      break;
    }
  }
}

std::vector<int> EditHistory::Reach() const {
  std::vector<int> reach;
  WalkReach([&reach](int i) {
    reach.push_back(i);
    return true;
  });
  return reach;
}

// The strip asks after every click: the walk stops at the first click in reach.
bool EditHistory::CanTakeBack() const {
  bool found = false;
  WalkReach([&found](int) {
    found = true;
    return false;
  });
  return found;
}

TRect EditHistory::TakeBack(bool all) {
  Finish();
  TRect written;
  for (int i : Reach()) {
    const auto *step = static_cast<const Step *>(stack_.command(i));
    Apply(*step, true, false);
    Touched(applied_);
    written = written.Empty()    ? applied_
              : applied_.Empty() ? written
                                 : TRect{std::min(written.left, applied_.left),
                                         std::min(written.top, applied_.top),
                                         std::max(written.right, applied_.right),
                                         std::max(written.bottom, applied_.bottom)};
    ++removes_;
    if (!all) {
      break;
    }
  }
  return written;
}

TRect EditHistory::Undo() {
  Finish();
  applied_ = {};
  stack_.undo();
  return applied_;
}

TRect EditHistory::Redo() {
  Finish();
  applied_ = {};
  stack_.redo();
  return applied_;
}

void EditHistory::Apply(const Step &step, bool undo, bool kept) {
  std::uint32_t *bits = canvas_.Bitmap().Bits();
  if (undo) {
    step.pixels.Undo(bits);
    step.tables.Undo(store_);
  } else {
    step.pixels.Redo(bits);
    step.tables.Redo(store_);
  }
  applied_ = step.pixels.Area();

  const std::vector<FillRecord> &tail = undo ? step.removed : step.added;
  auto replaceTail = [&](std::vector<FillRecord> &fills) {
    fills.resize(step.keep);
    fills.insert(fills.end(), tail.begin(), tail.end());
  };
  replaceTail(fills_);
  if (kept) {
    undo ? step.pixels.Undo(pixels_.data()) : step.pixels.Redo(pixels_.data());
    replaceTail(keptFills_);
  }

  const Pen &pen = undo ? step.penBefore : step.penAfter;
  canvas_.Pen->Color = pen.pen;
  canvas_.Brush->Color = pen.brush;
  canvas_.MoveTo(pen.x, pen.y);

  set_(undo ? step.after : step.before, undo ? step.before : step.after);
}

std::size_t EditHistory::Bytes() const {
  std::size_t bytes = sizeof(*this) + sizeof(TableState) + BytesOf(editor_) +
                      pixels_.capacity() * sizeof(std::uint32_t) +
                      keptFills_.capacity() * sizeof(FillRecord) + drawn_.Bytes() - sizeof(drawn_);
  for (int i = 0; i < stack_.count(); ++i) {
    bytes += static_cast<const Step *>(stack_.command(i))->Bytes();
  }
  return bytes;
}
