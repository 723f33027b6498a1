// Builds a window from its form resource (parsed by vcl/FormResource.h): sets the window's own
// properties, creates each control of the resource by its class, in order, sets its properties,
// and binds the window's fields and event handlers by name. A fault is an Exception that names
// the resource's line.
#pragma once

#include <string>

class TForm;
class TFormBinding;

void ReadFormResource(const std::string &resource, const TFormBinding &binding, TForm &form);
