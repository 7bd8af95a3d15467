// The setup dialog: what it shows at first, and how every control writes
// straight into the slots and the match.
#include <QCheckBox>
#include <memory>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "DialogFixture.h"
#include "ui/Palette.h"
#include "ui/RadioGroup.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmMenu.h"

namespace vlnovec {
namespace {

// Types each character as a key press carrying it, as a keyboard with Czech
// letters does.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    // The key code says nothing here, so the field has to take the letter from the event's text.
    // sendEvent delivers at once, and the caller can check the slot straight after.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
  }
}

// The base fixture builds the match with its six default slots before the menu is constructed on
// it. Slot 1 is then a person, slot 2 a computer and slots 3 to 6 are off, which the tests below
// count on.
class MenuTest : public DialogFixture {
 protected:
  MenuTest() : menu(game, [this](bool restart) { musicCalls.push_back(restart); }) {}

  // Shown and active, as the player sees it, so focus and keys work.
  void Show() {
    // The dialog is shown without exec(), so the test keeps control and sends the events itself.
    // Focus checks need the window to be active first, hence the wait of up to 30 seconds. A
    // failed ASSERT here leaves this helper, not the calling test.
    menu.show();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu, 30000));
  }

  template <typename T = QWidget>
  T* Child(const QString& name) {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The name is
    // printed so that a renamed control can be told from the failure.
    T* child = menu.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  QLineEdit* Field(const char* name) { return Child<QLineEdit>(QLatin1String(name)); }
  RadioGroup* Type(int slot) { return Child<RadioGroup>(QStringLiteral("rType%1").arg(slot)); }
  void ChooseType(int slot, int index) {
    // A real click on the radio button, so the choice reaches the match by the player's route.
    // Item 0 is off, 1 a person and 2 the computer.
    QTest::mouseClick(Type(slot)->Items().at(index), Qt::LeftButton);
  }
  // The indexes go to slots 1, 2 and so on, and slots past the end of the list stay as they are.
  // SetActive({0, 2}) switches slot 1 off and makes slot 2 a computer; 3 to 6 remain off from the
  // default settings, which leaves one player.
  void SetActive(std::initializer_list<int> indexes) {
    int slot = 1;
    for (int index : indexes) ChooseType(slot++, index);
  }

  // Declared before the menu, so it exists before the menu gets the callback that writes to it and
  // is destroyed after the menu.
  std::vector<bool> musicCalls;
  TfrmMenu menu;
};

TEST_F(MenuTest, FirstStartShowsTheSlotsAndTheMatchSettings) {
  const std::vector<TWorm> before = game.State().Worms;
  EXPECT_EQ(menu.windowTitle(), QStringLiteral("Vlnovec"));
  EXPECT_EQ(menu.size(), QSize(552, 330));

  // The expected panels follow from the default settings. An active human slot gives type 1, an
  // active computer 2 and an inactive slot 0 whatever its kind. Key codes appear as names: slot 4
  // holds 192 and 49, shown as "~" and "1".
  const struct {
    const char* name;
    int type;
    const char* left;
    const char* right;
  } panels[] = {
      {"Kuna Skokanka", 1, "VLEVO", "VPRAVO"}, {"Vilda Pražma", 2, "V", "B"},
      {"Ota Bludička", 0, "SHIFT", "CTRL"},    {"Tonda Drátek", 0, "~", "1"},
      {"Bóža Vrtule", 0, "F5", "F6"},          {"Jíra Kompas", 0, "PG DOWN", "PG UP"},
  };
  for (int slot = 1; slot <= 6; ++slot) {
    SCOPED_TRACE(slot);
    const auto& p = panels[slot - 1];
    QLineEdit* name = Child<QLineEdit>(QStringLiteral("eName%1").arg(slot));
    EXPECT_EQ(name->text(), QString::fromUtf8(p.name));
    // A name field wears its worm's colours, the fill colour behind the text and the main colour
    // for the letters. Comparing rgb() leaves transparency out of it.
    EXPECT_EQ(name->palette().color(QPalette::Base).rgb(), ToQColor(game.Worm(slot).FillColor).rgb());
    EXPECT_EQ(name->palette().color(QPalette::Text).rgb(), ToQColor(game.Worm(slot).Color).rgb());
    EXPECT_EQ(name->toolTip(), QStringLiteral("Zadejte jméno hráče"));
    EXPECT_EQ(Type(slot)->ItemIndex(), p.type);
    QLineEdit* left = Child<QLineEdit>(QStringLiteral("eKeyL%1").arg(slot));
    QLineEdit* right = Child<QLineEdit>(QStringLiteral("eKeyR%1").arg(slot));
    EXPECT_EQ(left->text(), QString::fromUtf8(p.left));
    EXPECT_EQ(right->text(), QString::fromUtf8(p.right));
    EXPECT_TRUE(left->isReadOnly() && right->isReadOnly());
    EXPECT_EQ(left->toolTip(), QStringLiteral("Zadejte klávesu pro pohyb vlevo"));
    EXPECT_EQ(right->toolTip(), QStringLiteral("Zadejte klávesu pro pohyb vpravo"));
  }
  EXPECT_EQ(Field("eRounds")->text(), QStringLiteral("8"));
  EXPECT_TRUE(Child<QCheckBox>(QStringLiteral("cSfx"))->isChecked());
  // Position 5 is the middle of the track bar and stands for factor 1.0; the Positions table
  // further down has the other ten.
  EXPECT_EQ(Child<QSlider>(QStringLiteral("tbSpeed"))->value(), 5);
  EXPECT_EQ(Child<QPushButton>(QStringLiteral("bOK"))->text(), QStringLiteral("Nová hra"));
  EXPECT_TRUE(Child<QPushButton>(QStringLiteral("bOK"))->isDefault());
  EXPECT_EQ(Child<QPushButton>(QStringLiteral("bExit"))->text(), QStringLiteral("Konec hry"));
  EXPECT_EQ(Child<QLabel>(QStringLiteral("StaticText2"))->text(), QStringLiteral("více informací..."));

  // Filling the controls wrote nothing back.
  for (int slot = 1; slot <= 6; ++slot) {
    const TWorm& w = game.Worm(slot);
    const TWorm& b = before[std::size_t(slot - 1)];
    // std::tie compares the five fields as one tuple of references, without copying the names.
    EXPECT_EQ(std::tie(w.Name, w.KeyLeft, w.KeyRight, w.Active, w.Human),
              std::tie(b.Name, b.KeyLeft, b.KeyRight, b.Active, b.Human));
  }
  EXPECT_EQ(game.State().RoundCount, 8);
  EXPECT_TRUE(game.SoundOn);
  EXPECT_EQ(game.State().SpeedFactor, 1.0);
  EXPECT_TRUE(musicCalls.empty());
}

