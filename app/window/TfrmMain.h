#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/view/ArenaView.h"
#include "app/view/BoxRegion.h"
#include "app/view/ImageCanvas.h"
#include "app/view/WindowCanvas.h"
#include "engine/Clock.h"
#include "engine/CollisionBitmap.h"
#include "engine/GameSeams.h"
#include "engine/SlotDefaults.h"
#include "engine/TGame.h"

namespace vlnovec {

class GamePads;
class NetPlay;
class PadRouting;
class TGameSounds;
class TfrmMenu;

// The game window: a borderless, rounded 800 x 600 arena that always shows
// its off-screen copy BackBuffer, or in full screen that arena as large as
// the screen holds it. It owns the match state, the two sounds and the loop
// inside which the whole game runs.
class TfrmMain final : public QWidget, public IGameWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  TGame& Game() { return *game_; }
  // Whether the loop goes on: false once the game is to end.
  bool Running() const { return running_; }
  GamePads& Pads() { return *pads_; }
  NetPlay& Net() { return *net_; }
  void SetMenu(TfrmMenu* menu) { frmMenu_ = menu; }
  void SetMusic(bool restart);
  // The pad that steers this worm of ours, if one does, rumbles.
  void Rumble(const TWorm& worm);

  // Shows the window the first time: full screen when asked for or when the
  // player left it so last time.
  void ShowAtStart(bool fullScreenAsked);
  // F11: between the window and full screen; the choice is kept for the
  // next start.
  void ToggleFullScreen();

  // The loop: the setup dialog, matches of rounds with the results between
  // them, and the orderly end. Returns when the program is about to end.
  void FormActivate();
  void NewMatch();
  // One tick of the loop: the pads read, the tick run, a rumble for every
  // player whose worm went out in it. True when it ended the round.
  bool RunTick();
  // Repaints what the ticks drew since the last time and what a new round
  // wiped; the loop does so once for a pair of ticks, before it waits.
  void PaintChanges();

  // The game was told to end from outside (a signal, the window system, the
  // session): every open dialog ends as cancelled, the loop leaves, and the
  // shutdown runs without waiting for anyone; a failed save goes to
  // standard error instead of a box.
  void EndFromOutside();
  // The desktop session is about to end: the players are saved now.
  void SaveForSession();
  // The process is ending without the loop having finished (the display
  // connection broke and Qt calls exit()): save the players and close the
  // network, as far as that is still possible.
  void EndAtExit();

  // Keyboard play, with Windows virtual-key codes.
  void FormKeyDown(std::uint16_t key);
  void FormKeyUp(std::uint16_t key);
  void FormKeyPress(char character);

  // IGameWindow
  void LoadBackBuffer() override;
  void InvalidateAll() override;
  ISurface& WindowCanvas() override { return windowCanvas_; }
  ISurface& BackBufferCanvas() override { return backCanvas_; }

  QImage BackBuffer;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  // Size, place and shape for the window state: the rounded arena centred
  // on its screen, or the whole screen.
  void ApplyWindowState();
  void RememberFullScreen();
  void CentreOpenDialogs();
  void CentreOpenDialogsSoon();
  // Where the arena lies in the window's device pixels, worked out again
  // whenever the window's size or scale has changed.
  void PlaceArenaInWindow();
  // Makes the window's pixels outside its rounded outline transparent.
  void ClearCorners(const QRect& deviceBox, QImage& pixels) const;
  // The window's own pixels that repaint a box of the arena; the arena's
  // place in the window is up to date.
  QRect LogicalBox(const QRect& box) const;
  // PaintChanges without Qt's repaint, where the window allows it; false
  // when nothing was painted.
  bool PaintIntoBackingStore(const QRegion& region);
  // The device pixels being painted into, when painting may write them
  // directly; null otherwise.
  QImage* WindowPixels();
  // The device pixels of a box of the window's own pixels, inside the window.
  QRect DeviceRect(const QRect& box) const;
  void ShowPointer(bool shown);
  // A rumble for every person whose worm went out in the tick.
  void RumbleFor(const TTickEvents& events);
  void RoundEndFlow();
  // A guest's loop: what the host's last message asks for.
  void FollowHost();
  void GuestResults();
  void ShowSetup();
  void WaitForEventsOrTick();
  void Shutdown();
  void TakeFocus();
  // Saves the players if they differ from what the file is known to hold;
  // a failure is shown in a box when the player is there to see it.
  void SavePlayersIfChanged(bool inBox);
  void SavePlayers(bool inBox);

  QImage backPicture_;
  std::vector<QRect> lastRound_;  // where the last round changed the picture
  std::vector<QRect> unpainted_;  // boxes of the arena the window still shows wrong
  // Kept for every pair of ticks' repaint, so as not to allocate anew.
  std::vector<QRect> paintBoxes_;
  BoxRegion paintRegion_;
  CollisionBitmap mask_;
  SteadyClock clock_;
  std::unique_ptr<TGameSounds> sounds_;
  class WindowCanvas windowCanvas_;
  ImageCanvas backCanvas_;
  std::unique_ptr<TGame> game_;
  std::unique_ptr<GamePads> pads_;
  std::unique_ptr<PadRouting> padRouting_;
  std::unique_ptr<NetPlay> net_;
  TfrmMenu* frmMenu_ = nullptr;
  QTimer tickTimer_;
  ArenaView view_;
  qreal devicePixelRatio_ = 0;
  bool unscaled_ = true;  // the arena is the window, pixel for pixel
  bool fullScreenStored_ = false;
  bool rememberFullScreen_ = false;
  bool startedFullScreen_ = false;
  bool translucent_ = false;  // the corners are painted transparent
  QRegion corners_;           // device pixels outside the rounded arena, when so
  bool pointerHidden_ = false;
  bool centringDue_ = false;
  AllSlotSettings savedPlayers_;  // what the settings file is known to hold
  bool running_ = false;  // the loop goes on
  bool loopEntered_ = false;
  bool skippedDispatch_ = false;
  bool endFromOutside_ = false;
  bool shutDown_ = false;
};

}  // namespace vlnovec
