// Loading and saving the players: first start, what hand-edited and junk
// files give, the round trip, and that a save replaces the file whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <unistd.h>

#include "ConfigFolder.h"
#include "engine/Random.h"
#include "settings/PlayerSettings.h"
#include "support/Fakes.h"

namespace vlnovec {
namespace {

using PlayerSettings = testing::ConfigFolder;

void ExpectSameSettings(const AllSlotSettings& actual, const AllSlotSettings& expected) {
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i + 1));
    EXPECT_EQ(actual[i].Name, expected[i].Name);
    EXPECT_EQ(actual[i].KeyLeft, expected[i].KeyLeft);
    EXPECT_EQ(actual[i].KeyRight, expected[i].KeyRight);
    EXPECT_EQ(actual[i].Active, expected[i].Active);
    EXPECT_EQ(actual[i].Human, expected[i].Human);
  }
}

TEST_F(PlayerSettings, FirstStartBuildsTheDefaultPlayersAndWritesNothing) {
  ::vlnovec::testing::ScriptedRandom random{0, 1, 2, 3, 4, 5};
  const std::vector<TWorm> worms = BuildSlots(ReadSlotSettings(), random);
  ASSERT_EQ(worms.size(), 6u);
  EXPECT_EQ(worms[0].Name, "Kuna Skokanka");
  EXPECT_EQ(worms[0].KeyLeft, 37);
  EXPECT_EQ(worms[0].KeyRight, 39);
  EXPECT_TRUE(worms[0].Active && worms[0].Human);
  EXPECT_EQ(worms[1].Name, "Vilda Pražma");
  EXPECT_TRUE(worms[1].Active);
  EXPECT_FALSE(worms[1].Human);
  for (std::size_t i = 2; i < 6; ++i) EXPECT_FALSE(worms[i].Active || worms[i].Human) << i;
  // Each slot is built once, in slot order, drawing its reach.
  EXPECT_EQ(random.requests, std::vector<std::int32_t>(6, 32));
  ExpectSameSettings(ReadSlotSettings(), DefaultSlotSettings());
  EXPECT_FALSE(QFile::exists(Folder()));
}

TEST_F(PlayerSettings, SavedPlayersReadBackExactly) {
  const AllSlotSettings saved = {{
      {"Žluťoučký kůň úpěl ďábelské ódy", 0x18C, 0x111, true, true},
      {"", 255, 192, true, false},
      {" mezera na začátku a na konci ", 191, 189, false, true},
      {"čárka, a \"uvozovky\"", 219, 221, false, false},
      {"@zavináč #není komentář [Sekce]", 96, 111, true, true},
      {"zpětné \\ lomítko; a = rovná se\ttab", 1, 254, false, true},
  }};
  ASSERT_EQ(SaveSettings(saved), std::nullopt);
  ExpectSameSettings(ReadSlotSettings(), saved);

  // A second save of what was read changes nothing.
  const QByteArray first = ReadFile();
  MtRandom random(3);
  ASSERT_EQ(SaveSettings(SlotSettingsOf(BuildSlots(ReadSlotSettings(), random))), std::nullopt);
  EXPECT_EQ(ReadFile(), first);
}

TEST_F(PlayerSettings, HandEditedValuesAreReadByTheGamesRules) {
  WriteFile(R"([General]
Player1=
Player1L=" 65"
Player1R=$41
Player1A=2
Player1H=word
Player2=Kuna, Skokanka
Player2L=0x41
Player2R="65 "
Player2A=
Player2H=$1
Player3=Žofie
Player3L=6 5
Player3R=A
Player3A=$FFFFFFFF
Player3H=-5
Player4L=-1
Player4R=70000
Player4A=0
Player4H=X
Player5L=@Variant(\0\0\0\x2\0\0\0\0\x41)
Player5R=2147483648
Player5A=1
Player5H=+0
Player6=@ByteArray(Jiri)
Player6L=$10025
Player6R=-$1
)");
  const AllSlotSettings expected = {{
      // An existing empty name stays empty; an unreadable H falls back to 1.
      {"", 65, 65, true, true},
      // An unquoted comma still reads as one name; empty A falls back to 1.
      {"Kuna, Skokanka", 65, 66, true, true},
      {"Žofie", 16, 17, true, true},
      // Codes that are no key fall back, like typed values, which are not text.
      {"Tonda Drátek", 192, 49, false, false},
      {"Bóža Vrtule", 116, 117, true, false},
      {"Jíra Kompas", 34, 33, false, false},
  }};
  ExpectSameSettings(ReadSlotSettings(), expected);
}

