#include <QCoreApplication>

#include "main/Unit1.h"

int main() {
  // Where the program keeps what it remembers between starts (QSettings).
  if (QCoreApplication::organizationName().isEmpty()) {
    QCoreApplication::setOrganizationName("Fillora");
  }
  if (QCoreApplication::applicationName().isEmpty()) {
    QCoreApplication::setApplicationName("Fillora");
  }
  try {
    Application->Initialize();
    Application->CreateForm(&Form1);
    Application->Run();
  } catch (const std::exception &exception) {
    Application->ShowException(&exception);
  }
  return 0;
}
