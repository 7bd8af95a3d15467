// A save that cannot be done: it is reported with the file and the reason,
// and the file keeps what it held.
#include <gtest/gtest.h>

#include <QFile>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ConfigFolder.h"
#include "engine/Random.h"
#include "settings/PlayerSettings.h"
#include "settings/SaveChecks.h"
#include "settings/SaveFailureReport.h"
#include "ui/MessageBox.h"

namespace vlnovec {
namespace {

using SaveFailureTest = testing::ConfigFolder;

std::vector<TWorm> DefaultWorms() {
  MtRandom random(1);
  return BuildSlots(DefaultSlotSettings(), random);
}

// Files may grow to a few hundred bytes only, like a disk that is all but
// full. The process gets an error instead of a signal when it writes more.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(SaveFailureTest, AFileInTheWayOfTheFolderIsReported) {
  // Works for root too, who may write into any folder.
  QFile blocker(Folder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  const std::optional<SaveFailure> failure = SaveSettings(DefaultWorms());
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->File, FilePath());
  EXPECT_FALSE(failure->Reason.isEmpty());
  EXPECT_EQ(QFileInfo(Folder()).size(), 0);
}

TEST_F(SaveFailureTest, AFullDiskIsReportedAndTheOldFileStaysWhole) {
  const QByteArray old = "[General]\nPlayer1=Stará\nPlayer1L=65\n";
  WriteFile(old);
  std::optional<SaveFailure> failure;
  {
    const FileSizeLimit limit(300);
    failure = SaveSettings(DefaultWorms());
  }
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->File, FilePath());
  EXPECT_EQ(failure->Reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_EQ(ReadFile(), old);
  EXPECT_EQ(FolderEntries(), QStringList{"Vlnovec.conf"});
}

TEST_F(SaveFailureTest, AReadOnlyFolderIsReportedAndTheOldFileStaysWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  // Junk that Qt cannot parse hides a later write error in its status.
  const QByteArray old = "[General\nPlayer1=Kuna\n";
  WriteFile(old);
  ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0555), 0);
  const std::optional<SaveFailure> failure = SaveSettings(DefaultWorms());
  ::chmod(QFile::encodeName(Folder()).constData(), 0755);

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Reason, QString::fromLocal8Bit(std::strerror(EACCES)));
  EXPECT_EQ(ReadFile(), old);
}

TEST(SaveFailureReport, NamesTheFileAndTheReasonInAWarning) {
  std::vector<MessageRequest> shown;
  const MessageBoxHandler previous = SetMessageBoxHandler(
      [&shown](QWidget*, const MessageRequest& request) {
        shown.push_back(request);
        return QMessageBox::Ok;
      });
  ReportSaveFailure(nullptr, SaveFailure{"/home/hráč/.config/Tav/Vlnovec.conf", "Permission denied"});
  SetMessageBoxHandler(previous);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Icon, QMessageBox::Warning);
  EXPECT_EQ(shown[0].Caption, "Vlnovec");
  EXPECT_EQ(shown[0].Text,
            "Nastavení hráčů se nepodařilo uložit do souboru "
            "„/home/hráč/.config/Tav/Vlnovec.conf“: Permission denied.");
  EXPECT_EQ(shown[0].Buttons, QMessageBox::Ok);
}

// A file cut short by a failed write is told from one written whole.
TEST(SavedFileCheck, FindsEveryKeyAndTheFinalLineBreak) {
  const QStringList keys{"Player1", "Player1L"};
  EXPECT_TRUE(IniTextHoldsKeys("[General]\nPlayer1=Kuna\nPlayer1L=37\n", keys));
  EXPECT_TRUE(IniTextHoldsKeys("[General]\nPlayer1=\nOther=1\nPlayer1L=37\n", keys));
  EXPECT_FALSE(IniTextHoldsKeys("[General]\nPlayer1=Kuna\nPlayer1L=37", keys));
  EXPECT_FALSE(IniTextHoldsKeys("[General]\nPlayer1=Kuna\nPlay", keys));
  EXPECT_FALSE(IniTextHoldsKeys("[General]\nPlayer1=Kuna\n", keys));
  EXPECT_FALSE(IniTextHoldsKeys("[General]\nPlayer1L=37\nPlayer1\n", keys));
  EXPECT_FALSE(IniTextHoldsKeys("", keys));
}

}  // namespace
}  // namespace vlnovec