struct StoredKey {
  const char* text;
  std::uint16_t read;  // 0: the slot's own key
};

void PrintTo(const StoredKey& key, std::ostream* out) { *out << '"' << key.text << '"'; }

class StoredKeyCode : public PlayerSettings, public ::testing::WithParamInterface<StoredKey> {};

// A turn key is a keyboard key (1 to 255) or a pad's input; any other code
// would leave the slot unable to turn, so it falls back to the slot's key.
TEST_P(StoredKeyCode, IsAKeyOrAPadInputOrTheSlotsOwnKey) {
  WriteFile(QByteArray("[General]\nPlayer4L=") + GetParam().text + "\nPlayer4R=" +
            GetParam().text + "\n");
  const SlotSettings slot = ReadSlotSettings()[3];
  const SlotSettings& defaults = DefaultSlotSettings()[3];
  const bool kept = GetParam().read != 0;
  EXPECT_EQ(slot.KeyLeft, kept ? GetParam().read : defaults.KeyLeft);
  EXPECT_EQ(slot.KeyRight, kept ? GetParam().read : defaults.KeyRight);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerSettings, StoredKeyCode,
    ::testing::Values(StoredKey{"1", 1}, StoredKey{"255", 255}, StoredKey{"$FF", 255},
                      StoredKey{"273", 0x111}, StoredKey{"396", 0x18C},  // pad 1 ◄, pad 8 Y
                      StoredKey{"0", 0}, StoredKey{"256", 0}, StoredKey{"257", 0},
                      StoredKey{"272", 0}, StoredKey{"285", 0},  // pad 1 has no input 0 or 13
                      StoredKey{"401", 0},                       // there is no pad 9
                      StoredKey{"-1", 0}, StoredKey{"65535", 0}, StoredKey{"65536", 0},
                      StoredKey{"65573", 0},  // 37 in its low 16 bits
                      StoredKey{"70000", 0}, StoredKey{"-2147483648", 0},
                      StoredKey{"4294967295", 0}, StoredKey{"1e9", 0}, StoredKey{"abc", 0}));

class JunkFile : public PlayerSettings, public ::testing::WithParamInterface<QByteArray> {};

TEST_P(JunkFile, GivesTheDefaultsAndIsReplacedByTheNextSave) {
  WriteFile(GetParam());
  ExpectSameSettings(ReadSlotSettings(), DefaultSlotSettings());

  AllSlotSettings changed = DefaultSlotSettings();
  changed[3] = {"Nový", 81, 87, true, true};
  ASSERT_EQ(SaveSettings(changed), std::nullopt);
  ExpectSameSettings(ReadSlotSettings(), changed);
}

// Some read back as something else once written (a byte that is no text, a
// number that equals nothing, not even itself): only the players have to.
const QByteArray kNotANumber = "[Other]\nnan=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n";

INSTANTIATE_TEST_SUITE_P(
    PlayerSettings, JunkFile,
    ::testing::Values(QByteArray::fromHex("0001fffe80206a756e6b20000a8182"),
                      QByteArray::fromHex("973d2c00"), kNotANumber,
                      QByteArray("words without any equals sign\nand more\n"),
                      QByteArray("[[[[\n]]]]\n=\n==\n=x\n"),
                      QByteArray("[General\n[Other]\nPlayer1L=65\n"),
                      QByteArray("\"unterminated quote\nPlayer1L=65\n"),
                      QByteArray(1 << 20, 'x')));

TEST_F(PlayerSettings, AFolderWhereTheFileShouldBeGivesTheDefaults) {
  ASSERT_TRUE(QDir().mkpath(FilePath()));
  ExpectSameSettings(ReadSlotSettings(), DefaultSlotSettings());
}

