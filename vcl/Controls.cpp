#include "vcl/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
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
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/QtColors.h"
#include "platform/Texts.h"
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

// The keyboard's cursor round the picture's pixel (x, y): four arms of black pixels, each with a
// white rim, leaving the pixel and its neighbours in sight. `onWidget` maps a rectangle of the
// picture's pixels to the widget's coordinates, as the picture itself is drawn.
void DrawKeyCursor(QPainter &painter, int x, int y,
                   const std::function<QRectF(const QRect &pixels)> &onWidget) {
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
  delete anchorWatch_.data();
  DestroyComponents();
  delete widget.data();
}

QWidget *TControl::Handle() const { return widget_; }

QSize TControl::ClientSize() const { return ClientHandle()->size(); }

// Watches a control's parent widget for changes of size, which the control follows by its
// anchors.
class TAnchorWatch : public QObject {
public:
  TAnchorWatch(TControl *control, QWidget *parent) : QObject(parent), control_(control) {
    parent->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Resize) {
      control_->FollowParent(static_cast<QWidget *>(watched)->size());
    }
    return false;
  }

private:
  TControl *control_;
};

void TControl::SetAnchors(const TAnchors &value) {
  anchors_ = value;
  Anchor();
}

void TControl::Anchor() {
  anchoredRect_ = widget_->geometry();
  anchoredParent_ = parent_ ? parent_->ClientSize() : QSize();
  delete anchorWatch_.data();
  if (parent_ && anchors_ != (akLeft | akTop)) {
    anchorWatch_ = new TAnchorWatch(this, parent_->ClientHandle());
  }
}

void TControl::FollowParent(const QSize &parentSize) {
  if (!anchoredParent_.isValid()) {
    return;
  }
  // Along one direction: the near edge, the size, from the anchors of its two edges.
  auto follow = [](int at, int size, int grown, bool nearEdge, bool farEdge) {
    if (farEdge && nearEdge) {
      return std::pair{at, std::max(0, size + grown)};
    }
    return farEdge ? std::pair{at + grown, size} : std::pair{at, size};
  };
  const auto [x, w] =
      follow(anchoredRect_.x(), anchoredRect_.width(), parentSize.width() - anchoredParent_.width(),
             anchors_ & akLeft, anchors_ & akRight);
  const auto [y, h] =
      follow(anchoredRect_.y(), anchoredRect_.height(),
             parentSize.height() - anchoredParent_.height(), anchors_ & akTop, anchors_ & akBottom);
  widget_->setGeometry(x, y, w, h);
}

void TControl::SetParent(TControl *parent) {
  parent_ = parent;
  widget_->setParent(parent ? parent->ClientHandle() : nullptr);
  Anchor();
  // A control is visible with its parent. Under a parent not yet shown, Qt shows the widget with
  // it; showing it now would also size it to fit its text, which its own size then replaces.
  if (parent && parent->Handle()->isVisible()) {
    widget_->show();
  }
}

// A place set by the program is the one the anchors keep distances from.
int TControl::GetLeft() const { return widget_->x(); }
void TControl::SetLeft(const int &value) {
  widget_->move(value, widget_->y());
  Anchor();
}
int TControl::GetTop() const { return widget_->y(); }
void TControl::SetTop(const int &value) {
  widget_->move(widget_->x(), value);
  Anchor();
}
int TControl::GetWidth() const { return widget_->width(); }
void TControl::SetWidth(const int &value) {
  widget_->resize(value, widget_->height());
  Anchor();
}
int TControl::GetHeight() const { return widget_->height(); }
void TControl::SetHeight(const int &value) {
  widget_->resize(widget_->width(), value);
  Anchor();
}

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

