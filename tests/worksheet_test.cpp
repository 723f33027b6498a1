// Worksheets rendered as a reader sees them: the PDF's text through pdftotext and its pages through
// pdftoppm, against the fill's own record of the lesson; the same seed, the same file; printing
// to a PDF printer through the printer's path; the paper by the locale; the teacher's choices kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <string>
#include <vector>

#include "TemporarySettings.h"
#include "edit/DrawingReplay.h"
#include "platform/Texts.h"
#include "scan/Worksheet.h"
#include "svg/SvgReader.h"
#include "teach/Worksheet.h"

namespace {

QString Lesson(const char *file) { return QStringLiteral(FILLORA_EXAMPLES "/") + file; }

// The drawing of `path` opened as the program opens it, its fill traced; its note in `language`
// where it has one.
WorksheetSource SourceOf(const QString &path, const std::string &language = "en") {
  const SvgReading reading = ReadSvgFile(path);
  EXPECT_FALSE(reading.refused) << reading.problem;
  WorksheetSource source;
  source.title = reading.drawing.title;
  source.note = NoteIn(reading.drawing, language);
  source.fileName = QFileInfo(path).fileName();
  for (const QuestionRecord &q : reading.drawing.questions) {
    source.questions.push_back(q.tables   ? LessonQuestion::Tables(q.y)
                               : q.vertex ? LessonQuestion::Vertex(q.x, q.y)
                                          : LessonQuestion::Row(q.y));
  }
  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora store(&canvas);
  store.Trace = &source.trace;
  ReplayDrawing(reading.drawing, store);
  store.Trace = nullptr;
  return source;
}

// A polygon of the given points, filled and traced.
WorksheetSource SourceOf(const std::vector<Vertex> &points) {
  DrawingRecord drawing;
  PolygonRecord polygon;
  for (const Vertex &v : points) {
    polygon.points.push_back({v.x, v.y});
  }
  drawing.polygons.push_back(polygon);
  drawing.fills.push_back({0, clGray});
  WorksheetSource source;
  source.title = "A small triangle";
  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora store(&canvas);
  store.Trace = &source.trace;
  ReplayDrawing(drawing, store);
  store.Trace = nullptr;
  return source;
}

QString RunTool(const QString &program, const QStringList &arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

class Files {
public:
  QString Write(const QString &name, const QByteArray &bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QString Path(const QString &name) const { return dir_.filePath(name); }

private:
  QTemporaryDir dir_;
};

// The PDF's text as pdftotext reads it, each run of white space one space.
QString TextOf(const QString &pdf) { return RunTool("pdftotext", {pdf, "-"}).simplified(); }

QStringList PagesOf(const QString &pdf) {
  return RunTool("pdftotext", {pdf, "-"}).split(QChar('\f'), Qt::SkipEmptyParts);
}

// The file with the lines that hold its creation date and its document ID left out.
QByteArray Masked(QByteArray pdf) {
  static const QRegularExpression date(QStringLiteral("/CreationDate *\\([^)]*\\)"));
  static const QRegularExpression id(QStringLiteral("/ID *\\[[^\\]]*\\]"));
  QString text = QString::fromLatin1(pdf);
  text.replace(date, QStringLiteral("/CreationDate ()"));
  text.replace(id, QStringLiteral("/ID []"));
  return text.toLatin1();
}

std::string Joined(const std::vector<int> &values) {
  std::string text;
  for (int v : values) {
    text += (text.empty() ? "" : ", ") + std::to_string(v);
  }
  return text.empty() ? "none" : text;
}

std::string RunsOf(const TraceRow &row) {
  std::string text;
  for (const TraceRun &run : row.runs) {
    text += (text.empty() ? "" : ", ") + std::to_string(run.First()) + ".." +
            std::to_string(run.Last());
  }
  return text.empty() ? "none" : text;
}

struct Image {
  int width = 0;
  int height = 0;
  QByteArray rgb;
  bool Grid(int x, int y) const {
    const auto at = static_cast<qsizetype>((y * width + x) * 3);
    const int r = static_cast<unsigned char>(rgb[at]);
    const int b = static_cast<unsigned char>(rgb[at + 2]);
    return b > 150 && b - r > 40; // the grid's blue, also where it is drawn lighter at its edges
  }
};

// A page rendered by pdftoppm as a PPM.
Image Page(const QString &pdf, int page, int dpi, Files &files) {
  const QString prefix = files.Path(QStringLiteral("page"));
  RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                       QString::number(page), "-singlefile", pdf, prefix});
  QFile file(prefix + ".ppm");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // "P6\nW H\n255\n" and the pixels.
  const QList<QByteArray> head = bytes.left(64).split('\n');
  Image image;
  const QList<QByteArray> size = head[1].split(' ');
  image.width = size[0].toInt();
  image.height = size[1].toInt();
  image.rgb = bytes.right(static_cast<qsizetype>(image.width) * image.height * 3);
  return image;
}

// The most vertical lines of the grid that one row of pixels crosses: where nothing covers the
// grid (its empty border row), every line between and round its columns.
int GridLinesAcross(const Image &image) {
  int most = 0;
  for (int y = 0; y < image.height; ++y) {
    int lines = 0;
    bool in = false;
    for (int x = 0; x < image.width; ++x) {
      const bool grid = image.Grid(x, y);
      lines += grid && !in ? 1 : 0;
      in = grid;
    }
    most = std::max(most, lines);
  }
  return most;
}

WorksheetOptions Options(int further, std::uint32_t seed, bool key = true,
                         QPageSize::PageSizeId paper = QPageSize::A4) {
  WorksheetOptions options;
  options.further = further;
  options.seed = seed;
  options.answerKey = key;
  options.paper = paper;
  return options;
}

const TracePolygon &Only(const WorksheetSource &source) {
  EXPECT_EQ(source.trace.polygons.size(), 1U);
  return source.trace.polygons.front();
}

int Position(const TracePolygon &polygon, int x, int y) {
  const auto &v = polygon.rotated;
  return static_cast<int>(
      std::find_if(v.begin(), v.end(), [&](const Vertex &p) { return p.x == x && p.y == y; }) -
      v.begin());
}

// The quadrilateral lesson: its own questions first, the further ones after, and the answer key
// on its own page, every answer as the fill recorded it.
TEST(Worksheet, quadrilateralQuestionsAndKeyMatchTheTrace) {
  Files files;
  const WorksheetSource source = SourceOf(Lesson("01-quadrilateral.svg"));
  const TracePolygon &polygon = Only(source);
  const WorksheetOptions options = Options(5, 7);
  const std::vector<SheetQuestion> questions =
      WorksheetQuestions(source.trace, source.questions, options.further, options.seed);
  ASSERT_EQ(questions.size(), 2U + 5U);
  EXPECT_EQ(questions[0].question.kind, QuestionKind::Crossings);
  EXPECT_EQ(questions[0].question.row, 120);
  EXPECT_EQ(questions[1].question.kind, QuestionKind::Rule);
  EXPECT_EQ(questions[1].question.vertex, Position(polygon, 30, 120));
  for (std::size_t i = 0; i < questions.size(); ++i) {
    EXPECT_EQ(questions[i].lesson, i < 2);
    for (std::size_t j = 0; j < i; ++j) {
      const Question &a = questions[i].question;
      const Question &b = questions[j].question;
      EXPECT_FALSE(a.kind == b.kind &&
                   (a.kind == QuestionKind::Rule ? a.vertex == b.vertex : a.row == b.row))
          << "questions " << j + 1 << " and " << i + 1 << " ask the same";
    }
  }

  const QString pdf = files.Write("sheet.pdf", WorksheetPdf(source, options));
  const QStringList pages = PagesOf(pdf);
  const QString text = TextOf(pdf);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(pages.front().simplified().startsWith(QString::fromStdString(source.title)));
  EXPECT_TRUE(pages.front().simplified().contains(QString::fromStdString(source.note)));
  // Every page's footer: the drawing's file and the page's number.
  for (int i = 0; i < pages.size(); ++i) {
    EXPECT_TRUE(pages[i].contains(QStringLiteral("01-quadrilateral.svg"))) << "page " << i + 1;
    EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())))
        << "page " << i + 1;
  }
  const auto key = text.indexOf(QStringLiteral("Answer key"));
  ASSERT_GT(key, 0);
  // The answer key begins a page of its own.
  EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [](const QString &page) {
    return page.simplified().startsWith(QStringLiteral("Answer key"));
  }));
  const QString asked = text.left(key);
  const QString answers = text.mid(key);
  EXPECT_TRUE(asked.contains(
      QStringLiteral("1. Row 120 crosses the outline at columns ____ , ____ ; the runs painted "
                     "are ____")));
  EXPECT_TRUE(asked.contains(QStringLiteral("2. Which case does the vertex rule give the edge "
                                            "leaving V%1 (30, 120)? ____")
                                 .arg(Position(polygon, 30, 120))));
  qsizetype at = 0;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const Question &q = questions[i].question;
    std::string answer = std::to_string(i + 1) + ". ";
    if (q.kind == QuestionKind::Crossings) {
      const TraceRow *row = FindRow(polygon, q.row);
      ASSERT_TRUE(row);
      answer += "Row " + std::to_string(q.row) + " crosses the outline at columns " +
                Joined(row->sorted) + "; the runs painted are " + RunsOf(*row) + ".";
    } else {
      ASSERT_EQ(q.kind, QuestionKind::Rule);
      const TraceEdge *e = EdgeLeaving(polygon, q.vertex);
      ASSERT_TRUE(e);
      answer += (e->closing ? "Closing edge from " : "") + VertexName(polygon, q.vertex) + ": " +
                EdgeCaseText(e->edgeCase);
    }
    const auto found = answers.indexOf(QString::fromStdString(answer), at);
    EXPECT_GE(found, at) << "not in the key, in order: " << answer;
    at = std::max(at, found);
  }
  const QString keyless = files.Write("keyless.pdf", WorksheetPdf(source, Options(5, 7, false)));
  EXPECT_FALSE(TextOf(keyless).contains(QStringLiteral("Answer key")));
  EXPECT_EQ(PagesOf(keyless).size() + 1, pages.size());
}

