#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace vlnovec {

class TGame;

// The results after a round: the standings revealed row by row, then
// "Pokračovat" (exec() gives DialogOk) or a confirmed "Zpět do menu"
// (DialogCancel); on a guest DialogHostWentOn when the host goes on.
class TfrmStats final : public QDialog {
  Q_OBJECT

 public:
  // owner: the game window, which the dialog is centred over.
  TfrmStats(const TGame& game, QWidget* owner);

  // On a guest of a network game the host goes on to the next round, so
  // "Pokračovat" gives way to a line saying so. Before the dialog shows.
  void SetFollowing(bool following) { following_ = following; }

  // Reveals the rows and then the buttons; runs by itself once the dialog is
  // first shown.
  void FormActivate();

  // The pause between two rows; tests swap it so they need not wait. Returns
  // the previous one.
  using Pause = std::function<void(int milliseconds)>;
  static Pause SetPause(Pause pause);

  void reject() override;  // Esc does nothing
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void bCancelClick();
  // One box of a row, named kind + row ("Rank1", "Name1", "Points1").
  QLabel* AddBox(const char* kind, int row, int left, int width, const QString& text,
                 const QColor& background, const QColor& textColor);

  const TGame& game_;
  bool activated_ = false;
  bool ended_ = false;
  bool following_ = false;

  QPushButton* bOK = nullptr;
  QPushButton* bCancel = nullptr;
  QLabel* lKonec = nullptr;
  QLabel* lWait = nullptr;
};

}  // namespace vlnovec
