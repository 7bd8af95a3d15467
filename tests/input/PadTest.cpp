// Game pads through SDL, with virtual pads SDL makes in-process: numbering and
// lights, what each input gives, axes with hysteresis, unplugging, the read
// timer, and the audio left alone.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "input/GamePads.h"
#include "input/PadAxis.h"
#include "input/PadCodes.h"
#include "media/AudioSystem.h"
#include "media/SoundTestSetup.h"
#include "support/QtApplication.h"
#include "support/VirtualPad.h"

namespace vlnovec {
namespace {

using testing::VirtualPad;

// Drives GamePads with virtual SDL pads and checks the signals it sends. A test plugs in a pad,
// changes a button or axis and calls Read or ReadBeforeTick, which compares the pad's state with
// what was held before and emits Pressed or Released with a code made of pad number and input. A
// newly plugged pad has to be seen by a read before its inputs count. The remaining tests cover
// the code arithmetic, the axis thresholds, the timer used while a dialog is open, an extra
// controller mapping and the audio that shares SDL.
constexpr qint64 kPatienceMs = 30000;

// Gives each test its own GamePads with spies already attached, so that signals are counted from
// the first read. Members are built in the order they are declared, so pads has to stand before
// the spies that refer to it. Virtual pads made inside a test are gone before these members are
// destroyed.
class Pads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQApplication(); }

  // Takes the first argument of each recorded signal, in the order sent, so comparing the result
  // checks the order and the number of signals too.
  std::vector<quint16> Codes(const QSignalSpy& spy) {
    std::vector<quint16> codes;
    for (const QList<QVariant>& call : spy) codes.push_back(call.at(0).value<quint16>());
    return codes;
  }

  GamePads pads;  // before the virtual pads, which need SDL's controllers started
  QSignalSpy pressed{&pads, &GamePads::Pressed};
  QSignalSpy released{&pads, &GamePads::Released};
};

TEST(PadCodes, EveryPadInputHasItsOwnCodeAboveEveryKeyAndANameOfItsPad) {
  std::set<std::uint16_t> codes;
  for (int pad = 1; pad <= kMaxPads; ++pad) {
    for (int input = 1; input <= kPadInputCount; ++input) {
      const std::uint16_t code = PadCode(pad, PadInput(input));
      // A key code that fits in one byte ends at 255, so pad codes from 256 up can share a field
      // with keys and still be told apart.
      EXPECT_GE(code, 256);
      EXPECT_EQ(PadOfCode(code), pad);
      EXPECT_EQ(InputOfCode(code), PadInput(input));
      EXPECT_TRUE(PadInputName(code).startsWith(QStringLiteral("PAD%1 ").arg(pad)));
      codes.insert(code);
    }
  }
  // The set drops duplicates, so two inputs sharing a code would leave it short of the full count.
  EXPECT_EQ(codes.size(), std::size_t(kMaxPads * kPadInputCount));
  EXPECT_EQ(PadInputName(PadCode(1, PadInput::DpadLeft)), QStringLiteral("PAD1 ◄"));
  EXPECT_EQ(PadInputName(PadCode(2, PadInput::LeftShoulder)), QStringLiteral("PAD2 LB"));
  EXPECT_EQ(PadInputName(PadCode(3, PadInput::A)), QStringLiteral("PAD3 A"));
  EXPECT_EQ(PadInputName(PadCode(8, PadInput::StickRight)), QStringLiteral("PAD8 LS►"));
}

TEST(PadCodes, KeysAndCodesOutsideThePadsHaveNoPad) {
  // Being above 255 does not make a value a pad code. Values such as 0x110 and 0x11D, close to
  // real codes, must give pad 0 and an empty name as well.
  for (const std::uint16_t code : {0, 37, 255, 0x100, 0x110, 0x11D, 0x11F, 0x190, 0x191, 0xFFFF}) {
    EXPECT_EQ(PadOfCode(code), 0) << code;
    EXPECT_EQ(PadInputName(code), QString()) << code;
  }
}

TEST(PadAxis, PressesPastHalfTravelAndLetsGoBelowThreeEighths) {
  EXPECT_FALSE(AxisHeld(false, 0));
  EXPECT_FALSE(AxisHeld(false, 16383));
  EXPECT_TRUE(AxisHeld(false, 16384));
  // The same 16383 did not press above but holds here, because the answer depends on whether the
  // axis was held before. Of a travel of 32768, half is 16384 and three eighths is 12288.
  EXPECT_TRUE(AxisHeld(true, 16383));
  EXPECT_TRUE(AxisHeld(true, 12288));
  EXPECT_FALSE(AxisHeld(true, 12287));
  EXPECT_FALSE(AxisHeld(false, -32768));
  // This is -32768, the far end of the negative side, with its sign turned. It is one more than a
  // signed 16-bit value can hold, so the parameter has to be wider than SDL's axis type.
  EXPECT_TRUE(AxisHeld(false, 32768));
}

