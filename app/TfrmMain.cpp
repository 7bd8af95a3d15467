#include "app/TfrmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <array>
#include <cstring>
#include <utility>

#include "app/ArenaImages.h"
#include "app/NetPlay.h"
#include "app/WindowShape.h"
#include "engine/ArenaMask.h"
#include "input/GamePads.h"
#include "input/PadCodes.h"
#include "input/PadEvent.h"
#include "input/PadRouting.h"
#include "input/VirtualKey.h"
#include "media/TGameSounds.h"
#include "settings/PlayerSettings.h"
#include "settings/SaveFailureReport.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialogs.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"

namespace vlnovec {

namespace {
constexpr char kEscape = 27;
constexpr int kResultOk = 1;
constexpr int kRenderMusicAfterMs = 500;
}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      windowCanvas_(*this),
      backCanvas_(BackBuffer) {
  tickTimer_.setSingleShot(true);
  tickTimer_.setTimerType(Qt::PreciseTimer);
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate() {
  setWindowTitle(QStringLiteral("Vlnovec"));
  setFixedSize(kArenaWidth, kArenaHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(CentredTopLeft(screen->geometry().size()));
  setMask(RoundedWindowRegion());
  // Every pixel comes from BackBuffer; nothing is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);

  random_ = std::make_unique<MtRandom>(MtRandom::SeedFromClock());
  sounds_ = std::make_unique<TGameSounds>(this);
  mask_ = LoadArenaMask();
  game_ = std::make_unique<TGame>(*this, clock_, *random_, *sounds_, mask_);
  savedPlayers_ = ReadSlotSettings();
  game_->Worms = BuildSlots(savedPlayers_, *random_);

  backPicture_ = LoadBackPicture();
  BackBuffer = QImage(kArenaWidth, kArenaHeight, QImage::Format_RGB32);
  BackBuffer.fill(Qt::black);

  game_->SoundOn = true;
  game_->SpeedFactor = 1.0;
  sounds_->Prepare();
  game_->MusicFile = sounds_->MusicFile();
  game_->SoundFile = sounds_->SoundFile();
  game_->RoundCount = kDefaultRoundCount;
  game_->NewRound();

  pads_ = std::make_unique<GamePads>();
  padRouting_ = std::make_unique<PadRouting>(*pads_, this);
  net_ = std::make_unique<NetPlay>(*this, backCanvas_);
}

ISurface& TfrmMain::BackBufferCanvas() {
  // A host keeps what each tick draws there for its guests.
  ISurface* recorder = net_ ? net_->BackBufferOverride() : nullptr;
  return recorder ? *recorder : backCanvas_;
}

void TfrmMain::SetMusic(bool restart) { sounds_->SetMusic(restart); }

void TfrmMain::LoadBackBuffer() {
  // Into the same pixels every round: a fresh 2 MB image a round made the
  // C library's heap creep up over a long session.
  if (BackBuffer.size() != backPicture_.size() || BackBuffer.format() != backPicture_.format()) {
    BackBuffer = backPicture_.copy();
    return;
  }
  std::memcpy(BackBuffer.bits(), backPicture_.constBits(), std::size_t(backPicture_.sizeInBytes()));
}

void TfrmMain::InvalidateAll() { update(); }

void TfrmMain::paintEvent(QPaintEvent* event) {
  // The window shows BackBuffer and nothing else; copying just the boxes
  // that changed keeps a tick's repaint small.
  QPainter painter(this);
  for (const QRect& box : event->region()) painter.drawImage(box.topLeft(), BackBuffer, box);
}

void TfrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The loop starts once, when the window first shows; without a window
  // manager X11 may never activate it, so showing is the dependable signal.
  if (!loopEntered_) {
    loopEntered_ = true;
    QTimer::singleShot(0, this, &TfrmMain::FormActivate);
  }
}

void TfrmMain::TakeFocus() {
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void TfrmMain::NewMatch() {
  // The dialogs of the last match are gone, and the next ones come with new
  // palette keys: the style's cached button pictures would never be used again.
  QPixmapCache::clear();
  if (game_->SoundOn) SetMusic(true);
  game_->RoundNo = 1;
  for (TWorm& worm : game_->Worms) worm.Total = 0;
  game_->NewRound();
  net_->MatchStarted();
}

void TfrmMain::ShowSetup() {
  const GamePads::DialogOpen padsReadMeanwhile(*pads_);
  net_->EnteringMenu();
  const int result = game_->Running && frmMenu_ ? frmMenu_->exec() : 0;
  net_->LeftMenu(result);
  if (result == kResultOk || result == NetPlay::kHostStartedMatch) {
    // The players change only in the setup dialog: keep them now, so that a
    // crash or a power cut later loses nothing.
    SavePlayersIfChanged(true);
    if (result == kResultOk) NewMatch();
  } else {
    game_->Running = false;
  }
}

void TfrmMain::FormActivate() {
  // The music takes its CPU once the setup dialog is up, so as not to slow
  // its showing; a match started sooner starts the rendering itself.
  QTimer::singleShot(kRenderMusicAfterMs, this, [this] { sounds_->RenderMusicAhead(); });
  // The end can be asked for before the loop starts (a signal at start-up).
  game_->Running = !endFromOutside_;
  ShowSetup();
  TakeFocus();
  while (game_->Running) {
    if (net_->Following())
      FollowHost();
    else if (game_->TickDue() && RunTick())
      RoundEndFlow();
    WaitForEventsOrTick();
  }
  Shutdown();
}

bool TfrmMain::RunTick() {
  // No pad input, and no guest's turn, is later than the tick it belongs to.
  pads_->ReadBeforeTick();
  net_->ReadBeforeTick();
  std::array<bool, kSlotCount> wasAlive{};
  for (std::size_t i = 0; i < wasAlive.size(); ++i) wasAlive[i] = game_->Worms[i].Alive;
  const std::int32_t outBefore = game_->DeadCount;
  const bool roundEnded = game_->RunTick();
  net_->TickDone(roundEnded);
  // A worm that goes out has its points fixed at the number out before the
  // tick; a survivor of the round's end gets the worm count. After Esc's
  // "Ano" the two agree, but then nobody needs to feel the end.
  for (std::size_t i = 0; i < wasAlive.size(); ++i) {
    const TWorm& worm = game_->Worms[i];
    const bool wentOut = wasAlive[i] && !worm.Alive && worm.RoundScore == outBefore &&
                         outBefore < game_->WormCount;
    if (wentOut && worm.Human) RumbleFor(worm);
  }
  return roundEnded;
}

void TfrmMain::RumbleFor(const TWorm& worm) {
  // The player feels it in the pad that steers the worm: either or both keys.
  const int left = PadOfCode(worm.KeyLeft);
  const int right = PadOfCode(worm.KeyRight);
  pads_->Rumble(left);
  if (right != left) pads_->Rumble(right);
}

void TfrmMain::RoundEndFlow() {
  {
    const GamePads::DialogOpen padsReadMeanwhile(*pads_);
    TfrmStats frmStats(*game_, this);
    if (frmStats.exec() == kResultOk) {
      ++game_->RoundNo;
      game_->RoundRunning = true;
      net_->BeforeNewRound();
      game_->NewRound();
      net_->RoundStarted();
    } else {
      net_->BackToMenu();
      ShowSetup();
    }
  }
  TakeFocus();
}

void TfrmMain::FollowHost() {
  switch (net_->TakeGuestEvent()) {
    case NetPlay::GuestEvent::RoundEnded:
      GuestResults();
      break;
    case NetPlay::GuestEvent::Ended:
      if (!net_->EndedMessage().isEmpty())
        ShowMessage(this, {QMessageBox::Warning, tr("Síťová hra"), net_->EndedMessage(), QMessageBox::Ok});
      [[fallthrough]];
    case NetPlay::GuestEvent::BackToMenu:
      ShowSetup();
      TakeFocus();
      break;
    case NetPlay::GuestEvent::None:
      break;
  }
}

void TfrmMain::GuestResults() {
  {
    const GamePads::DialogOpen padsReadMeanwhile(*pads_);
    TfrmStats frmStats(net_->Mirror(), this);
    frmStats.SetFollowing(true);
    net_->ShowingResults(&frmStats);
    const int result = frmStats.exec();
    net_->ShowingResults(nullptr);
    // Our own "Zpět do menu": in the middle of a match we leave it; after
    // its last round we wait in the setup dialog for the host's next one.
    if (result == 2) {
      if (net_->Mirror().RoundNo < net_->Mirror().RoundCount) net_->StopNetwork();
      ShowSetup();
    }
  }
  TakeFocus();
}

void TfrmMain::WaitForEventsOrTick() {
  // Both ticks of a pair go to the guests in one datagram.
  net_->Flush();
  // Instead of spinning, sleep until a window event arrives or the pacing
  // test next passes: one millisecond past TickStampOld + Delay.
  if (game_->Running && game_->RoundRunning && !net_->Following()) {
    const std::uint32_t elapsed = clock_.TickCount() - game_->TickStampOld;
    const std::uint32_t delay = std::uint32_t(game_->Delay);
    if (elapsed > delay) {
      // The second tick of a pair follows at once; the window is repainted
      // once for both, but never more than one tick goes by undispatched.
      if (std::exchange(skippedDispatch_, !skippedDispatch_))
        QCoreApplication::processEvents(QEventLoop::AllEvents);
      return;
    }
    tickTimer_.start(int(delay - elapsed + 1));
  }
  skippedDispatch_ = false;
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TfrmMain::SavePlayers(bool inBox) {
  // A guest's players in our slots are not ours to keep.
  const AllSlotSettings players = net_->OwnSettings(SlotSettingsOf(game_->Worms));
  const std::optional<SaveFailure> failure = SaveSettings(players);
  if (!failure)
    savedPlayers_ = players;
  else if (inBox && !endFromOutside_)
    ReportSaveFailure(this, *failure);
  else
    PrintSaveFailure(*failure);
}

void TfrmMain::SavePlayersIfChanged(bool inBox) {
  if (net_->OwnSettings(SlotSettingsOf(game_->Worms)) != savedPlayers_) SavePlayers(inBox);
}

void TfrmMain::Shutdown() {
  // Every value is written at the end, changed or not.
  SavePlayers(true);
  net_->Close();
  sounds_->Shutdown();
  shutDown_ = true;
  QCoreApplication::quit();
}

void TfrmMain::EndFromOutside() {
  endFromOutside_ = true;
  game_->Running = false;
  CancelOpenDialogs();
}

void TfrmMain::SaveForSession() { SavePlayers(false); }

void TfrmMain::EndAtExit() {
  if (std::exchange(shutDown_, true)) return;
  endFromOutside_ = true;
  SavePlayers(false);
  net_->Close();
  sounds_->DeleteFiles();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  EndFromOutside();
  event->accept();
}

// Code 0 is what keys without a code of their own give (media keys and the
// like); no real key has it, so it must not steer a slot whose stored key is 0.
constexpr std::uint16_t kNoKey = 0;

void TfrmMain::FormKeyDown(std::uint16_t key) {
  if (key == kNoKey) return;
  for (TWorm& worm : game_->Worms) {
    if (key == worm.KeyLeft)
      worm.TurnLeft = true;
    else if (key == worm.KeyRight)
      worm.TurnRight = true;
  }
}

void TfrmMain::FormKeyUp(std::uint16_t key) {
  if (key == kNoKey) return;
  for (TWorm& worm : game_->Worms) {
    if (key == worm.KeyLeft)
      worm.TurnLeft = false;
    else if (key == worm.KeyRight)
      worm.TurnRight = false;
  }
}

void TfrmMain::FormKeyPress(char character) {
  if (character != kEscape) return;
  const GamePads::DialogOpen padsReadMeanwhile(*pads_);
  if (net_->Following()) {
    // The round is the host's; here one can only leave it.
    const auto leave = ShowMessage(this, {QMessageBox::Warning, tr("Síťová hra"), tr("Opustit síťovou hru?"),
                                          QMessageBox::Yes | QMessageBox::No});
    if (leave == QMessageBox::Yes && net_->Following()) net_->StopNetwork();
    return;
  }
  const auto answer = ShowMessage(this, {QMessageBox::Warning, QStringLiteral("Hra pozastavena"),
                                         QStringLiteral("Přerušit hru?"),
                                         QMessageBox::Yes | QMessageBox::No});
  if (answer == QMessageBox::Yes) game_->DeadCount = game_->WormCount;
}

bool TfrmMain::event(QEvent* event) {
  // Every key is a possible turn key: take them before Qt's own handling
  // moves the focus with Tab or the arrows.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    FormKeyDown(VirtualKeyCode(*key));
    net_->TurnsChanged();
    if (key->key() == Qt::Key_Escape) FormKeyPress(kEscape);
    return true;
  }
  if (event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsRealKeyRelease(*key)) FormKeyUp(VirtualKeyCode(*key));
    net_->TurnsChanged();
    return true;
  }
  if (event->type() == PadEvent::EventType()) {
    // A pad's turn inputs act as keys; Back is Esc, Start means nothing here.
    const auto* pad = static_cast<PadEvent*>(event);
    if (pad->What() == PadEvent::Kind::Press) FormKeyDown(pad->Code());
    if (pad->What() == PadEvent::Kind::Release) FormKeyUp(pad->Code());
    net_->TurnsChanged();
    if (pad->What() == PadEvent::Kind::Back) FormKeyPress(kEscape);
    event->accept();
    return true;
  }
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace vlnovec
