#include "vcl/Dialogs.h"

#include <QApplication>
#include <QColorDialog>

#include "platform/QtColors.h"

bool TColorDialog::Execute() {
  QColorDialog dialog(ToQColor(Color), QApplication::activeWindow());
  // Qt's own dialog, the same on every desktop.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  Color = FromQColor(dialog.selectedColor());
  return true;
}