TEST_F(Pads, AreNumberedAsTheyComeAndAPadPluggedInAgainTakesTheLowestFreeNumber) {
  ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
  auto first = std::make_unique<VirtualPad>();
  auto second = std::make_unique<VirtualPad>();
  VirtualPad third;
  pads.Read();
  EXPECT_EQ(pads.Count(), 3);
  // The player light shows the number.
  EXPECT_EQ(first->PlayerIndex(), 0);
  // SDL counts players from 0, so pad number n carries index n - 1.
  EXPECT_EQ(second->PlayerIndex(), 1);
  EXPECT_EQ(third.PlayerIndex(), 2);

  second->Unplug();
  pads.Read();
  EXPECT_EQ(pads.Count(), 2);
  EXPECT_FALSE(pads.IsConnected(2));
  // The third pad keeps its number while number 2 is free. Closing the gap would move a player's
  // controls to another pad's codes.
  EXPECT_TRUE(pads.IsConnected(3));

  second = std::make_unique<VirtualPad>();
  pads.Read();
  EXPECT_TRUE(pads.IsConnected(2));
  EXPECT_EQ(second->PlayerIndex(), 1);
  // It is pad 2 now: its A gives pad 2's code.
  second->Press(SDL_CONTROLLER_BUTTON_A);
  pads.Read();
  EXPECT_EQ(Codes(pressed), (std::vector<quint16>{PadCode(2, PadInput::A)}));
}

TEST_F(Pads, ANinthPadWaitsForAFreeNumber) {
  std::vector<std::unique_ptr<VirtualPad>> eight;
  for (int i = 0; i < kMaxPads; ++i) eight.push_back(std::make_unique<VirtualPad>());
  VirtualPad ninth;
  pads.Read();
  EXPECT_EQ(pads.Count(), kMaxPads);
  ninth.Press(SDL_CONTROLLER_BUTTON_A);
  pads.Read();
  // Without a number there is no code to send, so the press goes unreported.
  EXPECT_TRUE(pressed.empty());

  // A is let go before the pad gets a number, so that B is the only input held when the last check
  // looks.
  ninth.Release(SDL_CONTROLLER_BUTTON_A);

  // Pad 5 goes: the ninth takes its number.
  eight[4]->Unplug();
  pads.Read();
  EXPECT_EQ(pads.Count(), kMaxPads);
  EXPECT_EQ(ninth.PlayerIndex(), 4);
  ninth.Press(SDL_CONTROLLER_BUTTON_B);
  pads.Read();
  EXPECT_EQ(Codes(pressed), (std::vector<quint16>{PadCode(5, PadInput::B)}));
}

// Press and release are stored as functions so that buttons and axes can go through the same test
// body.
struct InputCase {
  const char* what;
  PadInput input;
  std::function<void(VirtualPad&)> press;
  std::function<void(VirtualPad&)> release;
};

// GoogleTest prints parameters with this operator, so a failing case is named by its text instead
// of a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const InputCase& c) { return out << c.what; }

InputCase ButtonCase(const char* what, PadInput input, SDL_GameControllerButton button) {
  // The lambdas capture by value because they run long after this function's parameters are gone.
  return {what, input, [button](VirtualPad& pad) { pad.Press(button); },
          [button](VirtualPad& pad) { pad.Release(button); }};
}

InputCase AxisCase(const char* what, PadInput input, SDL_GameControllerAxis axis, int pushed) {
  return {what, input, [axis, pushed](VirtualPad& pad) { pad.SetAxis(axis, pushed); },
          [axis](VirtualPad& pad) { pad.SetAxis(axis, 0); }};
}

// Pads already derives from testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class PadInputs : public Pads, public ::testing::WithParamInterface<InputCase> {};

TEST_P(PadInputs, PressAndReleaseGiveTheInputsCodeOnce) {
  const InputCase& c = GetParam();
  VirtualPad pad;
  pads.Read();
  c.press(pad);
  pads.Read();
  // A second read with the input still held must send nothing more, so the check below expects a
  // single code.
  pads.Read();
  EXPECT_EQ(Codes(pressed), (std::vector<quint16>{PadCode(1, c.input)}));
  EXPECT_TRUE(released.empty());
  c.release(pad);
  pads.Read();
  EXPECT_EQ(Codes(released), (std::vector<quint16>{PadCode(1, c.input)}));
}

