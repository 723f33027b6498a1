/*
 * Sorts the form's captions by exact match against two fixed lists, one of texts to translate and
 * one of names left as they stand.
 */
#include "main/FormCaptions.h"

#include <QtGlobal>

const char *const FormCaptionContext = "TForm1";

namespace {

// Each entry must match to the letter: "Apply for all " without its trailing space would not be
// found.
const char *const Captions[] = {
    QT_TRANSLATE_NOOP("TForm1", "Fillora"),
    QT_TRANSLATE_NOOP("TForm1", "Fill"),
    QT_TRANSLATE_NOOP("TForm1", "Erase"),
    QT_TRANSLATE_NOOP("TForm1", "Fill Color"),
    QT_TRANSLATE_NOOP("TForm1", "Apply for all "),
    QT_TRANSLATE_NOOP("TForm1", "objects"),
    QT_TRANSLATE_NOOP("TForm1", "Select"),
    QT_TRANSLATE_NOOP("TForm1", "Polygon"),
    QT_TRANSLATE_NOOP("TForm1", "New"),
    QT_TRANSLATE_NOOP("TForm1", "Scan"),
    QT_TRANSLATE_NOOP("TForm1", "Open"),
    QT_TRANSLATE_NOOP("TForm1", "Save"),
};

const char *const Names[] = {"Panel1", "Panel2", "Objekt"};

} // namespace

TText FormCaption(const std::string &caption) {
  for (const char *c : Captions) {
    if (caption == c) {
      // Passes the list's own literal, which lasts as long as the program, not the caller's
      // string.
      return TText(FormCaptionContext, c);
    }
  }
  return TText();
}

bool FormName(const std::string &caption) {
  for (const char *c : Names) {
    if (caption == c) {
      return true;
    }
  }
  return false;
}
