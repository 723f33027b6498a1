#include "vcl/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/Languages.h"
#include "platform/QtColors.h"
#include "platform/Texts.h"
#include "vcl/Dispatch.h"
#include "vcl/FormReader.h"

TApplication *Application = new TApplication;
TScreen *Screen = new TScreen;

namespace {

// The virtual key of a Qt key, or 0 for one without.
int VirtualKey(int qtKey) {
  static const std::map<int, int> keys = {
      {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Return, VK_RETURN},
      {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
      {Qt::Key_Left, VK_LEFT},      {Qt::Key_Up, VK_UP},         {Qt::Key_Right, VK_RIGHT},
      {Qt::Key_Down, VK_DOWN},      {Qt::Key_Delete, VK_DELETE}};
  const auto found = keys.find(qtKey);
  if (found != keys.end()) {
    return found->second;
  }
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    return qtKey; // the same codes as their characters
  }
  return 0;
}

} // namespace

// ---- TForm ----

class TFormWidget : public QWidget {
public:
  explicit TFormWidget(TForm *form) : form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAcceptDrops(true);
  }

protected:
  void closeEvent(QCloseEvent *event) override {
    if (!form_->CloseQuery()) {
      event->ignore();
      return;
    }
    event->accept();
    // Closing the main window ends the program, whatever other windows are open.
    if (Application->MainForm == form_) {
      QCoreApplication::quit();
    }
  }

  // Qt tells of a window's new state before the window system's new geometry for it: going, the
  // window still has its own place.
  void changeEvent(QEvent *event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
      const Qt::WindowStates old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
      const bool wasSized = !(old & (Qt::WindowMaximized | Qt::WindowFullScreen));
      if (wasSized && !form_->Sized()) {
        form_->KeepNormalPlace();
      } else if (!wasSized && form_->Sized()) {
        form_->SizedAgain();
      }
    }
  }

  void keyPressEvent(QKeyEvent *event) override {
    // A key the window saw first, which a control then passed on, is not its again.
    if (!previewing_ && Key(event)) {
      return;
    }
    QWidget::keyPressEvent(event);
  }

  // With KeyPreview, keys pressed in a control of this window come to the window first. A key the
  // window leaves is delivered to the control from here, and from it up to this window as far as
  // each widget passes it on; while that delivery lasts the window knows the key is one it has
  // already seen. The key is then done with: Qt delivers it no further.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress || previewing_ || !form_->GetKeyPreview() ||
        watched == this || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != this || InDock(watched)) {
      return false;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    if (Key(key)) {
      return true;
    }
    previewing_ = true;
    struct Done {
      bool &flag;
      ~Done() { flag = false; }
    } done{previewing_};
    QCoreApplication::instance()->notify(watched, event);
    event->accept();
    return true;
  }

  void dragEnterEvent(QDragEnterEvent *event) override {
    if (form_->OnDropFiles && !LocalFiles(event->mimeData()).empty()) {
      event->acceptProposedAction();
    }
  }

  void dragMoveEvent(QDragMoveEvent *event) override {
    if (form_->OnDropFiles && !LocalFiles(event->mimeData()).empty()) {
      event->acceptProposedAction();
    }
  }

  void dropEvent(QDropEvent *event) override {
    const std::vector<std::string> files = LocalFiles(event->mimeData());
    if (!form_->OnDropFiles || files.empty()) {
      return;
    }
    event->acceptProposedAction();
    form_->DropFiles(files);
  }

private:
  // The keys of a docked widget are its own, as they are while it is a window of its own.
  bool InDock(QObject *watched) const;

  // Offers the key to the window's OnKeyDown; whether the handler took it.
  bool Key(QKeyEvent *event) {
    const int key = VirtualKey(event->key());
    const Qt::KeyboardModifiers m = event->modifiers();
    const TShiftState shift = (m.testFlag(Qt::ShiftModifier) ? ssShift : 0) |
                              (m.testFlag(Qt::AltModifier) ? ssAlt : 0) |
                              (m.testFlag(Qt::ControlModifier) ? ssCtrl : 0);
    return key != 0 && form_->KeyDown(key, shift);
  }

  // The dropped items that are files on this machine; other addresses are no files to open.
  static std::vector<std::string> LocalFiles(const QMimeData *data) {
    std::vector<std::string> files;
    if (data && data->hasUrls()) {
      for (const QUrl &url : data->urls()) {
        if (url.isLocalFile() && url.host().isEmpty()) {
          // The name's own bytes: toLocalFile would replace those that are not UTF-8.
          files.push_back(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())
                              .toStdString());
        } else if (url.isLocalFile()) {
          files.push_back(url.toLocalFile().toStdString());
        }
      }
    }
    return files;
  }

  TForm *form_;
  bool previewing_ = false; // a key the window has seen is on its way through its controls
};

