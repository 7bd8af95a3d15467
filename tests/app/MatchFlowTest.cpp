// The game window's own rules: keyboard play, the abort question, match start,
// and a whole 3-round match led through its dialogs by a scripted player.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/GameRig.h"
#include "support/QtApplication.h"
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/window/TfrmMain.h"
#include "settings/PlayerSettings.h"
#include "ui/LinkLabel.h"
#include "ui/MessageBox.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"

namespace vlnovec {
namespace {

class MatchFlow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::EnsureQApplication();
  }
  void SetUp() override {
    oldHandler_ = SetMessageBoxHandler([this](QWidget*, const MessageRequest& request) {
      asked.push_back(request);
      return answer;
    });
    oldPause_ = TfrmStats::SetPause({});
  }
  void TearDown() override {
    SetMessageBoxHandler(oldHandler_);
    TfrmStats::SetPause(oldPause_);
  }

  std::vector<MessageRequest> asked;
  QMessageBox::StandardButton answer = QMessageBox::Yes;

 private:
  MessageBoxHandler oldHandler_;
  TfrmStats::Pause oldPause_;
};

TEST_F(MatchFlow, KeysSetAndClearTheTurnFlagsOfEverySlotThatOwnsThem) {
  TfrmMain window;
  TGame& game = window.Game();
  game.SetKey(1, true, 65);   // shared with slot 3's left key
  game.SetKey(3, true, 65);
  game.SetKey(2, true, 66);   // a computer slot, left = right
  game.SetKey(2, false, 66);
  game.SetKey(6, false, 67);  // a slot that is off
  window.FormKeyDown(65);
  window.FormKeyDown(66);
  window.FormKeyDown(67);
  EXPECT_TRUE(game.Worm(1).TurnLeft);
  EXPECT_TRUE(game.Worm(3).TurnLeft);
  EXPECT_TRUE(game.Worm(2).TurnLeft);
  EXPECT_FALSE(game.Worm(2).TurnRight);
  EXPECT_TRUE(game.Worm(6).TurnRight);
  window.FormKeyUp(65);
  window.FormKeyUp(66);
  EXPECT_FALSE(game.Worm(1).TurnLeft || game.Worm(3).TurnLeft || game.Worm(2).TurnLeft);
  EXPECT_TRUE(game.Worm(6).TurnRight);
}

TEST_F(MatchFlow, EscAsksBeforeEndingTheRound) {
  TfrmMain window;
  TGame& game = window.Game();
  testing::EditState(game, [&](TGameState& s) {
    s.WormCount = 4;
    s.DeadCount = 1;
  });

  answer = QMessageBox::No;
  window.FormKeyPress(27);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Text, QStringLiteral("Přerušit hru?"));
  EXPECT_EQ(asked[0].Caption, QStringLiteral("Hra pozastavena"));
  EXPECT_EQ(asked[0].Icon, QMessageBox::Warning);
  EXPECT_EQ(asked[0].Buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(game.State().DeadCount, 1);

  answer = QMessageBox::Yes;
  window.FormKeyPress(27);
  EXPECT_EQ(game.State().DeadCount, 4);

  window.FormKeyPress('a');
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(MatchFlow, NewMatchClearsEveryTotalAndStartsAtRoundOne) {
  TfrmMain window;
  TGame& game = window.Game();
  testing::EditState(game, [](TGameState& s) {
    for (TWorm& worm : s.Worms) worm.Total = 9;
    s.RoundNo = 5;
  });
  game.SoundOn = false;
  window.NewMatch();
  EXPECT_EQ(game.State().RoundNo, 1);
  for (const TWorm& worm : game.State().Worms) EXPECT_EQ(worm.Total, 0) << worm.Name;
  EXPECT_TRUE(game.State().RoundRunning);
}

// Plays the part of the people at the keyboard: whenever a dialog is open it
// presses what the script says for that dialog.
class DialogScript : public QObject {
 public:
  using Step = std::function<bool(QDialog&)>;  // true once it has acted
  explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  bool Finished() const { return next_ == steps_.size(); }
  std::vector<QString> seen;

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || Finished()) return;
    if (steps_[next_](*dialog)) {
      seen.push_back(dialog->windowTitle());
      ++next_;
    }
  }
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QTimer timer_;
};

bool Press(QDialog& dialog, const char* button) {
  auto* b = dialog.findChild<QPushButton*>(QLatin1String(button));
  if (!b || !b->isVisible()) return false;
  b->click();
  return true;
}

