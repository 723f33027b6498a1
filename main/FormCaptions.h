// The captions of the main window's form resource as texts to translate. lupdate does not read
// the resource, so its captions are listed here, where it finds them.
#pragma once

#include <string>

#include "canvas/Text.h"

// The context the captions are translated in: the window's class.
extern const char *const FormCaptionContext;

// The caption `caption` of the resource as a text to translate, or an empty text when it is not
// one: empty, or a control's name that it shows as such in every language ("Panel1" until the
// pointer moves, the check box "Objekt" whose caption its labels are).
TText FormCaption(const std::string &caption);

// Whether the resource's `caption` is one of the names shown as they stand.
bool FormName(const std::string &caption);