// ---- the dock ----

// A docked widget with a strip along its edge: its title, a button that floats it and one that
// closes it. Dragging the strip out of the dock and letting go floats the widget there; a
// double-click on the strip floats it as the button does.
class TDockFrame : public QWidget {
public:
  // Docked below, the strip runs down the widget's left side, leaving the height to the widget;
  // beside, across its top, with the title.
  TDockFrame(TForm *form, QWidget *widget, TAlign side)
      : QWidget(form->Handle()), form_(form), widget_(widget) {
    setObjectName("dock");
    const bool down = down_ = side == alBottom;
    QBoxLayout *layout = down ? static_cast<QBoxLayout *>(new QHBoxLayout(this))
                              : static_cast<QBoxLayout *>(new QVBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    strip_ = new QWidget(this);
    strip_->setObjectName("dockStrip");
    strip_->setCursor(Qt::OpenHandCursor);
    strip_->setToolTip(StripTip());
    strip_->installEventFilter(this);
    QBoxLayout *row = down ? static_cast<QBoxLayout *>(new QVBoxLayout(strip_))
                           : static_cast<QBoxLayout *>(new QHBoxLayout(strip_));
    row->setContentsMargins(down ? 0 : 6, 0, 0, 0);
    row->setSpacing(0);
    title_ = new QLabel(widget->windowTitle(), strip_);
    title_->setVisible(!down);
    float_ = StripButton(QStyle::SP_TitleBarNormalButton, "dockFloat",
                         Translated(FILLORA_TEXT("TDockFrame", "Float it in a window of its own")));
    close_ = StripButton(QStyle::SP_TitleBarCloseButton, "dockClose",
                         Translated(FILLORA_TEXT("TDockFrame", "Close it")));
    if (down) {
      row->addWidget(close_);
      row->addWidget(float_);
      row->addStretch(1);
    } else {
      row->addWidget(title_, 1);
      row->addWidget(float_);
      row->addWidget(close_);
    }
    layout->addWidget(strip_);
    layout->addWidget(widget, 1);
    QObject::connect(float_, &QToolButton::clicked, this,
                     [this] { form_->UndockRequested(nullptr); });
    QObject::connect(close_, &QToolButton::clicked, widget, &QWidget::close);
    // A widget deleted while docked takes the dock along.
    QObject::connect(widget, &QObject::destroyed, this, [this] { form_->LayDock(); });
    widget->installEventFilter(this);
  }

  ~TDockFrame() override {
    if (widget_) {
      widget_->removeEventFilter(this);
    }
  }

  QWidget *Widget() const { return widget_; }
  // What the strip adds to the widget's size.
  QSize StripSize() const {
    const QSize hint = strip_->sizeHint();
    return down_ ? QSize(hint.width(), 0) : QSize(0, hint.height());
  }

  // The widget leaves the frame, as a window of its own.
  QWidget *Release() {
    QWidget *widget = widget_;
    widget_ = nullptr;
    if (widget) {
      widget->removeEventFilter(this);
      QObject::disconnect(widget, nullptr, this, nullptr);
      // The window would still name a control of the widget as its focus after it left.
      QWidget *focus = widget->window()->focusWidget();
      if (focus && (focus == widget || widget->isAncestorOf(focus))) {
        focus->clearFocus();
      }
      widget->setParent(nullptr, Qt::Window);
    }
    return widget;
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == widget_) {
      if (event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent) {
        form_->LayDock();
      } else if (event->type() == QEvent::WindowTitleChange) {
        title_->setText(widget_->windowTitle());
        strip_->setToolTip(StripTip());
      }
      return false;
    }
    if (watched == strip_) {
      return StripEvent(event);
    }
    return false;
  }

