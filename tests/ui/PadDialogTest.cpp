// The dialogs with pads, through SDL's virtual pads: a key field taking a pad
// input, every pad input's name fitting a key field, and Start as Enter in
// the setup and the results dialogs.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "DialogFixture.h"
#include "input/GamePads.h"
#include "input/PadCodes.h"
#include "input/PadRouting.h"
#include "support/VirtualPad.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"

namespace vlnovec {
namespace {

using testing::VirtualPad;

class PadDialogTest : public DialogFixture {
 protected:
  PadDialogTest() {
    pads.Read();
    // A virtual pad shows only what is held when it is read, so a click
    // lets go only once the pads have read the press, however late.
    const auto letGo = [this] {
      QTimer::singleShot(0, &pads, [this] {
        for (const SDL_GameControllerButton button : std::exchange(clicked_, {}))
          pad.Release(button);
      });
    };
    QObject::connect(&pads, &GamePads::Pressed, &pads, letGo);
    QObject::connect(&pads, &GamePads::StartPressed, &pads, letGo);
    QObject::connect(&pads, &GamePads::BackPressed, &pads, letGo);
  }

  // Shown and active, as the players see it.
  static void Show(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kPatienceMs));
  }

  // Runs the dialog as the game does, the pads read meanwhile by their
  // timer; the script acts on it once it is open. After 30 s the dialog is
  // ended with 99, so a pad that does nothing fails the test.
  int Exec(QDialog& dialog, const std::function<void()>& script) {
    const GamePads::DialogOpen open(pads);
    QTimer::singleShot(0, &dialog, script);
    QTimer::singleShot(kPatienceMs, &dialog, [&dialog] { dialog.done(99); });
    return dialog.exec();
  }

  // Presses the pad's button and lets go of it once the pads have read it.
  void Click(SDL_GameControllerButton button) {
    pad.Press(button);
    clicked_.push_back(button);
  }

  // Runs then once the pads have taken Back to the widgets (a moment after
  // reading it).
  void AfterBack(QObject* context, const std::function<void()>& then) {
    QObject::connect(&pads, &GamePads::BackPressed, context,
                     [context, then] { QMetaObject::invokeMethod(context, then, Qt::QueuedConnection); },
                     Qt::QueuedConnection);
  }

  static constexpr int kPatienceMs = 30000;

  GamePads pads;
  PadRouting routing{pads, nullptr};
  VirtualPad pad;

 private:
  std::vector<SDL_GameControllerButton> clicked_;
};

TEST_F(PadDialogTest, AKeyFieldWithTheFocusTakesAPadInputAndShowsItsName) {
  TfrmMenu menu(game, {});
  Show(menu);
  auto* left = menu.findChild<QLineEdit*>(QStringLiteral("eKeyL1"));
  auto* right = menu.findChild<QLineEdit*>(QStringLiteral("eKeyR1"));
  left->setFocus();
  pad.Press(SDL_CONTROLLER_BUTTON_X);
  pads.Read();
  EXPECT_EQ(game.Worm(1).KeyLeft, PadCode(1, PadInput::X));
  EXPECT_EQ(left->text(), QStringLiteral("PAD1 X"));
  EXPECT_EQ(menu.LastKeyName(), QStringLiteral("PAD1 X"));
  pad.Release(SDL_CONTROLLER_BUTTON_X);

  right->setFocus();
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pads.Read();
  EXPECT_EQ(game.Worm(1).KeyRight, PadCode(1, PadInput::StickRight));
  EXPECT_EQ(right->text(), QStringLiteral("PAD1 LS►"));
  EXPECT_EQ(game.Worm(1).KeyLeft, PadCode(1, PadInput::X));

  // Elsewhere a pad input chooses nothing.
  menu.findChild<QLineEdit*>(QStringLiteral("eName2"))->setFocus();
  pad.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  pads.Read();
  EXPECT_EQ(game.Worm(2).KeyLeft, 86);  // V, as a fresh installation has it
  EXPECT_EQ(game.Worm(1).KeyRight, PadCode(1, PadInput::StickRight));
}

TEST_F(PadDialogTest, AStoredPadInputShowsItsNameWhetherOrNotItsPadIsThere) {
  game.SetKey(3, true, PadCode(7, PadInput::LeftTrigger));
  game.SetKey(3, false, PadCode(7, PadInput::DpadRight));
  TfrmMenu menu(game, {});
  EXPECT_FALSE(pads.IsConnected(7));
  EXPECT_EQ(menu.findChild<QLineEdit*>(QStringLiteral("eKeyL3"))->text(), QStringLiteral("PAD7 LT"));
  EXPECT_EQ(menu.findChild<QLineEdit*>(QStringLiteral("eKeyR3"))->text(), QStringLiteral("PAD7 ►"));
  // The keyboard's names are as they were.
  EXPECT_EQ(menu.KeyName(37), QStringLiteral("VLEVO"));
  EXPECT_EQ(menu.KeyName(27), QString());
}

