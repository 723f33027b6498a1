/*
 * Moves polygons between the editor and the system clipboard. The constructor binds the two keys.
 * Copying takes the editor's polygons, writes them with WriteSvg, adds a picture of them and hands
 * both to the clipboard. Pasting picks the bytes, runs them through ReadSvg and gives the polygons
 * to the editor inside one recorded step. Both ways end a drag first and finish by telling the
 * outcome on the status strip, with a beep on failure.
 */
#include "main/ClipboardCommands.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QWidget>
#include <algorithm>

#include "canvas/DrawingArea.h"
#include "edit/DrawingEditor.h"
#include "main/EditCommands.h"
#include "main/StatusStrip.h"
#include "main/StepRecorder.h"
#include "main/Unit1.h"
#include "main/WindowCommand.h"
#include "platform/Texts.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

namespace {

const char *const SvgType = "image/svg+xml";

TText NothingToCopy() {
  return FILLORA_TEXT("ClipboardCommands", "Nothing to copy: select a polygon in Select mode, or "
                                           "check Apply for all objects.");
}

TText NothingToPaste() {
  return FILLORA_TEXT("ClipboardCommands", "Nothing to paste: the clipboard holds no SVG drawing.");
}

TText Polygons(std::size_t n) {
  return n == 1 ? FILLORA_TEXT("ClipboardCommands", "1 polygon")
                : FILLORA_TEXT("ClipboardCommands", "%1 polygons").Arg(static_cast<long long>(n));
}

// The drawing area's pixels round the polygons, their discs included.
QImage Picture(const TBitmap &bitmap, const std::vector<PolygonRecord> &polygons) {
  // The box starts inside out, so the first point sets all four sides. With no point it would stay
  // so; CopyData returns before calling this for an empty list.
  int left = AreaWidth, top = AreaHeight, right = 0, bottom = 0;
  for (const PolygonRecord &p : polygons) {
    for (const DrawingPoint &q : p.points) {
      left = std::min(left, q.x);
      top = std::min(top, q.y);
      right = std::max(right, q.x);
      bottom = std::max(bottom, q.y);
    }
  }
  // This image only borrows the bitmap's memory, 4 bytes a pixel. The copy below owns its pixels,
  // so the clipboard's picture does not change when the canvas is drawn on again.
  const QImage area(reinterpret_cast<const uchar *>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                    bitmap.Width() * 4, QImage::Format_RGB32);
  // Points (2, 20) and (30, 40) give corners (-3, 15) and (35, 45), cut at the left edge to (0,
  // 15). Without the intersection, QImage::copy would add blank pixels outside the area.
  return area.copy(
      QRect(QPoint(left - 5, top - 5), QPoint(right + 5, bottom + 5)).intersected(area.rect()));
}

} // namespace

ClipboardCommands::ClipboardCommands(TForm1 &window) : window_(window) {
  QWidget *handle = window.Handle();
  auto command = [handle](const TText &text, QKeySequence::StandardKey key,
                          std::function<void()> run) {
    // A standard key can have several bindings on a platform; the command gets the whole list.
    AddWindowCommand(handle, text, QKeySequence::keyBindings(key), std::move(run));
  };
  // Both lambdas hold `this`, so the object must stay in place for as long as the window can run
  // the commands.
  command(FILLORA_TEXT("ClipboardCommands", "&Copy"), QKeySequence::Copy, [this] { Copy(); });
  command(FILLORA_TEXT("ClipboardCommands", "&Paste"), QKeySequence::Paste,
          [this] { PasteClipboard(); });
}

// The caller owns the new object; Copy passes it on to the clipboard, which takes it over.
QMimeData *ClipboardCommands::CopyData() {
  const std::vector<PolygonRecord> polygons = window_.edit_->CopiedPolygons();
  if (polygons.empty()) {
    return nullptr;
  }
  DrawingRecord drawing;
  drawing.polygons = polygons;
  drawing.fillColor = FillColor;
  // Only the polygons and the fill colour are set, so the SVG carries no fills, title, notes or
  // questions.
  const QByteArray svg = WriteSvg(drawing);
  auto *data = new QMimeData;
  data->setData(QString::fromLatin1(SvgType), svg);
  data->setText(QString::fromUtf8(svg));
  data->setImageData(Picture(window_.Image1->Canvas->Bitmap(), polygons));
  return data;
}

void ClipboardCommands::Copy() {
  window_.editing_->EndDrag();
  StatusStrip &strip = *window_.strip_;
  QMimeData *data = CopyData();
  if (!data) {
    Beep();
    strip.Say(NothingToCopy());
  } else {
    const std::size_t n = window_.edit_->CopiedPolygons().size();
    QGuiApplication::clipboard()->setMimeData(data);
    strip.Say(FILLORA_TEXT("ClipboardCommands", "Copied %1; Ctrl+V pastes.").Arg(Polygons(n)));
  }
  window_.ShowStrip();
}

void ClipboardCommands::PasteClipboard() {
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  QByteArray bytes;
  // The SVG type is preferred, as its bytes reach the reader untouched. Plain text is the
  // fallback, and with neither the bytes stay empty, which Paste reports.
  if (data && data->hasFormat(QString::fromLatin1(SvgType))) {
    bytes = data->data(QString::fromLatin1(SvgType));
  } else if (data && data->hasText()) {
    bytes = data->text().toUtf8();
  }
  Paste(bytes);
}

void ClipboardCommands::Paste(const QByteArray &bytes) {
  window_.editing_->EndDrag();
  StatusStrip &strip = *window_.strip_;
  strip.Clear();
  if (bytes.trimmed().isEmpty()) {
    Beep();
    strip.Say(NothingToPaste());
    window_.ShowStrip();
    return;
  }
  const SvgReading reading = ReadSvg(bytes);
  const TText message = SvgReadingText(
      reading, Translated(FILLORA_TEXT("ClipboardCommands", "the clipboard's drawing")));
  // Tested before the step is recorded, so a file without polygons leaves no step. If it was read
  // but the reader has nothing to say, the general message stands in.
  if (reading.refused || reading.drawing.polygons.empty()) {
    Beep();
    strip.Say(reading.refused || !message.Empty() ? message : NothingToPaste());
    window_.ShowStrip();
    return;
  }
  TText refusal;
  int offset = 0;
  // The lambda writes to the locals above, so Record must run it before returning.
  window_.steps_->Record(PasteStep, [&] {
    refusal = window_.edit_->PastePolygons(reading.drawing.polygons, &offset);
  });
  if (!refusal.Empty()) {
    Beep();
    strip.Say(refusal);
  } else {
    TText said = (offset > 0 ? FILLORA_TEXT("ClipboardCommands",
                                            "Pasted %1, %2 pixels right and down of the "
                                            "same polygon already there.")
                             : FILLORA_TEXT("ClipboardCommands", "Pasted %1."))
                     .Arg(Polygons(reading.drawing.polygons.size()));
    // Only the wording with an offset has a %2 to fill.
    if (offset > 0) {
      said.Arg(offset);
    }
    strip.Say(message.Empty() ? said
                              : FILLORA_TEXT("ClipboardCommands", "%1 %2").Arg(said).Arg(message));
  }
  window_.ShowStrip();
}
