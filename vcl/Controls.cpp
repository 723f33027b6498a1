#include "vcl/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <cmath>

#include "vcl/Forms.h"
#include "vcl/QtColors.h"

namespace {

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
  if (parent) {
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
  QFont font(QString::fromStdString(font_.GetName()));
  // A negative height is the character height in pixels; a positive one includes the leading.
  const int height = font_.GetHeight();
  if (height != 0) {
    font.setPixelSize(std::abs(height));
  }
  widget_->setFont(font);
}

void TControl::Click() {
  Application->Dispatch([this] {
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

  // Asks for `r` to be repainted. What has been asked since the last repaint is kept as one
  // rectangle, so that a change inside it asks for nothing more: a fill changes row after row,
  // and only the first of them and those beyond what is already asked for cost a request.
  void Request(const QRect &r) {
    if (r.isEmpty() || requested_.contains(r)) {
      return;
    }
    requested_ |= r;
    update(requested_);
  }

protected:
  void paintEvent(QPaintEvent *event) override {
    requested_ = QRect();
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
    if (image_->OnPaintOverlay) {
      image_->OnPaintOverlay(painter);
    }
  }

  void mousePressEvent(QMouseEvent *event) override { Press(event, 0); }
  // The second press of a double click is a press like the first, so that no click is lost.
  void mouseDoubleClickEvent(QMouseEvent *event) override { Press(event, ssDouble); }

  void mouseMoveEvent(QMouseEvent *event) override {
    const QPointF at = event->position();
    image_->MouseMove(ShiftOf(event->modifiers(), event->buttons()),
                      static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  }

private:
  void Press(QMouseEvent *event, TShiftState extra) {
    TMouseButton button;
    switch (event->button()) {
    case Qt::LeftButton:
      button = mbLeft;
      break;
    case Qt::RightButton:
      button = mbRight;
      break;
    case Qt::MiddleButton:
      button = mbMiddle;
      break;
    default:
      return;
    }
    const QPointF at = event->position();
    image_->MouseDown(button, ShiftOf(event->modifiers(), event->buttons()) | extra,
                      static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  }

  TImage *image_;
  QRect requested_; // asked to be repainted since the last repaint
};

namespace {

QRect ToQRect(const TRect &r) {
  return r.Empty() ? QRect() : QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

} // namespace

TImage::TImage(TComponent *owner) : TControl(owner, new TImageWidget(this)), Canvas(&canvas_) {
  // Each drawing call repaints the pixels it changed.
  canvas_.OnChange = [this] { Widget()->Request(ToQRect(canvas_.LastChange())); };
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

void TImage::Repaint(const TRect &r) { Widget()->Request(ToQRect(r)); }

void TImage::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Application->Dispatch([&] {
    if (OnMouseDown) {
      OnMouseDown(this, button, shift, x, y);
    }
  });
}

void TImage::MouseMove(TShiftState shift, int x, int y) {
  Application->Dispatch([&] {
    if (OnMouseMove) {
      OnMouseMove(this, shift, x, y);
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
  explicit TPanelWidget(TPanel *panel) : panel_(panel) {}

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
    painter.drawText(r, Qt::AlignCenter, QString::fromStdString(panel_->GetCaption()));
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

void TPanel::CaptionChanged() { Handle()->update(); }
void TPanel::ColorChanged() { Handle()->update(); }

void Beep() { QApplication::beep(); }
