#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/SlotDefaults.h"
#include "ui/NetSlotView.h"
#include "ui/KeyTable.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace vlnovec {

class LinkLabel;
class RadioGroup;
class TGame;
class TfrmInfo;
class UpDown;

// The setup dialog, the game's menu: players' names, types and keys, the
// number of rounds, the speed and the music. Every change goes straight into
// the slots and the match; exec() gives a DialogResult: DialogOk for "Nová hra",
// DialogCancel for leaving, on a guest DialogHostStartedMatch.
class TfrmMenu final : public QDialog {
  Q_OBJECT

 public:
  // setMusic(false) stops the music when the music box is cleared.
  TfrmMenu(TGame& game, std::function<void(bool restart)> setMusic, QWidget* parent = nullptr);

  // The about box the link opens; none until set.
  void SetInfoBox(TfrmInfo* info) { frmInfo_ = info; }
  // What "Síťová hra…" opens; the button does nothing until set.
  void SetNetworkDialog(std::function<void()> open) { openNetwork_ = std::move(open); }

  // --- network play ---
  // Shows the slot afresh from its worm: a guest's player greyed out, its
  // key fields marked as on another machine; the host's own as usual.
  void ShowSlot(int slot, bool remote);
  // Shows a slot of the network game's table: its player's name and type in
  // the slot's colours, and for a player of another machine that machine and
  // its round trip (marked when slow) where the keys would stand. Nothing of
  // it is written to this machine's own players; ShowSlot brings them back.
  void ShowNetSlot(int slot, const NetSlotView& view);
  // On a guest: the own players keep their keys but not their names and
  // types (they were sent to the host), and the rounds, the speed and "Nová
  // hra" belong to the host. Off again: the dialog shows this machine's own.
  void SetGuestMode(bool guest);
  void ShowHostSettings(int rounds, int speedPosition);
  // A line about the network game where the version stands; "" for none.
  void ShowNetStatus(const QString& status);
  // What the rounds field and the speed bar show now, taken over or not.
  int ShownRounds() const;
  int ShownSpeed() const;

  const KeyTable& Keys() const { return Keys_; }
  // The key table's name for a key; a pad input's own name ("PAD1 ◄").
  QString KeyName(std::uint16_t code) const;
  // The name given for the last key pressed in a key field; "" when it had none.
  const QString& LastKeyName() const { return LastKeyName_; }

  void SetPlayerType(int slot, const RadioGroup& group);

  void reject() override;  // Esc means nothing here

 signals:
  // A name, a type, the rounds or the speed changed on screen.
  void Changed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls of one slot's panel.
  struct TPlayerPanel {
    QFrame* Panel = nullptr;
    QLineEdit* eName = nullptr;
    RadioGroup* rType = nullptr;
    QLineEdit* eKeyL = nullptr;
    QLineEdit* eKeyR = nullptr;
  };

  void FormCreate();
  void CreatePanel(int slot);
  void CreateBottomControls();
  void SetTabOrder();
  void ConnectHandlers();
  void FillPanel(int slot, QLineEdit& name, QLineEdit& keyLeft, QLineEdit& keyRight,
                 RadioGroup& type);
  void ResetKeyColors(const TPlayerPanel& p);
  static QString RightKeyTip();

  void eNameChange(int slot);
  void eKeyKeyDown(int slot, bool left, std::uint16_t code);
  // The focus going into and out of either key field of a slot.
  void eKeyEnter(QLineEdit& field);
  void eKeyExit(QLineEdit& field);
  void cSfxClick();
  void tbSpeedExit();
  // The track bar at the match's speed; left where it is for a speed it has no position for.
  void ShowSpeed();
  void StaticText2Click();
  void bOKClick();

  TGame& game_;
  std::function<void(bool)> setMusic_;
  std::function<void()> openNetwork_;
  bool guestMode_ = false;
  TfrmInfo* frmInfo_ = nullptr;
  KeyTable Keys_;
  QString LastKeyName_;

  std::array<TPlayerPanel, kSlotCount> panels_{};
  // The own slot whose keys each panel's key fields set: on a guest, its
  // players sit in the host's slots.
  std::array<int, kSlotCount> keySlots_{1, 2, 3, 4, 5, 6};
  QPushButton* bOK = nullptr;
  QPushButton* bExit = nullptr;
  QLabel* Label13 = nullptr;
  QLineEdit* eRounds = nullptr;
  UpDown* UpDown1 = nullptr;
  QCheckBox* cSfx = nullptr;
  QLabel* Label14 = nullptr;
  QSlider* tbSpeed = nullptr;
  QLabel* StaticText1 = nullptr;
  LinkLabel* StaticText2 = nullptr;
  QPushButton* bNet = nullptr;
};

}  // namespace vlnovec