  // Keys the docked widget leaves go no further: they are not the window's.
  void keyPressEvent(QKeyEvent *event) override { event->accept(); }

private:
  QString StripTip() const {
    return Translated(
        FILLORA_TEXT("TDockFrame",
                     "%1: drag out or double-click to float it in a window of its own")
            .Arg(widget_->windowTitle().toStdString()));
  }

  QToolButton *StripButton(QStyle::StandardPixmap icon, const char *name, const QString &tip) {
    auto *b = new QToolButton(strip_);
    b->setIcon(style()->standardIcon(icon, nullptr, this));
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    b->setIconSize(QSize(size, size));
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::ArrowCursor);
    return b;
  }

  bool StripEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto *e = static_cast<QMouseEvent *>(event);
      if (e->button() == Qt::LeftButton) {
        pressed_ = e->position().toPoint();
        dragging_ = false;
        held_ = true;
      }
      return true;
    }
    case QEvent::MouseMove: {
      auto *e = static_cast<QMouseEvent *>(event);
      if (held_ && !dragging_ &&
          (e->position().toPoint() - pressed_).manhattanLength() >=
              QApplication::startDragDistance()) {
        dragging_ = true;
        strip_->setCursor(Qt::ClosedHandCursor);
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto *e = static_cast<QMouseEvent *>(event);
      if (e->button() != Qt::LeftButton || !held_) {
        return true;
      }
      held_ = false;
      strip_->setCursor(Qt::OpenHandCursor);
      const QPoint global = e->globalPosition().toPoint();
      if (dragging_ && !QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global)) {
        dragging_ = false;
        // The strip's corner where it was let go: the floating window's frame starts there.
        const QPoint at = global - pressed_;
        form_->UndockRequested(&at); // which may take this frame away
        return true;
      }
      dragging_ = false;
      return true;
    }
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        held_ = false;
        form_->UndockRequested(nullptr);
      }
      return true;
    default:
      return false;
    }
  }

  TForm *form_;
  QPointer<QWidget> widget_;
  QWidget *strip_;
  QLabel *title_;
  QToolButton *float_;
  QToolButton *close_;
  bool down_ = false; // the strip runs down the left side
  QPoint pressed_;
  bool held_ = false;
  bool dragging_ = false;
};

bool TFormWidget::InDock(QObject *watched) const {
  const TDockFrame *dock = form_->dock_;
  return dock && (watched == dock || dock->isAncestorOf(static_cast<QWidget *>(watched)));
}

TForm::TForm(TComponent *owner)
    : TControl(owner, new TFormWidget(this)), client_(new QWidget(Handle())),
      layout_(new QBoxLayout(QBoxLayout::LeftToRight, Handle())) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->addWidget(client_, 1);
  Handle()->setAutoFillBackground(true);
  // The window takes keys none of its controls has the focus for, and is no stop for Tab.
  Handle()->setFocusPolicy(Qt::ClickFocus);
  ColorChanged();
}

TForm::~TForm() {
  DoDestroy();
  DestroyComponents();
}

void TForm::DoDestroy() {
  if (OnDestroy) {
    const TNotifyEvent handler = std::move(OnDestroy);
    OnDestroy = nullptr;
    DispatchEvent([&] { handler(this); });
  }
}

void TForm::ReadForm(const std::string &resource, const TFormBinding &binding) {
  ReadFormResource(resource, binding, *this);
  UpdateTabOrder();
}

int TForm::GetWidth() const { return Handle()->width() + FrameWidth; }
void TForm::SetWidth(const int &value) { SetClientWidth(value - FrameWidth); }
int TForm::GetHeight() const { return Handle()->height() + FrameHeight; }
void TForm::SetHeight(const int &value) { SetClientHeight(value - FrameHeight); }
int TForm::GetClientWidth() const { return Handle()->width(); }
int TForm::GetClientHeight() const { return Handle()->height(); }

void TForm::SetClientWidth(const int &value) { ResizeClient(value, Handle()->height()); }

void TForm::SetClientHeight(const int &value) { ResizeClient(Handle()->width(), value); }

void TForm::SetKeyPreview(const bool &value) {
  if (value != keyPreview_ && QCoreApplication::instance()) {
    if (value) {
      QCoreApplication::instance()->installEventFilter(Handle());
    } else {
      QCoreApplication::instance()->removeEventFilter(Handle());
    }
  }
  keyPreview_ = value;
}

void TForm::SetBorderStyle(const TBorderStyle &value) {
  borderStyle_ = value;
  ResizeClient(Handle()->width(), Handle()->height());
}

