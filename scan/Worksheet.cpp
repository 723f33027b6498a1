/*
 * Lays out a traced drawing and its questions as a worksheet and paints it, as PDF bytes or on a
 * printer, through one painter for both. Exporting and printing first turn away a drawing with
 * nothing to show, then ask for the options, then for a file or printer. The painter makes its
 * questions and text first, divides the drawing into tiles and the text into pages, and only then
 * paints, because every footer names the total number of pages. Sizes are given in millimetres and
 * converted to device units by the device's resolution.
 */
#include "scan/Worksheet.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QHashFunctions>
#include <QLocale>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>

#include "platform/SafeWrite.h"
#include "platform/Texts.h"
#include "scan/ScanWords.h"
#include "teach/TextbookQuestions.h"
#include "teach/Worksheet.h"

namespace {

// Millimetres on the page.
constexpr double MarginMm = 15;
constexpr double LeastCellMm = 2;
constexpr double MostCellMm = 6;
constexpr double RowLabelsMm = 14;    // left of the grid: row numbers and the rows asked about
constexpr double ColumnLabelsMm = 5;  // above the grid: column numbers
constexpr double VertexLabelsMm = 18; // right of the grid: room for a vertex's label
constexpr double FooterMm = 8;
constexpr double GapMm = 3;
// The grid's own colour: nothing else on the page is drawn in it.
const QColor GridColour(80, 130, 245);

// Kept reads and Keep writes under these same keys; changing one makes the program forget what the
// user had chosen under it.
const char *const FurtherKey = "Worksheet/questions";
const char *const SeedKey = "Worksheet/seed";
const char *const AnswerKeyKey = "Worksheet/answerKey";
const char *const PaperKey = "Worksheet/paper";

// The margins belong to the page layout, so the painter's origin lies inside them and the device's
// width and height are those of the printable area.
QPageLayout PageLayoutOf(QPageSize::PageSizeId paper) {
  return QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

QFont SheetFont(double points, bool bold = false) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  // No ligatures: the text read back from the file (searched, copied) is the words as written.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// A paragraph of the question pages: an optional number in a column of its own before it.
struct Block {
  QString number;
  QString text;
  QFont font;
  // Dropped where the block comes first on its page.
  double before = 0; // space above it, in millimetres
  bool newPage = false;
};

// A block placed on a page, its top in device units.
struct Placed {
  // Points into the painter's list of blocks, which must not grow or move while placed blocks are
  // in use.
  const Block *block = nullptr;
  double top = 0;
};

// Paints one worksheet, once: making the blocks appends to the lists without clearing them. The
// source and options are held by reference and must outlive the painter.
class SheetPainter {
  Q_DECLARE_TR_FUNCTIONS(Worksheet)

public:
  SheetPainter(QPagedPaintDevice &device, const WorksheetSource &source,
               const WorksheetOptions &options)
      : device_(device), source_(source), options_(options),
        dpi_(device.logicalDpiX() > 0 ? device.logicalDpiX() : 72) {}

  int Paint();

private:
  // At 600 dots per inch, 15 mm is 15 * 600 / 25.4, about 354 units.
  double Mm(double mm) const { return mm * dpi_ / 25.4; }
  double WidthMm() const { return device_.width() * 25.4 / dpi_; }
  double HeightMm() const { return device_.height() * 25.4 / dpi_; }
  double TextHeight(const QFont &font, double width, const QString &text) const;
  double BlockHeight(const Block &block) const;

  void MakeBlocks();
  void AddPolygonHeading(int polygon);
  QString QuestionWords(const SheetQuestion &q) const;
  QString AnswerWords(const SheetQuestion &q) const;
  std::vector<std::vector<Placed>> LayOutBlocks() const;

  double HeaderHeight() const;
  void PaintHeader(QPainter &painter, int tile, int tiles) const;
  void PaintTile(QPainter &painter, const SheetTile &tile, double cell) const;
  void PaintFooter(QPainter &painter, int page, int pages) const;
  void PaintBlocks(QPainter &painter, const std::vector<Placed> &page) const;

  QPagedPaintDevice &device_;
  const WorksheetSource &source_;
  const WorksheetOptions &options_;
  // The horizontal resolution, used for both directions. The constructor puts 72 in place of one
  // that is not positive, so the conversions to millimetres never divide by zero.
  double dpi_;
  std::vector<SheetQuestion> questions_;
  std::vector<Block> blocks_;
  // Sorted and without duplicates once MakeBlocks is done, as the binary search in PaintTile
  // needs. Rows of all polygons share the list.
  std::vector<int> askedRows_;
  // Set by Paint from the header's height before any tile is painted, and the same on every tile.
  double gridTopMm_ = 0;
};

// Wraps the text at `width` using the device's own metrics, so the result is in device units. The
// rectangle's huge height keeps it from limiting the text.
double SheetPainter::TextHeight(const QFont &font, double width, const QString &text) const {
  const QFontMetricsF metrics(font, &device_);
  return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
}

// Measures the text beside the 8 mm number column, the same indent as in PaintBlocks. A block
// without a number is painted across the full width but still measured at this narrower one, so it
// needs no more height than was set aside.
double SheetPainter::BlockHeight(const Block &block) const {
  return Mm(block.before) + TextHeight(block.font, device_.width() - Mm(8), block.text);
}

QString SheetPainter::QuestionWords(const SheetQuestion &q) const {
  const FillTrace &trace = source_.trace;
  switch (q.question.kind) {
  case QuestionKind::Crossings:
    return tr("Row %1 crosses the outline at columns ____ , ____ ; the runs painted are ____")
        .arg(q.question.row);
  case QuestionKind::Rule: {
    const TracePolygon &polygon = trace.polygons[static_cast<std::size_t>(q.polygon)];
    const TraceEdge *e = EdgeLeaving(polygon, q.question.vertex);
    const QString vertex = QString::fromStdString(VertexName(polygon, q.question.vertex));
    // Without an edge to look at, the question falls back to the ordinary wording, so a null `e`
    // is never followed.
    QString words =
        e && e->closing
            ? tr("Which case does the vertex rule give the closing edge, leaving %1? ____")
                  .arg(vertex)
            : tr("Which case does the vertex rule give the edge leaving %1? ____").arg(vertex);
    const std::vector<EdgeCase> choices = RuleChoices(polygon, q.question.vertex);
    for (std::size_t i = 0; i < choices.size(); ++i) {
      // Each choice starts a line of its own, numbered from 1 in the order RuleChoices gives.
      words +=
          QStringLiteral("\n(%1) ").arg(i + 1) + Capitalised(Translated(EdgeCaseWords(choices[i])));
    }
    return words;
  }
  case QuestionKind::Tables:
    return Translated(AetQuiz::Words({q.question.tables, q.question.row, q.question.edge})) +
           QStringLiteral(" ____");
  }
  return QString();
}

QString SheetPainter::AnswerWords(const SheetQuestion &q) const {
  // The answer is worked from the same trace the drawing is painted from. Crossings and runs are
  // put into a sentence here; the other kinds bring their own words.
  const SheetAnswer answer = AnswerOf(source_.trace, q);
  QString words;
  if (q.question.kind == QuestionKind::Crossings) {
    words = tr("Row %1 crosses the outline at columns %2; the runs painted are %3.")
                .arg(q.question.row)
                .arg(Joined(answer.crossings), RunsText(answer.runs));
  } else {
    words = Capitalised(Translated(answer.words));
  }
  if (!answer.explanation.Empty()) {
    words += "\n" + Translated(answer.explanation);
  }
  return words;
}

void SheetPainter::AddPolygonHeading(int polygon) {
  // `polygon` is an index from 0, and the heading counts from 1: index 0 is headed "Polygon 1".
  const TracePolygon &p = source_.trace.polygons[static_cast<std::size_t>(polygon)];
  blocks_.push_back({QString(), tr("Polygon %1").arg(polygon + 1), SheetFont(11, true), 4});
  blocks_.push_back({QString(), VerticesText(&p), SheetFont(9), 1});
}

void SheetPainter::MakeBlocks() {
  // The source's own questions and the number of further ones asked for go in together with the
  // seed; the order that comes back sets the numbering on both the question pages and the answer
  // key.
  questions_ =
      WorksheetQuestions(source_.trace, source_.questions, options_.further, options_.seed);
  for (const SheetQuestion &q : questions_) {
    askedRows_.push_back(q.question.row);
  }
  // std::unique removes only equal neighbours, so the rows are sorted first: 40, 12, 40 becomes
  // 12, 40.
  std::sort(askedRows_.begin(), askedRows_.end());
  askedRows_.erase(std::unique(askedRows_.begin(), askedRows_.end()), askedRows_.end());

  blocks_.push_back({QString(), tr("Questions"), SheetFont(14, true), 0, true});
  blocks_.push_back({QString(), tr("Name: ______________________________"), SheetFont(10), 3});
  // No polygon has the index -1, so the first question always gets a heading.
  int polygon = -1;
  for (std::size_t i = 0; i < questions_.size(); ++i) {
    // A heading is added whenever the polygon differs from the previous question's: questions on
    // polygons 0, 0, 1 give two headings.
    if (questions_[i].polygon != polygon) {
      polygon = questions_[i].polygon;
      AddPolygonHeading(polygon);
    }
    blocks_.push_back(
        {QStringLiteral("%1.").arg(i + 1), QuestionWords(questions_[i]), SheetFont(10), 5});
  }
  // The question page, with its title and name line, is made even without questions; an answer key
  // is not.
  if (!options_.answerKey || questions_.empty()) {
    return;
  }
  blocks_.push_back({QString(), tr("Answer key"), SheetFont(14, true), 0, true});
  // Reset so that the key starts with a polygon heading of its own, as the questions did.
  polygon = -1;
  for (std::size_t i = 0; i < questions_.size(); ++i) {
    if (questions_[i].polygon != polygon) {
      polygon = questions_[i].polygon;
      AddPolygonHeading(polygon);
    }
    blocks_.push_back(
        {QStringLiteral("%1.").arg(i + 1), AnswerWords(questions_[i]), SheetFont(9.5), 3});
  }
}

std::vector<std::vector<Placed>> SheetPainter::LayOutBlocks() const {
  std::vector<std::vector<Placed>> pages;
  // The lowest point text may reach; the strip below it is the footer's.
  const double bottom = device_.height() - Mm(FooterMm);
  double y = 0;
  for (const Block &b : blocks_) {
    const double text = BlockHeight(b) - Mm(b.before);
    // A block is moved whole, never split. With the bottom at 1000, y at 900, a space of 50 and a
    // text of 60, it would end at 1010, so it opens a new page and starts at 0.
    if (b.newPage || pages.empty() || (!pages.back().empty() && y + Mm(b.before) + text > bottom)) {
      pages.emplace_back();
      y = 0;
    }
    const double before = pages.back().empty() ? 0 : Mm(b.before);
    // The address stays good because MakeBlocks has finished filling the list before the layout
    // starts.
    pages.back().push_back({&b, y + before});
    y += before + text;
  }
  return pages;
}

// Adds up the same fonts, widths and 1.5 mm gap that PaintHeader uses for the first tile; a change
// to one must be made in the other, or the header runs into the column numbers.
double SheetPainter::HeaderHeight() const {
  const double width = device_.width();
  double height = TextHeight(SheetFont(16, true), width, QString::fromStdString(source_.title));
  if (!source_.note.empty()) {
    height += Mm(1.5) + TextHeight(SheetFont(10), width, QString::fromStdString(source_.note));
  }
  // Keeps room for one line of the font the later tiles' headers use, even when title and note are
  // both empty.
  return std::max(height, TextHeight(SheetFont(10), width, QStringLiteral("0")));
}

void SheetPainter::PaintHeader(QPainter &painter, int tile, int tiles) const {
  const double width = device_.width();
  // Title and note stand on the first tile only; later tiles say which part of the drawing they
  // are.
  if (tile > 0) {
    painter.setFont(SheetFont(10));
    painter.drawText(QRectF(0, 0, width, Mm(10)), Qt::AlignLeft | Qt::AlignTop,
                     tr("The drawing, part %1 of %2").arg(tile + 1).arg(tiles));
    return;
  }
  const QString title = QString::fromStdString(source_.title);
  const QFont titleFont = SheetFont(16, true);
  const double titleHeight = TextHeight(titleFont, width, title);
  painter.setFont(titleFont);
  painter.drawText(QRectF(0, 0, width, titleHeight), Qt::TextWordWrap, title);
  if (!source_.note.empty()) {
    const QString note = QString::fromStdString(source_.note);
    const QFont noteFont = SheetFont(10);
    painter.setFont(noteFont);
    painter.drawText(QRectF(0, titleHeight + Mm(1.5), width, TextHeight(noteFont, width, note)),
                     Qt::TextWordWrap, note);
  }
}

// Paints one tile's share of the drawing in layers: grid, numbers, outlines, then vertex labels,
// whose white boxes must come last to cover the lines beneath them. Drawing coordinates become
// page positions through the two lambdas, which subtract the tile's first column or row.
void SheetPainter::PaintTile(QPainter &painter, const SheetTile &tile, double cellMm) const {
  const double c = Mm(cellMm);
  const double ox = Mm(RowLabelsMm);
  const double oy = Mm(gridTopMm_);
  const QRectF grid(ox, oy, tile.columns * c, tile.rows * c);
  // The half puts the point in the middle of the pixel's cell: with a tile starting at column 20
  // and cells of 6 mm, column 20 is centred 3 mm into the grid and column 21 9 mm.
  auto centreX = [&](int x) { return ox + (x - tile.left + 0.5) * c; };
  auto centreY = [&](int y) { return oy + (y - tile.top + 0.5) * c; };

  // The pixel grid: a line between every two columns and rows, every tenth a little heavier.
  for (int i = 0; i <= tile.columns; ++i) {
    // Counts in the drawing's columns, not the tile's, so the heavier lines carry on from one tile
    // to the next: in a tile starting at column 25, the line at i = 5 is column 30's.
    painter.setPen(QPen(GridColour, Mm((tile.left + i) % 10 == 0 ? 0.25 : 0.1)));
    painter.drawLine(QPointF(ox + i * c, oy), QPointF(ox + i * c, grid.bottom()));
  }
  for (int i = 0; i <= tile.rows; ++i) {
    painter.setPen(QPen(GridColour, Mm((tile.top + i) % 10 == 0 ? 0.25 : 0.1)));
    painter.drawLine(QPointF(ox, oy + i * c), QPointF(grid.right(), oy + i * c));
  }

  // Column numbers above, row numbers to the left; the rows asked about marked.
  painter.setPen(Qt::black);
  painter.setFont(SheetFont(7));
  for (int x = tile.left; x < tile.left + tile.columns; ++x) {
    if (x % 10 == 0) {
      painter.drawText(
          QRectF(centreX(x) - Mm(6), oy - Mm(ColumnLabelsMm), Mm(12), Mm(ColumnLabelsMm - 0.5)),
          Qt::AlignHCenter | Qt::AlignBottom, QString::number(x));
    }
  }
  for (int y = tile.top; y < tile.top + tile.rows; ++y) {
    // An asked row gets its number even when it is not a tenth one: with row 27 asked, 20, 27 and
    // 30 are numbered, and 27 is bold with a marker.
    const bool asked = std::binary_search(askedRows_.begin(), askedRows_.end(), y);
    if (!asked && y % 10 != 0) {
      continue;
    }
    // The number ends 4 mm left of the grid, which leaves room for the marker: its tip is 0.6 mm
    // from the grid and its base 2.4 mm further out.
    const QRectF label(ox - Mm(RowLabelsMm), centreY(y) - Mm(2), Mm(RowLabelsMm - 4), Mm(4));
    painter.setFont(SheetFont(7, asked));
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    if (asked) {
      // Half the marker's height, reduced for cells under 2 mm so that it reaches little beyond
      // its own row.
      const double h = std::min(Mm(1.2), c * 0.6);
      const QPointF tip(ox - Mm(0.6), centreY(y));
      const QPointF points[] = {
          tip, {tip.x() - Mm(2.4), tip.y() - h}, {tip.x() - Mm(2.4), tip.y() + h}};
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::black);
      painter.drawPolygon(points, 3);
      // Text is drawn with the pen, so without setting it back the numbers of the rows below would
      // not appear.
      painter.setPen(Qt::black);
      painter.setBrush(Qt::NoBrush);
    }
  }

  // The outlines through the pixels' centres, and the vertices.
  painter.save();
  // Each tile draws every polygon in full and lets the clip cut off what belongs to other tiles.
  // The restore below lifts the clip again, as vertex labels may stand outside the grid.
  painter.setClipRect(grid);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const TracePolygon &p : source_.trace.polygons) {
    QPolygonF outline;
    for (const Vertex &v : p.rotated) {
      outline << QPointF(centreX(v.x), centreY(v.y));
    }
    painter.setPen(QPen(Qt::black, Mm(0.3)));
    painter.setBrush(Qt::NoBrush);
    // drawPolygon joins the last vertex to the first, so the closing edge needs no point of its
    // own.
    painter.drawPolygon(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The dot grows with the cell up to 0.9 mm: 0.7 mm in a cell of 2 mm, 0.9 mm in one of 6 mm.
    const double r = std::min(c * 0.35, Mm(0.9));
    for (const QPointF &at : outline) {
      painter.drawEllipse(at, r, r);
    }
  }
  painter.restore();

  // Each vertex in the tile labelled by its point, on the side away from its polygon's middle.
  painter.setFont(SheetFont(6.5));
  const QFontMetricsF metrics(painter.font(), &device_);
  for (const TracePolygon &p : source_.trace.polygons) {
    // An empty polygon has no middle; going on would divide by zero.
    if (p.rotated.empty()) {
      continue;
    }
    double middle = 0;
    for (const Vertex &v : p.rotated) {
      middle += v.x;
    }
    middle /= static_cast<double>(p.rotated.size());
    for (const Vertex &v : p.rotated) {
      // The far bounds are outside the tile: one starting at column 0 with 30 columns labels
      // vertices at 0 to 29. Unlike the outline, a label is not clipped, so this test alone keeps
      // it off the other tiles.
      if (v.x < tile.left || v.x >= tile.left + tile.columns || v.y < tile.top ||
          v.y >= tile.top + tile.rows) {
        continue;
      }
      const QString text = QString::fromStdString(PointText(v));
      const double w = metrics.horizontalAdvance(text) + Mm(0.8);
      const double h = metrics.height();
      // Away from the middle, unless that leaves the grid for the margin's row numbers.
      const double rightOf = centreX(v.x) + c * 0.5 + Mm(0.6);
      const double leftOf = centreX(v.x) - c * 0.5 - Mm(0.6) - w;
      // With vertices at columns 10, 40 and 70 the middle is 40: the label of 10 goes left, those
      // of 40 and 70 go right. If the left one would begin before the grid's edge, it goes right
      // as well.
      const double x = v.x >= middle || leftOf < ox ? rightOf : leftOf;
      const QRectF box(x, centreY(v.y) - h / 2, w, h);
      // The white box keeps the small figures readable where the grid or an outline passes behind
      // them.
      painter.fillRect(box, Qt::white);
      painter.drawText(box, Qt::AlignCenter, text);
    }
  }
}

void SheetPainter::PaintFooter(QPainter &painter, int page, int pages) const {
  // The line takes the lowest 5 mm of the 8 mm kept for the footer, leaving 3 mm between it and
  // what stands above.
  const QRectF line(0, device_.height() - Mm(FooterMm - 3), device_.width(), Mm(FooterMm - 3));
  painter.setPen(Qt::black);
  painter.setFont(SheetFont(8));
  const QString name = source_.fileName.isEmpty() ? tr("Untitled drawing") : source_.fileName;
  painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, name);
  painter.drawText(line, Qt::AlignRight | Qt::AlignBottom,
                   tr("Page %1 of %2").arg(page).arg(pages));
}

