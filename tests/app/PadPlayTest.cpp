// Playing with pads in the game window: SDL's virtual pads read before each
// tick, turns held and let go, a pad unplugged mid-turn, Back and the abort
// question answered with A and B, and the rumble when a worm goes out, also
// in a network round.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QRegularExpression>
#include <functional>
#include <ostream>
#include <vector>

#include "app/network/NetPlay.h"
#include "app/start/Version.h"
#include "app/window/TfrmMain.h"
#include "engine/StepWorm.h"
#include "engine/TGame.h"
#include "input/GamePads.h"
#include "input/PadCodes.h"
#include "engine/ArenaMask.h"
#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "net/LinkRelay.h"
#include "net/NetTestSupport.h"
#include "net/SharedMatch.h"
#include "support/GameRig.h"
#include "support/QtApplication.h"
#include "support/VirtualPad.h"
#include "ui/MessageBox.h"
#include "ui/TfrmMenu.h"
#include "ui/DialogResult.h"
#include "ui/TfrmStats.h"

// Readable failures: texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace vlnovec {
namespace {

using net::testing::WaitFor;
using testing::VirtualPad;

constexpr std::uint16_t kLeft = PadCode(1, PadInput::LeftShoulder);
constexpr std::uint16_t kRight = PadCode(1, PadInput::RightShoulder);
// Headings are sums of many turns; their differences carry rounding.
constexpr double kSameAngle = 1e-9;

class PadPlay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQApplication(); }

  PadPlay() {
    oldHandler_ = SetMessageBoxHandler([this](QWidget*, const MessageRequest& request) {
      asked.push_back(request);
      return answer;
    });
    // Slot 1 steers with pad 1's shoulder buttons; slot 2, a person on the
    // keyboard who never turns, keeps the round going.
    TGame& game = window.Game();
    for (int slot = 1; slot <= kSlotCount; ++slot) game.SetActive(slot, false);
    game.SetActive(1, true);
    game.SetHuman(1, true);
    game.SetKey(1, true, kLeft);
    game.SetKey(1, false, kRight);
    game.SetActive(2, true);
    game.SetHuman(2, true);
    game.SoundOn = false;
    window.NewMatch();
    window.Pads().Read();  // the pad takes number 1
  }
  ~PadPlay() override { SetMessageBoxHandler(oldHandler_); }

  const TWorm& Worm() { return window.Game().Worm(1); }

  // The heading's change over one tick.
  double TurnOfOneTick() {
    const double before = Worm().Heading;
    EXPECT_FALSE(window.RunTick());
    return Worm().Heading - before;
  }

  // Runs the action once a message box is open; closes the box after 30 s
  // should the pads not, so the test fails instead of hanging.
  void WhenAsked(const std::function<void()>& action) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      QTimer::singleShot(10, &window, [this, action] { WhenAsked(action); });
      return;
    }
    action();
    QTimer::singleShot(30000, box, [this, box] {
      boxTimedOut = true;
      box->done(QMessageBox::Cancel);
    });
  }

  TfrmMain window;
  VirtualPad pad;  // after the window, whose pads start SDL's controllers
  std::vector<MessageRequest> asked;
  bool boxTimedOut = false;
  QMessageBox::StandardButton answer = QMessageBox::Yes;

 private:
  MessageBoxHandler oldHandler_;
};