// A fixed-size window is held at its size by equal minimum and maximum; they are lifted while
// the size changes. A sizeable window keeps the least size it has.
void TForm::ResizeClient(int width, int height) {
  QWidget *w = Handle();
  const QSize to(width, height);
  if (borderStyle_ == bsSingle && w->isVisible()) {
    // A window on the screen goes from one fixed size to the other without a moment of being
    // resizable: a window manager that saw one may go on framing it as resizable.
    w->setMaximumSize(w->maximumSize().expandedTo(to));
    w->setMinimumSize(to);
    w->setMaximumSize(to);
    w->resize(to);
  } else {
    if (borderStyle_ == bsSingle || w->minimumSize() == w->maximumSize()) {
      w->setMinimumSize(0, 0);
    }
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(to);
    if (borderStyle_ == bsSingle) {
      w->setFixedSize(w->size());
    }
  }
  // Until the window is laid out, its controls' widget (and the dock) take the places they will
  // have.
  if (!w->isVisible()) {
    layout_->setGeometry(QRect(QPoint(0, 0), w->size()));
  }
}

void TForm::CaptionChanged() { Handle()->setWindowTitle(QString::fromStdString(GetCaption())); }

void TForm::ColorChanged() {
  QPalette palette = Handle()->palette();
  palette.setColor(QPalette::Window, ToQColor(GetColor()));
  Handle()->setPalette(palette);
}

void TForm::UpdateTabOrder() {
  std::vector<TControl *> chain;
  for (TComponent *c : Components()) {
    auto *control = dynamic_cast<TControl *>(c);
    if (control && control->GetTabOrder() >= 0 && control->Handle()->focusPolicy() != Qt::NoFocus) {
      chain.push_back(control);
    }
  }
  std::stable_sort(chain.begin(), chain.end(),
                   [](TControl *a, TControl *b) { return a->GetTabOrder() < b->GetTabOrder(); });
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1]->Handle(), chain[i]->Handle());
  }
}

bool TForm::KeyDown(int key, TShiftState shift) {
  if (!OnKeyDown) {
    return false;
  }
  int k = key;
  DispatchEvent([&] { OnKeyDown(this, k, shift); });
  // A handler that takes the key sets it to 0.
  return k == 0;
}

// A handler that fails keeps the window open, so that nothing is lost unasked.
bool TForm::CloseQuery() {
  if (!OnCloseQuery) {
    return true;
  }
  bool canClose = true;
  bool asked = false;
  Application->Dispatch([&] {
    OnCloseQuery(this, canClose);
    asked = true;
  });
  return asked && canClose;
}

void TForm::DropFiles(const std::vector<std::string> &files) {
  Application->Dispatch([&] { OnDropFiles(this, files); });
}

void TForm::Show() {
  Handle()->show();
  Handle()->raise();
  Handle()->activateWindow();
}

void TForm::Close() { Handle()->close(); }

bool TForm::KeepOnScreen() {
  const QScreen *screen =
      QGuiApplication::screenAt(QPoint(GetLeft(), GetTop()) + QPoint(GetWidth(), GetHeight()) / 2);
  if (!screen) {
    screen = QGuiApplication::primaryScreen();
  }
  if (!screen) {
    return false;
  }
  const QRect room = screen->availableGeometry();
  const QRect outer(GetLeft(), GetTop(), GetWidth(), GetHeight());
  if (room.contains(outer)) {
    return false;
  }
  const int width = std::min(outer.width(), room.width());
  const int height = std::min(outer.height(), room.height());
  SetWidth(width);
  SetHeight(height);
  SetLeft(room.left() + (room.width() - width) / 2);
  SetTop(room.top() + (room.height() - height) / 2);
  return true;
}