void SheetPainter::PaintBlocks(QPainter &painter, const std::vector<Placed> &page) const {
  painter.setPen(Qt::black);
  const double indent = Mm(8);
  for (const Placed &p : page) {
    const Block &b = *p.block;
    painter.setFont(b.font);
    // Measured at the same indented width as in BlockHeight, so the text gets the height the page
    // layout counted on.
    const double height = TextHeight(b.font, device_.width() - indent, b.text);
    if (!b.number.isEmpty()) {
      painter.drawText(QRectF(0, p.top, indent, height), Qt::AlignLeft | Qt::AlignTop, b.number);
    }
    const double left = b.number.isEmpty() ? 0 : indent;
    painter.drawText(QRectF(left, p.top, device_.width() - left, height), Qt::TextWordWrap, b.text);
  }
}

// Returns the number of pages painted, or 0 when the device has no room or painting cannot begin.
// Making the blocks comes first, since the tiles mark the rows asked about and the layout places
// the blocks.
int SheetPainter::Paint() {
  if (device_.width() <= 0 || device_.height() <= 0) {
    return 0;
  }
  MakeBlocks();
  const SheetBox box = DrawingBox(source_.trace);
  // The header is measured in device units and turned back into millimetres, the unit GridPages is
  // given here.
  gridTopMm_ = HeaderHeight() * 25.4 / dpi_ + GapMm + ColumnLabelsMm;
  // The grid gets what the labels, header and footer leave over: on A4 with 15 mm margins, 180 mm
  // of width less 14 and 18 leaves 148 mm.
  const SheetGrid grid =
      GridPages(box, WidthMm() - RowLabelsMm - VertexLabelsMm,
                HeightMm() - gridTopMm_ - FooterMm - GapMm, LeastCellMm, MostCellMm);
  const std::vector<std::vector<Placed>> textPages = LayOutBlocks();
  const int tiles = static_cast<int>(grid.tiles.size());
  const int pages = tiles + static_cast<int>(textPages.size());
  if (pages == 0) {
    return 0;
  }
  QPainter painter;
  if (!painter.begin(&device_)) {
    return 0;
  }
  int page = 0;
  for (int i = 0; i < tiles; ++i) {
    // The device already stands on its first page, so a new one is started only before the second
    // and later pages; otherwise the sheet would begin with a blank one.
    if (page++ > 0) {
      device_.newPage();
    }
    PaintHeader(painter, i, tiles);
    PaintTile(painter, grid.tiles[static_cast<std::size_t>(i)], grid.cell);
    PaintFooter(painter, page, pages);
  }
  // The page counter carries on from the tiles, so the first text page starts a new page only if a
  // tile came before it.
  for (const std::vector<Placed> &text : textPages) {
    if (page++ > 0) {
      device_.newPage();
    }
    PaintBlocks(painter, text);
    PaintFooter(painter, page, pages);
  }
  painter.end();
  return pages;
}