namespace {

bool IsPicture(const QWidget *widget);

// Whether Space is held down: noted from the keys as the application receives them, which it
// leaves to whoever else takes them; except that Space pressed with the pointer over a picture
// while a button has the focus is the pan's alone, and clicks no button when it is let go.
class TSpaceWatch : public QObject {
public:
  explicit TSpaceWatch(QObject *application) : QObject(application) {
    application->installEventFilter(this);
  }
  bool held = false;

protected:
  bool eventFilter(QObject *receiver, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
      const auto *key = static_cast<QKeyEvent *>(event);
      if (key->key() != Qt::Key_Space) {
        return false;
      }
      if (!key->isAutoRepeat()) {
        held = type == QEvent::KeyPress;
        if (held) {
          taken_ = IsPicture(QApplication::widgetAt(QCursor::pos())) &&
                   qobject_cast<QAbstractButton *>(receiver);
        }
      }
      const bool taken = taken_;
      if (type == QEvent::KeyRelease && !key->isAutoRepeat()) {
        taken_ = false;
      }
      return taken;
    }
    if (type == QEvent::ApplicationDeactivate) {
      held = false;
      taken_ = false;
    }
    return false;
  }

private:
  bool taken_ = false; // the Space held is kept from the focused button
};

QPointer<TSpaceWatch> spaceWatch;

void WatchSpace() {
  if (!spaceWatch && QCoreApplication::instance()) {
    spaceWatch = new TSpaceWatch(QCoreApplication::instance());
  }
}

} // namespace

class TImageWidget : public QWidget {
public:
  explicit TImageWidget(TImage *image)
      : image_(image), hbar_(new QScrollBar(Qt::Horizontal, this)),
        vbar_(new QScrollBar(Qt::Vertical, this)) {
    setMouseTracking(true);
    // Every repaint covers its whole rectangle, so Qt need not paint what lies beneath first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    WatchSpace();
    for (QScrollBar *bar : {hbar_, vbar_}) {
      // It hands on the moves over the picture that reach it, also those with no button held.
      bar->installEventFilter(this);
      bar->setMouseTracking(true);
      bar->hide();
      bar->setFocusPolicy(Qt::NoFocus);
      connect(bar, &QScrollBar::valueChanged, this, [this] {
        if (!placing_) {
          ScrollTo({hbar_->value(), vbar_->value()});
        }
      });
    }
  }

  // Asks for the widget's logical pixels `r` to be repainted.
  void Request(const QRect &r) {
    if (!r.isEmpty()) {
      update(r);
    }
  }

