#include "main/Unit1.h"

int main() {
  try {
    Application->Initialize();
    Application->CreateForm(&Form1);
    Application->Run();
  } catch (const std::exception &exception) {
    Application->ShowException(&exception);
  }
  return 0;
}