// The document's own metadata, in place of the writer's, which holds the time and a new ID.
QByteArray Metadata(const QString &title) {
  // The title is escaped because a "&" or "<" in it would break the XML.
  return QStringLiteral(
             "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
             "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
             "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
             "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
             "xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
             "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
             "<xmp:CreatorTool>Fillora</xmp:CreatorTool>\n"
             "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>\n")
      .arg(title.toHtmlEscaped())
      .toUtf8();
}

// The lesson's or drawing's title comes first, then the file name, then the program's name, so the
// document is never left without a title.
QString DocumentTitle(const WorksheetSource &source) {
  if (!source.title.empty()) {
    return QString::fromStdString(source.title);
  }
  return source.fileName.isEmpty() ? QStringLiteral("Fillora") : source.fileName;
}

class WorksheetDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(Worksheet)

public:
  WorksheetDialog(QWidget *parent, const WorksheetOptions &options) : QDialog(parent) {
    setObjectName("worksheetOptions");
    setWindowTitle(tr("Worksheet settings"));
    auto *form = new QFormLayout(this);
    further_ = new QSpinBox(this);
    further_->setObjectName("worksheetQuestions");
    further_->setRange(0, 60);
    further_->setValue(options.further);
    form->addRow(tr("Questions beyond the lesson's:"), further_);
    seed_ = new QSpinBox(this);
    seed_->setObjectName("worksheetSeed");
    seed_->setRange(1, 999999);
    // Clamped while still unsigned: a large 32-bit seed converted to int first could turn negative
    // and end up as 1 instead of 999999.
    seed_->setValue(static_cast<int>(std::clamp<std::uint32_t>(options.seed, 1, 999999)));
    form->addRow(tr("Seed:"), seed_);
    key_ = new QCheckBox(tr("Answer key on a page of its own"), this);
    key_->setObjectName("worksheetAnswerKey");
    key_->setChecked(options.answerKey);
    form->addRow(key_);
    paper_ = new QComboBox(this);
    paper_->setObjectName("worksheetPaper");
    paper_->addItem(QStringLiteral("A4"), static_cast<int>(QPageSize::A4));
    paper_->addItem(QStringLiteral("Letter"), static_cast<int>(QPageSize::Letter));
    // Relies on Letter being the second item added above; Options reads the item's data instead
    // and does not depend on the order.
    paper_->setCurrentIndex(options.paper == QPageSize::Letter ? 1 : 0);
    form->addRow(tr("Paper:"), paper_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
  }

  WorksheetOptions Options() const {
    WorksheetOptions options;
    options.further = further_->value();
    options.seed = static_cast<std::uint32_t>(seed_->value());
    options.answerKey = key_->isChecked();
    options.paper = static_cast<QPageSize::PageSizeId>(paper_->currentData().toInt());
    return options;
  }

private:
  QSpinBox *further_;
  QSpinBox *seed_;
  QCheckBox *key_;
  QComboBox *paper_;
};