TEST_F(MenuTest, FillsFromWhatTheSlotsHold) {
  game.SetActive(3, true);
  game.SetHuman(3, true);
  game.SetActive(4, true);
  game.SetHuman(4, false);
  // The second argument chooses the side: true sets the left key, as the check of KeyLeft below
  // shows.
  game.SetKey(5, true, 122);  // F11 has no name: an empty field
  game.SetName(6, "Žofka");
  game.SetRoundCount(42);
  game.SoundOn = false;
  // Written as a division so that it is the very double that belongs to position 7. The lookup
  // does not go to the nearest speed: 0.7, tried below, is only about 0.03 away and still finds no
  // position.
  game.SetSpeedFactor(2.0 / 3.0);
  // A second menu is needed because the fixture's own was constructed before these changes to the
  // match.
  TfrmMenu filled(game, {});
  EXPECT_EQ(filled.findChild<RadioGroup*>(QStringLiteral("rType3"))->ItemIndex(), 1);
  EXPECT_EQ(filled.findChild<RadioGroup*>(QStringLiteral("rType4"))->ItemIndex(), 2);
  EXPECT_EQ(filled.findChild<QLineEdit*>(QStringLiteral("eKeyL5"))->text(), QString());
  EXPECT_EQ(filled.findChild<QLineEdit*>(QStringLiteral("eName6"))->text(), QStringLiteral("Žofka"));
  EXPECT_EQ(filled.findChild<QLineEdit*>(QStringLiteral("eRounds"))->text(), QStringLiteral("42"));
  EXPECT_FALSE(filled.findChild<QCheckBox*>(QStringLiteral("cSfx"))->isChecked());
  EXPECT_EQ(filled.findChild<QSlider*>(QStringLiteral("tbSpeed"))->value(), 7);
  EXPECT_EQ(game.Worm(5).KeyLeft, 122);  // kept until a named key is pressed

  game.SetSpeedFactor(0.7);  // no position of its own: the track bar stays at the left
  TfrmMenu odd(game, {});
  EXPECT_EQ(odd.findChild<QSlider*>(QStringLiteral("tbSpeed"))->value(), 0);
}

TEST_F(MenuTest, ALongNameShowsItsBeginning) {
  game.SetName(1, "Žluťoučký kůň úpěl ďábelské ódy, pan Otakar Šťastný");
  TfrmMenu filled(game, {});
  QLineEdit* name = filled.findChild<QLineEdit*>(QStringLiteral("eName1"));
  const QImage shown = name->grab().toImage();

  // The same field holding only the name's first words, which fit.
  const QString beginning = QStringLiteral("Žluťoučký kůň");
  // These two conditions make the picture comparison meaningful. The short text must fit with 10
  // pixels to spare, or the field would scroll, and must reach past the middle, or the left half
  // would be partly blank.
  ASSERT_LT(QFontMetrics(name->font()).horizontalAdvance(beginning), name->width() - 10);
  ASSERT_GT(QFontMetrics(name->font()).horizontalAdvance(beginning), name->width() / 2);
  name->setText(beginning);
  const QImage expected = name->grab().toImage();
  // Only the left half can match: after the first words the long name goes on, while the short
  // text leaves the field empty.
  const QRect leftHalf(0, 0, name->width() / 2, name->height());
  EXPECT_TRUE(shown.copy(leftHalf) == expected.copy(leftHalf)) << "another part of the name shows";
}

