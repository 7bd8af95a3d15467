#include "app/window/TfrmMain.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QRegion>
#include <QScreen>
#include <QTransform>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "app/view/ArenaImages.h"
#include "app/view/PictureDiff.h"
#include "app/view/ScreenProbe.h"
#include "app/network/NetPlay.h"
#include "app/window/WindowShape.h"
#include "engine/ArenaMask.h"
#include "engine/MatchLimits.h"
#include "input/GamePads.h"
#include "input/PadCodes.h"
#include "input/PadEvent.h"
#include "input/PadRouting.h"
#include "input/VirtualKey.h"
#include "media/TGameSounds.h"
#include "settings/PlayerSettings.h"
#include "settings/SaveFailureReport.h"
#include "settings/ScreenSettings.h"
#include "ui/DialogPlace.h"
#include "ui/DialogResult.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialogs.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"

namespace vlnovec {

namespace {
constexpr char kEscape = 27;
constexpr int kRenderMusicAfterMs = 500;

// VLNOVEC_SEED makes a match of computer players play the same every time,
// so a test can hold the arena on screen against what the engine computes.
std::uint32_t StartSeed() {
  bool ok = false;
  const uint seed = qEnvironmentVariable("VLNOVEC_SEED").toUInt(&ok);
  return ok ? seed : MtRandom::SeedFromClock();
}

// The 32-bit formats ArenaView draws into: its pixels are opaque, so any
// of them takes the same pixels.
bool Opaque32(const QImage& image) {
  const QImage::Format format = image.format();
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}
}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      backCanvas_(BackBuffer) {
  tickTimer_.setSingleShot(true);
  tickTimer_.setTimerType(Qt::PreciseTimer);
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate() {
  setWindowTitle(QStringLiteral("Vlnovec"));
  ApplyWindowState();
  // Every pixel comes from BackBuffer (or is the dark around it in full
  // screen); nothing is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // A Wayland window has no shape of its own: its corners are rounded by
  // painting them transparent, which the compositor shows through.
  translucent_ = WindowSystemPlacesWindows();
  if (translucent_) setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::StrongFocus);

  sounds_ = std::make_unique<TGameSounds>(this);
  mask_ = LoadArenaMask();
  game_ = std::make_unique<TGame>(*this, clock_, *sounds_, mask_, StartSeed());
  savedPlayers_ = ReadSlotSettings();
  fullScreenStored_ = ReadFullScreen();
  game_->BuildPlayers(savedPlayers_);

  backPicture_ = LoadBackPicture();
  BackBuffer = QImage(kArenaWidth, kArenaHeight, QImage::Format_RGB32);
  BackBuffer.fill(Qt::black);

  game_->SetSoundOn(true);
  game_->SetSpeedFactor(kNormalSpeedFactor);
  sounds_->Prepare();
  game_->SetSoundPresent(sounds_->SoundPresent());
  game_->SetRoundCount(kDefaultRoundCount);
  game_->NewRound();

  pads_ = std::make_unique<GamePads>();
  padRouting_ = std::make_unique<PadRouting>(*pads_, this);
  net_ = std::make_unique<NetPlay>(*this);
}

void TfrmMain::SetMusic(bool restart) { sounds_->SetMusic(restart); }

void TfrmMain::LoadBackBuffer() {
  lastRound_ = DifferingBoxes(BackBuffer, backPicture_);
  // Into the same pixels every round: a fresh 2 MB image a round made the
  // C library's heap creep up over a long session.
  if (BackBuffer.size() != backPicture_.size() || BackBuffer.format() != backPicture_.format()) {
    BackBuffer = backPicture_.copy();
    return;
  }
  std::memcpy(BackBuffer.bits(), backPicture_.constBits(), std::size_t(backPicture_.sizeInBytes()));
}

void TfrmMain::InvalidateAll() {
  // The window shows the last round's picture, so its trails are all that
  // need repainting for the new one; a whole repaint of a 4K screen would
  // cost more than the round's ticks together.
  // A window not shown yet is painted whole when it shows.
  if (isVisible()) unpainted_.insert(unpainted_.end(), lastRound_.begin(), lastRound_.end());
  lastRound_.clear();
}

void TfrmMain::PaintChanges() {
  paintBoxes_.clear();
  windowCanvas_.MoveBoxesTo(paintBoxes_);
  paintBoxes_.insert(paintBoxes_.end(), unpainted_.begin(), unpainted_.end());
  unpainted_.clear();
  if (paintBoxes_.empty()) return;
  PlaceArenaInWindow();
  for (QRect& box : paintBoxes_) box = LogicalBox(box);
  const QRegion& region = paintRegion_.Build(paintBoxes_);
  // At once, not through update(): that would cost an event posted and
  // handled each time, besides the painting.
  if (!PaintIntoBackingStore(region)) repaint(region);
}

bool TfrmMain::PaintIntoBackingStore(const QRegion& region) {
  // Qt's repaint of a widget (its bookkeeping, a painter made ready, the
  // paint event) costs more than drawing a tick's boxes; with the window
  // simply showing, they go straight into the pixels Qt sends on. Anything
  // else is left to Qt.
  QBackingStore* store = backingStore();
  QWindow* window = windowHandle();
  if (!store || !window || !window->isExposed() || !isVisible() || !updatesEnabled() ||
      store->size() != size())
    return false;
  store->beginPaint(region);
  QPaintDevice* device = store->paintDevice();
  QImage* pixels = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
  const bool drawn = pixels && Opaque32(*pixels);
  if (drawn)
    for (const QRect& box : region) {
      view_.Draw(BackBuffer, DeviceRect(box), *pixels, QPoint(0, 0));
      ClearCorners(DeviceRect(box), *pixels);
    }
  store->endPaint();
  if (drawn) store->flush(region, window);
  return drawn;
}

void TfrmMain::PlaceArenaInWindow() {
  const qreal ratio = devicePixelRatioF();
  const QSize device(qRound(width() * ratio), qRound(height() * ratio));
  const bool rounded = translucent_ && !isFullScreen() && size() == QSize(kArenaWidth, kArenaHeight);
  if (!view_.SetWindow(device) && ratio == devicePixelRatio_ && rounded == !corners_.isEmpty())
    return;
  devicePixelRatio_ = ratio;
  unscaled_ = ratio == 1.0 && view_.Unscaled();
  corners_ = QRegion();
  if (rounded)
    corners_ = QTransform::fromScale(ratio, ratio)
                   .map(QRegion(rect()) - RoundedWindowRegion()) &
               QRect(QPoint(0, 0), device);
}

void TfrmMain::ClearCorners(const QRect& deviceBox, QImage& pixels) const {
  if (corners_.isEmpty()) return;
  for (const QRect& part : corners_ & deviceBox) {
    const QRect inside = part & pixels.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
      std::fill(row + inside.left(), row + inside.right() + 1, QRgb(0));
    }
  }
}

