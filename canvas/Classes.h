// The object model the window code is written against: components owned by components,
// properties that read and write through their owner, and the event types of the controls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TObject {
public:
  virtual ~TObject() = default;
};

// A component owns the components created with it as owner and deletes them with itself.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent *owner);
  ~TComponent() override;
  TComponent(const TComponent &) = delete;
  TComponent &operator=(const TComponent &) = delete;

  std::string Name;
  TComponent *Owner() const { return owner_; }
  const std::vector<TComponent *> &Components() const { return components_; }
  TComponent *FindComponent(const std::string &name) const;

protected:
  // Deletes the owned components now, for owners that must outlive them while they go.
  void DestroyComponents();

private:
  TComponent *owner_;
  std::vector<TComponent *> components_;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and buttons held during a mouse event, as bits.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssDouble = 64;

// Key codes of OnKeyDown, as the desktop's classic virtual keys; letters and digits are their
// upper-case characters.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;

using TNotifyEvent = std::function<void(TObject *Sender)>;
using TMouseEvent =
    std::function<void(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject *Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject *Sender, int &Key, TShiftState Shift)>;

// A property of an object: reads call Get, assignments call Set on the owner, so that
// `Panel1->Caption = "x= 3"` updates the control.
template <class Owner, class T, T (Owner::*Get)() const, void (Owner::*Set)(const T &)>
class TProperty {
public:
  explicit TProperty(Owner *owner) : owner_(owner) {}
  TProperty(const TProperty &) = delete;
  TProperty &operator=(const TProperty &other) { return *this = static_cast<T>(other); }

  operator T() const { return (owner_->*Get)(); }
  T operator()() const { return (owner_->*Get)(); }
  TProperty &operator=(const T &value) {
    (owner_->*Set)(value);
    return *this;
  }

private:
  Owner *owner_;
};

// A property that can only be read.
template <class Owner, class T, T (Owner::*Get)() const> class TReadOnlyProperty {
public:
  explicit TReadOnlyProperty(const Owner *owner) : owner_(owner) {}
  TReadOnlyProperty(const TReadOnlyProperty &) = delete;
  TReadOnlyProperty &operator=(const TReadOnlyProperty &) = delete;

  operator T() const { return (owner_->*Get)(); }
  T operator()() const { return (owner_->*Get)(); }

private:
  const Owner *owner_;
};