TEST_F(MenuTest, NameEditsWriteTheNameOnEveryKeystroke) {
  Show();
  QLineEdit* name = Field("eName2");
  name->setFocus();
  name->selectAll();
  // Backspace on the selection empties the field, and the empty name goes into the slot at once;
  // there is no minimum length and no old name put back.
  QTest::keyClick(name, Qt::Key_Backspace);
  EXPECT_EQ(game.Worm(2).Name, "");
  // The slot holds UTF-8 and the field holds QString, so accented letters check the conversion as
  // well: "Lá" is two characters but three bytes in the slot.
  TypeText(name, QStringLiteral("Lá"));
  EXPECT_EQ(game.Worm(2).Name, "Lá");
  TypeText(name, QStringLiteral("ďa"));
  EXPECT_EQ(game.Worm(2).Name, "Láďa");
}

// One key pressed in a key field and what should come of it. For a key that cannot be chosen the
// name is empty and the code is not looked at, because the slot must keep its old key.
struct KeyCase {
  Qt::Key key;
  const char* name;  // "" when the key cannot be chosen
  std::uint16_t code;
};

// Lets GoogleTest print a case readably; it finds the function through the namespace of KeyCase.
// The switch back to decimal matters: without it code 37 would be printed as 25.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "key 0x" << std::hex << int(c.key) << std::dec << " -> \"" << c.name << "\" " << c.code;
}

class KeyCaptureTest : public MenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCaptureTest, NamedKeysAreTakenAndOthersIgnoredSilently) {
  const KeyCase& c = GetParam();
  Show();
  // A named key first, so that an ignored one visibly clears the last name.
  QLineEdit* other = Field("eKeyR4");
  other->setFocus();
  QTest::keyClick(other, Qt::Key_V);
  ASSERT_EQ(menu.LastKeyName(), QStringLiteral("V"));

  QLineEdit* field = Field("eKeyL1");
  field->setFocus();
  QTest::keyClick(field, c.key);
  // The earlier V makes this check worth something for ignored keys: LastKeyName() must go from
  // "V" to empty, which it could not show had it been empty from the start.
  EXPECT_EQ(menu.LastKeyName(), QString::fromUtf8(c.name));
  // The first character tells the cases apart: an empty name starts with the terminating zero and
  // takes the else branch, where slot 1 keeps its default left key, 37.
  if (*c.name) {
    EXPECT_EQ(game.Worm(1).KeyLeft, c.code);
    EXPECT_EQ(field->text(), QString::fromUtf8(c.name));
  } else {
    EXPECT_EQ(game.Worm(1).KeyLeft, 37);
    EXPECT_EQ(field->text(), QStringLiteral("VLEVO"));
  }
  // Whatever was pressed, the right key stays, no box appears, the dialog stays open even for Esc,
  // and the focus does not move on, even for arrows and Space, which other controls use
  // themselves.
  EXPECT_EQ(game.Worm(1).KeyRight, 39);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), field);
}

// The first four cases are keys with a name, among them arrows and a modifier pressed on its own.
// The last three have none and must leave the slot alone.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCaptureTest,
                         ::testing::Values(KeyCase{Qt::Key_A, "A", 65},
                                           KeyCase{Qt::Key_Left, "VLEVO", 37},
                                           KeyCase{Qt::Key_Right, "VPRAVO", 39},
                                           KeyCase{Qt::Key_Control, "CTRL", 17},
                                           KeyCase{Qt::Key_Space, "", 0},
                                           KeyCase{Qt::Key_Escape, "", 0},
                                           KeyCase{Qt::Key_F11, "", 0}));

TEST_F(MenuTest, TheRightCtrlKeyIsCtrlToo) {
  Show();
  QLineEdit* field = Field("eKeyR2");
  field->setFocus();
  // Right Ctrl as X11 reports it: evdev key 105, keysym Control_R.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 105, 0xffe4, 0);
  // The event is built by hand because QTest::keyClick gives no native scan code or keysym. The
  // result must be 17, the same code the plain Ctrl case expects.
  QApplication::sendEvent(field, &press);
  EXPECT_EQ(game.Worm(2).KeyRight, 17);
  EXPECT_EQ(field->text(), QStringLiteral("CTRL"));
}

// Q, code 81, goes to both turns of slot 1 and to the left turn of slot 2. No field may refuse a
// key or take it away from another.
TEST_F(MenuTest, TheSameKeyMayServeSeveralTurns) {
  Show();
  for (const char* name : {"eKeyL1", "eKeyR1", "eKeyL2"}) {
    Field(name)->setFocus();
    QTest::keyClick(Field(name), Qt::Key_Q);
  }
  EXPECT_EQ(game.Worm(1).KeyLeft, 81);
  EXPECT_EQ(game.Worm(1).KeyRight, 81);
  EXPECT_EQ(game.Worm(2).KeyLeft, 81);
}