QRect TfrmMain::LogicalBox(const QRect& box) const {
  if (unscaled_) return box;
  const QRect device = view_.DeviceBox(box);
  const qreal r = devicePixelRatio_;
  QRect logical = QRectF(device.x() / r, device.y() / r, device.width() / r, device.height() / r)
                      .toAlignedRect();
  // Qt rounds a fractional scale's boxes its own way; a pixel more is safe.
  if (r != std::floor(r)) logical.adjust(-1, -1, 1, 1);
  return logical;
}

QImage* TfrmMain::WindowPixels() {
  // Where Qt is painting the window into an image of its device pixels (the
  // window system's copy), the picture goes straight in: at a scale such as
  // 3x QPainter copies through its general scaling with the paint region as
  // clip, which costs several times the drawing itself.
  QPoint offset;
  QPaintDevice* device = redirected(&offset);
  if (!device || !offset.isNull() || sharedPainter() || device->devType() != QInternal::Image)
    return nullptr;
  auto* image = static_cast<QImage*>(device);
  return Opaque32(*image) ? image : nullptr;
}

QRect TfrmMain::DeviceRect(const QRect& box) const {
  const qreal r = devicePixelRatio_;
  return QRectF(box.x() * r, box.y() * r, box.width() * r, box.height() * r).toAlignedRect() &
         QRect(QPoint(0, 0), view_.Window());
}