void TForm::Dock(QWidget *widget, TAlign side, QSize preferred) {
  if (dock_ && dock_->Widget() == widget && widget && side == dockSide_) {
    dockPreferred_ = preferred;
    LayDock();
    return;
  }
  // Maximised or full screen, the window's own size is the one it comes back to.
  const QSize own = OwnClientSize();
  if (dock_) {
    Undock();
  }
  ownClient_ = own;
  ownMinimum_ = Handle()->minimumSize();
  dockSide_ = side;
  dockPreferred_ = preferred;
  dock_ = new TDockFrame(this, widget, side);
  layout_->setDirection(side == alBottom ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  layout_->addWidget(dock_, 0);
  LayDock();
}

QWidget *TForm::Undock() {
  if (!dock_) {
    return nullptr;
  }
  TDockFrame *dock = dock_;
  dock_ = nullptr;
  dockSide_ = alNone;
  QWidget *widget = dock->Release();
  layout_->removeWidget(dock);
  // Later: the request to undock may come from the frame's own strip or button.
  dock->hide();
  dock->deleteLater();
  TakeOwnSize();
  return widget;
}

QWidget *TForm::Docked() const { return dock_ ? dock_->Widget() : nullptr; }

QSize TForm::OwnClientSize() const {
  if (dock_) {
    return ownClient_;
  }
  return Sized() || !normalClient_.isValid() ? Handle()->size() : normalClient_.size();
}

void TForm::UndockRequested(const QPoint *at) {
  if (OnUndockRequest) {
    DispatchEvent([&] { OnUndockRequest(at); });
  }
}

bool TForm::Sized() const {
  return !(Handle()->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void TForm::TakeOwnSize() {
  if (borderStyle_ != bsSingle) {
    Handle()->setMinimumSize(ownMinimum_);
  }
  if (!Sized()) {
    sizeOwed_ = true;
    return;
  }
  sizeOwed_ = false;
  if (comingBack_ && normalClient_.isValid()) {
    ComeBack(normalClient_.topLeft(), ownClient_);
    return;
  }
  ResizeClient(ownClient_.width(), ownClient_.height());
}

void TForm::KeepNormalPlace() {
  normalFrame_ = Handle()->frameGeometry();
  normalClient_ = Handle()->geometry();
}

// Docked or undocked while maximised or full screen, the window comes back at the size docking
// gives a window at its own size: the size it had before with the dock's room added or taken
// away, where it was, moved as little as it must to lie wholly on the screen. The geometry the
// window reports now may still be the maximised one: the place noted as it went stands in.
void TForm::SizedAgain() {
  if (!sizeOwed_) {
    return;
  }
  comingBack_ = true;
  struct Done {
    bool &flag;
    ~Done() { flag = false; }
  } done{comingBack_};
  if (dock_ && dock_->Widget() && !dock_->Widget()->isHidden()) {
    LayDock();
  } else {
    TakeOwnSize();
  }
}

void TForm::Place(QRect &outer, QRect &inner) const {
  QWidget *w = Handle();
  if ((Sized() && !comingBack_) || !normalClient_.isValid()) {
    outer = w->frameGeometry();
    inner = w->geometry();
  } else {
    outer = normalFrame_;
    inner = normalClient_;
  }
}

// The dock lies in the window's layout after the window's own controls, at a fixed width beside
// them or a fixed height below them; the controls take the rest, however large the window is.
void TForm::LayDock() {
  if (!dock_) {
    return;
  }
  QWidget *w = Handle();
  if (!dock_->Widget() || dock_->Widget()->isHidden()) {
    dock_->hide();
    TakeOwnSize();
    return;
  }
  // What the screen leaves the client area, the window manager's frame taken off: the frame
  // of the window at its own size, also while it is maximised or full screen.
  const QRect screen = w->screen()->availableGeometry();
  QRect outer;
  QRect inner;
  Place(outer, inner);
  const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
  const QSize room = screen.size() - frame;
  // The size the dock was held at last is no least of its own.
  dock_->setMinimumSize(0, 0);
  dock_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // The least it needs with what it shows now (a text size changed, the layouts not yet
  // settled).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QSize least = dock_->minimumSizeHint();
  const QSize wanted = dockPreferred_ + dock_->StripSize();
  // As much as wanted, within what is left, but never less than the least.
  const auto share = [](int want, int leastOf, int left) {
    return std::max(leastOf, std::min(want, left));
  };
  // The window's client size, as large as the screen allows: on a screen too small for the
  // window's own controls and the dock, the controls take what the dock leaves.
  QSize client;
  QSize minimum;
  if (dockSide_ == alBottom) {
    const int height = share(wanted.height(), least.height(), room.height() - ownClient_.height());
    dock_->setFixedHeight(height);
    client = QSize(std::max(ownClient_.width(), share(wanted.width(), least.width(), room.width())),
                   ownClient_.height() + height);
    minimum = QSize(std::max(ownMinimum_.width(), least.width()),
                    std::max(height, std::min(ownMinimum_.height() + height, room.height())));
  } else {
    const int width = share(wanted.width(), least.width(), room.width() - ownClient_.width());
    dock_->setFixedWidth(width);
    client =
        QSize(ownClient_.width() + width,
              std::max(ownClient_.height(), share(wanted.height(), least.height(), room.height())));
    minimum = QSize(std::max(width, std::min(ownMinimum_.width() + width, room.width())),
                    std::max(ownMinimum_.height(), least.height()));
  }
  client = client.boundedTo(room).expandedTo(minimum);
  dock_->show();
  if (borderStyle_ != bsSingle) {
    // A least size beyond a maximised or full-screen window would resize it, and so end its
    // state: until it is at a size of its own again, the least is the size it has.
    w->setMinimumSize(Sized() ? minimum : minimum.boundedTo(w->size()));
  }
  if (!Sized()) {
    // Maximised or full screen: the layout shares out the window as it is, and the size is
    // taken once the window is at a size of its own again.
    sizeOwed_ = true;
    return;
  }
  sizeOwed_ = false;
  // The grown window moves as little as it must to lie wholly on the screen, first, so that it
  // never reaches past the screen's edge.
  const QSize whole = client + frame;
  const int x = std::max(screen.left(), std::min(outer.left(), screen.right() + 1 - whole.width()));
  const int y = std::max(screen.top(), std::min(outer.top(), screen.bottom() + 1 - whole.height()));
  if (comingBack_) {
    ComeBack(QPoint(x, y) + (inner.topLeft() - outer.topLeft()), client);
    return;
  }
  if (QPoint(x, y) != outer.topLeft()) {
    w->move(x, y);
  }
  ResizeClient(client.width(), client.height());
}

// Qt places a window by its frame with the frame it knows, which a window just back from full
// screen has none of yet: the client area is placed instead, where the frame it had leaves it.
void TForm::ComeBack(const QPoint &clientAt, const QSize &client) {
  QWidget *w = Handle();
  ResizeClient(client.width(), client.height());
  const QRect to(clientAt, w->size());
  QWindow *window = w->windowHandle();
  if (!window) {
    w->setGeometry(to);
    return;
  }
  // The widget may still hold its maximised or full-screen geometry, and the platform's restore
  // of the earlier one be on its way: the request goes to the window itself, which drops one for
  // the geometry it holds, and which that restore would then undo.
  if (window->geometry() == to) {
    window->setGeometry(to.translated(1, 0));
  }
  window->setGeometry(to);
}

// ---- TScreen ----

int TScreen::GetWidth() const {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int TScreen::GetHeight() const {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

// ---- TApplication ----

TApplication::TApplication() : TComponent(nullptr) {
  SetExceptionHandler([this](const std::exception &e) { ShowException(&e); });
}

TApplication::~TApplication() {
  SetExceptionHandler(nullptr);
  DestroyComponents();
  delete app_;
}

void TApplication::Initialize() {
  static int argc = 1;
  static char *argv[] = {program_invocation_name, nullptr};
  Initialize(argc, argv);
}

void TApplication::Initialize(int &argc, char **argv) {
  if (!QApplication::instance()) {
    app_ = new QApplication(argc, argv);
  }
  // The language the settings or the system choose, with Qt's own words for its dialogs.
  UseLanguage(ChosenLanguage());
  const QPalette palette = QApplication::palette();
  SetSystemColor(clInfoBk, FromQColor(palette.color(QPalette::ToolTipBase)));
  SetSystemColor(clBtnFace, FromQColor(palette.color(QPalette::Button)));
}

void TApplication::Run() {
  if (MainForm) {
    MainForm->Show();
    running_ = true;
    QApplication::exec();
    running_ = false;
  }
  MainForm = nullptr;
  DestroyComponents();
  delete app_;
  app_ = nullptr;
}

void TApplication::Dispatch(const std::function<void()> &handler) { DispatchEvent(handler); }

void TApplication::ShowException(const std::exception *e) {
  const auto *exception = dynamic_cast<const Exception *>(e);
  const std::string message = exception ? exception->Message : std::string(e->what());
  if (!QApplication::instance()) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return;
  }
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                  QString::fromStdString(message), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::Terminate() { QCoreApplication::quit(); }