TEST_F(MenuTest, TabLeavesAKeyFieldAndEnterStartsTheGame) {
  Show();
  QLineEdit* left = Field("eKeyL1");
  left->setFocus();
  // Tab and Return must not be captured as turning keys. Tab moves on to the next field, and
  // Return passes through to the default button, which closes the dialog with result 1. Two slots
  // are active, so no question comes up in between.
  QTest::keyClick(left, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Field("eKeyR1"));
  EXPECT_EQ(game.Worm(1).KeyLeft, 37);
  EXPECT_EQ(left->text(), QStringLiteral("VLEVO"));

  QTest::keyClick(Field("eKeyR1"), Qt::Key_Return);
  EXPECT_EQ(game.Worm(1).KeyRight, 39);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.result(), 1);
}

TEST_F(MenuTest, AKeyFieldTurnsBlueWhileItHasTheFocus) {
  Show();
  QLineEdit* field = Field("eKeyR3");
  EXPECT_EQ(field->palette().color(QPalette::Base), kNavy);
  EXPECT_EQ(field->palette().color(QPalette::Text), kSkyBlue);
  field->setFocus();
  EXPECT_EQ(field->palette().color(QPalette::Base), kBlue);
  // Moving the focus to another key field must do two things: put the first one back to navy and
  // turn the second one blue.
  Field("eKeyL3")->setFocus();
  EXPECT_EQ(field->palette().color(QPalette::Base), kNavy);
  EXPECT_EQ(Field("eKeyL3")->palette().color(QPalette::Base), kBlue);
}

TEST_F(MenuTest, TheFocusStartsOnNewGameAndTabsThroughTheDialogInOrder) {
  Show();
  // The walk starts on bOK, so the first Tab is expected to reach bExit. With 4 stops for each of
  // 6 slots and 6 more at the end that makes 31 presses, and the last one comes back to bOK.
  std::vector<QString> expected = {QStringLiteral("bExit")};
  for (int slot = 1; slot <= 6; ++slot)
    for (const char* base : {"eName", "rType", "eKeyL", "eKeyR"})
      expected.push_back(QLatin1String(base) + QString::number(slot));
  expected.insert(expected.end(), {QStringLiteral("eRounds"), QStringLiteral("cSfx"),
                                   QStringLiteral("StaticText2"), QStringLiteral("tbSpeed"),
                                   QStringLiteral("bNet"),
                                   QStringLiteral("bOK")});

  EXPECT_EQ(QApplication::focusWidget(), Child(QStringLiteral("bOK")));
  for (const QString& name : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    // A radio group is one stop: its chosen item.
    if (name.startsWith(QStringLiteral("rType"))) now = now->parentWidget();
    // ASSERT, because after one wrong stop each later name would be off by one and bury the real
    // failure.
    ASSERT_EQ(now ? now->objectName() : QString(), name);
  }
}

TEST_F(MenuTest, TheTypeGroupSwitchesASlotOffToAPersonOrToTheComputer) {
  Show();
  ChooseType(3, 2);
  EXPECT_TRUE(game.Worm(3).Active);
  EXPECT_FALSE(game.Worm(3).Human);
  ChooseType(3, 1);
  EXPECT_TRUE(game.Worm(3).Active);
  EXPECT_TRUE(game.Worm(3).Human);

  // "[ ]" switches off and keeps the kind of player, which is what is saved.
  ChooseType(1, 0);
  EXPECT_FALSE(game.Worm(1).Active);
  EXPECT_TRUE(game.Worm(1).Human);
  ChooseType(2, 0);
  EXPECT_FALSE(game.Worm(2).Active);
  EXPECT_FALSE(game.Worm(2).Human);
  // Slot 1 is off but still human at this point, so choosing the computer has to change both
  // flags.
  ChooseType(1, 2);
  EXPECT_TRUE(game.Worm(1).Active);
  EXPECT_FALSE(game.Worm(1).Human);
}

TEST_F(MenuTest, ArrowKeysInATypeGroupChooseTheNextItem) {
  Show();
  // Slot 2 starts as a computer, item 2. Up moves to item 1 and chooses it at once, so the match
  // changes without a click or a confirming key.
  QRadioButton* chosen = qobject_cast<QRadioButton*>(Type(2)->Items().at(2));
  chosen->setFocus();
  QTest::keyClick(chosen, Qt::Key_Up);
  EXPECT_EQ(Type(2)->ItemIndex(), 1);
  EXPECT_TRUE(game.Worm(2).Active);
  EXPECT_TRUE(game.Worm(2).Human);
}