void TfrmMain::paintEvent(QPaintEvent* event) {
  // The window shows BackBuffer and nothing else; copying just the boxes
  // that changed keeps a tick's repaint small, at any scale.
  PlaceArenaInWindow();
  const qreal r = devicePixelRatio_;
  QImage* pixels = WindowPixels();
  QPainter painter;
  for (const QRect& box : event->region()) {
    const QRect device = DeviceRect(box);
    if (pixels) {
      view_.Draw(BackBuffer, device, *pixels, QPoint(0, 0));
      ClearCorners(device, *pixels);
      continue;
    }
    // Painted elsewhere (grab(), render()): through a tile at the same scale.
    QImage tile(device.size(), QImage::Format_RGB32);
    view_.Draw(BackBuffer, device, tile, device.topLeft());
    tile.setDevicePixelRatio(r);
    if (!painter.isActive()) painter.begin(this);
    painter.drawImage(QPointF(device.x() / r, device.y() / r), tile);
  }
}

// The arena shows no focus, so a change of focus repaints nothing; Qt's
// own handlers repaint the whole window, at 4K a tenth of a second, each
// time a dialog comes or goes.
void TfrmMain::focusInEvent(QFocusEvent*) {}
void TfrmMain::focusOutEvent(QFocusEvent*) {}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Rounded exactly when the window is the arena; whatever else a window
  // manager makes of it shows the arena with the dark around it.
  if (size() == QSize(kArenaWidth, kArenaHeight) && !isFullScreen())
    setMask(RoundedWindowRegion());
  else
    clearMask();
  CentreOpenDialogsSoon();
}

void TfrmMain::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  CentreOpenDialogsSoon();
}

void TfrmMain::CentreOpenDialogsSoon() {
  // A window manager moves and resizes in steps; centre on where it ends.
  if (!std::exchange(centringDue_, true))
    QTimer::singleShot(0, this, [this] {
      centringDue_ = false;
      CentreOpenDialogs();
    });
}

void TfrmMain::CentreOpenDialogs() {
  // The arena lies in the middle of the window, full screen or not.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget != this && widget->isVisible() && qobject_cast<QDialog*>(widget))
      CentreOn(*widget, geometry());
}

void TfrmMain::ApplyWindowState() {
  const QScreen* screen = this->screen();
  // No fixed size, even in a window: a window manager asked for full screen
  // must be free to resize at once (with min = max it may keep the size),
  // and the arena fits whatever size the window gets.
  if (isFullScreen()) {
    clearMask();  // no resize comes when the window already fills the screen
    // Without a window manager nobody else sizes the window. With one, a
    // request of ours would become the size it restores when leaving.
    // Through the window itself: QWidget::setGeometry would take the
    // full-screen state back.
    if (screen && windowHandle() && !WindowManagerRunning() && !WindowSystemPlacesWindows())
      windowHandle()->setGeometry(screen->geometry());
  } else {
    resize(kArenaWidth, kArenaHeight);
    if (screen && !WindowSystemPlacesWindows())
      move(screen->geometry().topLeft() + CentredTopLeft(screen->geometry().size()));
    setMask(RoundedWindowRegion());
  }
}

