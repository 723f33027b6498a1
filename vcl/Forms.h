// Windows built from a form resource (read by vcl/FormReader.h), the application that runs them,
// and the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <exception>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "canvas/SysUtils.h"
#include "vcl/Controls.h"

class QApplication;
class QWidget;
class TDockFrame;
class QBoxLayout;
class TFormWidget;

// Where a docked widget lies in its window, beside or below the window's own controls.
enum TAlign { alNone, alRight, alBottom };

// Asked before a window closes; a handler that sets CanClose to false keeps it open.
using TCloseQueryEvent = std::function<void(TObject *Sender, bool &CanClose)>;
// Files dropped on a window, as local paths, in the order the desktop gives them.
using TDropFilesEvent = std::function<void(TObject *Sender, const std::vector<std::string> &Files)>;

// What a window's code offers its form resource: the fields that receive the controls created
// from it, and the handlers its events name.
class TFormBinding {
public:
  template <class T> void Field(const std::string &name, T *&field) {
    fields_[name] = [&field](TComponent *component) {
      field = dynamic_cast<T *>(component);
      return field != nullptr;
    };
  }
  template <class Form>
  void Handler(const std::string &name, Form *form, void (Form::*method)(TObject *)) {
    notify_[name] = [form, method](TObject *sender) { (form->*method)(sender); };
  }
  template <class Form>
  void Handler(const std::string &name, Form *form,
               void (Form::*method)(TObject *, TMouseButton, TShiftState, int, int)) {
    mouse_[name] = [form, method](TObject *sender, TMouseButton button, TShiftState shift, int x,
                                  int y) { (form->*method)(sender, button, shift, x, y); };
  }
  template <class Form>
  void Handler(const std::string &name, Form *form,
               void (Form::*method)(TObject *, TShiftState, int, int)) {
    mouseMove_[name] = [form, method](TObject *sender, TShiftState shift, int x, int y) {
      (form->*method)(sender, shift, x, y);
    };
  }
  template <class Form>
  void Handler(const std::string &name, Form *form,
               void (Form::*method)(TObject *, int &, TShiftState)) {
    key_[name] = [form, method](TObject *sender, int &key, TShiftState shift) {
      (form->*method)(sender, key, shift);
    };
  }
  template <class Form>
  void Handler(const std::string &name, Form *form, void (Form::*method)(TObject *, bool &)) {
    closeQuery_[name] = [form, method](TObject *sender, bool &canClose) {
      (form->*method)(sender, canClose);
    };
  }
  template <class Form>
  void Handler(const std::string &name, Form *form,
               void (Form::*method)(TObject *, const std::vector<std::string> &)) {
    dropFiles_[name] = [form, method](TObject *sender, const std::vector<std::string> &files) {
      (form->*method)(sender, files);
    };
  }

private:
  friend class TForm;
  friend struct TFormReader;
  std::map<std::string, std::function<bool(TComponent *)>> fields_;
  std::map<std::string, TNotifyEvent> notify_;
  std::map<std::string, TMouseEvent> mouse_;
  std::map<std::string, TMouseMoveEvent> mouseMove_;
  std::map<std::string, TKeyEvent> key_;
  std::map<std::string, TCloseQueryEvent> closeQuery_;
  std::map<std::string, TDropFilesEvent> dropFiles_;
};

class TForm : public TControl {
public:
  explicit TForm(TComponent *owner);
  ~TForm() override;

  // The outer size is the client size plus a nominal frame, whatever frame the desktop draws.
  static constexpr int FrameWidth = 8;
  static constexpr int FrameHeight = 27;

  // The controls lie in a widget of their own that fills the window, laid out by ClientLayout:
  // what the window shows beside them (a panel docked at a side) goes into that layout too.
  QWidget *ClientHandle() const override { return client_; }
  QBoxLayout *ClientLayout() const { return layout_; }

  int GetWidth() const override;
  void SetWidth(const int &value) override;
  int GetHeight() const override;
  void SetHeight(const int &value) override;
  int GetClientWidth() const;
  void SetClientWidth(const int &value);
  int GetClientHeight() const;
  void SetClientHeight(const int &value);
  TBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(const TBorderStyle &value);

  TProperty<TForm, int, &TForm::GetClientWidth, &TForm::SetClientWidth> ClientWidth{this};
  TProperty<TForm, int, &TForm::GetClientHeight, &TForm::SetClientHeight> ClientHeight{this};
  TProperty<TForm, TBorderStyle, &TForm::GetBorderStyle, &TForm::SetBorderStyle> BorderStyle{this};
  bool GetKeyPreview() const { return keyPreview_; }
  void SetKeyPreview(const bool &value);
  // Keys pressed in a control of the window reach OnKeyDown before the control; a key the
  // handler takes (sets to 0) does not reach the control.
  TProperty<TForm, bool, &TForm::GetKeyPreview, &TForm::SetKeyPreview> KeyPreview{this};

  TNotifyEvent OnDestroy;
  // Keys pressed in the window that no control of it takes (with KeyPreview, before they reach
  // the control).
  TKeyEvent OnKeyDown;
  TCloseQueryEvent OnCloseQuery;
  // While set, the window takes files dropped on it: their paths as the system names them (bytes
  // that need not be UTF-8).
  TDropFilesEvent OnDropFiles;