// The pair is a track bar position and the speed factor the match must then hold.
class SpeedTest : public MenuTest, public ::testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(SpeedTest, LeavingTheTrackBarForAnotherControlTakesItsSpeed) {
  const auto [position, factor] = GetParam();
  Show();
  QSlider* speed = Child<QSlider>(QStringLiteral("tbSpeed"));
  speed->setFocus();
  speed->setValue(position);
  EXPECT_EQ(game.State().SpeedFactor, 1.0);  // moving alone takes nothing
  // It is the loss of focus that takes the speed, so Tab is pressed here and New game is not. The
  // factors are compared exactly: values such as 0.8 must be the same doubles on both sides.
  QTest::keyClick(speed, Qt::Key_Tab);
  EXPECT_EQ(game.State().SpeedFactor, factor);
}

// The factors fall from left to right and mirror each other around position 5: positions p and 10
// - p multiply to 1, as 4 and 6 do with 1.25 and 0.8.
INSTANTIATE_TEST_SUITE_P(Positions, SpeedTest,
                         ::testing::Values(std::pair{0, 8.0}, std::pair{1, 4.0}, std::pair{2, 2.0},
                                           std::pair{3, 1.5}, std::pair{4, 1.25}, std::pair{5, 1.0},
                                           std::pair{6, 0.8}, std::pair{7, 2.0 / 3.0},
                                           std::pair{8, 0.5}, std::pair{9, 0.25},
                                           std::pair{10, 0.125}));

TEST_F(MenuTest, EnterOnTheTrackBarStartsTheMatchAtTheSpeedItShows) {
  Show();
  QSlider* speed = Child<QSlider>(QStringLiteral("tbSpeed"));
  speed->setFocus();
  QTest::keyClick(speed, Qt::Key_End);
  ASSERT_EQ(speed->value(), 10);
  // The focus never leaves the track bar here, so starting the match must take the speed itself;
  // otherwise the factor would stay at 1.0 although the bar shows position 10.
  QTest::keyClick(speed, Qt::Key_Return);
  EXPECT_EQ(menu.result(), 1);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(game.State().SpeedFactor, 0.125);

  // Shown again it is as it was left; a click on "Nová hra" takes it too.
  Show();
  EXPECT_EQ(speed->value(), 10);
  EXPECT_EQ(QApplication::focusWidget(), speed);
  QTest::keyClick(speed, Qt::Key_Home);
  QTest::mouseClick(Child(QStringLiteral("bOK")), Qt::LeftButton);
  EXPECT_EQ(menu.result(), 1);
  EXPECT_EQ(game.State().SpeedFactor, 8.0);
}

TEST_F(MenuTest, ClosingWithTheFocusOnTheTrackBarLeavesTheSpeed) {
  Show();
  QSlider* speed = Child<QSlider>(QStringLiteral("tbSpeed"));
  speed->setFocus();
  speed->setValue(0);
  // Position 0 would mean factor 8.0. Closing is not starting a match, so the position is dropped
  // and the factor stays at 1.0.
  menu.close();
  EXPECT_EQ(menu.result(), 2);
  EXPECT_EQ(game.State().SpeedFactor, 1.0);
}

TEST_F(MenuTest, NoActivePlayerWarnsAndKeepsTheDialogOpen) {
  Show();
  // Slots 1 and 2 are the ones active by default, so switching them off leaves nobody to play.
  SetActive({0, 0});
  Field("eRounds")->setText(QStringLiteral("12"));
  QTest::mouseClick(Child(QStringLiteral("bOK")), Qt::LeftButton);
  // ASSERT, since the lines below read messages[0].
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Icon, QMessageBox::Warning);
  EXPECT_EQ(messages[0].Buttons, QMessageBox::Ok);
  EXPECT_EQ(messages[0].Caption, QStringLiteral("Žádní hráči nejsou vybráni"));
  EXPECT_EQ(messages[0].Text,
            QStringLiteral("Myslím, že hra bez hráčů by byla poněkud jednotvárná ;-)\n"
                           "Zkuste nejprve některé hráče zapnout (buď do polohy Člověk nebo "
                           "Komp) a až pak spustit hru :-)"));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.result(), 0);
  EXPECT_EQ(game.State().RoundCount, 12);  // taken over all the same
}

TEST_F(MenuTest, OnePlayerIsAskedAboutAndNoKeepsTheDialogOpen) {
  Show();
  SetActive({0, 2});
  // The fixture's message handler returns this value when a box is asked for, so it has to be set
  // before the click.
  answer = QMessageBox::No;
  QTest::mouseClick(Child(QStringLiteral("bOK")), Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Icon, QMessageBox::Warning);
  EXPECT_EQ(messages[0].Buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(messages[0].Caption, QStringLiteral("Byl vybrán pouze jeden hráč"));
  EXPECT_EQ(messages[0].Text,
            QStringLiteral("Myslím, že hra s jedním hráčem bude poněkud jednotvárná ;-)\n"
                           "Skutečně to chcete? :-)"));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.result(), 0);

  answer = QMessageBox::Yes;
  // The question is asked anew on each attempt, hence two messages by now; the earlier No is not
  // remembered and Yes starts the match.
  QTest::mouseClick(Child(QStringLiteral("bOK")), Qt::LeftButton);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.result(), 1);
}

