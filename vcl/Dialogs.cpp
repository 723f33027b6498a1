#include "vcl/Dialogs.h"

#include <QApplication>
#include <QColorDialog>

bool TColorDialog::Execute() {
  const TColor rgb = ColorToRGB(Color);
  QColorDialog dialog(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF),
                      QApplication::activeWindow());
  // Qt's own dialog, the same on every desktop.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  const QColor chosen = dialog.selectedColor();
  Color = static_cast<TColor>(chosen.red()) | (static_cast<TColor>(chosen.green()) << 8) |
          (static_cast<TColor>(chosen.blue()) << 16);
  return true;
}