TEST_F(PadPlay, AWormTurnsWhileItsPadInputIsHeldAndStopsWhenItIsLetGo) {
  EXPECT_NEAR(TurnOfOneTick(), 0.0, kSameAngle);
  pad.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  // The press is read right before the tick it belongs to; a growing heading
  // turns left.
  EXPECT_NEAR(TurnOfOneTick(), kTurnAngle, kSameAngle);
  EXPECT_TRUE(Worm().TurnLeft);
  EXPECT_NEAR(TurnOfOneTick(), kTurnAngle, kSameAngle);
  pad.Release(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_NEAR(TurnOfOneTick(), 0.0, kSameAngle);
  EXPECT_FALSE(Worm().TurnLeft);

  pad.Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_NEAR(TurnOfOneTick(), -kTurnAngle, kSameAngle);
  pad.Release(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_NEAR(TurnOfOneTick(), 0.0, kSameAngle);
}

TEST_F(PadPlay, AHeldInputTurnsAgainAfterTheFlagsWereCleared) {
  pad.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_GT(TurnOfOneTick(), 0.0);
  // As the next round's set-up does; a held key would repeat its press.
  window.Game().SetTurns(1, false, Worm().TurnRight);
  EXPECT_GT(TurnOfOneTick(), 0.0);
}

TEST_F(PadPlay, UnpluggingAPadMidTurnStopsTheTurn) {
  pad.Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_LT(TurnOfOneTick(), 0.0);
  pad.Unplug();
  EXPECT_NEAR(TurnOfOneTick(), 0.0, kSameAngle);
  EXPECT_FALSE(Worm().TurnRight);
  EXPECT_EQ(window.Pads().Count(), 0);
}

TEST_F(PadPlay, BackAsksWhetherToEndTheRoundAndTurnsNobody) {
  window.Game().SetKey(2, true, 27);  // Esc's code: a key press would turn it
  window.Game().SetKey(2, false, 13);
  pad.Press(SDL_CONTROLLER_BUTTON_BACK);
  pad.Press(SDL_CONTROLLER_BUTTON_START);
  window.RunTick();
  EXPECT_TRUE(asked.empty());  // asked once the tick is done, as for Esc
  QCoreApplication::processEvents();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Text, QStringLiteral("Přerušit hru?"));
  EXPECT_EQ(window.Game().State().DeadCount, window.Game().State().WormCount);
  EXPECT_FALSE(window.Game().Worm(2).TurnLeft || window.Game().Worm(2).TurnRight);
}

TEST_F(PadPlay, TheQuestionIsAnsweredWithAForYesAndBForNo) {
  SetMessageBoxHandler(ShowMessageBox);
  TGame& game = window.Game();
  const int dead = game.State().DeadCount;

  pad.Press(SDL_CONTROLLER_BUTTON_BACK);
  window.RunTick();
  WhenAsked([this] { pad.Press(SDL_CONTROLLER_BUTTON_B); });
  QCoreApplication::processEvents();  // the question runs its own loop here
  EXPECT_EQ(game.State().DeadCount, dead);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  pad.Release(SDL_CONTROLLER_BUTTON_BACK);
  pad.Release(SDL_CONTROLLER_BUTTON_B);
  window.RunTick();
  pad.Press(SDL_CONTROLLER_BUTTON_BACK);
  window.RunTick();
  WhenAsked([this] { pad.Press(SDL_CONTROLLER_BUTTON_A); });
  QCoreApplication::processEvents();
  EXPECT_EQ(game.State().DeadCount, game.State().WormCount);
  EXPECT_FALSE(boxTimedOut);
}

TEST_F(PadPlay, AnInputLetGoWhileTheQuestionIsOpenStopsTheTurn) {
  SetMessageBoxHandler(ShowMessageBox);
  pad.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  pad.Press(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_GT(TurnOfOneTick(), 0.0);
  WhenAsked([this] {
    pad.Release(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    QTimer::singleShot(50, &window, [this] { pad.Press(SDL_CONTROLLER_BUTTON_B); });
  });
  QCoreApplication::processEvents();
  EXPECT_FALSE(boxTimedOut);
  EXPECT_FALSE(Worm().TurnLeft);
  EXPECT_NEAR(TurnOfOneTick(), 0.0, kSameAngle);
}

TEST_F(PadPlay, AWormThatGoesOutRumblesThePadOfItsPlayerAndASurvivorsOrACalledOffRoundsStaysStill) {
  VirtualPad nobodys;  // pad 2, which no slot uses
  window.Pads().Read();
  TGame& game = window.Game();
  game.SetActive(3, true);
  game.SetHuman(3, true);
  // Two worms side by side, heading the same way, go out in the next tick;
  // the third is left and the round ends.
  const auto collide = [&](int a, int b, int left, bool abandoned = false) {
    window.NewMatch();
    if (abandoned) game.AbandonRound();  // Esc's "Ano" just before
    testing::EditState(game, [&](TGameState& s) {
      testing::SlotWorm(s, a).X = 400;
      testing::SlotWorm(s, b).X = 401;
      testing::SlotWorm(s, left).X = 200;
      for (TWorm& worm : s.Worms) {
        worm.Y = 300;
        worm.Heading = 0;
      }
    });
    EXPECT_TRUE(window.RunTick());
    EXPECT_FALSE(game.Worm(a).Alive || game.Worm(b).Alive);
  };

  collide(2, 3, 1);
  EXPECT_EQ(pad.Rumbles(), 0);
  // Nobody needs to feel a round that was called off.
  collide(1, 2, 3, true);
  EXPECT_EQ(pad.Rumbles(), 0);
  collide(1, 2, 3);
  EXPECT_EQ(pad.Rumbles(), 1);
  EXPECT_EQ(nobodys.Rumbles(), 0);
}

// In a network round the host's screen shows a crash of its own worm before
// a guest's turns for that tick are known, and the corrections that follow
// draw it again. Its player feels the crash once, on the pad that steers.
TEST_F(PadPlay, InANetworkRoundTheHostsWormGoingOutRumblesItsPadOnce) {
  VirtualPad nobodys;
  window.Pads().Read();
  qputenv("VLNOVEC_NET_BIND", "127.0.0.1");
  QString error;
  ASSERT_TRUE(window.Net().StartHosting(0, {}, true, &error)) << error.toStdString();
  // The port the system gave, as the setup dialog tells it.
  const QRegularExpressionMatch told = QRegularExpression(QStringLiteral("port (\\d+)")).match(window.Net().Status());
  ASSERT_TRUE(told.hasMatch()) << window.Net().Status().toStdString();
  const auto port = std::uint16_t(told.captured(1).toUInt());
  // A guest whose person turns every other tick, its turns a few ticks on
  // the way: the host's guesses of them are wrong all the time, and each
  // correction goes back past the ticks it has shown.
  net::testing::LinkRelay link(port);
  link.SetDelayMs(50);
  net::SharedMatch there(window.Game().Mask);
  net::GuestSession guest(QString::fromLatin1(kVersion), {{"Anna", true}}, {}, there);
  guest.Start({QStringLiteral("127.0.0.1"), link.Port()});
  ASSERT_TRUE(WaitFor([&] { return guest.CurrentStage() == net::GuestSession::Stage::Joined; }, "the guest joined"));

  // Slot 1 circles into its own trail.
  pad.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  window.NewMatch();
  ASSERT_TRUE(window.Net().Sharing());
  const auto guestTurns = [&] {
    net::SharedMatch::OwnTurns own{};
    for (std::uint8_t slot : guest.Slots()) own[slot - 1] = there.Timeline().Tick() % 2 ? net::kTurnLeft : 0;
    return own;
  };
  const TWorm& circling = window.Net().ResultsGame().Worm(1);
  bool over = false;
  const auto play = [&](const std::function<bool()>& until, const char* what) {
    return WaitFor([&] {
      over = over || window.Net().RunShared();
      guest.RunPass(window.Game().Clock, guestTurns);
      return over || until();
    }, what, 60);
  };
  ASSERT_TRUE(play([&] { return !circling.Alive; }, "the circling worm out"));
  // To the round's end, when every tick is settled.
  ASSERT_TRUE(play([] { return false; }, "the round's end"));
  EXPECT_FALSE(circling.Alive);
  EXPECT_EQ(pad.Rumbles(), 1);
  EXPECT_EQ(nobodys.Rumbles(), 0);
  pad.Release(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  window.Net().StopNetwork();
}

// On a guest the host numbers the slots: the guest's pad player's worm is
// another slot there, and its crash is felt on that player's pad.
TEST_F(PadPlay, InANetworkRoundAGuestsWormGoingOutRumblesThePadOfItsOwnPlayer) {
  VirtualPad nobodys;
  window.Pads().Read();
  qputenv("VLNOVEC_NET_BIND", "127.0.0.1");
  // The host, a person in slot 1 who turns every other tick, so that this
  // machine's guesses of it are wrong all the time.
  testing::GameRig hostRig;
  hostRig.game.SetActive(1, true);
  hostRig.game.SetHuman(1, true);
  net::SharedMatch hostMatch(window.Game().Mask);
  net::HostSession host(hostRig.game, hostMatch, QString::fromLatin1(kVersion), {});
  QString error;
  ASSERT_TRUE(host.Listen(0, &error)) << error.toStdString();
  net::testing::LinkRelay link(host.Port());
  link.SetDelayMs(50);
  NetPlay& net = window.Net();
  net.StartJoining({QStringLiteral("127.0.0.1"), link.Port()}, {});
  ASSERT_TRUE(WaitFor([&] { return net.CurrentMode() == net::NetControl::Mode::Joined; }, "the window joined"));
  // Our pad player (slot 1 here) and keyboard player take slots 2 and 3.
  ASSERT_TRUE(host.IsRemote(2) && host.IsRemote(3));

  // Slot 2 there circles into its own trail.
  pad.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  testing::EditState(hostRig.game, [](TGameState& s) { s.RoundNo = 1; });
  hostRig.game.SetRoundCount(2);
  hostRig.random.Push(4242);
  SteadyClock clock;
  host.MatchStarted(clock.TickCount());
  net.LeftMenu(DialogHostStartedMatch);
  ASSERT_TRUE(net.Following());
  const auto hostTurns = [&] {
    net::SharedMatch::OwnTurns own{};
    own[0] = hostMatch.Timeline().Tick() % 2 ? net::kTurnLeft : 0;
    return own;
  };
  // The match's worms are there once its first round has reached us.
  const auto circlingOut = [&] { return net.ResultsGame().State().RoundRunning && !net.ResultsGame().Worm(2).Alive; };
  bool over = false;
  const auto play = [&](const std::function<bool()>& until, const char* what) {
    return WaitFor([&] {
      host.RunPass(clock, hostTurns);
      net.RunShared();
      over = over || net.TakeGuestEvent() == NetPlay::GuestEvent::RoundEnded;
      return over || until();
    }, what, 60);
  };
  ASSERT_TRUE(play(circlingOut, "the circling worm out"));
  // To the round's end, when every tick is settled.
  ASSERT_TRUE(play([] { return false; }, "the round's end"));
  EXPECT_FALSE(net.ResultsGame().Worm(2).Alive);
  EXPECT_EQ(pad.Rumbles(), 1);
  EXPECT_EQ(nobodys.Rumbles(), 0);
  pad.Release(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  net.StopNetwork();
}

TEST_F(PadPlay, APartyPlaysAMatchThroughTheLoopWithoutTheKeyboard) {
  TGame& game = window.Game();
  // The round the fixture started is over: the party's own come from the
  // setup dialog.
  game.AbandonRound();
  ASSERT_TRUE(window.RunTick());
  game.SetRoundCount(2);
  TfrmMenu menu(game, [](bool) {}, &window);
  window.SetMenu(&menu);
  const TfrmStats::Pause oldPause = TfrmStats::SetPause({});

  // The players: Start in every dialog (once its buttons are there); in each
  // round a turn with LB, then Back. The second time the setup dialog shows,
  // the match is over and the test closes the game.
  std::vector<QString> dialogs;
  std::vector<bool> turned;
  QWidget* actedOn = nullptr;
  bool startHeld = false;
  int pollsInPlay = 0;
  int backAt = 0;
  double heading = 0;
  QTimer players;
  players.setInterval(20);
  QObject::connect(&players, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    // Start is held until its dialog has gone: a virtual pad shows only what
    // is held when it is read, and a busy machine may read it late.
    if (startHeld && dialog != actedOn) {
      pad.Release(SDL_CONTROLLER_BUTTON_START);
      startHeld = false;
    }
    if (!dialog) {
      actedOn = nullptr;
      // A dialog is gone before its loop has returned: timers due with the
      // press that closed it still run there, before the next round starts.
      // The heading to turn from is that of the round the players are in.
      if (!game.State().RoundRunning) return;
      // Hold LB until the worm has turned, then let go and hold Back.
      ++pollsInPlay;
      if (pollsInPlay == 1) {
        heading = Worm().Heading;
        pad.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
      } else if (backAt == 0 && Worm().Heading > heading) {
        turned.push_back(true);
        pad.Release(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        pad.Press(SDL_CONTROLLER_BUTTON_BACK);
        backAt = pollsInPlay;
      }
      return;
    }
    auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("bCancel"));
    if (dialog == actedOn || (cancel && !cancel->isVisible())) return;
    actedOn = dialog;
    pollsInPlay = backAt = 0;
    // Back is held until the question has come (a virtual pad shows only
    // what is held when it is read, not a press let go before).
    pad.Release(SDL_CONTROLLER_BUTTON_BACK);
    dialogs.push_back(dialog->windowTitle());
    if (dialog == &menu && dialogs.size() > 1) {
      window.close();
      return;
    }
    pad.Press(SDL_CONTROLLER_BUTTON_START);
    startHeld = true;
  });
  players.start();
  QTimer::singleShot(120000, &window, [&] { window.close(); });  // a stuck party fails, not hangs
  window.FormActivate();
  TfrmStats::SetPause(oldPause);

  EXPECT_EQ(dialogs, (std::vector<QString>{QStringLiteral("Vlnovec"),
                                           QStringLiteral("Výsledky po 1. kole z 2"),
                                           QStringLiteral("Výsledky po 2. kole z 2 (KONEC HRY)"),
                                           QStringLiteral("Vlnovec")}));
  EXPECT_EQ(turned, (std::vector<bool>{true, true}));
  std::vector<QString> questions;
  for (const MessageRequest& request : asked) questions.push_back(request.Text);
  EXPECT_EQ(questions, (std::vector<QString>{QStringLiteral("Přerušit hru?"),
                                             QStringLiteral("Přerušit hru?"),
                                             QStringLiteral("Skutečně chcete zavřít výsledkové okno?")}));
}

}  // namespace
}  // namespace vlnovec
