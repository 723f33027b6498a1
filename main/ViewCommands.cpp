#include "main/ViewCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "main/ScanViewLink.h"
#include "main/Unit1.h"
#include "main/WindowCommand.h"
#include "main/WorksheetCommands.h"
#include "platform/Languages.h"
#include "platform/Texts.h"

namespace {

// In the program's settings (the application's and organisation's names, QSettings).
const char *const ZoomKey = "MainWindow/zoom";
const char *const GridKey = "MainWindow/grid";
const char *const TextSizeKey = "MainWindow/textSize";

} // namespace

ViewCommands::ViewCommands(TForm1 &window, bool shrunk) : window_(window) {
  // The commands' keys work from the start; their menu, the strip's zoom and the timer that
  // keeps the zoom are made when first needed. The keys are given as key codes, which need no
  // parsing.
  QWidget *handle = window.Handle();
  auto command = [this, handle](const TText &text, const QList<QKeySequence> &keys,
                                std::function<void()> run) {
    QAction *action = AddWindowCommand(handle, text, keys, std::move(run));
    entries_.push_back(action);
    return action;
  };
  TImage *area = window.Image1;
  command(FILLORA_TEXT("ViewCommands", "Zoom &in"),
          {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { ZoomIn(); });
  command(FILLORA_TEXT("ViewCommands", "Zoom &out"), {QKeySequence::ZoomOut},
          [this] { ZoomOut(); });
  command(FILLORA_TEXT("ViewCommands", "&Actual size (1\u00d7)"),
          {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { SetZoom(1); });
  command(FILLORA_TEXT("ViewCommands", "&Fit"), {QKeySequence(Qt::CTRL | Qt::Key_F)},
          [this] { SetZoom(TImage::ZoomFit); });
  entries_.push_back(nullptr);
  grid_ = command(FILLORA_TEXT("ViewCommands", "Pixel &grid (from 4\u00d7)"),
                  {QKeySequence(Qt::Key_G)}, [this, area] { SetGrid(!area->GridShown()); });
  grid_->setCheckable(true);
  entries_.push_back(nullptr);
  fullScreen_ = command(FILLORA_TEXT("ViewCommands", "Full &screen"), {QKeySequence(Qt::Key_F11)},
                        [this] { SetFullScreen(!FullScreen()); });
  fullScreen_->setCheckable(true);
  command(FILLORA_TEXT("ViewCommands", "&Larger text"),
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)},
          [this] { SetTextSize(textSize_ + TextSizeStep); });
  command(FILLORA_TEXT("ViewCommands", "S&maller text"),
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Minus),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Underscore)},
          [this] { SetTextSize(textSize_ - TextSizeStep); });
  entries_.push_back(nullptr);
  entries_.push_back(window.Worksheets().ExportAction());
  entries_.push_back(window.Worksheets().PrintAction());

  QWidget *strip = window.Panel3->Handle();
  strip->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(strip, &QWidget::customContextMenuRequested, strip,
                   [this, strip](const QPoint &at) { Menu()->popup(strip->mapToGlobal(at)); });

  area->OnZoom = [this](TObject *) { Zoomed(); };
  // The zoom and the grid show in the first frame; what was read is kept already, and is not
  // written back.
  const QSettings settings;
  restoring_ = true;
  area->SetGrid(settings.value(GridKey, true).toBool());
  textSize_ = std::clamp(settings.value(TextSizeKey, 150).toInt(), LeastTextSize, MostTextSize);
  const QVariant kept = settings.value(ZoomKey);
  SetZoom(kept.isValid() ? kept.toInt() : shrunk ? TImage::ZoomFit : 1);
  Zoomed();
  restoring_ = false;
}

QMenu *ViewCommands::Menu() {
  if (menu_) {
    return menu_;
  }
  menu_ = new QMenu(window_.Handle());
  for (QAction *action : entries_) {
    if (action) {
      menu_->addAction(action);
    } else {
      menu_->addSeparator();
    }
  }
  menu_->addSeparator();
  AddLanguageMenu();
  // A checked entry shows the state: it is set from it, not toggled by the menu itself.
  TImage *area = window_.Image1;
  for (QAction *action : {grid_, fullScreen_}) {
    QObject::connect(menu_, &QMenu::aboutToShow, action, [this, action, area] {
      action->setChecked(action == grid_ ? area->GridShown() : FullScreen());
    });
  }
  return menu_;
}

ViewCommands::~ViewCommands() {
  window_.Image1->OnZoom = nullptr;
  if (keepZoom_ && keepZoom_->isActive()) {
    KeepZoom();
  }
  delete keepZoom_;
}

void ViewCommands::KeepZoom() {
  if (keepZoom_) {
    keepZoom_->stop();
  }
  QSettings().setValue(ZoomKey, window_.Image1->ZoomSetting());
}

void ViewCommands::ZoomIn() { SetZoom(window_.Image1->ShownZoom() + 1); }

void ViewCommands::ZoomOut() { SetZoom(std::max(1, window_.Image1->ShownZoom() - 1)); }

void ViewCommands::SetZoom(int zoom) { window_.Image1->SetZoom(zoom); }

