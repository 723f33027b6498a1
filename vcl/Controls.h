// The controls of a window: each wraps one Qt widget and offers the properties and events the
// window code uses. Positions and sizes are in pixels of the parent's client area.
#pragma once

#include <QPointer>
#include <QSize>
#include <string>

#include "canvas/Classes.h"
#include "canvas/Graphics.h"
#include "canvas/Text.h"
#include "vcl/AreaView.h"

class QPainter;
class QWidget;
class TAnchorWatch;
class TImageWidget;
class TPanelWidget;

class TFont {
public:
  explicit TFont(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

  std::string GetName() const { return name_; }
  void SetName(const std::string &value);
  int GetHeight() const { return height_; }
  void SetHeight(const int &value);
  int GetCharset() const { return charset_; }
  void SetCharset(const int &value);

  // Height as the desktop's classic fonts give it: negative for the character height in pixels.
  TProperty<TFont, std::string, &TFont::GetName, &TFont::SetName> Name{this};
  TProperty<TFont, int, &TFont::GetHeight, &TFont::SetHeight> Height{this};
  // Kept as written; the desktop's font matching covers every script.
  TProperty<TFont, int, &TFont::GetCharset, &TFont::SetCharset> Charset{this};

private:
  std::function<void()> onChange_;
  std::string name_;
  int height_ = 0;
  int charset_ = 1;
};

constexpr int DEFAULT_CHARSET = 1;
constexpr int EASTEUROPE_CHARSET = 238;

enum TBorderStyle { bsNone, bsSingle, bsSizeable };

// The edges of its parent a control keeps its distance to as the parent is resized: with both
// edges of a direction it stretches, with the far one alone it moves, with the near one alone it
// stays (the default, [akLeft, akTop]).
using TAnchors = unsigned;
constexpr TAnchors akLeft = 1;
constexpr TAnchors akTop = 2;
constexpr TAnchors akRight = 4;
constexpr TAnchors akBottom = 8;
enum TBevelCut { bvNone, bvLowered, bvRaised };

class TControl : public TComponent {
public:
  ~TControl() override;

  QWidget *Handle() const;
  // The widget the control's children are placed in: its own, unless it keeps them apart.
  virtual QWidget *ClientHandle() const { return Handle(); }
  // The size its children's positions and anchors are measured in.
  virtual QSize ClientSize() const;
  TControl *GetParent() const { return parent_; }
  void SetParent(TControl *parent);

  virtual int GetLeft() const;
  virtual void SetLeft(const int &value);
  virtual int GetTop() const;
  virtual void SetTop(const int &value);
  virtual int GetWidth() const;
  virtual void SetWidth(const int &value);
  virtual int GetHeight() const;
  virtual void SetHeight(const int &value);
  std::string GetCaption() const { return caption_; }
  void SetCaption(const std::string &value);
  TColor GetColor() const { return color_; }
  void SetColor(const TColor &value);
  int GetTabOrder() const { return tabOrder_; }
  void SetTabOrder(const int &value);
  bool GetParentFont() const { return parentFont_; }
  void SetParentFont(const bool &value);
  std::string GetHint() const { return hint_; }
  void SetHint(const std::string &value);
  bool GetTabStop() const;
  void SetTabStop(const bool &value);
  // Whether the control has the keyboard's focus, and gives it to the control.
  bool Focused() const;
  void SetFocus();
  TAnchors GetAnchors() const { return anchors_; }
  void SetAnchors(const TAnchors &value);

  TProperty<TControl, int, &TControl::GetLeft, &TControl::SetLeft> Left{this};
  TProperty<TControl, int, &TControl::GetTop, &TControl::SetTop> Top{this};
  TProperty<TControl, int, &TControl::GetWidth, &TControl::SetWidth> Width{this};
  TProperty<TControl, int, &TControl::GetHeight, &TControl::SetHeight> Height{this};
  TProperty<TControl, std::string, &TControl::GetCaption, &TControl::SetCaption> Caption{this};
  TProperty<TControl, TColor, &TControl::GetColor, &TControl::SetColor> Color{this};
  TProperty<TControl, int, &TControl::GetTabOrder, &TControl::SetTabOrder> TabOrder{this};
  TProperty<TControl, bool, &TControl::GetParentFont, &TControl::SetParentFont> ParentFont{this};
  // The tooltip, plain text or Qt's rich text; none when empty.
  TProperty<TControl, std::string, &TControl::GetHint, &TControl::SetHint> Hint{this};
  // Tab reaches the control; a click alone gives it no focus. Buttons and check boxes take the
  // focus from a click too, and are tab stops from the start.
  TProperty<TControl, bool, &TControl::GetTabStop, &TControl::SetTabStop> TabStop{this};
  TProperty<TControl, TAnchors, &TControl::GetAnchors, &TControl::SetAnchors> Anchors{this};
  TFont *const Font;

