#include "vcl/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/QtColors.h"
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
        static_cast<QWidget *>(watched)->window() != this) {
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

TForm::TForm(TComponent *owner)
    : TControl(owner, new TFormWidget(this)), client_(new QWidget(Handle())),
      layout_(new QHBoxLayout(Handle())) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->addWidget(client_, 1);
  Handle()->setAutoFillBackground(true);
  Handle()->setFocusPolicy(Qt::StrongFocus);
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
// the size changes.
void TForm::ResizeClient(int width, int height) {
  QWidget *w = Handle();
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->resize(width, height);
  // Until the window is laid out, its controls' widget takes the size it will have.
  if (!w->isVisible()) {
    client_->resize(width, height);
  }
  if (borderStyle_ == bsSingle) {
    w->setFixedSize(w->size());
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