  void Show();
  void Close();
  // Where the window's outer rectangle (Left, Top, Width, Height, the nominal frame included)
  // does not lie wholly in the part of the screen windows may take, the window is made as large
  // as fits there and centred in it, so that its frame and title bar show whole. Returns whether
  // it had to be.
  bool KeepOnScreen();

  // Docking: `widget` held inside this window with a strip along its edge, beside (alRight) or
  // below (alBottom) the window's own controls, which keep their place. The window grows to
  // take it: as large as `preferred` where its screen has room, never smaller than the widget
  // needs, and moves to lie wholly on the screen. Hiding the widget (closing it) takes the dock
  // away and gives the window back its own size; showing it brings the dock back. While the
  // window is maximised or full screen, the dock shares out the window as it is; the window then
  // comes back from there at the size all this gives a window at its own size, where it was.
  void Dock(QWidget *widget, TAlign side, QSize preferred);
  // The docked widget, given back as a window of its own, hidden and not yet placed; the window
  // back at its own size. Null when none is docked.
  QWidget *Undock();
  QWidget *Docked() const;
  TAlign DockSide() const { return dockSide_; }
  // The client size the window's own controls take, without a dock (maximised or full screen:
  // the one they come back to).
  QSize OwnClientSize() const;
  // The user asks for the docked widget in a window of its own: with the strip's button or a
  // double-click on it (null), or by dragging the strip out of the dock and letting go, where the
  // window's frame is to have its top left corner (a point on the screen).
  std::function<void(const QPoint *at)> OnUndockRequest;

protected:
  // Builds the controls of `resource` into this window, binding fields and handlers by name.
  void ReadForm(const std::string &resource, const TFormBinding &binding);
  // Fires OnDestroy, once. A window class calls it first in its destructor, so that the handler
  // runs on the whole window; ~TForm fires it for a window that did not.
  void DoDestroy();
  void CaptionChanged() override;
  void ColorChanged() override;

private:
  friend class TDockFrame;
  friend class TFormWidget;
  void ResizeClient(int width, int height);
  // Lays the dock out beside or below the window's own controls, or takes it away while its
  // widget is hidden.
  void LayDock();
  // The window back at the size and least size of its own controls.
  void TakeOwnSize();
  // The window is at a size of its own: neither maximised nor full screen.
  bool Sized() const;
  // Notes where the window is as it leaves its own size for maximised or full screen.
  void KeepNormalPlace();
  // Back at a size of its own from maximised or full screen.
  void SizedAgain();
  // The window's frame and client area on the screen: now, or while it is maximised or full
  // screen (and as it comes back from there) where they were at its own size.
  void Place(QRect &outer, QRect &inner) const;
  // Back from maximised or full screen: the client area at `client`, its corner at `clientAt`.
  void ComeBack(const QPoint &clientAt, const QSize &client);
  void UndockRequested(const QPoint *at);
  void UpdateTabOrder();
  bool KeyDown(int key, TShiftState shift);
  bool CloseQuery();
  void DropFiles(const std::vector<std::string> &files);

  QWidget *client_;
  QBoxLayout *layout_;
  TBorderStyle borderStyle_ = bsSizeable;
  bool keyPreview_ = false;
  TDockFrame *dock_ = nullptr;
  TAlign dockSide_ = alNone;
  QSize dockPreferred_;
  QSize ownClient_;   // the client size of the window's own controls, without the dock
  QSize ownMinimum_;  // the window's least size without the dock
  QRect normalFrame_; // at a size of its own: the frame, and the client area, on the screen
  QRect normalClient_;
  bool sizeOwed_ = false;   // a dock came or went while maximised or full screen
  bool comingBack_ = false; // SizedAgain is at work
};

class TScreen {
public:
  int GetWidth() const;
  int GetHeight() const;
  TReadOnlyProperty<TScreen, int, &TScreen::GetWidth> Width{this};
  TReadOnlyProperty<TScreen, int, &TScreen::GetHeight> Height{this};
};

class TApplication : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  // Starts the window system; system colours then follow the desktop's palette. The window
  // system takes its own options out of `argc` and `argv`, which must live as long as the
  // application; without them it gets only the program's name.
  void Initialize();
  void Initialize(int &argc, char **argv);

  // Creates a window owned by the application; `*reference` points at it while it is built.
  // The first window created is the main window.
  template <class T> void CreateForm(T **reference) {
    void *memory = ::operator new(sizeof(T));
    *reference = static_cast<T *>(memory);
    try {
      new (memory) T(this);
    } catch (...) {
      *reference = nullptr;
      ::operator delete(memory);
      throw;
    }
    if (!MainForm) {
      MainForm = *reference;
    }
  }

  // Shows the main window and handles events until it is closed; then destroys the windows.
  void Run();
  // Whether Run is handling events: the program itself is running, not a test or a benchmark
  // that builds its windows.
  bool Running() const { return running_; }

  // Runs one event handler; what it throws is shown in the exception box, and the program goes on
  // (DispatchEvent, vcl/Dispatch.h).
  void Dispatch(const std::function<void()> &handler);
  // The exception box: a modal message box with the exception's message.
  void ShowException(const std::exception *e);

  void ProcessMessages();
  void Terminate();

  TForm *MainForm = nullptr;

private:
  QApplication *app_ = nullptr;
  bool running_ = false;
};

extern TApplication *Application;
extern TScreen *Screen;