  TNotifyEvent OnClick;

protected:
  TControl(TComponent *owner, QWidget *widget);
  virtual void CaptionChanged() {}
  virtual void ColorChanged() {}
  // Runs an event through the application's one handler of exceptions.
  void Click();

private:
  friend class TAnchorWatch;
  void FontChanged();
  // Notes the place and the parent's size that the anchors keep distances from.
  void Anchor();
  // Follows the parent's new size by the anchors.
  void FollowParent(const QSize &parentSize);

  QWidget *widget_;
  TControl *parent_ = nullptr;
  TAnchors anchors_ = akLeft | akTop;
  QPointer<QObject> anchorWatch_; // a TAnchorWatch, gone with the parent widget
  QRect anchoredRect_;            // the place set last
  QSize anchoredParent_;          // the parent's size then
  TFont font_;
  std::string caption_;
  std::string hint_;
  TColor color_ = clBtnFace;
  int tabOrder_ = -1;
  bool parentFont_ = true;
};

// Shows the picture of its canvas, each pixel a square of the zoom's logical pixels, and reports
// mouse presses, moves and releases over it. A press captures the mouse until its button is
// released: the moves and the release that follow are reported wherever the pointer goes, in the
// picture's pixels (outside it they lie beyond its columns and rows).
//
// The zoom is 1 to MaxZoom, or ZoomFit: the largest whole step at which the picture fits the
// control (at least 1). A picture larger than the control scrolls: scroll bars, the wheel
// (Shift+wheel across), or a drag with the middle button or with Space held pan it; Ctrl+wheel
// zooms about the pointer. From GridZoom on, a thin grid between the pixels shows unless turned
// off. The zoom is only how the picture is shown: the bitmap is untouched, pixels are shown
// without smoothing, and every position is read through View(), by the mapping the picture is
// drawn with.
class TImage : public TControl {
public:
  static constexpr int ZoomFit = 0;
  static constexpr int MaxZoom = 8;
  static constexpr int GridZoom = 4;

  explicit TImage(TComponent *owner);

  // 1 to MaxZoom, or ZoomFit.
  int ZoomSetting() const;
  // The zoom in effect.
  int ShownZoom() const;
  // Sets the zoom (clamped to its range, or ZoomFit). The picture pixel under `about`, a point of
  // the control in logical pixels, stays under it; without one, the pixel at the middle of what is
  // shown stays there.
  void SetZoom(int zoom);
  void SetZoom(int zoom, const QPointF &about);
  bool GridShown() const;
  void SetGrid(bool on);
  // Where the picture is scrolled to, in physical pixels; set, it is kept within the picture.
  QPoint ScrollPosition() const;
  void ScrollTo(const QPoint &physical);
  // The mapping between the control's points and the picture's pixels in effect now.
  TAreaView View() const;
  // After each change of the zoom, by the user or the program.
  TNotifyEvent OnZoom;

  // The canvas's bitmap takes the image's size at its first use.
  void SetWidth(const int &value) override;
  void SetHeight(const int &value) override;

  TCanvas *const Canvas;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

  // Draws over the picture on screen, never into the bitmap; called on every repaint, with the
  // painter in the control's logical pixels (View() maps picture pixels to them) and clipped to
  // what is repainted.
  std::function<void(QPainter &painter)> OnPaintOverlay;
  // The same, beneath the overlay: the grid and the marks the window's panels put on the area.
  std::function<void(QPainter &painter)> OnPaintGuides;
  // Shows the picture again, after a change of the overlay or of the bitmap's pixels made
  // without the canvas: all of it, or only the rectangle `r` (in the picture's pixels).
  // Drawing calls on the canvas are shown by themselves: the box of all they changed is asked
  // to be repainted once, when control returns to the event loop or at TakeChanges, whichever
  // comes first.
  void Repaint();
  void Repaint(const TRect &r);
  // Where the canvas's drawing calls may have changed pixels since the last call (empty for
  // none), which it starts again. What is not yet shown of it is asked for now.
  TTouched TakeChanges();
  // While held, the drawing calls are not shown by themselves: the one holding them calls
  // TakeChanges before control returns to the event loop, which saves asking the loop to show
  // them. What is left untaken when the hold ends is shown as the loop returns.
  void HoldChanges(bool held);