TEST_F(MatchFlow, ThreeRoundMatchGoesOnTwiceThenOnlyBackToTheMenu) {
  TfrmMain window;
  TGame& game = window.Game();
  // Two people who never turn: every round ends within a few hundred ticks.
  game.SetActive(1, true);
  game.SetHuman(1, true);
  game.SetActive(2, true);
  game.SetHuman(2, true);
  for (int slot = 3; slot <= 6; ++slot) game.SetActive(slot, false);
  game.SetRoundCount(3);
  game.SetSpeedFactor(0.125);
  TfrmMenu menu(game, [&window](bool restart) { window.SetMusic(restart); }, &window);
  TfrmInfo info(&window);
  menu.SetInfoBox(&info);
  window.SetMenu(&menu);

  std::vector<bool> continueOffered;
  auto results = [&](QDialog& d) {
    auto* cancel = d.findChild<QPushButton*>(QStringLiteral("bCancel"));
    if (!cancel || !cancel->isVisible()) return false;  // rows still appearing
    const bool offered = d.findChild<QPushButton*>(QStringLiteral("bOK"))->isVisible();
    continueOffered.push_back(offered);
    return Press(d, offered ? "bOK" : "bCancel");
  };
  DialogScript script({
      [](QDialog& d) { return Press(d, "bOK"); },  // "Nová hra"
      results, results, results,                   // the last one asks first: Yes
      [](QDialog& d) { return Press(d, "bExit"); },  // "Konec hry"
  });
  window.FormActivate();

  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(continueOffered, (std::vector<bool>{true, true, false}));
  ASSERT_EQ(script.seen.size(), 5u);
  EXPECT_EQ(script.seen[1], QStringLiteral("Výsledky po 1. kole z 3"));
  EXPECT_EQ(script.seen[3], QStringLiteral("Výsledky po 3. kole z 3 (KONEC HRY)"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Text, QStringLiteral("Skutečně chcete zavřít výsledkové okno?"));
  EXPECT_EQ(game.State().RoundNo, 3);
  EXPECT_FALSE(window.Running());
  // A round gives the first out 0 and the survivor 2 (both 0 when they go out
  // together), so the match totals are even and share at most 6 points.
  const int first = game.Worm(1).Total;
  const int second = game.Worm(2).Total;
  EXPECT_EQ(first % 2, 0);
  EXPECT_EQ(second % 2, 0);
  EXPECT_LE(first + second, 6);
}

TEST_F(MatchFlow, CloseRequestDuringTheResultsOrTheAboutBoxEndsTheGame) {
  for (const bool inResults : {true, false}) {
    SCOPED_TRACE(inResults ? "results dialog" : "about box over the setup dialog");
    TfrmMain window;
    TGame& game = window.Game();
    game.SetHuman(2, true);  // two people who never turn: a short round
    game.SetSpeedFactor(0.125);
    TfrmMenu menu(game, [](bool) {}, &window);
    TfrmInfo info(&window);
    menu.SetInfoBox(&info);
    window.SetMenu(&menu);
    auto closeWindow = [&](QDialog&) { return window.close(); };
    DialogScript script(
        inResults ? std::vector<DialogScript::Step>{[](QDialog& d) { return Press(d, "bOK"); },
                                                    closeWindow}
                  : std::vector<DialogScript::Step>{[](QDialog& d) {
                                                      // Queued: the about box runs a loop
                                                      // of its own.
                                                      auto* link = d.findChild<LinkLabel*>(
                                                          QStringLiteral("StaticText2"));
                                                      QTimer::singleShot(0, link, [link] {
                                                        emit link->clicked();
                                                      });
                                                      return true;
                                                    },
                                                    closeWindow});
    window.FormActivate();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(window.Running());
    // Nothing opened after the close: the setup dialog did not come back.
    EXPECT_EQ(script.seen.size(), 2u);
    EXPECT_FALSE(menu.isVisible() || info.isVisible());
  }
}

// The players change only in the setup dialog, so "Nová hra" keeps them at
// once: a crash later in the match loses nothing. Unchanged players are not
// written again.
TEST_F(MatchFlow, NewGameKeepsChangedPlayersAtOnce) {
  const QString path = SettingsFilePath();
  const QByteArray handWritten = "[General]\nPlayer2H=1\n";  // two people who never turn
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "a name changed" : "nothing changed");
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(handWritten);
    file.close();

    TfrmMain window;
    TGame& game = window.Game();
    game.SetSpeedFactor(0.125);
    if (changed) game.SetName(1, "Nově pojmenovaný");
    TfrmMenu menu(game, [](bool) {}, &window);
    window.SetMenu(&menu);
    QByteArray duringMatch;
    DialogScript script({[](QDialog& d) { return Press(d, "bOK"); },
                         [&](QDialog&) {
                           QFile saved(path);
                           if (saved.open(QIODevice::ReadOnly)) duringMatch = saved.readAll();
                           return window.close();
                         }});
    window.FormActivate();

    ASSERT_TRUE(script.Finished());
    if (changed)
      EXPECT_TRUE(duringMatch.contains("Player1=Nově pojmenovaný\n")) << duringMatch.constData();
    else
      EXPECT_EQ(duringMatch, handWritten);
  }
}

TEST_F(MatchFlow, CloseRequestDuringTheSetupDialogEndsTheGame) {
  TfrmMain window;
  TfrmMenu menu(window.Game(), [](bool) {}, &window);
  window.SetMenu(&menu);
  bool closed = false;
  DialogScript script({[&](QDialog&) {
    closed = window.close();
    return true;
  }});
  window.FormActivate();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(window.Running());
  EXPECT_EQ(window.Game().State().RoundNo, 0);  // no match was started
}

}  // namespace
}  // namespace vlnovec
