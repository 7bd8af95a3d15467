#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "app/ImageCanvas.h"
#include "app/WindowCanvas.h"
#include "engine/Clock.h"
#include "engine/CollisionBitmap.h"
#include "engine/GameSeams.h"
#include "engine/Random.h"
#include "engine/TGame.h"

namespace vlnovec {

// The game window: a borderless, rounded 800 x 600 arena that always shows
// its off-screen copy BackBuffer. It owns the match state for the whole run.
class TfrmMain final : public QWidget, public IGameWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  TGame& Game() { return *game_; }

  // IGameWindow
  void LoadBackBuffer() override;
  void InvalidateAll() override;
  ISurface& WindowCanvas() override { return windowCanvas_; }
  ISurface& BackBufferCanvas() override { return backCanvas_; }

  QImage BackBuffer;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormCreate();

  class NoCrashSound final : public ICrashSound {
   public:
    void Stop() override {}
    void Rewind() override {}
    void Play() override {}
  };

  QImage backPicture_;
  CollisionBitmap mask_;
  SteadyClock clock_;
  std::unique_ptr<MtRandom> random_;
  NoCrashSound crashSound_;
  class WindowCanvas windowCanvas_;
  ImageCanvas backCanvas_;
  std::unique_ptr<TGame> game_;
};

}  // namespace vlnovec
