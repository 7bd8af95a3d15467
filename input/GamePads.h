#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

namespace vlnovec {

// The game pads, through SDL's game-controller API (its built-in mappings and
// SDL_GAMECONTROLLERCONFIG). Pads are numbered 1 to kMaxPads in the order
// they come in this run; a pad plugged in again takes the lowest free number,
// and its player light shows it where it has one. They are read when the
// game asks, right before each tick, and while a dialog is open by a timer
// that runs only while a pad is connected; with none, the game only looks
// for one now and then. What the pads do comes out as signals.
class GamePads final : public QObject {
  Q_OBJECT

 public:
  GamePads();
  ~GamePads() override;
  GamePads(const GamePads&) = delete;
  GamePads& operator=(const GamePads&) = delete;

  // How many pads have a number.
  int Count() const;
  bool IsConnected(int pad) const;

  // Takes in what the pads did since the last read: pads plugged in or out,
  // inputs pressed and let go.
  void Read();
  // The same, and then every input still held is pressed again, as a held
  // key repeats: a turn goes on after a dialog cleared the flags. With no
  // pad connected it only looks for one now and then.
  void ReadBeforeTick();

  // A short rumble on a pad that can; nothing for a pad not connected.
  void Rumble(int pad);

  // While one of these lives a dialog is open and the game's loop waits, so
  // the timer reads the pads.
  class DialogOpen {
   public:
    explicit DialogOpen(GamePads& pads);
    ~DialogOpen();
    DialogOpen(const DialogOpen&) = delete;
    DialogOpen& operator=(const DialogOpen&) = delete;

   private:
    GamePads& pads_;
  };

  // Whether the timer runs, and how often (ms); for tests and benchmarks.
  bool TimerActive() const { return timer_.isActive(); }
  int TimerInterval() const { return timer_.interval(); }

 signals:
  // A turn input went down or up (its code, see PadCodes.h). An unplugged
  // pad lets go of everything it held.
  void Pressed(quint16 code);
  void Released(quint16 code);
  void StartPressed();
  void BackPressed();

 private:
  struct Devices;

  void UpdateTimer();

  std::unique_ptr<Devices> devices_;
  QTimer timer_;
  QElapsedTimer lookedForPads_;  // by ReadBeforeTick, with none connected
  int dialogsOpen_ = 0;
  bool reading_ = false;
};

}  // namespace vlnovec
