#include "app/TfrmMain.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "app/ArenaImages.h"
#include "app/WindowShape.h"
#include "engine/ArenaMask.h"
#include "engine/SlotDefaults.h"

namespace vlnovec {

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      windowCanvas_(*this),
      backCanvas_(BackBuffer) {
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate() {
  // Size, centre and shape the window.
  setWindowTitle(QStringLiteral("Vlnovec"));
  setFixedSize(kArenaWidth, kArenaHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(CentredTopLeft(screen->geometry().size()));
  setMask(RoundedWindowRegion());
  // The window paints every pixel itself from BackBuffer; no erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);

  random_ = std::make_unique<MtRandom>(MtRandom::SeedFromClock());

  backPicture_ = LoadBackPicture();
  mask_ = LoadArenaMask();
  game_ = std::make_unique<TGame>(*this, clock_, *random_, crashSound_, mask_);
  game_->Worms = BuildSlots(DefaultSlotSettings(), *random_);
  BackBuffer = QImage(kArenaWidth, kArenaHeight, QImage::Format_RGB32);
  BackBuffer.fill(Qt::black);
  game_->SoundOn = true;
  game_->SpeedFactor = 1.0;
  game_->RoundCount = kDefaultRoundCount;
  LoadBackBuffer();
}

void TfrmMain::LoadBackBuffer() {
  BackBuffer = backPicture_.copy();
}

void TfrmMain::InvalidateAll() { update(); }

void TfrmMain::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, BackBuffer);
}

}  // namespace vlnovec