TEST_F(MenuTest, TwoComputersStartWithoutAQuestion) {
  Show();
  // What counts is the number of active slots, not whether a person is among them.
  SetActive({2, 2});
  QTest::mouseClick(Child(QStringLiteral("bOK")), Qt::LeftButton);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(menu.result(), 1);
}

TEST_F(MenuTest, TheRoundsAreTakenOnNewGameAndNothingBelowOne) {
  Show();
  const struct {
    const char* typed;
    int rounds;
  } cases[] = {{"", 1}, {"0", 1}, {"00", 1}, {"1", 1}, {"05", 5}, {"42", 42}, {"99", 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QLineEdit* rounds = Field("eRounds");
    rounds->setFocus();
    rounds->selectAll();
    QTest::keyClick(rounds, Qt::Key_Delete);
    QTest::keyClicks(rounds, QLatin1String(c.typed));
    EXPECT_EQ(game.State().RoundCount, 8);  // typing alone takes nothing
    QTest::mouseClick(Child(QStringLiteral("bOK")), Qt::LeftButton);
    EXPECT_EQ(game.State().RoundCount, c.rounds);
    EXPECT_EQ(rounds->text(), QString::number(c.rounds));
    // The click closed the dialog and changed the match, so both are put back; the check that
    // typing alone takes nothing expects 8 at the start of each case.
    game.SetRoundCount(8);
    Show();
  }
}

TEST_F(MenuTest, TheArrowsStepTheRoundsWithinOneToNinetyNine) {
  Show();
  QLineEdit* rounds = Field("eRounds");
  QWidget* upDown = Child(QStringLiteral("UpDown1"));
  // Points 3 pixels inside the top and bottom edges fall on the two arrows. childAt() then finds
  // the arrow itself, because a simulated click goes to the widget it is given and not to a child
  // under that point.
  const QPoint up(upDown->width() / 2, 3);
  const QPoint down(upDown->width() / 2, upDown->height() - 3);
  QTest::mouseClick(upDown->childAt(up), Qt::LeftButton);
  EXPECT_EQ(rounds->text(), QStringLiteral("9"));
  rounds->setText(QStringLiteral("99"));
  QTest::mouseClick(upDown->childAt(up), Qt::LeftButton);
  EXPECT_EQ(rounds->text(), QStringLiteral("99"));
  rounds->setText(QStringLiteral("1"));
  QTest::mouseClick(upDown->childAt(down), Qt::LeftButton);
  EXPECT_EQ(rounds->text(), QStringLiteral("1"));
  rounds->setFocus();
  QTest::keyClick(rounds, Qt::Key_Up);
  EXPECT_EQ(rounds->text(), QStringLiteral("2"));
  // The stepping has changed just the text: the match still has its 8 rounds until New game is
  // chosen.
  EXPECT_EQ(game.State().RoundCount, 8);
}

TEST_F(MenuTest, ClearingTheMusicBoxStopsTheMusicAtOnce) {
  Show();
  QCheckBox* music = Child<QCheckBox>(QStringLiteral("cSfx"));
  QTest::mouseClick(music, Qt::LeftButton);
  EXPECT_FALSE(game.SoundOn);
  // Exactly one call, with restart false. The list must still be the same after the second click,
  // so ticking the box sets SoundOn without calling back.
  EXPECT_EQ(musicCalls, std::vector<bool>{false});
  QTest::mouseClick(music, Qt::LeftButton);  // ticking it again starts nothing
  EXPECT_TRUE(game.SoundOn);
  EXPECT_EQ(musicCalls, std::vector<bool>{false});
}

TEST_F(MenuTest, EscDoesNothingAndTheCloseBoxOrExitGiveTwo) {
  Show();
  QTest::keyClick(&menu, Qt::Key_Escape);
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.result(), 0);

  menu.close();
  EXPECT_FALSE(menu.isVisible());
  // A plain QDialog would end with 0 here. The menu gives 2, which keeps leaving apart from the 0
  // of a dialog that has not been finished, as after Esc above.
  EXPECT_EQ(menu.result(), 2);

  Show();
  QTest::mouseClick(Child(QStringLiteral("bExit")), Qt::LeftButton);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.result(), 2);
}

TEST_F(MenuTest, ExecReturnsOneForNewGameAndTwoForTheCloseBox) {
  // Queued before exec() so that the keys arrive while its loop is running. If Esc were not
  // ignored, exec() would end before Return could give 1.
  QTimer::singleShot(0, &menu, [this] {
    QTest::keyClick(&menu, Qt::Key_Escape);  // ignored
    QTest::keyClick(&menu, Qt::Key_Return);
  });
  EXPECT_EQ(menu.exec(), 1);

  // Shown again it shows what it showed when it closed.
  Field("eName1")->setText(QStringLiteral("Nový"));
  QTimer::singleShot(0, &menu, [this] {
    EXPECT_EQ(Field("eName1")->text(), QStringLiteral("Nový"));
    menu.close();
  });
  EXPECT_EQ(menu.exec(), 2);
  // The name was written when the text changed, so closing with result 2 does not undo it.
  EXPECT_EQ(game.Worm(1).Name, "Nový");
}