// Gives the free functions below the same translation context as the painter and the dialog.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

// Tells the user when there is nothing to draw and returns true, on which the callers stop before
// asking for any options.
bool Empty(QWidget *parent, const WorksheetSource &source, const QString &title) {
  if (!DrawingBox(source.trace).Empty()) {
    return false;
  }
  QMessageBox::information(parent, title, Texts::tr("There is no polygon to put on a worksheet."));
  return true;
}

} // namespace

QPageSize::PageSizeId WorksheetOptions::PaperOf(const QLocale &locale) {
  // The countries that use Letter paper.
  static const QLocale::Territory letter[] = {
      QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,    QLocale::Chile,
      QLocale::Colombia,     QLocale::CostaRica,  QLocale::Guatemala, QLocale::Panama,
      QLocale::Philippines,  QLocale::PuertoRico, QLocale::Venezuela, QLocale::DominicanRepublic,
      QLocale::ElSalvador,   QLocale::Nicaragua,  QLocale::Honduras};
  // A territory not in the list, or none set, gets A4.
  const QLocale::Territory here = locale.territory();
  return std::find(std::begin(letter), std::end(letter), here) != std::end(letter)
             ? QPageSize::Letter
             : QPageSize::A4;
}

WorksheetOptions WorksheetOptions::Kept() {
  const QSettings settings;
  WorksheetOptions options;
  // Stored values may be out of range or no numbers at all: text that is not a number reads as 0,
  // which is allowed here but becomes 1 for the seed. The limits match those of the dialog's
  // boxes.
  options.further = std::clamp(settings.value(FurtherKey, options.further).toInt(), 0, 60);
  options.seed =
      std::clamp<std::uint32_t>(settings.value(SeedKey, options.seed).toUInt(), 1, 999999);
  options.answerKey = settings.value(AnswerKeyKey, options.answerKey).toBool();
  const QString paper = settings.value(PaperKey).toString();
  // A missing or unknown paper name falls back to the locale's usual size, so the locale decides
  // only until a choice has been kept.
  options.paper = paper == QLatin1String("Letter") ? QPageSize::Letter
                  : paper == QLatin1String("A4")   ? QPageSize::A4
                                                   : PaperOf(QLocale());
  return options;
}