void ViewCommands::SetGrid(bool on) {
  window_.Image1->SetGrid(on);
  if (!restoring_) {
    QSettings().setValue(GridKey, on);
  }
}

bool ViewCommands::FullScreen() const { return window_.Handle()->isFullScreen(); }

void ViewCommands::SetFullScreen(bool on) {
  QWidget *handle = window_.Handle();
  if (on == FullScreen()) {
    return;
  }
  if (on) {
    zoomBeforeFullScreen_ = window_.Image1->ZoomSetting();
    wasMaximized_ = handle->isMaximized();
    handle->showFullScreen();
    SetZoom(TImage::ZoomFit);
    ApplyTextSize();
  } else {
    // The text at its own size first: a docked scan view then takes the room it needs at that
    // size as the window comes back from full screen.
    ApplyTextSize(100);
    if (wasMaximized_) {
      handle->showMaximized();
    } else {
      handle->showNormal();
    }
    SetZoom(zoomBeforeFullScreen_);
  }
}

void ViewCommands::SetTextSize(int percent) {
  textSize_ = std::clamp(percent, LeastTextSize, MostTextSize);
  QSettings().setValue(TextSizeKey, textSize_);
  ApplyTextSize();
}

// The larger text shows in full screen only: the window's own size keeps its own layout.
void ViewCommands::ApplyTextSize() { ApplyTextSize(FullScreen() ? textSize_ : 100); }

void ViewCommands::ApplyTextSize(int percent) {
  TPanel *strip = window_.Panel3;
  if (percent == 100) {
    strip->ParentFont = true;
  } else {
    // The window's own font, larger.
    QFont font = window_.Handle()->font();
    if (font.pixelSize() > 0) {
      font.setPixelSize(font.pixelSize() * percent / 100);
    } else {
      font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    }
    strip->Handle()->setFont(font);
  }
  window_.scan_->SetTextSize(percent);
  Zoomed();
}

void ViewCommands::KeyDown(int &Key) {
  if (Key == VK_ESCAPE && FullScreen()) {
    SetFullScreen(false);
    Key = 0;
  }
}

TText ViewCommands::ZoomWords() const {
  const TImage *area = window_.Image1;
  const int shown = area->ShownZoom();
  if (area->ZoomSetting() == TImage::ZoomFit) {
    return FILLORA_TEXT("ViewCommands", "Fit: %1\u00d7").Arg(shown);
  }
  return shown == 1 ? TText() : FILLORA_TEXT("ViewCommands", "Zoom %1\u00d7").Arg(shown);
}

QString ViewCommands::ZoomText() const { return Translated(ZoomWords()); }

void ViewCommands::Zoomed() {
  const TText words = ZoomWords();
  if (!zoomLabel_ && !words.Empty()) {
    // At the strip's right end, inside its bevels, as the strip is resized.
    QWidget *strip = window_.Panel3->Handle();
    zoomLabel_ = new QLabel(strip);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(3, 2, 6, 2);
    row->addStretch(1);
    row->addWidget(zoomLabel_);
    zoomLabel_->setObjectName("zoomLabel");
    zoomLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zoomLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  if (zoomLabel_) {
    QLabel *label = zoomLabel_;
    TPanel *strip = window_.Panel3;
    // The strip's message ends before the label, with a gap: the label's margin is the strip's
    // right margin.
    ShowText(label, "text", words, [label, strip](const QString &text) {
      label->setText(text);
      strip->SetCaptionInset(text.isEmpty() ? 0 : label->sizeHint().width() + 12);
    });
    zoomLabel_->setVisible(!words.Empty());
  }
  if (!restoring_) {
    if (!keepZoom_) {
      keepZoom_ = new QTimer;
      keepZoom_->setSingleShot(true);
      keepZoom_->setInterval(500);
      QObject::connect(keepZoom_, &QTimer::timeout, keepZoom_, [this] { KeepZoom(); });
    }
    keepZoom_->start();
  }
}

void ViewCommands::AddLanguageMenu() {
  QMenu *languages = menu_->addMenu(QString());
  ShowText(languages, "title", FILLORA_TEXT("ViewCommands", "&Language"),
           [languages](const QString &title) { languages->setTitle(title); });
  auto *group = new QActionGroup(languages);
  // The languages by their own names, which no translation changes.
  QStringList choices{QString()};
  choices << SpokenLanguages();
  for (const QString &language : choices) {
    auto *action = languages->addAction(LanguageName(language));
    if (language.isEmpty()) {
      ShowText(action, "text", FILLORA_TEXT("ViewCommands", "&System language"),
               [action](const QString &text) { action->setText(text); });
      languages->addSeparator();
    }
    action->setCheckable(true);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, menu_, [language] {
      Application->Dispatch([language] { ChooseLanguage(language); });
    });
  }
  QObject::connect(languages, &QMenu::aboutToShow, languages, [group, choices] {
    const QString kept = LanguageSetting();
    group->actions().at(static_cast<int>(choices.indexOf(kept)))->setChecked(true);
  });
}

void ChooseLanguage(const QString &language) {
  SetLanguageSetting(language);
  UseLanguage(ChosenLanguage());
}