// The two stick rows push the same axis in opposite directions and must give different inputs. The
// right trigger goes only to 20000, which is past the threshold of 16384 but well short of its
// end.
INSTANTIATE_TEST_SUITE_P(Every, PadInputs, ::testing::Values(
    ButtonCase("d-pad left", PadInput::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
    ButtonCase("d-pad right", PadInput::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
    AxisCase("stick left", PadInput::StickLeft, SDL_CONTROLLER_AXIS_LEFTX, -32768),
    AxisCase("stick right", PadInput::StickRight, SDL_CONTROLLER_AXIS_LEFTX, 32767),
    ButtonCase("left shoulder", PadInput::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
    ButtonCase("right shoulder", PadInput::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
    AxisCase("left trigger", PadInput::LeftTrigger, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767),
    AxisCase("right trigger", PadInput::RightTrigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000),
    ButtonCase("A", PadInput::A, SDL_CONTROLLER_BUTTON_A),
    ButtonCase("B", PadInput::B, SDL_CONTROLLER_BUTTON_B),
    ButtonCase("X", PadInput::X, SDL_CONTROLLER_BUTTON_X),
    ButtonCase("Y", PadInput::Y, SDL_CONTROLLER_BUTTON_Y)));

TEST_F(Pads, TheStickHoldsPastHalfTravelUntilItComesBackBelowThreeEighths) {
  VirtualPad pad;
  pads.Read();
  // -16000 is short of the threshold, -17000 presses, -13000 and -12500 stay above 12288 and hold,
  // and -12000 lets go. The final -16000 would still have held the stick but is not enough to
  // press it anew.
  for (const int x : {-16000, -17000, -13000, -12500, -12000, -16000}) {
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, x);
    pads.Read();
  }
  // Pressed at -17000, let go at -12000 (not at -13000), pressed again.
  EXPECT_EQ(pressed.size(), 1);
  EXPECT_EQ(released.size(), 1);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -20000);
  pads.Read();
  EXPECT_EQ(pressed.size(), 2);
}

TEST_F(Pads, StartAndBackAreNoTurnInputs) {
  // Start and Back go out on signals of their own, once per press, and must leave Pressed and
  // Released silent both when pushed and when let go.
  QSignalSpy start(&pads, &GamePads::StartPressed);
  QSignalSpy back(&pads, &GamePads::BackPressed);
  VirtualPad pad;
  pads.Read();
  pad.Press(SDL_CONTROLLER_BUTTON_START);
  pad.Press(SDL_CONTROLLER_BUTTON_BACK);
  pads.Read();
  pad.Release(SDL_CONTROLLER_BUTTON_START);
  pad.Release(SDL_CONTROLLER_BUTTON_BACK);
  pads.Read();
  EXPECT_EQ(start.size(), 1);
  EXPECT_EQ(back.size(), 1);
  EXPECT_TRUE(pressed.empty());
  EXPECT_TRUE(released.empty());
}

TEST_F(Pads, AnUnpluggedPadLetsGoOfEverythingItHeld) {
  VirtualPad pad;
  pads.Read();
  pad.Press(SDL_CONTROLLER_BUTTON_A);
  pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  pads.Read();
  ASSERT_EQ(pressed.size(), 2);
  pad.Unplug();
  pads.Read();
  EXPECT_EQ(pads.Count(), 0);
  const std::vector<quint16> let = Codes(released);
  // Compared as sets because the order in which the held inputs are let go does not matter here.
  EXPECT_EQ(std::set<quint16>(let.begin(), let.end()),
            (std::set<quint16>{PadCode(1, PadInput::A), PadCode(1, PadInput::RightTrigger)}));
}

TEST_F(Pads, AReadBeforeATickPressesWhatIsStillHeldAgain) {
  VirtualPad pad;
  pads.Read();
  pad.Press(SDL_CONTROLLER_BUTTON_X);
  // Read reports a held input once, but this call sends Pressed again each time while the input
  // stays down. Three calls therefore give three codes, and the call after the release gives one
  // Released and no further press.
  pads.ReadBeforeTick();
  pads.ReadBeforeTick();
  pads.ReadBeforeTick();
  EXPECT_EQ(Codes(pressed), (std::vector<quint16>(3, PadCode(1, PadInput::X))));
  pad.Release(SDL_CONTROLLER_BUTTON_X);
  pads.ReadBeforeTick();
  EXPECT_EQ(pressed.size(), 3);
  EXPECT_EQ(released.size(), 1);
}

TEST_F(Pads, ReadsBeforeTicksStillFindAPadPluggedInMidRound) {
  pads.ReadBeforeTick();  // none yet: the next look is a while off
  VirtualPad pad;
  QElapsedTimer waited;
  waited.start();
  // One read is not enough, because after finding no pad GamePads waits a while before it looks
  // again. Sleeping runs no event loop, so no timer can step in and the pad has to be found by
  // ReadBeforeTick itself. The time limit keeps a pad that is never found from hanging the test.
  while (pads.Count() == 0 && !waited.hasExpired(kPatienceMs)) {
    QThread::msleep(10);  // a tick's time
    pads.ReadBeforeTick();
  }
  ASSERT_EQ(pads.Count(), 1) << "FAIL: the pad found by the reads before ticks";
  pad.Press(SDL_CONTROLLER_BUTTON_Y);
  pads.ReadBeforeTick();  // from now on every tick reads
  EXPECT_EQ(Codes(pressed), (std::vector<quint16>{PadCode(1, PadInput::Y)}));
}

TEST_F(Pads, TheTimerRunsOnlyWhileADialogIsOpenAndOftenOnlyWithAPad) {
  EXPECT_FALSE(pads.TimerActive());
  {
    // The timer runs for as long as this object lives, so the inner block marks the time the
    // dialog is open.
    const GamePads::DialogOpen dialog(pads);
    // No pad: only a look for one now and then.
    EXPECT_TRUE(pads.TimerActive());
    EXPECT_GE(pads.TimerInterval(), 1000);
    auto pad = std::make_unique<VirtualPad>();
    // This read finds the pad and shortens the interval from a second or more to 50 ms or less.
    // Unplugging has to lengthen it again.
    pads.Read();
    EXPECT_TRUE(pads.TimerActive());
    EXPECT_LE(pads.TimerInterval(), 50);
    pad->Unplug();
    pads.Read();
    EXPECT_GE(pads.TimerInterval(), 1000);
    pad = std::make_unique<VirtualPad>();
    // The last read has seen a pad, so the timer stopping after the block is due to the dialog
    // closing and not to a lack of pads.
    pads.Read();
  }
  // Back in play: the loop reads the pads before each tick.
  EXPECT_FALSE(pads.TimerActive());
}

TEST_F(Pads, TheTimerReadsAPadWhileADialogIsOpen) {
  const GamePads::DialogOpen dialog(pads);
  VirtualPad pad;
  pads.Read();
  pad.Press(SDL_CONTROLLER_BUTTON_Y);
  // Waiting runs the event loop, which lets the timer fire. No read is called after the press, so
  // the signal can only come from the timer.
  EXPECT_TRUE(pressed.wait(2000));
  EXPECT_EQ(Codes(pressed), (std::vector<quint16>{PadCode(1, PadInput::Y)}));
}

TEST_F(Pads, ARumbleReachesAConnectedPadOnly) {
  VirtualPad pad;
  pads.Read();
  pads.Rumble(1);
  // Number 2 is not plugged in and 0 is no pad at all. Both calls must do nothing, which leaves
  // one rumble in total.
  pads.Rumble(2);
  pads.Rumble(0);
  EXPECT_EQ(pad.Rumbles(), 1);
}

TEST(PadMappings, AStickSdlHasNoMappingForPlaysOnceSdlGameControllerConfigMapsIt) {
  testing::EnsureQApplication();
  std::string guid;
  {
    GamePads pads;
    VirtualPad stick(VirtualPad::Kind::UnknownStick);
    pads.Read();
    EXPECT_EQ(pads.Count(), 0);
    // SDL matches a mapping to a device by its GUID, so it is kept for the mapping line below.
    guid = stick.Guid();
  }
  // SDL reads this variable when its controller part starts. It therefore has to be set after the
  // first GamePads is gone and before the second is made.
  qputenv("SDL_GAMECONTROLLERCONFIG",
          QByteArray::fromStdString(guid + ",Virtual odd stick,a:b3,b:b2,start:b0,back:b1,"
                                           "leftx:a0,lefty:a1,platform:Linux,"));
  {
    GamePads pads;
    QSignalSpy pressed(&pads, &GamePads::Pressed);
    VirtualPad stick(VirtualPad::Kind::UnknownStick);
    pads.Read();
    EXPECT_EQ(pads.Count(), 1);
    stick.Press(SDL_GameControllerButton(3));  // its fourth button, which the mapping makes A
    pads.Read();
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<quint16>(), PadCode(1, PadInput::A));
  }
  // The variable belongs to the whole process, so it is removed to keep the mapping away from
  // later tests.
  qunsetenv("SDL_GAMECONTROLLERCONFIG");
}

TEST(PadsAndAudio, StartingAndStoppingThePadsLeavesTheAudioOpen) {
  // Chooses SDL's dummy audio driver, which needs no sound device, and has to come before the
  // audio is opened.
  const testing::SoundTestSetup setup("dummy");
  AudioSystem audio;
  ASSERT_TRUE(audio.IsOpen()) << audio.ErrorText();
  {
    // Starts and stops the pads while the audio is open. Shutting down all of SDL here, and not
    // just the controller part, would close the audio as well.
    GamePads pads;
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
  }
  EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // Mix_QuerySpec returns how many times the mixer is open and 0 when it is closed, so 1 means
  // that it was neither closed nor opened again.
  EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
  EXPECT_EQ(frequency, kMixFrequency);
}

}  // namespace
}  // namespace vlnovec
