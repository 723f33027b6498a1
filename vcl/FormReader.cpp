/*
 * Turns the parsed tree of a form resource into live controls. ReadFormResource parses the whole
 * text first, sets the root's name and properties on the given form, then walks the children depth
 * first: each is created by its class name, attached to its parent, given its properties in the
 * order written and handed to the binding's field of its name. The converters check a value's kind
 * before using it. A fault ends the reading at once, and what was set or created up to then stays
 * on the form.
 */
#include "vcl/FormReader.h"

#include <map>

#include "vcl/Dialogs.h"
#include "vcl/FormResource.h"
#include "vcl/Forms.h"

namespace {

// Marked noreturn so that converters such as CharsetOf can end in it without returning a value.
[[noreturn]] void Fail(const TFormProperty &p, const std::string &what) {
  throw Exception("form resource, line " + IntToStr(p.line) + ": " + p.name + ": " + what);
}

int IntegerOf(const TFormProperty &p) {
  if (p.value.kind != TFormValue::Integer) {
    Fail(p, "a number expected");
  }
  return static_cast<int>(p.value.integer);
}

std::string TextOf(const TFormProperty &p) {
  if (p.value.kind != TFormValue::Text) {
    Fail(p, "quoted text expected");
  }
  return p.value.text;
}

std::string IdentifierOf(const TFormProperty &p) {
  if (p.value.kind != TFormValue::Identifier) {
    Fail(p, "a name expected");
  }
  return p.value.text;
}

// Case matters: True passes, true fails. A number or a quoted 'True' has already failed in
// IdentifierOf.
bool BoolOf(const TFormProperty &p) {
  const std::string name = IdentifierOf(p);
  if (name != "True" && name != "False") {
    Fail(p, "True or False expected");
  }
  return name == "True";
}

// A number is taken as the colour itself; otherwise the value must be one of the names in the
// table. Text and sets fail in IdentifierOf.
TColor ColorOf(const TFormProperty &p) {
  if (p.value.kind == TFormValue::Integer) {
    return static_cast<TColor>(p.value.integer);
  }
  static const std::map<std::string, TColor> names = {
      {"clBlack", clBlack}, {"clRed", clRed},         {"clWhite", clWhite},
      {"clGray", clGray},   {"clBtnFace", clBtnFace}, {"clInfoBk", clInfoBk}};
  const auto found = names.find(IdentifierOf(p));
  if (found == names.end()) {
    Fail(p, "unknown colour " + p.value.text);
  }
  return found->second;
}

int CharsetOf(const TFormProperty &p) {
  if (p.value.kind == TFormValue::Integer) {
    return static_cast<int>(p.value.integer);
  }
  const std::string name = IdentifierOf(p);
  if (name == "DEFAULT_CHARSET") {
    return DEFAULT_CHARSET;
  }
  if (name == "EASTEUROPE_CHARSET") {
    return EASTEUROPE_CHARSET;
  }
  Fail(p, "unknown character set " + name);
}

TBorderStyle BorderStyleOf(const TFormProperty &p) {
  const std::string name = IdentifierOf(p);
  if (name == "bsNone") {
    return bsNone;
  }
  if (name == "bsSingle") {
    return bsSingle;
  }
  if (name == "bsSizeable") {
    return bsSizeable;
  }
  Fail(p, "unknown border style " + name);
}

TBevelCut BevelOf(const TFormProperty &p) {
  const std::string name = IdentifierOf(p);
  if (name == "bvNone") {
    return bvNone;
  }
  if (name == "bvLowered") {
    return bvLowered;
  }
  if (name == "bvRaised") {
    return bvRaised;
  }
  Fail(p, "unknown bevel " + name);
}

TAnchors AnchorsOf(const TFormProperty &p) {
  if (p.value.kind != TFormValue::Set) {
    Fail(p, "a set expected, as [akLeft, akTop]");
  }
  static const std::map<std::string, TAnchors> names = {
      {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
  // Starts from no anchors, so [] gives 0. [akLeft, akTop] gives akLeft | akTop, and a name
  // written twice changes nothing.
  TAnchors anchors = 0;
  for (const std::string &item : p.value.items) {
    const auto found = names.find(item);
    if (found == names.end()) {
      Fail(p, "unknown anchor " + item);
    }
    anchors |= found->second;
  }
  return anchors;
}

// Event follows from the table passed in, so the caller's choice of table fixes the kind of
// handler. A name bound only in another table is not found here and fails, instead of being
// attached with the wrong signature.
template <class Event>
Event HandlerOf(const TFormProperty &p, const std::map<std::string, Event> &handlers) {
  const auto found = handlers.find(IdentifierOf(p));
  if (found == handlers.end()) {
    Fail(p, "no handler " + p.value.text + " of that kind");
  }
  return found->second;
}

} // namespace

// The reader's access to the binding's tables.
struct TFormReader {
  // Held by reference: the binding must outlive the reader, which ReadFormResource keeps only for
  // the length of its call.
  const TFormBinding &binding;

  // Sets a property that controls share. False means the name is not one of them and leaves the
  // error to Property; a known name with a value of the wrong kind throws from its converter.
  bool ControlProperty(TControl &c, const TFormProperty &p) const {
    const std::string &n = p.name;
    if (n == "Left") {
      c.Left = IntegerOf(p);
    } else if (n == "Top") {
      c.Top = IntegerOf(p);
    } else if (n == "Width") {
      c.Width = IntegerOf(p);
    } else if (n == "Height") {
      c.Height = IntegerOf(p);
    } else if (n == "Caption") {
      c.Caption = TextOf(p);
    } else if (n == "Color") {
      c.Color = ColorOf(p);
    } else if (n == "TabOrder") {
      c.TabOrder = IntegerOf(p);
    } else if (n == "ParentFont") {
      c.ParentFont = BoolOf(p);
    } else if (n == "Font.Name") {
      c.Font->Name = TextOf(p);
    } else if (n == "Font.Height") {
      c.Font->Height = IntegerOf(p);
    } else if (n == "Font.Charset") {
      c.Font->Charset = CharsetOf(p);
    } else if (n == "Anchors") {
      c.Anchors = AnchorsOf(p);
    } else if (n == "OnClick") {
      c.OnClick = HandlerOf(p, binding.notify_);
    } else {
      return false;
    }
    return true;
  }

  // What a component is, found once for all its properties.
  struct Kinds {
    // A cast to a class the component does not have gives null, which is what Property tests.
    // Several can be set at once: a TForm fills both form and control, while a TColorDialog leaves
    // control null.
    explicit Kinds(TComponent &c)
        : component(c), form(dynamic_cast<TForm *>(&c)), image(dynamic_cast<TImage *>(&c)),
          panel(dynamic_cast<TPanel *>(&c)), box(dynamic_cast<TCheckBox *>(&c)),
          dialog(dynamic_cast<TColorDialog *>(&c)), control(dynamic_cast<TControl *>(&c)) {}
    TComponent &component;
    TForm *form;
    TImage *image;
    TPanel *panel;
    TCheckBox *box;
    TColorDialog *dialog;
    TControl *control;
  };

  // Tries the branches for the component's own class, then the properties shared by controls. One
  // name can lead to different members: Color reaches a TColorDialog here, but a control through
  // ControlProperty. A name nothing takes, such as Checked on a TColorDialog, falls through to the
  // failure at the end.
  void Property(const Kinds &k, const TFormProperty &p) const {
    const std::string &n = p.name;
    if (TForm *form = k.form) {
      if (n == "ClientWidth") {
        form->ClientWidth = IntegerOf(p);
        return;
      }
      if (n == "ClientHeight") {
        form->ClientHeight = IntegerOf(p);
        return;
      }
      if (n == "BorderStyle") {
        form->BorderStyle = BorderStyleOf(p);
        return;
      }
      if (n == "OnDestroy") {
        form->OnDestroy = HandlerOf(p, binding.notify_);
        return;
      }
      if (n == "KeyPreview") {
        form->KeyPreview = BoolOf(p);
        return;
      }
      if (n == "OnKeyDown") {
        form->OnKeyDown = HandlerOf(p, binding.key_);
        return;
      }
      if (n == "OnCloseQuery") {
        form->OnCloseQuery = HandlerOf(p, binding.closeQuery_);
        return;
      }
      if (n == "OnDropFiles") {
        form->OnDropFiles = HandlerOf(p, binding.dropFiles_);
        return;
      }
    }
    if (TImage *image = k.image) {
      if (n == "OnMouseDown") {
        image->OnMouseDown = HandlerOf(p, binding.mouse_);
        return;
      }
      if (n == "OnMouseMove") {
        image->OnMouseMove = HandlerOf(p, binding.mouseMove_);
        return;
      }
      if (n == "OnMouseUp") {
        // Shares its table with OnMouseDown, so one bound name can serve both; moves look in a
        // table of their own.
        image->OnMouseUp = HandlerOf(p, binding.mouse_);
        return;
      }
    }
    if (TPanel *panel = k.panel) {
      if (n == "BevelOuter") {
        panel->BevelOuter = BevelOf(p);
        return;
      }
      if (n == "BevelInner") {
        panel->BevelInner = BevelOf(p);
        return;
      }
      if (n == "BorderStyle") {
        panel->BorderStyle = BorderStyleOf(p);
        return;
      }
    }
    if (TCheckBox *box = k.box) {
      if (n == "Checked") {
        box->Checked = BoolOf(p);
        return;
      }
    }
    if (TColorDialog *dialog = k.dialog) {
      if (n == "Color") {
        dialog->Color = ColorOf(p);
        return;
      }
      if (n == "Ctl3D") {
        dialog->Ctl3D = BoolOf(p);
        return;
      }
    }
    if (!k.control || !ControlProperty(*k.control, p)) {
      Fail(p, "not a property of " + k.component.Name);
    }
  }

  // The form is the owner of each component, however deeply nested; the place in the window comes
  // from SetParent in Children. A new class needs a branch here, and also one in Kinds and
  // Property if it has properties of its own.
  TComponent *Create(const TFormObject &object, TForm &form) const {
    const std::string &c = object.className;
    if (c == "TImage") {
      return new TImage(&form);
    }
    if (c == "TButton") {
      return new TButton(&form);
    }
    if (c == "TPanel") {
      return new TPanel(&form);
    }
    if (c == "TLabel") {
      return new TLabel(&form);
    }
    if (c == "TCheckBox") {
      return new TCheckBox(&form);
    }
    if (c == "TColorDialog") {
      return new TColorDialog(&form);
    }
    throw Exception("form resource, line " + IntToStr(object.line) + ": unknown class " + c);
  }

  void Children(const TFormObject &object, TControl &parent, TForm &form) const {
    for (const TFormObject &child : object.children) {
      TComponent *component = Create(child, form);
      component->Name = child.name;
      const Kinds kinds(*component);
      if (kinds.control) {
        // Done before the properties, so that their setters run on a control that already has its
        // parent.
        kinds.control->SetParent(&parent);
      }
      for (const TFormProperty &p : child.properties) {
        Property(kinds, p);
      }
      const auto field = binding.fields_.find(child.name);
      // Each child needs an entry in the binding. The entry is called with the finished component,
      // and its false ends the reading just as a missing name does.
      if (field == binding.fields_.end() || !field->second(component)) {
        throw Exception("form resource, line " + IntToStr(child.line) + ": no field " + child.name +
                        " of class " + child.className);
      }
      // Goes down only into controls, since a child is attached to a control.
      if (kinds.control) {
        Children(child, *kinds.control, form);
      }
    }
  }
};

void ReadFormResource(const std::string &resource, const TFormBinding &binding, TForm &form) {
  // A syntax error anywhere in the text throws here, before the form has been touched.
  const TFormObject root = ParseFormResource(resource);
  form.Name = root.name;
  const TFormReader reader{binding};
  // The root stands for the window that already exists, so its class name is not looked at.
  const TFormReader::Kinds kinds(form);
  for (const TFormProperty &p : root.properties) {
    reader.Property(kinds, p);
  }
  // The form is passed twice: as the parent of the outermost controls and as the owner of every
  // component below.
  reader.Children(root, form, form);
}
