// What saves killed half-way left behind goes at the next start, and only
// that: the game's own scratch files and folders, never a look-alike, and
// nothing while another program holds the settings lock.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "ConfigFolder.h"
#include "settings/SaveLeftovers.h"

namespace vlnovec {
namespace {

// Adds a private TMPDIR to the private config folder, because leftovers are looked for in both
// places.
class SaveLeftovers : public testing::ConfigFolder {
 protected:
  void SetUp() override {
    ConfigFolder::SetUp();
    ASSERT_TRUE(temporary_.isValid());
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // Done last, once the folder is known to exist; TearDown undoes the steps in reverse order.
    temporaryFolderAt_.emplace(temporary_.path());
  }
  void TearDown() override {
    temporaryFolderAt_.reset();
    ConfigFolder::TearDown();
  }

  QString Temporary() const { return temporary_.path(); }

  static void Make(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("[General]\n");
  }

  // QDir::System is needed to list the named pipe, which would otherwise seem to have been
  // removed. Sorting makes the lists comparable.
  static QStringList Entries(const QString& folder) {
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
  }

 private:
  QTemporaryDir temporary_;
  std::optional<testing::TemporaryFolderAt> temporaryFolderAt_;
};

TEST_F(SaveLeftovers, OnlyTheGamesOwnScratchFilesAndFoldersGo) {
  const QDir folder(Folder());
  // A scratch name is ".Vlnovec.conf." and six letters or digits, optionally followed by ".lock"
  // or a second such group. The first three names after the real file fit and go. The others each
  // miss by one detail: five characters, a foreign ending, a hyphen, another base name, no leading
  // dot.
  for (const char* name : {"Vlnovec.conf", ".Vlnovec.conf.Ab12Cd", ".Vlnovec.conf.Ab12Cd.lock",
                           ".Vlnovec.conf.Ab12Cd.Xy34Zw", ".Vlnovec.conf.Ab12C",
                           ".Vlnovec.conf.Ab12Cd.bak", ".Vlnovec.conf.Ab-2Cd", ".Jiny.conf.Ab12Cd",
                           "Vlnovec.conf.Ab12Cd"})
    Make(folder.filePath(name));
  // These three have fitting names but are a pipe, a link and a folder, so the name alone must not
  // decide.
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(".Vlnovec.conf.Fifo12")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("Vlnovec.conf"), folder.filePath(".Vlnovec.conf.Link12")));
  ASSERT_TRUE(folder.mkdir(QStringLiteral(".Vlnovec.conf.Dir123")));
  QStringList kept = {".Jiny.conf.Ab12Cd",     ".Vlnovec.conf.Ab-2Cd", ".Vlnovec.conf.Ab12C",
                      ".Vlnovec.conf.Ab12Cd.bak", ".Vlnovec.conf.Dir123", ".Vlnovec.conf.Fifo12",
                      ".Vlnovec.conf.Link12",  "Vlnovec.conf",         "Vlnovec.conf.Ab12Cd"};
  // Giving a file away needs root. "Nobody" has six letters, so only the owner tells this file
  // from a real leftover.
  if (::geteuid() == 0) {
    // Someone else's file, though named like ours.
    const QString foreign = folder.filePath(".Vlnovec.conf.Nobody");
    Make(foreign);
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    kept << ".Vlnovec.conf.Nobody";
  }
  kept.sort();

  const QDir temporary(Temporary());
  for (const char* name : {"vlnovec-Ab12Cd", "vlnovec-Ef34Gh", "vlnovec-e2e.Ab12Cd", "vlnovec-Ab12C",
                           "elsewhere"})
    ASSERT_TRUE(temporary.mkdir(name));
  // Every name here is one a save makes, so the folder goes with all its contents.
  for (const char* file : {"edited.conf", "edited.conf.lock", "edited.conf.Qw56Er", "check.conf"})
    Make(temporary.filePath(QStringLiteral("vlnovec-Ab12Cd/") + file));
  // One unknown file, notes.txt, keeps its whole folder, including the edited.conf beside it. The
  // last name fits the folder pattern but is a file, so it stays.
  for (const char* file : {"vlnovec-Ef34Gh/edited.conf", "vlnovec-Ef34Gh/notes.txt",
                           "vlnovec-e2e.Ab12Cd/edited.conf", "vlnovec-Ab12C/edited.conf",
                           "elsewhere/edited.conf", "vlnovec-File12"})
    Make(temporary.filePath(file));
  // A link with a fitting name must be neither removed nor followed: elsewhere/edited.conf would
  // be lost if it were taken for a scratch folder.
  ASSERT_TRUE(QFile::link(temporary.filePath("elsewhere"), temporary.filePath("vlnovec-Link12")));

  RemoveSaveLeftovers();

  EXPECT_EQ(Entries(Folder()), kept);
  EXPECT_EQ(Entries(Temporary()),
            (QStringList{"elsewhere", "vlnovec-Ab12C", "vlnovec-Ef34Gh", "vlnovec-File12",
                         "vlnovec-Link12", "vlnovec-e2e.Ab12Cd"}));
  EXPECT_EQ(Entries(temporary.filePath("vlnovec-Ef34Gh")), (QStringList{"edited.conf", "notes.txt"}));
  EXPECT_EQ(Entries(temporary.filePath("elsewhere")), QStringList{"edited.conf"});
}

TEST_F(SaveLeftovers, NothingGoesWhileAnotherProgramHoldsTheLock) {
  const QString scratchFile = QDir(Folder()).filePath(".Vlnovec.conf.Ab12Cd");
  const QString scratchFolder = QDir(Temporary()).filePath("vlnovec-Ab12Cd");
  Make(scratchFile);
  ASSERT_TRUE(QDir().mkdir(scratchFolder));
  Make(scratchFolder + "/edited.conf");
  // The lock lies beside the settings file, yet it has to protect the scratch folder in TMPDIR
  // too.
  QLockFile other(FilePath() + ".lock");
  ASSERT_TRUE(other.lock());

  RemoveSaveLeftovers();
  EXPECT_TRUE(QFile::exists(scratchFile));
  EXPECT_TRUE(QFile::exists(scratchFolder + "/edited.conf"));

  other.unlock();
  // The same call now removes both, so it was the lock that held it back and not the names.
  RemoveSaveLeftovers();
  EXPECT_FALSE(QFile::exists(scratchFile));
  EXPECT_FALSE(QFile::exists(scratchFolder));
}

}  // namespace
}  // namespace vlnovec