void WorksheetOptions::Keep() const {
  QSettings settings;
  settings.setValue(FurtherKey, further);
  settings.setValue(SeedKey, seed);
  settings.setValue(AnswerKeyKey, answerKey);
  // Stored by name, so the setting does not depend on the numbers of Qt's enum; a paper other than
  // Letter is stored as A4.
  settings.setValue(PaperKey, paper == QPageSize::Letter ? "Letter" : "A4");
}

int PaintWorksheet(QPagedPaintDevice &device, const WorksheetSource &source,
                   const WorksheetOptions &options) {
  return SheetPainter(device, source, options).Paint();
}

QByteArray WorksheetPdf(const WorksheetSource &source, const WorksheetOptions &options) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // The writer keeps its fonts in hashes and writes them in the hashes' order, which a random
  // seed would change from one run of the program to the next.
  QHashSeed::setDeterministicGlobalSeed();
  {
    // The inner block ends the writer's life while the fixed seed still holds and before the
    // buffer is read.
    QPdfWriter writer(&buffer);
    const QString title = DocumentTitle(source);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Fillora"));
    writer.setDocumentXmpMetadata(Metadata(title));
    // Set before painting, because the painter takes its scale from the device when it is made. At
    // 600 dots per inch the thinnest grid line, 0.1 mm, is about 2.4 units wide.
    writer.setResolution(600);
    writer.setPageLayout(PageLayoutOf(options.paper));
    PaintWorksheet(writer, source, options);
  }
  // The seed is a setting of the whole program, so random seeding is switched back on for hashes
  // made elsewhere.
  QHashSeed::resetRandomGlobalSeed();
  return buffer.data();
}