  // Asks for picture pixels `area` to be repainted where they are shown.
  void RequestArea(const QRect &area) {
    if (!area.isEmpty()) {
      Request(View().RepaintRect(area) & Viewport());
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

  TAreaView View() const {
    TAreaView view;
    view.zoom = zoom_;
    view.scroll = scroll_;
    view.ratio = devicePixelRatio();
    view.origin = window() == this ? QPoint() : mapTo(window(), QPoint(0, 0));
    return view;
  }

  int ZoomSetting() const { return setting_; }
  int ShownZoom() const { return zoom_; }
  bool GridShown() const { return grid_; }
  QPoint ScrollPosition() const { return scroll_; }

  void SetGrid(bool on) {
    if (on != grid_) {
      grid_ = on;
      update();
    }
  }

  // Sets the zoom; the picture point under `about` (widget pixels) stays under it.
  void SetZoom(int setting, const QPointF &about) {
    setting =
        setting == TImage::ZoomFit ? TImage::ZoomFit : std::clamp(setting, 1, TImage::MaxZoom);
    const int before = zoom_;
    const bool changed = setting != setting_;
    setting_ = setting;
    const int zoom = setting_ == TImage::ZoomFit ? FitZoom() : setting_;
    if (zoom != zoom_) {
      // The picture point under `about`, in physical pixels of the picture at the old zoom, is
      // scaled to the new zoom and put back under `about`.
      const qreal ratio = devicePixelRatio();
      const QPointF at = about * ratio;
      const QPointF point = (at + QPointF(scroll_)) * (qreal(zoom) / before);
      zoom_ = zoom;
      Place((point - at).toPoint());
      update();
    }
    if (changed || zoom != before) {
      Zoomed();
    }
  }

  void ScrollTo(const QPoint &physical) {
    const QPoint before = scroll_;
    Place(physical);
    if (scroll_ != before) {
      update();
    }
  }

  // The part of the widget the picture is seen in, beside the scroll bars that show.
  QRect Viewport() const {
    QRect r = rect();
    // (Shown or to be shown: the window itself may not be yet.)
    if (!vbar_->isHidden()) {
      r.setRight(vbar_->x() - 1);
    }
    if (!hbar_->isHidden()) {
      r.setBottom(hbar_->y() - 1);
    }
    return r;
  }

  // The middle of the viewport, where the keys zoom about.
  QPointF Middle() const { return QRectF(Viewport()).center(); }

  // Scrolls as little as it must for picture pixels `area` to be seen whole, or where the
  // viewport is too small for them, for `least` (within `area`) to be.
  void Reveal(const QRect &area, const QPoint &least) {
    const QRect picture(QPoint(0, 0), PictureSize());
    const QRect wanted = area & picture;
    if (wanted.isEmpty()) {
      return;
    }
    const qreal ratio = devicePixelRatio();
    const qreal scale = ratio * zoom_;
    const QRect seen = Viewport();
    // The first physical pixel of picture pixel k, unscrolled (the rule the picture is drawn by).
    const auto start = [scale](int k) { return int(std::ceil(k * scale - 0.5 - 1e-9)); };
    const auto along = [&](int first, int last, int only, int scrolled, int extent) {
      if (start(last + 1) - start(first) > extent) {
        first = last = only;
      }
      const int lowest = start(last + 1) - extent;
      const int highest = start(first);
      return std::clamp(scrolled, std::min(lowest, highest), highest);
    };
    ScrollTo({along(wanted.left(), wanted.right(), least.x(), scroll_.x(),
                    int(std::floor(seen.width() * ratio))),
              along(wanted.top(), wanted.bottom(), least.y(), scroll_.y(),
                    int(std::floor(seen.height() * ratio)))});
  }

protected:
  void paintEvent(QPaintEvent *event) override {
    QPainter painter(this);
    const TAreaView view = View();
    TCanvas &canvas = image_->canvas_;
    const QRectF picture =
        canvas.HasBitmap()
            ? view.WidgetRect(QRect(0, 0, canvas.Bitmap().Width(), canvas.Bitmap().Height()))
            : QRectF();
    // Beside the picture, the window's background, as behind a control that paints nothing; a
    // logical pixel the picture covers only in part, at a fractional scroll, gets it too, and the
    // picture over it.
    const QRect within(
        QPoint(int(std::ceil(picture.left())), int(std::ceil(picture.top()))),
        QPoint(int(std::floor(picture.right())) - 1, int(std::floor(picture.bottom())) - 1));
    for (const QRect &r : QRegion(event->rect()).subtracted(QRegion(within))) {
      painter.fillRect(r, palette().window());
    }
    if (canvas.HasBitmap()) {
      TBitmap &bitmap = canvas.Bitmap();
      // The bitmap's words seen as an image, made again only when the bitmap is another.
      const uchar *bits = reinterpret_cast<const uchar *>(bitmap.Bits());
      if (shown_.constBits() != bits || shown_.width() != bitmap.Width() ||
          shown_.height() != bitmap.Height()) {
        shown_ =
            QImage(bits, bitmap.Width(), bitmap.Height(), bitmap.Width() * 4, QImage::Format_RGB32);
      }
      const QImage &image = shown_;
      // Each bitmap pixel a square of the zoom's logical pixels, without smoothing. The painter
      // is clipped to what is to be repainted, so only that much is copied. The picture is drawn
      // whole, where a full repaint puts it: a part drawn on its own maps the screen's pixels to
      // the bitmap's a little differently at a fractional scale.
      painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
      const bool gridded = grid_ && zoom_ >= TImage::GridZoom;
      if (gridded && WholeRatio(view)) {
        PaintGridded(painter, view, bitmap, event->region());
      } else {
        painter.drawImage(picture, image);
        if (gridded) {
          PaintGrid(painter, view, bitmap.Width(), bitmap.Height(), event->rect());
        }
      }
    }
    if (image_->OnPaintGuides) {
      image_->OnPaintGuides(painter);
    }
    if (image_->OnPaintOverlay) {
      image_->OnPaintOverlay(painter);
    }
    if (hasFocus()) {
      DrawKeyCursor(painter, image_->cursorX_, image_->cursorY_,
                    [&view](const QRect &pixels) { return view.WidgetRect(pixels); });
    }
    // The corner between two scroll bars.
    if (!hbar_->isHidden() && !vbar_->isHidden()) {
      painter.fillRect(QRect(vbar_->x(), hbar_->y(), width() - vbar_->x(), height() - hbar_->y()),
                       palette().window());
    }
  }

  void resizeEvent(QResizeEvent *) override {
    if (setting_ == TImage::ZoomFit) {
      const int zoom = FitZoom();
      if (zoom != zoom_) {
        zoom_ = zoom;
        Zoomed();
      }
    }
    Place(scroll_);
  }

  void wheelEvent(QWheelEvent *event) override {
    const QPoint steps = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
      wheelZoom_ += steps.y();
      const int whole = wheelZoom_ / 120;
      wheelZoom_ -= whole * 120;
      if (whole != 0) {
        SetZoom(zoom_ + whole, event->position());
      }
      event->accept();
      return;
    }
    // A wheel turned with Shift scrolls across, as one that turns across does.
    QPoint delta =
        event->modifiers().testFlag(Qt::ShiftModifier) ? QPoint(steps.y(), steps.x()) : steps;
    const qreal ratio = devicePixelRatio();
    // Three rows of the picture at 1x for a notch of the wheel, as a page of text scrolls.
    const QPointF move = QPointF(delta) / 120.0 * (3 * 16 * ratio);
    ScrollTo(scroll_ - move.toPoint());
    event->accept();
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

  void mousePressEvent(QMouseEvent *event) override {
    if (StartPan(event)) {
      return;
    }
    Press(event, PixelAt(event, this), 0);
  }
  // The second press of a double click is a press like the first, so that no click is lost.
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    if (StartPan(event)) {
      return;
    }
    Press(event, PixelAt(event, this), ssDouble);
  }
  void mouseMoveEvent(QMouseEvent *event) override {
    if (Pan(event)) {
      return;
    }
    Move(event, PixelAt(event, this));
  }
  void mouseReleaseEvent(QMouseEvent *event) override {
    if (EndPan(event)) {
      return;
    }
    Release(event, PixelAt(event, this));
  }

private:
  // The zoom at which the picture fits the widget whole: the largest whole step, at least 1.
  int FitZoom() const {
    const QSize picture = PictureSize();
    if (picture.isEmpty()) {
      return 1;
    }
    const int across = width() / picture.width();
    const int down = height() / picture.height();
    return std::clamp(std::min(across, down), 1, TImage::MaxZoom);
  }

  QSize PictureSize() const {
    const TCanvas &canvas = image_->canvas_;
    if (canvas.HasBitmap()) {
      const TBitmap &bitmap = const_cast<TCanvas &>(canvas).Bitmap();
      return {bitmap.Width(), bitmap.Height()};
    }
    return {canvas.OwnerWidth(), canvas.OwnerHeight()};
  }

  // Shows the scroll bars the picture needs at this zoom and keeps the scroll within it.
  void Place(const QPoint &wanted) {
    const qreal ratio = devicePixelRatio();
    const QSize picture = PictureSize() * zoom_;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A scroll bar across takes height from the view, which may then need one down too.
    bool across = picture.width() > width();
    bool down = picture.height() > height();
    across = across || (down && picture.width() > width() - extent);
    down = down || (across && picture.height() > height() - extent);
    const QSize view(width() - (down ? extent : 0), height() - (across ? extent : 0));
    // The scroll's range, in physical pixels: the picture's beyond the view's.
    const QPoint most(std::max(0, int(std::ceil(picture.width() * ratio)) -
                                      int(std::floor(view.width() * ratio))),
                      std::max(0, int(std::ceil(picture.height() * ratio)) -
                                      int(std::floor(view.height() * ratio))));
    scroll_ = QPoint(std::clamp(wanted.x(), 0, most.x()), std::clamp(wanted.y(), 0, most.y()));
    placing_ = true;
    hbar_->setVisible(across);
    vbar_->setVisible(down);
    hbar_->setGeometry(0, height() - extent, view.width(), extent);
    vbar_->setGeometry(width() - extent, 0, extent, view.height());
    hbar_->setRange(0, most.x());
    vbar_->setRange(0, most.y());
    hbar_->setPageStep(std::max(1, int(view.width() * ratio)));
    vbar_->setPageStep(std::max(1, int(view.height() * ratio)));
    hbar_->setSingleStep(std::max(1, int(16 * ratio)));
    vbar_->setSingleStep(std::max(1, int(16 * ratio)));
    hbar_->setValue(scroll_.x());
    vbar_->setValue(scroll_.y());
    placing_ = false;
  }

  void Zoomed() {
    Place(scroll_);
    if (image_->OnZoom) {
      DispatchEvent([this] { image_->OnZoom(image_); });
    }
  }

  // Whether the display has a whole number of physical pixels to a logical one: each picture pixel
  // is then a square of whole physical pixels, the widget starting on one.
  static bool WholeRatio(const TAreaView &view) {
    return std::abs(view.ratio - std::round(view.ratio)) < 1e-9 && view.ratio >= 1;
  }

  // The picture with its grid, at a whole ratio, as drawImage and PaintGrid together draw it:
  // physical pixel X (from the widget's left) shows picture column (X + scroll) / scale, and the
  // grid's line is the first physical column (row) of each pixel but the first. Written here a
  // row at a time, each pixel once, and copied to the screen unscaled: Qt would scale the
  // picture and then draw every line of the grid across it, a column at a time.
  void PaintGridded(QPainter &painter, const TAreaView &view, const TBitmap &bitmap,
                    const QRegion &repainted) {
    const int ratio = int(std::round(view.ratio));
    const int scale = ratio * view.zoom;
    const QPoint s = view.scroll;
    const QRect picture(-s.x(), -s.y(), bitmap.Width() * scale, bitmap.Height() * scale);
    constexpr std::uint32_t Line = 0xFFA0A0A0; // opaque grey, as PaintGrid draws it
    for (const QRect &r : repainted) {
      const QRect device = QRect(r.topLeft() * ratio, r.size() * ratio) & picture;
      if (device.isEmpty()) {
        continue;
      }
      const int width = device.width();
      tile_.resize(static_cast<std::size_t>(width) * device.height());
      for (int y = device.top(); y <= device.bottom(); ++y) {
        std::uint32_t *to = tile_.data() + static_cast<std::size_t>(y - device.top()) * width;
        const int row = (y + s.y()) / scale;
        if (row >= 1 && (y + s.y()) % scale == 0) {
          std::fill_n(to, width, Line);
          continue;
        }
        const std::uint32_t *from = bitmap.Bits() + static_cast<std::size_t>(row) * bitmap.Width();
        // Along the row, a pixel's physical columns at a time.
        int x = device.left();
        while (x <= device.right()) {
          const int column = (x + s.x()) / scale;
          const int end = std::min(device.right() + 1, (column + 1) * scale - s.x());
          std::uint32_t *at = to + (x - device.left());
          if (column >= 1 && (x + s.x()) % scale == 0) {
            *at++ = Line;
            ++x;
          }
          std::fill(at, to + (end - device.left()), from[column]);
          x = end;
        }
      }
      QImage tile(reinterpret_cast<const uchar *>(tile_.data()), width, device.height(), width * 4,
                  QImage::Format_RGB32);
      tile.setDevicePixelRatio(ratio);
      painter.drawImage(QPointF(device.topLeft()) / ratio, tile);
    }
  }

  // A thin line between the pixels, one physical pixel wide, in what is repainted: on the first
  // physical column (row) of each pixel but the first.
  void PaintGrid(QPainter &painter, const TAreaView &view, int columns, int rows,
                 const QRect &repainted) {
    const qreal ratio = view.ratio;
    const qreal scale = view.Scale();
    const QPoint s = view.scroll;
    // What is repainted, in physical pixels, within the picture.
    const QRect device =
        QRectF(QRectF(repainted).topLeft() * ratio, QRectF(repainted).size() * ratio)
            .toAlignedRect() &
        QRect(-s.x(), -s.y(), int(std::ceil(columns * scale)), int(std::ceil(rows * scale)));
    if (device.isEmpty()) {
      return;
    }
    // The first physical pixel of picture pixel k, along a direction scrolled by `scrolled`.
    auto start = [scale](int k, int scrolled) {
      return int(std::ceil(k * scale - 0.5 - 1e-9)) - scrolled;
    };
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    // Opaque grey: Qt's raster engine fills an opaque rectangle far faster than it blends a
    // translucent one.
    const QColor line(160, 160, 160);
    const int left = std::max(1, int(std::floor((device.left() + s.x()) / scale)));
    const int right = std::min(columns - 1, int(std::ceil((device.right() + s.x()) / scale)));
    for (int x = left; x <= right; ++x) {
      const int at = start(x, s.x());
      if (at >= device.left() && at <= device.right()) {
        painter.fillRect(QRect(at, device.top(), 1, device.height()), line);
      }
    }
    const int top = std::max(1, int(std::floor((device.top() + s.y()) / scale)));
    const int bottom = std::min(rows - 1, int(std::ceil((device.bottom() + s.y()) / scale)));
    for (int y = top; y <= bottom; ++y) {
      const int at = start(y, s.y());
      if (at >= device.top() && at <= device.bottom()) {
        painter.fillRect(QRect(device.left(), at, device.width(), 1), line);
      }
    }
    painter.restore();
  }

  // A press of the middle button, or of the left one with Space held, starts a pan; it is not
  // the picture's.
  bool StartPan(QMouseEvent *event) {
    const bool middle = event->button() == Qt::MiddleButton;
    const bool space = event->button() == Qt::LeftButton && SpaceHeld();
    if (panButton_ != Qt::NoButton || !(middle || space)) {
      return false;
    }
    panButton_ = event->button();
    panFrom_ = event->globalPosition();
    panScroll_ = scroll_;
    setCursor(Qt::ClosedHandCursor);
    // The middle button still reaches the picture, which does nothing with it.
    return space;
  }

  bool Pan(QMouseEvent *event) {
    if (panButton_ == Qt::NoButton) {
      return false;
    }
    if (!(event->buttons() & panButton_)) {
      EndPan(nullptr);
      return false;
    }
    const QPointF moved = (event->globalPosition() - panFrom_) * devicePixelRatio();
    ScrollTo(panScroll_ - moved.toPoint());
    return panButton_ == Qt::LeftButton;
  }

  bool EndPan(QMouseEvent *event) {
    if (panButton_ == Qt::NoButton || (event && event->button() != panButton_)) {
      return false;
    }
    const bool left = panButton_ == Qt::LeftButton;
    panButton_ = Qt::NoButton;
    unsetCursor();
    return left;
  }

  static bool SpaceHeld();

public:
  // Qt picks the widget under a pointer position rounded to whole logical pixels. On a scaled
  // display that hands the window itself (or the widget holding this one, or a scroll bar) the
  // physical pixels of the area's last column and row whose position rounds past the area (at
  // scale 2, the last physical column and row): they pass on those that show the picture. The
  // window then holds the mouse, as the picture holds it after a press of its own: while a button
  // pressed there is down, it passes on every press, move and release, wherever the pointer is.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != window_ && watched != holder_ && watched != hbar_ && watched != vbar_) {
      return false;
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
      return false;
    }
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QWidget *receiver = static_cast<QWidget *>(watched);
    const QPoint at = PixelAt(mouse, receiver);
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
    if (!handedOn_ && !Shows(WindowPosition(mouse, receiver))) {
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

  // The bitmap pixel under the pointer of an event that `receiver` (this widget, its parent or
  // the window) received.
  QPoint PixelAt(const QMouseEvent *event, const QWidget *receiver) const {
    return View().PixelAt(WindowPosition(event, receiver));
  }

  // Whether the physical pixel under a window position lies in what this widget shows of the
  // picture, beside the scroll bars.
  bool Shows(const QPointF &windowPos) const {
    const TAreaView view = View();
    const QRect seen = Viewport();
    const QPointF p = view.PhysicalInWidget(windowPos);
    const qreal x = p.x();
    const qreal y = p.y();
    return x >= seen.left() * view.ratio && x < (seen.right() + 1) * view.ratio &&
           y >= seen.top() * view.ratio && y < (seen.bottom() + 1) * view.ratio;
  }

  // Qt rounds an event's position relative to its receiver to whole logical pixels; its position
  // relative to the window keeps the fraction, and so does its global position (the only one a
  // move Qt makes itself, as the pointer enters a widget, has). An event sent straight to a
  // widget, not through the window, carries the widget's own position there instead: the
  // rounded one then stands.
  QPointF WindowPosition(const QMouseEvent *event, const QWidget *receiver) const {
    const QPointF rough = event->position() + QPointF(receiver->mapTo(window(), QPoint(0, 0)));
    const QPointF global = event->globalPosition() - QPointF(window()->mapToGlobal(QPoint(0, 0)));
    for (const QPointF &exact : {event->scenePosition(), global}) {
      if (std::abs(exact.x() - rough.x()) <= 0.5 && std::abs(exact.y() - rough.y()) <= 0.5) {
        return exact;
      }
    }
    return rough;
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

  // The window, and the widget this one lies in, watched for presses and moves that belong to
  // the picture; they follow moves of the pointer with no button held, as the picture does.
  void WatchWindow() {
    QWidget *top = window() != this ? window() : nullptr;
    QWidget *holder = parentWidget() != top ? parentWidget() : nullptr;
    for (auto [watched, now] : {std::pair{&window_, top}, std::pair{&holder_, holder}}) {
      if (*watched == now) {
        continue;
      }
      if (*watched) {
        (*watched)->removeEventFilter(this);
      }
      *watched = now;
      if (now) {
        now->installEventFilter(this);
        now->setMouseTracking(true);
      }
    }
  }

  TImage *image_;
  QScrollBar *hbar_;
  QScrollBar *vbar_;
  QPointer<QWidget> window_;
  QPointer<QWidget> holder_;
  Qt::MouseButtons handedOn_; // pressed on the window and passed on to the picture, still down
  bool showPosted_ = false;   // ShowChangesEvent is on its way
  QImage shown_;              // the canvas's bitmap, as the last repaint showed it
  std::vector<std::uint32_t> tile_; // what PaintGridded copies to the screen
  int setting_ = 1;                 // 1 .. MaxZoom, or ZoomFit
  int zoom_ = 1;                    // in effect
  QPoint scroll_;                   // physical pixels
  bool grid_ = true;
  bool placing_ = false; // the scroll bars are being set to the scroll
  int wheelZoom_ = 0;    // the wheel's turn with Ctrl, short of a whole notch
  Qt::MouseButton panButton_ = Qt::NoButton;
  QPointF panFrom_;
  QPoint panScroll_;
};

bool TImageWidget::SpaceHeld() { return spaceWatch && spaceWatch->held; }

namespace {

bool IsPicture(const QWidget *widget) { return dynamic_cast<const TImageWidget *>(widget); }

QRect ToQRect(const TRect &r) {
  return r.Empty() ? QRect() : QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

} // namespace

TImage::TImage(TComponent *owner) : TControl(owner, new TImageWidget(this)), Canvas(&canvas_) {
  canvas_.KeepChanges([this] {
    if (!held_) {
      Widget()->ShowChangesSoon();
    }
  });
}

void TImage::HoldChanges(bool held) {
  held_ = held;
  if (!held && !canvas_.Changes().Empty()) {
    Widget()->ShowChangesSoon();
  }
}

void TImage::ShowChanges() { Widget()->RequestArea(ToQRect(canvas_.TakeChanges(changes_))); }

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

void TImage::RevealKeyCursor() {
  Widget()->Reveal(ToQRect(KeyCursorBox(cursorX_, cursorY_)), QPoint(cursorX_, cursorY_));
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

void TImage::Repaint(const TRect &r) { Widget()->RequestArea(ToQRect(r)); }

int TImage::ZoomSetting() const { return Widget()->ZoomSetting(); }
int TImage::ShownZoom() const { return Widget()->ShownZoom(); }
void TImage::SetZoom(int zoom) { Widget()->SetZoom(zoom, Widget()->Middle()); }
void TImage::SetZoom(int zoom, const QPointF &about) { Widget()->SetZoom(zoom, about); }
bool TImage::GridShown() const { return Widget()->GridShown(); }
void TImage::SetGrid(bool on) { Widget()->SetGrid(on); }
QPoint TImage::ScrollPosition() const { return Widget()->ScrollPosition(); }
void TImage::ScrollTo(const QPoint &physical) { Widget()->ScrollTo(physical); }
TAreaView TImage::View() const { return Widget()->View(); }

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

  // Where the caption is centred: the panel within its bevels, short of the inset where the
  // caption would reach into it there.
  QRect CaptionRect() const {
    const QRect inside = Inside();
    const int inset = panel_->captionInset_;
    if (inset <= 0 || fontMetrics().horizontalAdvance(QString::fromStdString(
                          panel_->GetCaption())) <= inside.width() - 2 * inset) {
      return inside;
    }
    return inside.adjusted(0, 0, -std::min(inset, inside.width()), 0);
  }

  // The caption, shortened in its middle to fit a line of the panel.
  QString Shown() const {
    const QString text = QString::fromStdString(panel_->GetCaption());
    const QFontMetrics metrics = fontMetrics();
    const int width = CaptionRect().width();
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
    // The caption, laid out once as it is drawn: most fit. One that does not is drawn again,
    // over all of it, shortened (Shown), which measures it.
    QPainter painter(this);
    if (!Paint(painter, QString::fromStdString(panel_->GetCaption()), true)) {
      Paint(painter, Shown(), false);
    }
  }

  // Paints the panel with `text` as its caption; with `fitting`, unless the caption turns out
  // wider than the panel's inside, when it returns false at once.
  bool Paint(QPainter &painter, const QString &text, bool fitting) {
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
    // Short of the zoom's label where one is beside the caption (CaptionRect).
    const QRect place = panel_->captionInset_ > 0 ? CaptionRect() : r;
    QRect drawn;
    painter.drawText(place, Qt::AlignCenter, text, &drawn);
    if (fitting && drawn.width() > place.width()) {
      return false;
    }
    // A panel that Tab reaches shows that it has the focus by a dotted frame inside its bevels.
    if (hasFocus()) {
      painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
      painter.drawRect(r.adjusted(1, 1, -2, -2));
    }
    return true;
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

void TPanel::SetCaptionInset(int pixels) {
  if (pixels != captionInset_) {
    captionInset_ = pixels;
    Handle()->update();
  }
}

std::string TPanel::ShownCaption() const {
  return static_cast<const TPanelWidget *>(Handle())->Shown().toStdString();
}

void TPanel::CaptionChanged() { Handle()->update(); }
void TPanel::ColorChanged() { Handle()->update(); }

void Beep() { QApplication::beep(); }

int CaptionOverflow(const TControl *control) {
  QWidget *widget = control->Handle();
  const QString text = QString::fromStdString(control->GetCaption());
  const QFontMetrics metrics = widget->fontMetrics();
  const int width = metrics.horizontalAdvance(text);
  if (auto *button = qobject_cast<QPushButton *>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    // Two pixels each side, so that the text does not touch the frame.
    return width - (button->style()
                        ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                        .width() -
                    4);
  }
  if (auto *box = qobject_cast<QCheckBox *>(widget)) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = text;
    return width - box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
  }
  if (auto *label = qobject_cast<QLabel *>(widget)) {
    return width -
           (label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0));
  }
  if (const auto *panel = dynamic_cast<const TPanel *>(control)) {
    const auto *inside = static_cast<const TPanelWidget *>(widget);
    const int over = width - inside->Inside().width();
    return panel->ShownCaption() == control->GetCaption() ? std::min(over, 0) : std::max(over, 1);
  }
  return 0;
}

void ShowCaption(TControl *control, const TText &text) {
  QWidget *widget = control->Handle();
  // The width the window gave, kept from the first caption shown.
  const char *const given = "fillora_givenWidth";
  if (!widget->property(given).isValid()) {
    widget->setProperty(given, control->GetWidth());
  }
  const bool grows = qobject_cast<QPushButton *>(widget) || qobject_cast<QLabel *>(widget);
  ShowText(widget, "caption", text, [control, widget, grows, given](const QString &caption) {
    control->Caption = caption.toStdString();
    if (grows) {
      const int width = widget->property(given).toInt();
      if (control->GetWidth() != width) {
        control->Width = width;
      }
      const int over = CaptionOverflow(control);
      if (over > 0) {
        control->Width = width + over;
      }
    }
  });
}

void ShowHint(TControl *control, const TText &text) {
  ShowText(control->Handle(), "hint", text,
           [control](const QString &hint) { control->Hint = hint.toStdString(); });
}