struct LanguageCase {
  const char *language;
  // The sheet's own words: the headings, the first question and its answer's opening, the
  // vertex rule's question, the tables' first question.
  const char *questions;
  const char *key;
  const char *row;
  const char *answer;
  const char *rule;
  const char *tables;
};

class WorksheetLanguage : public testing::TestWithParam<LanguageCase> {};

// With the scan view's translations installed, the quadrilateral's sheet, with a row of the
// textbook's tables asked too, is in that language throughout: the questions, the rule's cases to
// choose from, the tables' questions, and every answer of the key with its explanation. Only the
// lesson's title, which a drawing gives in one language, stays as it is.
TEST_P(WorksheetLanguage, theWholeSheetIsInTheLanguageInstalled) {
  const LanguageCase &c = GetParam();
  Files files;
  WorksheetSource source = SourceOf(Lesson("01-quadrilateral.svg"), c.language);
  source.questions.push_back(LessonQuestion::Tables(120));
  const TracePolygon &polygon = Only(source);
  const int vertex = Position(polygon, 30, 120);
  const TraceRow *row = FindRow(polygon, 120);
  const TraceEdge *edge = EdgeLeaving(polygon, vertex);
  ASSERT_TRUE(row && edge);
  ASSERT_EQ(row->sorted.size(), 2U);
  const QLocale before;
  QTranslator translator;
  ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/lesson_%1.qm").arg(c.language)));
  QCoreApplication::installTranslator(&translator);
  QLocale::setDefault(QLocale(QString::fromLatin1(c.language)));
  const QString text = TextOf(files.Write("sheet.pdf", WorksheetPdf(source, Options(5, 7))));
  const QString ruleCase = Translated(EdgeCaseWords(edge->edgeCase));
  QCoreApplication::removeTranslator(&translator);
  QLocale::setDefault(before);

  const auto key = text.indexOf(QString::fromUtf8(c.key));
  ASSERT_GT(key, 0) << text.toStdString();
  const QString asked = text.left(key);
  const QString answers = text.mid(key);
  EXPECT_TRUE(asked.contains(QString::fromUtf8(c.questions)));
  EXPECT_TRUE(asked.contains(QString::fromUtf8(c.row).arg(120))) << asked.toStdString();
  EXPECT_TRUE(asked.contains(
      QString::fromUtf8(c.rule).arg(QString::fromStdString(VertexName(polygon, vertex)))))
      << asked.toStdString();
  EXPECT_TRUE(asked.contains(QString::fromUtf8(c.tables).arg(120))) << asked.toStdString();
  EXPECT_TRUE(answers.contains(
      QString::fromUtf8(c.answer).arg(120).arg(row->sorted[0]).arg(row->sorted[1])))
      << answers.toStdString();
  // The rule's case in the language's words, among the choices and as the answer.
  ASSERT_NE(ruleCase, QString::fromStdString(EdgeCaseText(edge->edgeCase)));
  EXPECT_TRUE(asked.contains(ruleCase.mid(1).simplified())) << ruleCase.toStdString();
  EXPECT_TRUE(answers.contains(ruleCase.mid(1).simplified())) << ruleCase.toStdString();

  // No English sentence anywhere but the title: none of the words the sheet's English is made of.
  QString rest = text;
  rest.remove(QString::fromStdString(source.title));
  static const QRegularExpression english(
      QStringLiteral("\\b(the|row|rows|crosses|outline|columns|runs|painted|which|what|case|"
                     "vertex|rule|edge|edges|leaving|closing|active|entries|leave|after|lies|"
                     "answer|key|questions|page|of|is|are|at|on|from|to|and|crossings|pair|"
                     "vertices|lowest|drawing|part|none|meets|once|twice)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  QStringList found;
  for (QRegularExpressionMatchIterator m = english.globalMatch(rest); m.hasNext();) {
    const QRegularExpressionMatch word = m.next();
    found << rest.mid(std::max<qsizetype>(0, word.capturedStart() - 30), 60);
  }
  EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WorksheetLanguage,
    testing::Values(
        LanguageCase{"de", "Fragen", "Lösungen",
                     "1. Scanlinie %1 kreuzt den Umriss in den Spalten ____ , ____ ; die gemalten "
                     "Spannen sind ____",
                     "1. Scanlinie %1 kreuzt den Umriss in den Spalten %2, %3; die gemalten "
                     "Spannen sind",
                     "Welchen Fall gibt die Eckpunktregel der Kante, die %1 verlässt? ____",
                     "Welche Kanten sind auf Scanlinie %1 aktiv? ____"},
        LanguageCase{"es", "Preguntas", "Soluciones",
                     "1. La línea %1 cruza el contorno en las columnas ____ , ____ ; los tramos "
                     "pintados son ____",
                     "1. La línea %1 cruza el contorno en las columnas %2, %3; los tramos "
                     "pintados son",
                     "¿Qué caso da la regla del vértice a la arista que sale de %1? ____",
                     "¿Qué aristas están activas en la línea %1? ____"}),
    [](const testing::TestParamInfo<LanguageCase> &param) {
      return std::string(param.param.language);
    });

// Every lesson's sheet asks the lesson's own questions before any other, with their blanks: a
// row, a vertex's case, the textbook's tables on a row; each has its answer in the key.
TEST(Worksheet, everyLessonAsksItsOwnQuestionsFirst) {
  Files files;
  const QStringList lessons = QDir(QStringLiteral(FILLORA_EXAMPLES)).entryList({"*.svg"});
  ASSERT_GE(lessons.size(), 10);
  for (const QString &name : lessons) {
    SCOPED_TRACE(name.toStdString());
    const WorksheetSource source = SourceOf(Lesson(name.toUtf8().constData()));
    const std::vector<SheetQuestion> questions =
        WorksheetQuestions(source.trace, source.questions, 3, 1);
    const auto firstOther = std::find_if(questions.begin(), questions.end(),
                                         [](const SheetQuestion &q) { return !q.lesson; });
    EXPECT_TRUE(
        std::all_of(firstOther, questions.end(), [](const SheetQuestion &q) { return !q.lesson; }));
    const auto lessonAsked = firstOther - questions.begin();
    EXPECT_GE(lessonAsked, static_cast<long>(source.questions.size()));
    EXPECT_EQ(questions.end() - firstOther, 3);

    const QString text = TextOf(files.Write("lesson.pdf", WorksheetPdf(source, Options(3, 1))));
    const auto key = text.indexOf(QStringLiteral("Answer key"));
    ASSERT_GT(key, 0);
    for (const LessonQuestion &q : source.questions) {
      const QString asked =
          q.kind == QuestionKind::Crossings
              ? QStringLiteral("Row %1 crosses the outline at columns ____ , ____").arg(q.y)
          : q.kind == QuestionKind::Rule
              ? QStringLiteral("(%1, %2)? ____").arg(q.x).arg(q.y)
              : QStringLiteral("Which edges are active on row %1? ____").arg(q.y);
      const auto at = text.indexOf(asked);
      EXPECT_GE(at, 0) << asked.toStdString();
      EXPECT_LT(at, key) << asked.toStdString();
    }
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b%1\\. ").arg(questions.size()))), 2)
        << "the last question and its answer";
  }
}

struct GridCase {
  const char *name;
  std::vector<Vertex> points; // none: the quadrilateral lesson
  bool pages;                 // more than one page of the drawing
};

class WorksheetGrid : public testing::TestWithParam<GridCase> {};

// Counted on the rendered pages, the grid has a column for every column of the area the polygon
// covers and one round it: on one page at more than 2 mm a pixel where it fits, else at 2 mm on
// as many pages as it takes.
TEST_P(WorksheetGrid, columnsCountedOnThePageAreTheAreas) {
  Files files;
  const GridCase &c = GetParam();
  const WorksheetSource source =
      c.points.empty() ? SourceOf(Lesson("01-quadrilateral.svg")) : SourceOf(c.points);
  const TracePolygon &polygon = Only(source);
  int left = AreaWidth;
  int right = 0;
  for (const Vertex &v : polygon.rotated) {
    left = std::min(left, v.x);
    right = std::max(right, v.x);
  }
  const int columns = right - left + 1 + 2;

  const QString pdf = files.Write("grid.pdf", WorksheetPdf(source, Options(0, 1)));
  const QStringList pages = PagesOf(pdf);
  // The drawing's pages come first; the questions' page says so.
  int drawing = 0;
  while (drawing < pages.size() && !pages[drawing].contains(QStringLiteral("Questions"))) {
    ++drawing;
  }
  ASSERT_GE(drawing, 1);
  EXPECT_EQ(drawing > 1, c.pages);
  if (c.pages) {
    EXPECT_TRUE(pages[1].contains(QStringLiteral("The drawing, part 2 of %1").arg(drawing)));
  }
  // The pages of the grid's first rows lie side by side: their columns add up to the box's.
  int counted = 0;
  int previous = 0;
  for (int page = 1; page <= drawing; ++page) {
    const int lines = GridLinesAcross(Page(pdf, page, 150, files));
    ASSERT_GT(lines, 1) << "no grid on page " << page;
    counted += lines - 1;
    if (counted == columns) {
      break;
    }
    ASSERT_LT(counted, columns) << "page " << page << " after " << previous;
    previous = counted;
  }
  EXPECT_EQ(counted, columns);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, WorksheetGrid,
    testing::Values(GridCase{"quadrilateral", {}, true},
                    GridCase{"small", {{0, 20, 40}, {0, 31, 40}, {0, 20, 52}}, false}),
    [](const testing::TestParamInfo<GridCase> &param) { return std::string(param.param.name); });

// The same drawing, choices and seed give the same file but for its date and ID; another seed
// asks other questions.
TEST(Worksheet, theSameSeedGivesTheSameSheet) {
  const WorksheetSource source = SourceOf(Lesson("01-quadrilateral.svg"));
  const QByteArray first = WorksheetPdf(source, Options(6, 11));
  const QByteArray again = WorksheetPdf(source, Options(6, 11));
  EXPECT_TRUE(Masked(first) == Masked(again));
  EXPECT_TRUE(first.contains("/CreationDate")) << "the date's line is there to be masked";
  EXPECT_FALSE(Masked(first) == Masked(WorksheetPdf(source, Options(6, 12))));
  // Another run of the program, whose hashes are seeded otherwise, writes the same.
  Files files;
  const QString other = files.Path("other.pdf");
  RunTool(QCoreApplication::applicationFilePath(), {"--write-sheet", other});
  QFile written(other);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Masked(written.readAll()) == Masked(first));

  auto asked = [&source](std::uint32_t seed) {
    std::vector<std::pair<int, int>> rows;
    for (const SheetQuestion &q : WorksheetQuestions(source.trace, source.questions, 6, seed)) {
      rows.emplace_back(static_cast<int>(q.question.kind),
                        q.question.row * 100 + q.question.vertex);
    }
    return rows;
  };
  EXPECT_EQ(asked(11), asked(11));
  EXPECT_NE(asked(11), asked(12));
}

// Printing paints the same pages as the export: here on a PDF printer, which the print dialog
// would have chosen. Cancelled in the dialog, nothing is printed.
TEST(Worksheet, printsTheSamePagesToAPrinter) {
  Files files;
  const WorksheetSource source = SourceOf(Lesson("01-quadrilateral.svg"));
  const WorksheetOptions options = Options(4, 3, true, QPageSize::Letter);
  const QString printed = files.Path("printed.pdf");
  QPrinter printer(QPrinter::HighResolution);
  EXPECT_TRUE(PrintWorksheet(printer, source, options, [&printed](QPrinter &chosen) {
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setOutputFileName(printed);
    return true;
  }));
  const QString exported = files.Write("exported.pdf", WorksheetPdf(source, options));
  EXPECT_EQ(TextOf(printed), TextOf(exported));
  EXPECT_TRUE(RunTool("pdfinfo", {printed}).contains(QStringLiteral("(letter)")));

  const QString cancelled = files.Path("cancelled.pdf");
  QPrinter other(QPrinter::HighResolution);
  EXPECT_FALSE(PrintWorksheet(other, source, options, [&cancelled](QPrinter &chosen) {
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setOutputFileName(cancelled);
    return false;
  }));
  EXPECT_FALSE(QFile::exists(cancelled));
}

// A4 or Letter by the locale's country, and the page as the paper chosen.
TEST(Worksheet, paperByTheLocale) {
  const std::pair<const char *, QPageSize::PageSizeId> cases[] = {
      {"en_US", QPageSize::Letter}, {"fr_CA", QPageSize::Letter}, {"es_MX", QPageSize::Letter},
      {"en_GB", QPageSize::A4},     {"de_DE", QPageSize::A4},     {"es_ES", QPageSize::A4}};
  for (const auto &[name, paper] : cases) {
    EXPECT_EQ(WorksheetOptions::PaperOf(QLocale(QString::fromLatin1(name))), paper) << name;
  }
  Files files;
  const WorksheetSource source = SourceOf(Lesson("01-quadrilateral.svg"));
  const QString a4 = files.Write("a4.pdf", WorksheetPdf(source, Options(0, 1)));
  EXPECT_TRUE(RunTool("pdfinfo", {a4}).contains(QStringLiteral("(A4)")));
}

// The dialog starts from the choices kept, and keeps what the teacher chose.
TEST(Worksheet, theDialogKeepsTheChoices) {
  UseTemporarySettings();
  QSettings().remove(QStringLiteral("Worksheet"));
  const WorksheetOptions fresh = WorksheetOptions::Kept();
  EXPECT_EQ(fresh.paper, WorksheetOptions::PaperOf(QLocale()));
  EXPECT_TRUE(fresh.answerKey);

  auto answer = [](auto &&fill) {
    QTimer::singleShot(0, [fill] {
      QDialog *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      fill(*dialog);
    });
  };
  WorksheetOptions chosen;
  answer([](QDialog &dialog) {
    dialog.findChild<QSpinBox *>("worksheetQuestions")->setValue(9);
    dialog.findChild<QSpinBox *>("worksheetSeed")->setValue(42);
    dialog.findChild<QCheckBox *>("worksheetAnswerKey")->setChecked(false);
    dialog.findChild<QComboBox *>("worksheetPaper")->setCurrentIndex(1);
    dialog.accept();
  });
  ASSERT_TRUE(AskWorksheetOptions(nullptr, &chosen));
  EXPECT_EQ(chosen.further, 9);
  EXPECT_EQ(chosen.seed, 42U);
  EXPECT_FALSE(chosen.answerKey);
  EXPECT_EQ(chosen.paper, QPageSize::Letter);

  // Shown again, it shows them; cancelled, it keeps them as they were.
  int shown = 0;
  answer([&shown](QDialog &dialog) {
    shown = dialog.findChild<QSpinBox *>("worksheetSeed")->value();
    dialog.findChild<QSpinBox *>("worksheetSeed")->setValue(5);
    dialog.reject();
  });
  EXPECT_FALSE(AskWorksheetOptions(nullptr, &chosen));
  EXPECT_EQ(shown, 42);
  EXPECT_EQ(WorksheetOptions::Kept().seed, 42U);
  EXPECT_EQ(WorksheetOptions::Kept().paper, QPageSize::Letter);
}

} // namespace

int main(int argc, char **argv) {
  // Also when the tests are listed, which is done without the tests' environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  // worksheet_test --write-sheet PATH: the quadrilateral's sheet written by another run.
  if (argc == 3 && std::string(argv[1]) == "--write-sheet") {
    QFile file(QString::fromLocal8Bit(argv[2]));
    return file.open(QIODevice::WriteOnly) &&
                   file.write(
                       WorksheetPdf(SourceOf(Lesson("01-quadrilateral.svg")), Options(6, 11))) > 0
               ? 0
               : 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