TEST_F(MenuTest, TheLinkOpensTheAboutBox) {
  TfrmInfo info;
  menu.SetInfoBox(&info);
  Show();
  bool shown = false;
  // The click on the link returns only after the about box has closed, so the look at the box and
  // its closing are queued first. Without the timer the test would wait there for a player.
  QTimer::singleShot(0, &info, [&] {
    shown = info.isVisible() && info.isModal();
    info.findChild<QPushButton*>(QStringLiteral("bClose"))->click();
  });
  QLabel* link = Child<QLabel>(QStringLiteral("StaticText2"));
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(link, Qt::LeftButton);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(info.isVisible());
  EXPECT_TRUE(menu.isVisible());
}

TEST_F(MenuTest, TheLinkOpensTheAboutBoxWithReturnOrSpaceOnceTabbedTo) {
  TfrmInfo info;
  menu.SetInfoBox(&info);
  Show();
  int shown = 0;
  QLabel* link = Child<QLabel>(QStringLiteral("StaticText2"));
  // The focus starts one stop earlier and Tab does the rest, which proves that the label can be
  // reached by keyboard; setting the focus on it directly would not.
  Child(QStringLiteral("cSfx"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), link);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    QTimer::singleShot(0, &info, [&] {
      // The bool adds 1 for each time the box is really up, so 2 at the end means that both keys
      // opened it.
      shown += info.isVisible();
      QTest::keyClick(&info, Qt::Key_Escape);
    });
    QTest::keyClick(link, key);
    EXPECT_FALSE(info.isVisible());
  }
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(menu.isVisible());  // Return went to the link, not to "Nová hra"
}

// Return on a focused button presses that button and no other: "Síťová
// hra…" once started a match through the default "Nová hra".
TEST_F(MenuTest, ReturnPressesTheFocusedButton) {
  // An empty dialog function lets the network button be pressed without anything opening.
  menu.SetNetworkDialog([] {});
  for (const char* name : {"bNet", "bExit", "bOK"}) {
    SCOPED_TRACE(name);
    Show();
    // New spies for each button under test, so the counts start from zero. They are held by
    // pointer because a QSignalSpy cannot be copied into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    const auto buttons = menu.findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
      clicks.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    auto* focused = Child<QPushButton>(QLatin1String(name));
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Return);
    for (qsizetype i = 0; i < buttons.size(); ++i)
      EXPECT_EQ(clicks[std::size_t(i)]->count(), buttons[i] == focused ? 1 : 0)
          << buttons[i]->objectName().toStdString();
    // The network button leaves the dialog open while the other two close it; hiding it gives each
    // pass the same start.
    menu.hide();
  }
}

TEST_F(MenuTest, AGuestsPlayerShowsGreyedOutInItsSlotAndTheHostsComesBack) {
  const std::string own = game.Worm(4).Name;
  game.SetName(4, "Anna");
  game.SetActive(4, true);
  // ShowSlot reads the slot from the match again, so the match is changed first. The flag marks
  // the player as a guest's: the controls are disabled and the key field shows "SÍŤ" in place of a
  // key.
  menu.ShowSlot(4, true);
  EXPECT_EQ(Field("eName4")->text(), QStringLiteral("Anna"));
  EXPECT_EQ(Field("eKeyL4")->text(), QStringLiteral("SÍŤ"));
  EXPECT_FALSE(Field("eName4")->isEnabled() || Type(4)->isEnabled() || Field("eKeyR4")->isEnabled());
  EXPECT_EQ(Type(4)->ItemIndex(), 2);  // a computer, as the guest brought it

  game.SetName(4, own);
  game.SetActive(4, false);
  menu.ShowSlot(4, false);
  EXPECT_EQ(Field("eName4")->text(), QString::fromStdString(own));
  // The slot's own keys were never overwritten, so code 192 shows as "~" again.
  EXPECT_EQ(Field("eKeyL4")->text(), QStringLiteral("~"));
  EXPECT_TRUE(Field("eName4")->isEnabled() && Type(4)->isEnabled());
  EXPECT_EQ(Type(4)->ItemIndex(), 0);
}