TEST_F(PlayerSettings, SaveLeavesOtherValuesAlone) {
  WriteFile("[General]\nPlayer1=Old\nPlayer9=Nikdo\nWindow=kept\n\n" + kNotANumber +
            "key=value\n");
  ASSERT_EQ(SaveSettings(DefaultSlotSettings()), std::nullopt);
  QSettings file(FilePath(), QSettings::IniFormat);
  EXPECT_EQ(file.value("Player1").toString(), "Kuna Skokanka");
  EXPECT_EQ(file.value("Player9").toString(), "Nikdo");
  EXPECT_EQ(file.value("Window").toString(), "kept");
  EXPECT_EQ(file.value("Other/key").toString(), "value");
  EXPECT_TRUE(std::isnan(file.value("Other/nan").toDouble()));
}

// The save is made beside the file, never in the temporary folder, which
// may be missing or unwritable.
class UnusableTemporaryFolder : public PlayerSettings,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(UnusableTemporaryFolder, DoesNotStopASave) {
  const QString temporary = Root() + QStringLiteral("/tmp");
  if (std::string(GetParam()) == "AFileInItsPlace") {
    QFile file(temporary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  AllSlotSettings changed = DefaultSlotSettings();
  changed[2] = {"Nový", 81, 87, true, false};
  std::optional<SaveFailure> failure;
  {
    const testing::TemporaryFolderAt unusable(temporary);
    failure = SaveSettings(changed);
  }

  EXPECT_EQ(failure, std::nullopt) << failure->Reason.toStdString();
  ExpectSameSettings(ReadSlotSettings(), changed);
}

INSTANTIATE_TEST_SUITE_P(PlayerSettings, UnusableTemporaryFolder,
                         ::testing::Values("Missing", "AFileInItsPlace"));

// A program that dies in the middle of a save must not leave a half-written
// file: the save writes a new file and renames it over the old one, never
// into the old one. A second name for the old file shows it untouched.
TEST_F(PlayerSettings, SaveReplacesTheFileInsteadOfWritingIntoIt) {
  const QByteArray old = "[General]\nPlayer1=Stará\nPlayer1L=65\n";
  WriteFile(old);
  const QString witness = Root() + QStringLiteral("/witness");
  ASSERT_EQ(::link(QFile::encodeName(FilePath()).constData(),
                   QFile::encodeName(witness).constData()), 0);

  ASSERT_EQ(SaveSettings(DefaultSlotSettings()), std::nullopt);

  QFile oldFile(witness);
  ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(oldFile.readAll(), old);
  EXPECT_TRUE(ReadFile().contains("Player1=Kuna Skokanka\n"));
  EXPECT_EQ(FolderEntries(), QStringList{"Vlnovec.conf"});
}

// Dotfile managers keep the file elsewhere and link to it: the link stays,
// and what it points to gets the new players, also when it is not there yet.
TEST_F(PlayerSettings, ASymbolicLinkStaysALinkAndItsTargetIsReplaced) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  const QString dotfiles = Root() + QStringLiteral("/dotfiles");
  ASSERT_TRUE(QDir().mkpath(dotfiles));
  const QString target = dotfiles + QStringLiteral("/Vlnovec.conf");
  ASSERT_TRUE(QFile::link(QStringLiteral("../dotfiles/Vlnovec.conf"), FilePath()));

  for (const char* name : {"První", "Druhý"}) {
    AllSlotSettings players = DefaultSlotSettings();
    players[0].Name = name;
    ASSERT_EQ(SaveSettings(players), std::nullopt);
    EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
    EXPECT_EQ(ReadSlotSettings()[0].Name, name);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(QByteArray("Player1=") + name));
  }
  EXPECT_EQ(FolderEntries(), QStringList{"Vlnovec.conf"});
  EXPECT_EQ(QDir(dotfiles).entryList(QDir::Files | QDir::Hidden), QStringList{"Vlnovec.conf"});
}

TEST_F(PlayerSettings, SaveKeepsTheFilesPermissions) {
  WriteFile("[General]\nPlayer1=Stará\n");
  ASSERT_TRUE(QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::WriteOwner));
  ASSERT_EQ(SaveSettings(DefaultSlotSettings()), std::nullopt);
  EXPECT_EQ(QFile::permissions(FilePath()), QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadUser | QFile::WriteUser);
}

}  // namespace
}  // namespace vlnovec