TEST_F(PadDialogTest, EveryPadInputsNameFitsAKeyField) {
  TfrmMenu menu(game, {});
  const auto* field = menu.findChild<QLineEdit*>(QStringLiteral("eKeyL1"));
  // What a line edit has for its text: its width less the frame and the
  // two-pixel margin Qt keeps on either side.
  const int room = field->width() - 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
  const QFontMetrics metrics(field->font());
  for (int p = 1; p <= kMaxPads; ++p) {
    for (int input = 1; input <= kPadInputCount; ++input) {
      const QString name = menu.KeyName(PadCode(p, PadInput(input)));
      EXPECT_LE(metrics.horizontalAdvance(name), room) << name.toStdString();
      // Every character is in the font, no box for a missing glyph.
      for (const QChar c : name) EXPECT_TRUE(metrics.inFont(c)) << name.toStdString();
    }
  }
}

// The parameter: the control with the focus when Start is pressed.
class StartInTheSetupDialog : public PadDialogTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(StartInTheSetupDialog, StartsANewGameAsEnterDoes) {
  TfrmMenu menu(game, {});
  const int result = Exec(menu, [&] {
    menu.findChild<QWidget*>(QLatin1String(GetParam()))->setFocus();
    Click(SDL_CONTROLLER_BUTTON_START);
  });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Focus, StartInTheSetupDialog,
                         ::testing::Values("bOK", "eKeyL3", "eName2", "tbSpeed"));

TEST_F(PadDialogTest, StartInTheSetupDialogPressesTheFocusedButton) {
  TfrmMenu menu(game, {});
  const int result = Exec(menu, [&] {
    menu.findChild<QPushButton*>(QStringLiteral("bExit"))->setFocus();
    Click(SDL_CONTROLLER_BUTTON_START);
  });
  EXPECT_EQ(result, 2);
}

TEST_F(PadDialogTest, BackMeansNothingInTheSetupDialog) {
  TfrmMenu menu(game, {});
  const int result = Exec(menu, [&] {
    menu.findChild<QWidget*>(QStringLiteral("eKeyL1"))->setFocus();
    AfterBack(&menu, [&menu] { menu.done(98); });
    Click(SDL_CONTROLLER_BUTTON_BACK);
  });
  EXPECT_EQ(result, 98);  // still open when the test ended it
  EXPECT_EQ(game.Worm(1).KeyLeft, 37);
}

TEST_F(PadDialogTest, AWarningOverTheSetupDialogIsDismissedWithA) {
  for (int slot = 1; slot <= kSlotCount; ++slot) game.SetActive(slot, false);
  const MessageBoxHandler answering = SetMessageBoxHandler(ShowMessageBox);
  TfrmMenu menu(game, {});
  QString warning;
  bool backInTheDialog = false;
  QTimer lookForBox;
  lookForBox.setInterval(10);
  QObject::connect(&lookForBox, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !warning.isEmpty()) return;
    warning = box->windowTitle();
    // Once the box is gone, its own loop ended: is the setup dialog still there?
    QObject::connect(box, &QDialog::finished, &menu, [&] {
      QTimer::singleShot(0, &menu, [&] {
        backInTheDialog = QApplication::activeModalWidget() == &menu;
        menu.done(98);
      });
    });
    QTimer::singleShot(kPatienceMs, box, [box] { box->done(QMessageBox::Cancel); });  // fail, not hang
    Click(SDL_CONTROLLER_BUTTON_A);
  });
  const int result = Exec(menu, [&] {
    lookForBox.start();
    Click(SDL_CONTROLLER_BUTTON_START);
  });
  SetMessageBoxHandler(answering);
  EXPECT_EQ(warning, QStringLiteral("Žádní hráči nejsou vybráni"));
  // A closed the box and the dialog stayed open, until the test ended it.
  EXPECT_TRUE(backInTheDialog);
  EXPECT_EQ(result, 98);
}

class StartInTheResults : public PadDialogTest {
 protected:
  StartInTheResults() {
    oldPause_ = TfrmStats::SetPause({});
    testing::EditState(game, [&](TGameState& s) {
      s.WormCount = 2;
      s.Ranking[0] = {1, 0};
      s.Ranking[1] = {2, 0};
    });
  }
  ~StartInTheResults() override { TfrmStats::SetPause(oldPause_); }

  // Presses Start once the buttons are there.
  void StartWhenReady(TfrmStats& stats) {
    if (stats.findChild<QPushButton*>(QStringLiteral("bCancel"))->isVisible())
      Click(SDL_CONTROLLER_BUTTON_START);
    else
      QTimer::singleShot(10, &stats, [this, &stats] { StartWhenReady(stats); });
  }

 private:
  TfrmStats::Pause oldPause_;
};

TEST_F(StartInTheResults, GoesOnToTheNextRound) {
  testing::EditState(game, [&](TGameState& s) { s.RoundNo = 2; });
  game.SetRoundCount(8);
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  EXPECT_EQ(Exec(stats, [&] { StartWhenReady(stats); }), 1);
  EXPECT_TRUE(messages.empty());
}

// With only "Zpět do menu" and nothing focused, Enter does nothing; Start
// presses that one button, so a party with pads is not stuck.
TEST_F(StartInTheResults, AfterTheLastRoundPressesTheOnlyButton) {
  testing::EditState(game, [&](TGameState& s) { s.RoundNo = 8; });
  game.SetRoundCount(8);
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  answer = QMessageBox::Yes;
  EXPECT_EQ(Exec(stats, [&] { StartWhenReady(stats); }), 2);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Text, QStringLiteral("Skutečně chcete zavřít výsledkové okno?"));
}

}  // namespace
}  // namespace vlnovec