bool PrintWorksheet(QPrinter &printer, const WorksheetSource &source,
                    const WorksheetOptions &options,
                    const std::function<bool(QPrinter &)> &choose) {
  // Set before `choose` runs, so that a print dialog can start from the paper picked in the
  // options. The page is measured only afterwards, when painting starts, so a paper changed in
  // that dialog is the one laid out for.
  printer.setPageLayout(PageLayoutOf(options.paper));
  printer.setDocName(DocumentTitle(source));
  printer.setCreator(QStringLiteral("Fillora"));
  if (!choose(printer)) {
    return false;
  }
  // False also when no page could be painted, not only when the user cancelled.
  return PaintWorksheet(printer, source, options) > 0;
}

// Starts from the kept options, not from what `options` holds, and leaves it untouched on Cancel.
// Accepted options are kept at once, even if the file or print dialog that follows is cancelled.
bool AskWorksheetOptions(QWidget *parent, WorksheetOptions *options) {
  WorksheetDialog dialog(parent, WorksheetOptions::Kept());
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  *options = dialog.Options();
  options->Keep();
  return true;
}

bool ExportWorksheet(QWidget *parent, const WorksheetSource &source, QString *note) {
  note->clear();
  const QString title = Texts::tr("Export worksheet");
  WorksheetOptions options;
  if (Empty(parent, source, title) || !AskWorksheetOptions(parent, &options)) {
    return false;
  }
  // Only the last suffix is dropped: "star.v2.txt" suggests "star.v2-worksheet.pdf".
  const QString base = source.fileName.isEmpty() ? QStringLiteral("fillora")
                                                 : QFileInfo(source.fileName).completeBaseName();
  QFileDialog dialog(parent, title, base + QStringLiteral("-worksheet.pdf"),
                     Texts::tr("PDF files (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  const QString path = dialog.selectedFiles().front();
  // The whole PDF is made in memory before the file is written, and only once a path has been
  // chosen.
  const FileWriting written = WriteFileSafely(path, WorksheetPdf(source, options));
  if (!written.Written()) {
    QMessageBox::warning(
        parent, title,
        Texts::tr("The worksheet could not be saved to %1: %2").arg(path, written.error));
    return false;
  }
  if (written.inPlace) {
    *note = InPlaceNote(QFileInfo(path).fileName());
  }
  return true;
}

bool PrintWorksheetDialog(QWidget *parent, const WorksheetSource &source) {
  const QString title = Texts::tr("Print worksheet");
  WorksheetOptions options;
  if (Empty(parent, source, title) || !AskWorksheetOptions(parent, &options)) {
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  // The callback runs before PrintWorksheet returns, so capturing `title` by reference is sound,
  // and the dialog works on the very printer that is then painted on.
  return PrintWorksheet(printer, source, options, [parent, &title](QPrinter &chosen) {
    QPrintDialog dialog(&chosen, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
  });
}
