#include "vcl/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/QtColors.h"
#include "vcl/Dispatch.h"

namespace {

// The installed family that a font of this family name is drawn in. A family that is not
// installed sends Qt on its fallback search through every font on the machine, the slowest step
// of a start; this names an installed one directly: the family itself, else the first installed
// of the free fonts made to the same metrics, else the system's own font. Each name is resolved
// once.
QString InstalledFamily(const QString &family) {
  static std::map<QString, QString> resolved;
  const auto known = resolved.find(family);
  if (known != resolved.end()) {
    return known->second;
  }
  static const std::map<QString, QStringList> sameMetrics = {
      {QStringLiteral("arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
      {QStringLiteral("helvetica"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
      {QStringLiteral("times new roman"),
       {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")}},
      {QStringLiteral("courier new"),
       {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
  };
  const QStringList installed = QFontDatabase::families();
  auto isInstalled = [&installed](const QString &name) {
    return installed.contains(name, Qt::CaseInsensitive);
  };
  QString found;
  if (isInstalled(family)) {
    found = family;
  } else {
    const auto standIns = sameMetrics.find(family.toLower());
    if (standIns != sameMetrics.end()) {
      const auto first =
          std::find_if(standIns->second.begin(), standIns->second.end(), isInstalled);
      if (first != standIns->second.end()) {
        found = *first;
      }
    }
  }
  if (found.isEmpty()) {
    found = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }
  resolved.emplace(family, found);
  return found;
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  shift |= modifiers.testFlag(Qt::ShiftModifier) ? ssShift : 0;
  shift |= modifiers.testFlag(Qt::AltModifier) ? ssAlt : 0;
  shift |= modifiers.testFlag(Qt::ControlModifier) ? ssCtrl : 0;
  shift |= buttons.testFlag(Qt::LeftButton) ? ssLeft : 0;
  shift |= buttons.testFlag(Qt::RightButton) ? ssRight : 0;
  shift |= buttons.testFlag(Qt::MiddleButton) ? ssMiddle : 0;
  return shift;
}

// The bitmap pixel under a pointer position, along one axis. The picture is scaled onto the
// screen's physical pixels without smoothing, and Qt's raster engine shows in each physical pixel
// the bitmap pixel under that pixel's centre, the left (upper) one where the centre falls on the
// boundary between two: at scale 2 each bitmap pixel covers two physical pixels, at 1.5 they
// cover two and one in turn (physical 0 and 1 show pixel 0, physical 2 shows pixel 1). The
// pointer is read by the same rule, so that every physical pixel reads as the bitmap pixel drawn
// there. `windowPos` is in logical pixels of the window, `offset` is where the picture starts in
// it, `ratio` the device pixel ratio.
int PixelUnder(qreal windowPos, int offset, qreal ratio) {
  // The window system reports whole physical pixels, which reach us divided by the ratio.
  const qreal physical = std::floor(windowPos * ratio + 1e-6);
  // The last bitmap pixel that starts before the physical pixel's centre.
  return static_cast<int>(std::ceil((physical + 0.5) / ratio - 1e-9)) - 1 - offset;
}

// The keyboard's cursor round the picture's pixel (x, y): four arms of black pixels, each with a
// white rim, leaving the pixel and its neighbours in sight. `onWidget` maps a rectangle of the
// picture's pixels to the widget's coordinates, as the picture itself is drawn.
void DrawKeyCursor(QPainter &painter, int x, int y,
                   const std::function<QRect(const QRect &pixels)> &onWidget) {
  constexpr int gap = 3; // from the pixel to each arm, past its neighbours and the rim
  constexpr int arm = 5;
  const QRect arms[] = {{x - gap - arm + 1, y, arm, 1},
                        {x + gap, y, arm, 1},
                        {x, y - gap - arm + 1, 1, arm},
                        {x, y + gap, 1, arm}};
  for (const QRect &r : arms) {
    painter.fillRect(onWidget(r.adjusted(-1, -1, 1, 1)), Qt::white);
  }
  for (const QRect &r : arms) {
    painter.fillRect(onWidget(r), Qt::black);
  }
}

// The rectangle the keyboard's cursor at pixel (x, y) covers on screen, in the picture's pixels.
TRect KeyCursorBox(int x, int y) { return {x - 8, y - 8, x + 9, y + 9}; }

} // namespace

// ---- TFont ----

void TFont::SetName(const std::string &value) {
  name_ = value;
  onChange_();
}

void TFont::SetHeight(const int &value) {
  height_ = value;
  onChange_();
}

void TFont::SetCharset(const int &value) {
  charset_ = value;
  onChange_();
}

// ---- TControl ----

TControl::TControl(TComponent *owner, QWidget *widget)
    : TComponent(owner), Font(&font_), widget_(widget), font_([this] { FontChanged(); }) {
  widget_->setFocusPolicy(Qt::NoFocus);
}

TControl::~TControl() {
  // The widget may already be gone with a parent widget deleted before this control.
  QPointer<QWidget> widget(widget_);
  DestroyComponents();
  delete widget.data();
}

QWidget *TControl::Handle() const { return widget_; }

void TControl::SetParent(TControl *parent) {
  parent_ = parent;
  widget_->setParent(parent ? parent->Handle() : nullptr);
  // A control is visible with its parent. Under a parent not yet shown, Qt shows the widget with
  // it; showing it now would also size it to fit its text, which its own size then replaces.
  if (parent && parent->Handle()->isVisible()) {
    widget_->show();
  }
}

int TControl::GetLeft() const { return widget_->x(); }
void TControl::SetLeft(const int &value) { widget_->move(value, widget_->y()); }
int TControl::GetTop() const { return widget_->y(); }
void TControl::SetTop(const int &value) { widget_->move(widget_->x(), value); }
int TControl::GetWidth() const { return widget_->width(); }
void TControl::SetWidth(const int &value) { widget_->resize(value, widget_->height()); }
int TControl::GetHeight() const { return widget_->height(); }
void TControl::SetHeight(const int &value) { widget_->resize(widget_->width(), value); }

void TControl::SetCaption(const std::string &value) {
  // The same text again changes nothing and repaints nothing.
  if (value == caption_) {
    return;
  }
  caption_ = value;
  CaptionChanged();
}

void TControl::SetColor(const TColor &value) {
  color_ = value;
  ColorChanged();
}

void TControl::SetTabOrder(const int &value) { tabOrder_ = value; }

bool TControl::GetTabStop() const { return (widget_->focusPolicy() & Qt::TabFocus) != 0; }

void TControl::SetTabStop(const bool &value) {
  if (value && !GetTabStop()) {
    widget_->setFocusPolicy(Qt::TabFocus);
  } else if (!value) {
    widget_->setFocusPolicy(Qt::NoFocus);
  }
}

bool TControl::Focused() const { return widget_->hasFocus(); }

void TControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void TControl::SetHint(const std::string &value) {
  if (value == hint_) {
    return;
  }
  hint_ = value;
  widget_->setToolTip(QString::fromStdString(value));
}

void TControl::SetParentFont(const bool &value) {
  parentFont_ = value;
  if (parentFont_) {
    widget_->setFont(QFont());
  } else {
    FontChanged();
  }
}

void TControl::FontChanged() {
  parentFont_ = false;
  QFont font(InstalledFamily(QString::fromStdString(font_.GetName())));
  // A negative height is the character height in pixels; a positive one includes the leading.
  const int height = font_.GetHeight();
  if (height != 0) {
    font.setPixelSize(std::abs(height));
  }
  widget_->setFont(font);
}

void TControl::Click() {
  DispatchEvent([this] {
    if (OnClick) {
      OnClick(this);
    }
  });
}

// ---- TImage ----

class TImageWidget : public QWidget {
public:
  explicit TImageWidget(TImage *image) : image_(image) {
    setMouseTracking(true);
    // Every repaint covers its whole rectangle, so Qt need not paint what lies beneath first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
  }

  // Asks for `r` to be repainted.
  void Request(const QRect &r) {
    if (!r.isEmpty()) {
      update(r);
    }
  }

  // Has the canvas's changes shown when control returns to the event loop: one request for all
  // the drawing calls until then, where each of a fill's rows would cost Qt a request of its own.
  void ShowChangesSoon() {
    if (!showPosted_) {
      showPosted_ = true;
      QCoreApplication::postEvent(this, new QEvent(ShowChangesEvent()));
    }
  }

protected:
  void paintEvent(QPaintEvent *event) override {
    QPainter painter(this);
    QRect picture;
    TCanvas &canvas = image_->canvas_;
    if (canvas.HasBitmap()) {
      TBitmap &bitmap = canvas.Bitmap();
      picture = QRect(0, 0, bitmap.Width(), bitmap.Height());
      const QImage image(reinterpret_cast<const uchar *>(bitmap.Bits()), bitmap.Width(),
                         bitmap.Height(), bitmap.Width() * 4, QImage::Format_RGB32);
      // One bitmap pixel to one logical pixel; a scaled display scales it without smoothing.
      // The painter is clipped to what is to be repainted, so only that much is copied. The
      // picture is drawn whole, where a full repaint puts it: a part drawn on its own maps the
      // screen's pixels to the bitmap's a little differently at a fractional scale.
      painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
      painter.drawImage(picture, image);
    }
    // Beside the picture, the window's background, as behind a control that paints nothing.
    for (const QRect &r : QRegion(event->rect()).subtracted(picture)) {
      painter.fillRect(r, palette().window());
    }
    if (image_->OnPaintGuides) {
      image_->OnPaintGuides(painter);
    }
    if (image_->OnPaintOverlay) {
      image_->OnPaintOverlay(painter);
    }
    if (hasFocus()) {
      DrawKeyCursor(painter, image_->cursorX_, image_->cursorY_,
                    [](const QRect &pixels) { return pixels; });
    }
  }

  void focusInEvent(QFocusEvent *event) override {
    QWidget::focusInEvent(event);
    image_->FocusChanged(true);
  }
  void focusOutEvent(QFocusEvent *event) override {
    QWidget::focusOutEvent(event);
    image_->FocusChanged(false);
  }

  bool event(QEvent *event) override {
    if (event->type() == ShowChangesEvent()) {
      showPosted_ = false;
      image_->ShowChanges();
      return true;
    }
    if (event->type() == QEvent::ParentChange) {
      WatchWindow();
    }
    // The tooltip tells the keys, for whoever draws with them: it would only hide the drawing
    // from the mouse.
    if (event->type() == QEvent::ToolTip && !hasFocus()) {
      event->ignore();
      return true;
    }
    return QWidget::event(event);
  }

  void mousePressEvent(QMouseEvent *event) override { Press(event, PixelAt(event, this), 0); }
  // The second press of a double click is a press like the first, so that no click is lost.
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    Press(event, PixelAt(event, this), ssDouble);
  }
  void mouseMoveEvent(QMouseEvent *event) override { Move(event, PixelAt(event, this)); }
  void mouseReleaseEvent(QMouseEvent *event) override { Release(event, PixelAt(event, this)); }

  // Qt picks the widget under a pointer position rounded to whole logical pixels. On a scaled
  // display that hands the window itself the physical pixels of the area's last column and row
  // whose position rounds past the area (at scale 2, the last physical column and row): the
  // window passes on those that show the picture. The window then holds the mouse, as the
  // picture holds it after a press of its own: while a button pressed there is down, it passes
  // on every press, move and release, wherever the pointer is.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != window_) {
      return false;
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
      return false;
    }
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = PixelAt(mouse, window_);
    if (type == QEvent::MouseButtonRelease) {
      if (!(handedOn_ & mouse->button())) {
        return false;
      }
      handedOn_ &= ~mouse->button();
      Release(mouse, at);
      return true;
    }
    if (type == QEvent::MouseMove) {
      handedOn_ &= mouse->buttons(); // a release the window never saw
    }
    if (!handedOn_ && !rect().contains(at)) {
      return false;
    }
    if (type == QEvent::MouseMove) {
      Move(mouse, at);
    } else {
      handedOn_ |= mouse->button();
      Press(mouse, at, type == QEvent::MouseButtonDblClick ? ssDouble : 0);
    }
    return true;
  }

private:
  static QEvent::Type ShowChangesEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

  // The bitmap pixel under the pointer of an event that `receiver` (this widget, or the window)
  // received.
  QPoint PixelAt(const QMouseEvent *event, const QWidget *receiver) const {
    const QPointF at = WindowPosition(event, receiver);
    const QPoint offset = mapTo(window(), QPoint(0, 0));
    const qreal ratio = devicePixelRatio();
    return {PixelUnder(at.x(), offset.x(), ratio), PixelUnder(at.y(), offset.y(), ratio)};
  }

  // Qt rounds an event's position relative to its receiver to whole logical pixels; its position
  // relative to the window keeps the fraction. An event sent straight to a widget, not through
  // the window, carries the widget's own position there instead: the rounded one then stands.
  QPointF WindowPosition(const QMouseEvent *event, const QWidget *receiver) const {
    const QPointF rough = event->position() + QPointF(receiver->mapTo(window(), QPoint(0, 0)));
    const QPointF exact = event->scenePosition();
    const bool agree =
        std::abs(exact.x() - rough.x()) <= 0.5 && std::abs(exact.y() - rough.y()) <= 0.5;
    return agree ? exact : rough;
  }

  static bool ButtonOf(const QMouseEvent *event, TMouseButton &button) {
    switch (event->button()) {
    case Qt::LeftButton:
      button = mbLeft;
      return true;
    case Qt::RightButton:
      button = mbRight;
      return true;
    case Qt::MiddleButton:
      button = mbMiddle;
      return true;
    default:
      return false;
    }
  }

  void Press(QMouseEvent *event, const QPoint &at, TShiftState extra) {
    TMouseButton button;
    if (ButtonOf(event, button)) {
      image_->MouseDown(button, ShiftOf(event->modifiers(), event->buttons()) | extra, at.x(),
                        at.y());
    }
  }

  void Release(QMouseEvent *event, const QPoint &at) {
    TMouseButton button;
    if (ButtonOf(event, button)) {
      image_->MouseUp(button, ShiftOf(event->modifiers(), event->buttons()), at.x(), at.y());
    }
  }

  void Move(QMouseEvent *event, const QPoint &at) {
    image_->MouseMove(ShiftOf(event->modifiers(), event->buttons()), at.x(), at.y());
  }

  // The window watched for presses and moves that belong to the picture; it follows moves of
  // the pointer with no button held, as the picture does.
  void WatchWindow() {
    QWidget *top = window() != this ? window() : nullptr;
    if (top == window_) {
      return;
    }
    if (window_) {
      window_->removeEventFilter(this);
    }
    window_ = top;
    if (window_) {
      window_->installEventFilter(this);
      window_->setMouseTracking(true);
    }
  }

  TImage *image_;
  QPointer<QWidget> window_;
  Qt::MouseButtons handedOn_; // pressed on the window and passed on to the picture, still down
  bool showPosted_ = false;   // ShowChangesEvent is on its way
};

namespace {

QRect ToQRect(const TRect &r) {
  return r.Empty() ? QRect() : QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

} // namespace

TImage::TImage(TComponent *owner) : TControl(owner, new TImageWidget(this)), Canvas(&canvas_) {
  canvas_.KeepChanges([this] { Widget()->ShowChangesSoon(); });
}

void TImage::ShowChanges() { Widget()->Request(ToQRect(canvas_.TakeChanges(changes_))); }

TTouched TImage::TakeChanges() {
  ShowChanges();
  TTouched taken = std::move(changes_);
  changes_.Clear();
  return taken;
}

TImageWidget *TImage::Widget() const { return static_cast<TImageWidget *>(Handle()); }

void TImage::SetWidth(const int &value) {
  TControl::SetWidth(value);
  canvas_.SetOwnerSize(GetWidth(), GetHeight());
}

void TImage::SetHeight(const int &value) {
  TControl::SetHeight(value);
  canvas_.SetOwnerSize(GetWidth(), GetHeight());
}

void TImage::Repaint() { Widget()->Request(Handle()->rect()); }

void TImage::SetKeyCursor(int x, int y) {
  if (x == cursorX_ && y == cursorY_) {
    return;
  }
  if (Focused()) {
    Repaint(KeyCursorBox(cursorX_, cursorY_));
    Repaint(KeyCursorBox(x, y));
  }
  cursorX_ = x;
  cursorY_ = y;
}

void TImage::FocusChanged(bool in) {
  Repaint(KeyCursorBox(cursorX_, cursorY_));
  DispatchEvent([&] {
    const TNotifyEvent &handler = in ? OnEnter : OnExit;
    if (handler) {
      handler(this);
    }
  });
}

void TImage::Repaint(const TRect &r) { Widget()->Request(ToQRect(r)); }

void TImage::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  DispatchEvent([&] {
    if (OnMouseDown) {
      OnMouseDown(this, button, shift, x, y);
    }
  });
}

void TImage::MouseMove(TShiftState shift, int x, int y) {
  DispatchEvent([&] {
    if (OnMouseMove) {
      OnMouseMove(this, shift, x, y);
    }
  });
}

void TImage::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  DispatchEvent([&] {
    if (OnMouseUp) {
      OnMouseUp(this, button, shift, x, y);
    }
  });
}

// ---- TButton ----

TButton::TButton(TComponent *owner) : TControl(owner, new QPushButton) {
  auto *button = static_cast<QPushButton *>(Handle());
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

void TButton::CaptionChanged() {
  static_cast<QPushButton *>(Handle())->setText(QString::fromStdString(GetCaption()));
}

// ---- TLabel ----

TLabel::TLabel(TComponent *owner) : TControl(owner, new QLabel) {
  static_cast<QLabel *>(Handle())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::CaptionChanged() {
  static_cast<QLabel *>(Handle())->setText(QString::fromStdString(GetCaption()));
}

// ---- TCheckBox ----

TCheckBox::TCheckBox(TComponent *owner) : TControl(owner, new QCheckBox) {
  auto *box = static_cast<QCheckBox *>(Handle());
  box->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(box, &QCheckBox::toggled, [this] { Click(); });
}

bool TCheckBox::GetChecked() const { return static_cast<QCheckBox *>(Handle())->isChecked(); }

void TCheckBox::SetChecked(const bool &value) {
  static_cast<QCheckBox *>(Handle())->setChecked(value);
}

void TCheckBox::CaptionChanged() {
  static_cast<QCheckBox *>(Handle())->setText(QString::fromStdString(GetCaption()));
}

// ---- TPanel ----

class TPanelWidget : public QWidget {
public:
  explicit TPanelWidget(TPanel *panel) : panel_(panel) {
    // The panel paints all of itself in its own opaque colour first: what lies beneath would
    // never show.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
  }

  // Within the border and the bevels.
  QRect Inside() const {
    QRect r = rect();
    if (panel_->borderStyle_ == bsSingle) {
      r.adjust(1, 1, -1, -1);
    }
    for (TBevelCut bevel : {panel_->bevelOuter_, panel_->bevelInner_}) {
      if (bevel != bvNone && r.width() >= 2 && r.height() >= 2) {
        r.adjust(1, 1, -1, -1);
      }
    }
    return r;
  }

  // The caption, shortened in its middle to fit a line of the panel.
  QString Shown() const {
    const QString text = QString::fromStdString(panel_->GetCaption());
    const QFontMetrics metrics = fontMetrics();
    const int width = Inside().width();
    if (metrics.horizontalAdvance(text) <= width) {
      return text;
    }
    const QString part = QString::fromStdString(panel_->elidablePart_);
    const qsizetype at = part.isEmpty() ? -1 : text.indexOf(part);
    if (at >= 0) {
      const QString before = text.left(at);
      const QString after = text.mid(at + part.size());
      const QString elided = metrics.elidedText(part, Qt::ElideMiddle,
                                                width - metrics.horizontalAdvance(before + after));
      if (!elided.isEmpty() && metrics.horizontalAdvance(before + elided + after) <= width) {
        return before + elided + after;
      }
    }
    // Too long even so: the whole loses its middle.
    return metrics.elidedText(text, Qt::ElideMiddle, width);
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    QRect r = rect();
    painter.fillRect(r, ToQColor(panel_->GetColor()));
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    if (panel_->bevelOuter_ != bvNone || panel_->borderStyle_ == bsSingle) {
      if (panel_->borderStyle_ == bsSingle) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
      }
    }
    for (TBevelCut bevel : {panel_->bevelOuter_, panel_->bevelInner_}) {
      if (bevel == bvNone || r.width() < 2 || r.height() < 2) {
        continue;
      }
      const bool lowered = bevel == bvLowered;
      painter.setPen(lowered ? shadow : light);
      painter.drawLine(r.topLeft(), r.topRight());
      painter.drawLine(r.topLeft(), r.bottomLeft());
      painter.setPen(lowered ? light : shadow);
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
      r.adjust(1, 1, -1, -1);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r, Qt::AlignCenter, Shown());
    // A panel that Tab reaches shows that it has the focus by a dotted frame inside its bevels.
    if (hasFocus()) {
      painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
      painter.drawRect(r.adjusted(1, 1, -2, -2));
    }
  }

  // Space and Enter click a panel that has the focus.
  void keyPressEvent(QKeyEvent *event) override {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      event->accept();
      panel_->Click();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  void focusInEvent(QFocusEvent *event) override {
    QWidget::focusInEvent(event);
    update();
  }
  void focusOutEvent(QFocusEvent *event) override {
    QWidget::focusOutEvent(event);
    update();
  }

  void mouseReleaseEvent(QMouseEvent *event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      panel_->Click();
    }
  }

private:
  TPanel *panel_;
};

TPanel::TPanel(TComponent *owner) : TControl(owner, new TPanelWidget(this)) {}

void TPanel::SetBevelOuter(const TBevelCut &value) {
  bevelOuter_ = value;
  Handle()->update();
}

void TPanel::SetBevelInner(const TBevelCut &value) {
  bevelInner_ = value;
  Handle()->update();
}

void TPanel::SetBorderStyle(const TBorderStyle &value) {
  borderStyle_ = value;
  Handle()->update();
}

void TPanel::SetElidablePart(const std::string &value) {
  // The window sets it with every caption: the same part again repaints nothing.
  if (value == elidablePart_) {
    return;
  }
  elidablePart_ = value;
  Handle()->update();
}

std::string TPanel::ShownCaption() const {
  return static_cast<const TPanelWidget *>(Handle())->Shown().toStdString();
}

void TPanel::CaptionChanged() { Handle()->update(); }
void TPanel::ColorChanged() { Handle()->update(); }

void Beep() { QApplication::beep(); }
