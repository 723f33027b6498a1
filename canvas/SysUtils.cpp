#include "canvas/SysUtils.h"

std::string IntToStr(int value) { return std::to_string(value); }