// A guest's dialog shows the host's table: its own player where the host put
// it, with its own keys, the others with their machines and round trips; its
// own players stay as they were, and come back when it plays alone again.
TEST_F(MenuTest, AGuestShowsTheWholeTableAndKeepsItsOwnPlayers) {
  Show();
  menu.SetGuestMode(true);
  const std::string ownName = game.Worm(1).Name;
  const QString ownLeft = Field("eKeyL1")->text();
  // The fourth value ties a row to this machine: 1 means the guest's own slot 1 sits here in the
  // host's slot 3, and 0 marks somebody else's player. The last two are the machine's name and its
  // round trip in milliseconds.
  menu.ShowNetSlot(3, {true, true, ownName, 1, {}, 40});
  menu.ShowNetSlot(1, {true, false, "Hostitelův", 0, QStringLiteral("Hostitel"), 40});
  menu.ShowNetSlot(2, {true, true, "Běla", 0, QStringLiteral("Host 2"), 180});
  EXPECT_EQ(Field("eName1")->text(), QStringLiteral("Hostitelův"));
  EXPECT_EQ(Type(1)->ItemIndex(), 2);
  EXPECT_EQ(Field("eKeyL1")->text(), QStringLiteral("Hostitel"));
  EXPECT_EQ(Field("eKeyR1")->text(), QStringLiteral("40 ms"));
  EXPECT_EQ(Field("eKeyR2")->text(), QStringLiteral("180 ms"));
  // A slow connection stands out: 180 ms is drawn in another colour than 40 ms and has a tooltip.
  EXPECT_NE(Field("eKeyR2")->palette().color(QPalette::Text), Field("eKeyR1")->palette().color(QPalette::Text));
  EXPECT_FALSE(Field("eKeyR2")->toolTip().isEmpty());
  // Slot 3's colours, as in the arena, with our player and its own keys.
  EXPECT_EQ(Field("eName3")->palette().color(QPalette::Base), ToQColor(game.Worm(3).FillColor));
  EXPECT_EQ(Field("eName3")->text(), QString::fromStdString(ownName));
  EXPECT_EQ(Field("eKeyL3")->text(), ownLeft);
  EXPECT_TRUE(Field("eKeyL3")->isEnabled());
  // A guest may change the keys of its own player but not the name, and nothing in a row that
  // belongs to another machine.
  EXPECT_FALSE(Field("eKeyL1")->isEnabled() || Field("eName3")->isEnabled());
  // A key set in slot 3's field is our own slot 1's.
  Field("eKeyR3")->setFocus();
  QTest::keyClick(Field("eKeyR3"), Qt::Key_X);
  EXPECT_EQ(game.Worm(1).KeyRight, 'X');
  // The host's names are for show and must not reach the guest's match: row 1 displays
  // "Hostitelův" while slot 1 keeps its own name, and slot 2 its default one.
  EXPECT_EQ(game.Worm(1).Name, ownName);
  EXPECT_EQ(game.Worm(1).Human, true);
  EXPECT_EQ(game.Worm(2).Name, DefaultSlotSettings()[1].Name);

  menu.SetGuestMode(false);
  // The rows that showed the host's table are filled again from the guest's own slots. The new key
  // X must survive this, and the warning colour of row 2 must go.
  for (int slot = 1; slot <= 3; ++slot) menu.ShowSlot(slot, false);
  EXPECT_EQ(Field("eName1")->text(), QString::fromStdString(ownName));
  EXPECT_EQ(Field("eKeyR1")->text(), QStringLiteral("X"));
  EXPECT_EQ(Field("eKeyR2")->palette().color(QPalette::Text), Field("eKeyR1")->palette().color(QPalette::Text));
  EXPECT_TRUE(Field("eName1")->isEnabled() && Field("eKeyL2")->isEnabled());
}

TEST_F(MenuTest, AGuestShowsTheHostsRoundsAndSpeedAndKeepsItsOwnForLater) {
  Show();
  menu.SetGuestMode(true);
  // The host's values are a number of rounds and a track bar position, not a factor: position 8
  // would be a speed of 0.5.
  menu.ShowHostSettings(3, 8);
  EXPECT_EQ(Field("eRounds")->text().trimmed(), QStringLiteral("3"));
  EXPECT_EQ(Child<QSlider>(QStringLiteral("tbSpeed"))->value(), 8);
  for (const char* name : {"bOK", "eRounds", "tbSpeed", "eName1", "rType2"})
    EXPECT_FALSE(Child(QLatin1String(name))->isEnabled()) << name;
  EXPECT_TRUE(Field("eKeyL1")->isEnabled());  // keys stay this machine's own
  // This 8 is the guest's own default number of rounds, not the host's position 8. Neither host
  // value was written to the match, which is why leaving guest mode can bring back 8 rounds and
  // position 5.
  EXPECT_EQ(game.State().RoundCount, 8);
  EXPECT_DOUBLE_EQ(game.State().SpeedFactor, 1.0);

  menu.SetGuestMode(false);
  EXPECT_EQ(Field("eRounds")->text().trimmed(), QStringLiteral("8"));
  EXPECT_EQ(Child<QSlider>(QStringLiteral("tbSpeed"))->value(), 5);
  EXPECT_TRUE(Child(QStringLiteral("bOK"))->isEnabled() && Field("eName1")->isEnabled());
}

TEST_F(MenuTest, TheNetworkButtonOpensTheNetworkDialog) {
  int opened = 0;
  // The menu calls whatever function it was given, so a counter is enough to show that one click
  // opens the network dialog once.
  menu.SetNetworkDialog([&] { ++opened; });
  auto* button = Child<QPushButton>(QStringLiteral("bNet"));
  EXPECT_EQ(button->text(), QStringLiteral("Síťová hra…"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace vlnovec
