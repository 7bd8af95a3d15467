#pragma once

#include <QDialog>
#include <QTimer>
#include <cstddef>
#include <functional>

#include "engine/Standings.h"

class QLabel;
class QPushButton;

namespace vlnovec {

// The results after a round: the standings revealed row by row, then
// "Pokračovat" (exec() gives DialogOk) or a confirmed "Zpět do menu"
// (DialogCancel); on a guest DialogHostWentOn when the host goes on. The
// rows come by a timer, so the game's loop, the network and the pads go on
// being serviced meanwhile.
class TfrmStats final : public QDialog {
  Q_OBJECT

 public:
  // owner: the game window, which the dialog is centred over.
  TfrmStats(TStandings standings, QWidget* owner);

  // On a guest of a network game the host goes on to the next round, so
  // "Pokračovat" gives way to a line saying so. Before the dialog shows.
  void SetFollowing(bool following) { following_ = following; }

  // Shows the first row and starts the reveal of the others and then of the
  // buttons; runs by itself once the dialog is first shown.
  void FormActivate();

  // Told of each pause after a row, returns how long it really lasts; tests
  // swap it so they need not wait (an empty one: no wait at all, the next
  // row at the next turn of the event loop). Returns the previous one.
  using Pause = std::function<int(int milliseconds)>;
  static Pause SetPause(Pause pause);

  void reject() override;  // Esc does nothing
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  // The next row, or after the last one the buttons.
  void RevealNext();
  void bCancelClick();
  // One box of a row, named kind + row ("Rank1", "Name1", "Points1").
  QLabel* AddBox(const char* kind, int row, int left, int width, const QString& text,
                 const QColor& background, const QColor& textColor);

  const TStandings standings_;
  std::size_t revealed_ = 0;
  QTimer revealTimer_;
  bool activated_ = false;
  bool ended_ = false;
  bool following_ = false;

  QPushButton* bOK = nullptr;
  QPushButton* bCancel = nullptr;
  QLabel* lKonec = nullptr;
  QLabel* lWait = nullptr;
};

}  // namespace vlnovec