void TfrmMain::ShowAtStart(bool fullScreenAsked) {
  startedFullScreen_ = fullScreenAsked || fullScreenStored_;
  if (startedFullScreen_) {
    // Sized first, so the window shows full size even without a window
    // manager; setting the size after the state would drop the state.
    if (const QScreen* screen = this->screen()) setGeometry(screen->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
  }
  show();
  // From here on a change is the player's (or the window manager's) choice;
  // --fullscreen alone changes nothing kept. A compositor answers the
  // full-screen request of the start only later (on Wayland after a first
  // answer of "in a window"): that answer is still the start's own.
  rememberFullScreen_ = !startedFullScreen_;
}

void TfrmMain::ToggleFullScreen() {
  rememberFullScreen_ = true;
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TfrmMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // F11 and the window manager's own full-screen request both end up here.
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  if (bool(change->oldState() & Qt::WindowFullScreen) == isFullScreen()) return;
  ApplyWindowState();
  if (!rememberFullScreen_ && isVisible() && isFullScreen() == startedFullScreen_) {
    rememberFullScreen_ = true;  // the window system has granted the start's state
    return;
  }
  RememberFullScreen();
}

void TfrmMain::RememberFullScreen() {
  if (!rememberFullScreen_ || isFullScreen() == fullScreenStored_) return;
  // Mid-round is no time for a box; the save at the end reports the same
  // trouble with the file.
  if (const auto failure = SaveFullScreen(isFullScreen()))
    PrintSaveFailure(*failure);
  else
    fullScreenStored_ = isFullScreen();
}

void TfrmMain::ShowPointer(bool shown) {
  if (pointerHidden_ != shown) return;
  pointerHidden_ = !shown;
  if (shown)
    unsetCursor();
  else
    setCursor(Qt::BlankCursor);
  // Qt does not always pass a widget's cursor on to its window (not after
  // the pointer was last over a dialog), so the window gets it too.
  if (QWindow* window = windowHandle()) window->setCursor(cursor());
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
  game_->StartMatch();
  net_->MatchStarted();
}

void TfrmMain::ShowSetup() {
  const GamePads::DialogOpen padsReadMeanwhile(*pads_);
  net_->EnteringMenu();
  const int result = running_ && frmMenu_ ? frmMenu_->exec() : DialogNone;
  net_->LeftMenu(result);
  if (result == DialogOk || result == DialogHostStartedMatch) {
    // The players change only in the setup dialog: keep them now, so that a
    // crash or a power cut later loses nothing.
    SavePlayersIfChanged(true);
    if (result == DialogOk) NewMatch();
  } else {
    running_ = false;
  }
}

void TfrmMain::FormActivate() {
  // The music takes its CPU once the setup dialog is up, so as not to slow
  // its showing; a match started sooner starts the rendering itself.
  QTimer::singleShot(kRenderMusicAfterMs, this, [this] { sounds_->RenderMusicAhead(); });
  // The end can be asked for before the loop starts (a signal at start-up).
  running_ = !endFromOutside_;
  ShowSetup();
  TakeFocus();
  while (running_) {
    // Hidden over the arena while the worms move; every dialog brings it back.
    ShowPointer(!game_->State().RoundRunning);
    if (net_->Following())
      FollowHost();
    else if (net_->Sharing()) {
      if (net_->RunShared()) RoundEndFlow();
    } else if (game_->TickDue() && RunTick())
      RoundEndFlow();
    WaitForEventsOrTick();
  }
  Shutdown();
}

bool TfrmMain::RunTick() {
  // No pad input is later than the tick it belongs to.
  pads_->ReadBeforeTick();
  const TTickEvents events = game_->RunTick();
  RumbleFor(events);
  return events.RoundEnded;
}

void TfrmMain::RumbleFor(const TTickEvents& events) {
  // After Esc's "Ano" nobody needs to feel the end.
  if (events.Abandoned) return;
  for (const TScored& out : events.Out) {
    const TWorm& worm = game_->Worm(out.Slot);
    if (worm.Human) Rumble(worm);
  }
}

void TfrmMain::Rumble(const TWorm& worm) {
  // The player feels it in the pad that steers the worm: either or both keys.
  const int left = PadOfCode(worm.KeyLeft);
  const int right = PadOfCode(worm.KeyRight);
  pads_->Rumble(left);
  if (right != left) pads_->Rumble(right);
}

void TfrmMain::RoundEndFlow() {
  // The last crash marks show before the results.
  PaintChanges();
  {
    const GamePads::DialogOpen padsReadMeanwhile(*pads_);
    TfrmStats frmStats(StandingsOf((net_->Sharing() ? net_->ResultsGame() : *game_).State()), this);
    if (frmStats.exec() == DialogOk) {
      net_->BeforeNewRound();
      game_->NextRound();
      net_->RoundStarted();
    } else {
      net_->BackToMenu();
      ShowSetup();
    }
  }
  TakeFocus();
}

void TfrmMain::FollowHost() {
  net_->RunShared();
  const NetPlay::GuestEvent event = net_->TakeGuestEvent();
  // What the host's last ticks drew shows before any dialog does.
  if (event != NetPlay::GuestEvent::None) PaintChanges();
  switch (event) {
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
    TfrmStats frmStats(net_->GuestStandings(), this);
    frmStats.SetFollowing(true);
    net_->ShowingResults(&frmStats);
    const int result = frmStats.exec();
    net_->ShowingResults(nullptr);
    // Our own "Zpět do menu": in the middle of a match we leave it; after
    // its last round we wait in the setup dialog for the host's next one.
    if (result == DialogCancel) {
      if (!net_->GuestStandings().MatchOver()) net_->StopNetwork();
      ShowSetup();
    }
  }
  TakeFocus();
}

void TfrmMain::WaitForEventsOrTick() {
  if (running_ && net_->Sharing()) {
    const int wait = net_->WaitMs();
    if (wait == 0) {
      if (std::exchange(skippedDispatch_, !skippedDispatch_)) QCoreApplication::processEvents(QEventLoop::AllEvents);
      PaintChanges();
      return;
    }
    tickTimer_.start(wait);
    skippedDispatch_ = false;
    PaintChanges();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return;
  }
  // Instead of spinning, sleep until a window event arrives or the pacing
  // test next passes: one millisecond past TickStampOld + Delay.
  if (running_ && game_->State().RoundRunning && !net_->Following()) {
    const std::uint32_t elapsed = clock_.TickCount() - game_->TickStampOld;
    const std::uint32_t delay = std::uint32_t(game_->State().Delay);
    if (elapsed > delay) {
      // The second tick of a pair follows at once; the window is repainted
      // once for both, but never more than one tick goes by undispatched.
      if (std::exchange(skippedDispatch_, !skippedDispatch_)) {
        PaintChanges();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
      }
      return;
    }
    tickTimer_.start(int(delay - elapsed + 1));
  }
  skippedDispatch_ = false;
  PaintChanges();
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TfrmMain::SavePlayers(bool inBox) {
  // A guest's players in our slots are not ours to keep.
  const AllSlotSettings players = net_->OwnSettings(SlotSettingsOf(game_->State().Worms));
  const std::optional<SaveFailure> failure = SaveSettings(players);
  if (!failure)
    savedPlayers_ = players;
  else if (inBox && !endFromOutside_)
    ReportSaveFailure(this, *failure);
  else
    PrintSaveFailure(*failure);
}

void TfrmMain::SavePlayersIfChanged(bool inBox) {
  if (net_->OwnSettings(SlotSettingsOf(game_->State().Worms)) != savedPlayers_) SavePlayers(inBox);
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
  running_ = false;
  CancelOpenDialogs();
}

void TfrmMain::SaveForSession() { SavePlayers(false); }

void TfrmMain::EndAtExit() {
  if (std::exchange(shutDown_, true)) return;
  endFromOutside_ = true;
  SavePlayers(false);
  net_->Close();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  EndFromOutside();
  event->accept();
}

void TfrmMain::FormKeyDown(std::uint16_t key) { game_->PressKey(key, true); }

void TfrmMain::FormKeyUp(std::uint16_t key) { game_->PressKey(key, false); }

void TfrmMain::FormKeyPress(char character) {
  if (character != kEscape) return;
  const GamePads::DialogOpen padsReadMeanwhile(*pads_);
  if (net_->Following()) {
    // The round is the host's; here one can only leave it.
    const auto leave = ShowMessage(this, {QMessageBox::Warning, tr("Síťová hra"),
                                          tr("Opustit síťovou hru?"), QMessageBox::Yes | QMessageBox::No});
    if (leave == QMessageBox::Yes && net_->Following()) net_->StopNetwork();
    return;
  }
  const auto answer = ShowMessage(this, {QMessageBox::Warning, tr("Hra pozastavena"),
                                         tr("Přerušit hru?"), QMessageBox::Yes | QMessageBox::No});
  if (answer != QMessageBox::Yes) return;
  if (net_->Sharing())
    net_->AbandonRound();
  else
    game_->AbandonRound();
}

bool TfrmMain::event(QEvent* event) {
  // Every key is a possible turn key: take them before Qt's own handling
  // moves the focus with Tab or the arrows.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    FormKeyDown(VirtualKeyCode(*key));
    if (key->key() == Qt::Key_Escape) FormKeyPress(kEscape);
    return true;
  }
  if (event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsRealKeyRelease(*key)) FormKeyUp(VirtualKeyCode(*key));
    return true;
  }
  if (event->type() == PadEvent::EventType()) {
    // A pad's turn inputs act as keys; Back is Esc, Start means nothing here.
    const auto* pad = static_cast<PadEvent*>(event);
    if (pad->What() == PadEvent::Kind::Press) FormKeyDown(pad->Code());
    if (pad->What() == PadEvent::Kind::Release) FormKeyUp(pad->Code());
    if (pad->What() == PadEvent::Kind::Back) FormKeyPress(kEscape);
    event->accept();
    return true;
  }
  if (event->type() == QEvent::WindowBlocked) ShowPointer(true);
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace vlnovec