  // The keyboard's cursor: a small cross round the picture's pixel (x, y), drawn on screen only
  // while the image has the focus, never into the bitmap.
  int KeyCursorX() const { return cursorX_; }
  int KeyCursorY() const { return cursorY_; }
  void SetKeyCursor(int x, int y);
  // Scrolls as little as it must for the cursor's cross to be in sight (its pixel at least, where
  // the image shows less than the cross), as a text editor keeps its caret in sight.
  void RevealKeyCursor();
  // The image took the focus, and lost it.
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

private:
  friend class TImageWidget;
  TImageWidget *Widget() const;
  // Asks for the canvas's changes not yet shown to be repainted.
  void ShowChanges();
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

  void FocusChanged(bool in);

  TCanvas canvas_;
  TTouched changes_; // shown, and not yet taken by TakeChanges
  bool held_ = false;
  int cursorX_ = 0;
  int cursorY_ = 0;
};

class TButton : public TControl {
public:
  explicit TButton(TComponent *owner);

protected:
  void CaptionChanged() override;
};

class TLabel : public TControl {
public:
  explicit TLabel(TComponent *owner);

protected:
  void CaptionChanged() override;
};

class TCheckBox : public TControl {
public:
  explicit TCheckBox(TComponent *owner);

  bool GetChecked() const;
  // A change of state fires OnClick, whether the user or the program made it.
  void SetChecked(const bool &value);
  TProperty<TCheckBox, bool, &TCheckBox::GetChecked, &TCheckBox::SetChecked> Checked{this};

protected:
  void CaptionChanged() override;
};

class TPanel : public TControl {
public:
  explicit TPanel(TComponent *owner);

  TBevelCut GetBevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(const TBevelCut &value);
  TBevelCut GetBevelInner() const { return bevelInner_; }
  void SetBevelInner(const TBevelCut &value);
  TBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(const TBorderStyle &value);

  TProperty<TPanel, TBevelCut, &TPanel::GetBevelOuter, &TPanel::SetBevelOuter> BevelOuter{this};
  TProperty<TPanel, TBevelCut, &TPanel::GetBevelInner, &TPanel::SetBevelInner> BevelInner{this};
  TProperty<TPanel, TBorderStyle, &TPanel::GetBorderStyle, &TPanel::SetBorderStyle> BorderStyle{
      this};

  // A caption too wide for the panel is shortened in its middle, so that its beginning and its
  // end always show. This part of it (where it first occurs, usually a file's name) is shortened
  // first; the rest only when that is not enough.
  std::string GetElidablePart() const { return elidablePart_; }
  void SetElidablePart(const std::string &value);
  TProperty<TPanel, std::string, &TPanel::GetElidablePart, &TPanel::SetElidablePart> ElidablePart{
      this};
  // The caption as the panel shows it.
  std::string ShownCaption() const;
  // Room at the panel's right end, inside its bevels, that a control shown there over it takes
  // (0: none). A caption that fits centred clear of it stays centred in the whole panel; a longer
  // one is shortened to end before it.
  int GetCaptionInset() const { return captionInset_; }
  void SetCaptionInset(int pixels);

protected:
  void CaptionChanged() override;
  void ColorChanged() override;

private:
  friend class TPanelWidget;
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  TBorderStyle borderStyle_ = bsNone;
  std::string elidablePart_;
  int captionInset_ = 0;
};

// Emits a short sound, as a refusal does.
void Beep();

// How many pixels the control's caption is wider than the room the control has for it: 0 or less
// when it shows whole. A panel's caption shortened to fit counts as at least 1 over.
int CaptionOverflow(const TControl *control);

// Shows `text`, in the language spoken, as the control's caption, now and again after each change
// of language. A button or a label too narrow for its caption grows to the right to show it
// whole, and takes the width it was given back once its caption fits that.
void ShowCaption(TControl *control, const TText &text);
// The same for the control's tooltip (Hint).
void ShowHint(TControl *control, const TText &text);
