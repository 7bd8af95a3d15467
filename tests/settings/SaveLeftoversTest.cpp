// What saves killed half-way left behind goes at the next start, and only
// that: the game's own scratch files, never a look-alike, and nothing while
// another program holds the settings lock.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <sys/stat.h>
#include <unistd.h>

#include "ConfigFolder.h"
#include "settings/SaveLeftovers.h"

namespace vlnovec {
namespace {

// Fills the settings folder with scratch files and look-alikes, runs RemoveSaveLeftovers and
// compares what is left with a list of names. SetUp makes the folder, since no save has run to
// create it; Make drops in small regular files, and Entries lists the folder sorted. The second
// test runs the same call with the lock held and again after its release.
class SaveLeftovers : public testing::ConfigFolder {
 protected:
  void SetUp() override {
    ConfigFolder::SetUp();
    ASSERT_TRUE(QDir().mkpath(Folder()));
  }

  static void Make(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("[General]\n");
  }

  static QStringList Entries(const QString& folder) {
    // Hidden is needed for names that begin with a dot, System for the named pipe; without them a
    // wrongly kept or removed entry would go unnoticed.
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
  }
};

TEST_F(SaveLeftovers, OnlyTheGamesOwnScratchFilesGo) {
  const QDir folder(Folder());
  // Three of these go: the name with six letters or digits at its end, and that name with .lock or
  // another six added. The rest miss by one detail, such as five characters, a dash, another base
  // name or no leading dot.
  for (const char* name : {"Vlnovec.conf", ".Vlnovec.conf.Ab12Cd", ".Vlnovec.conf.Ab12Cd.lock",
                           ".Vlnovec.conf.Ab12Cd.Xy34Zw", ".Vlnovec.conf.Ab12C",
                           ".Vlnovec.conf.Ab12Cd.bak", ".Vlnovec.conf.Ab-2Cd", ".Jiny.conf.Ab12Cd",
                           "Vlnovec.conf.Ab12Cd"})
    Make(folder.filePath(name));
  // Fifo12, Link12 and Dir123 have the right six characters, so only their type can keep them. The
  // link points to a regular file, so it must be judged itself and not by its target.
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(".Vlnovec.conf.Fifo12")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("Vlnovec.conf"), folder.filePath(".Vlnovec.conf.Link12")));
  ASSERT_TRUE(folder.mkdir(QStringLiteral(".Vlnovec.conf.Dir123")));
  QStringList kept = {".Jiny.conf.Ab12Cd",     ".Vlnovec.conf.Ab-2Cd", ".Vlnovec.conf.Ab12C",
                      ".Vlnovec.conf.Ab12Cd.bak", ".Vlnovec.conf.Dir123", ".Vlnovec.conf.Fifo12",
                      ".Vlnovec.conf.Link12",  "Vlnovec.conf",         "Vlnovec.conf.Ab12Cd"};
  if (::geteuid() == 0) {
    // Someone else's file, though named like ours.
    const QString foreign = folder.filePath(".Vlnovec.conf.Nobody");
    Make(foreign);
    // Only root may give a file away, so this case is left out for other users. The name fits the
    // pattern and the file is a regular one, which leaves the owner as the sole difference.
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    kept << ".Vlnovec.conf.Nobody";
  }
  kept.sort();

  RemoveSaveLeftovers();

  // Equality checks both sides: no look-alike is gone, and no scratch file remains, nor a lock
  // file from the cleanup itself.
  EXPECT_EQ(Entries(Folder()), kept);
}

TEST_F(SaveLeftovers, NothingGoesWhileAnotherProgramHoldsTheLock) {
  const QString scratchFile = QDir(Folder()).filePath(".Vlnovec.conf.Ab12Cd");
  Make(scratchFile);
  QLockFile other(FilePath() + ".lock");
  ASSERT_TRUE(other.lock());

  RemoveSaveLeftovers();
  EXPECT_TRUE(QFile::exists(scratchFile));

  other.unlock();
  // The same file goes once the lock is free, which proves that the first call spared it because
  // of the lock and not its name.
  RemoveSaveLeftovers();
  EXPECT_FALSE(QFile::exists(scratchFile));
}

}  // namespace
}  // namespace vlnovec
