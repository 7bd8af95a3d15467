// A save that cannot be done: it is reported with the file and the reason,
// and the file keeps, byte for byte, what it held.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ConfigFolder.h"
#include "engine/Random.h"
#include "settings/FileReplace.h"
#include "settings/PlayerSettings.h"
#include "settings/SaveFailureReport.h"
#include "settings/SaveReason.h"
#include "notify/MessageRequest.h"

namespace vlnovec {
namespace {

using SaveFailureTest = testing::ConfigFolder;

// Each test puts some obstacle in the way of SaveSettings, then checks the returned SaveFailure
// and what is left on disk. The obstacles come from a FileWrites that fails on demand, from real
// limits of the system such as permissions, file size and a full tmpfs, or from something at the
// settings path or its lock path. ChangedPlayers supplies the new content and differs from the
// defaults, so a save that got through would show in the file. Where a save might block for good,
// SaveWithin runs it in a child process under a deadline.
AllSlotSettings ChangedPlayers() {
  AllSlotSettings players = DefaultSlotSettings();
  players[0].Name = "Nový hráč s dlouhým jménem, který se musí vejít";
  players[4].Active = true;
  return players;
}

// About 10 KB: the players and a section of another program's keys.
QByteArray LargeOldFile() {
  QByteArray text = "[General]\nPlayer1=Stará\nPlayer1L=65\n\n[Other]\n";
  for (int i = 0; text.size() < 10000; ++i)
    text += "key" + QByteArray::number(i) + "=some longer value kept between runs\n";
  return text;
}

// Writes that fail part-way, as a disk that fills up or breaks would.
class FailingWrites : public FileWrites {
 public:
  FailingWrites(std::size_t bytesBeforeFailure, int writeError, int syncError)
      : left_(bytesBeforeFailure), writeError_(writeError), syncError_(syncError) {}

  ssize_t Write(int fd, const char* data, std::size_t size) override {
    // The budget is spent, so this call fails as the system call would: -1, with the cause in
    // errno.
    if (left_ == 0 && writeError_ != 0) {
      errno = writeError_;
      return -1;
    }
    // A call larger than the budget becomes a short write instead of an error. With 4096 left, a
    // call for 10000 bytes writes 4096 and brings left_ to 0, and the next call fails. The caller
    // thus has to cope with a partial write first.
    const std::size_t now = writeError_ != 0 ? std::min(size, left_) : size;
    left_ -= std::min(left_, now);
    return FileWrites::Write(fd, data, now);
  }
  int SyncToDisk(int fd) override {
    // A failing flush comes after writes that all succeeded, so an error seen only here must still
    // keep the new file from replacing the old one.
    if (syncError_ == 0) return FileWrites::SyncToDisk(fd);
    errno = syncError_;
    return -1;
  }

 private:
  std::size_t left_;
  int writeError_;
  int syncError_;
};

struct InjectedFailure {
  const char* what;
  std::size_t bytesBeforeFailure;
  int writeError;
  int syncError;
  // When this is null, the expected text is strerror of syncError, so such a case needs a sync
  // error.
  const char* reason;  // nothing: the system's own words
};

class InjectedSaveFailure : public SaveFailureTest,
                            public ::testing::WithParamInterface<InjectedFailure> {};

TEST_P(InjectedSaveFailure, LeavesTheOldFileByteForByteAndNothingElse) {
  const InjectedFailure& f = GetParam();
  const QByteArray old = LargeOldFile();
  WriteFile(old);
  FailingWrites io(f.bytesBeforeFailure, f.writeError, f.syncError);

  // The writes object goes in as the second argument; the other tests leave it out and use the
  // real file system.
  const std::optional<SaveFailure> failure = SaveSettings(ChangedPlayers(), io);

  ASSERT_TRUE(failure.has_value()) << f.what;
  EXPECT_EQ(failure->File, FilePath());
  EXPECT_EQ(failure->Reason, f.reason ? QString(f.reason)
                                      : QString::fromLocal8Bit(std::strerror(f.syncError)));
  // Content and folder are both checked: the old bytes must be intact, and no half-written scratch
  // file or lock may lie beside them.
  EXPECT_EQ(ReadFile(), old);
  EXPECT_EQ(FolderEntries(), QStringList{"Vlnovec.conf"});
}

INSTANTIATE_TEST_SUITE_P(
    SaveFailureTest, InjectedSaveFailure,
    ::testing::Values(
        InjectedFailure{"disk full at once", 0, ENOSPC, 0, "na disku není dost místa"},
        InjectedFailure{"disk full after one block", 4096, ENOSPC, 0, "na disku není dost místa"},
        InjectedFailure{"quota", 100, EDQUOT, 0, "je vyčerpána disková kvóta"},
        InjectedFailure{"I/O error on the flush", 0, 0, EIO, nullptr}));

TEST_F(SaveFailureTest, AFileInTheWayOfTheFolderIsReported) {
  // Works for root too, who may write into any folder.
  QFile blocker(Folder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  const std::optional<SaveFailure> failure = SaveSettings(ChangedPlayers());
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->File, FilePath());
  // Only the presence of a reason is checked, not its wording.
  EXPECT_FALSE(failure->Reason.isEmpty());
  // The blocker was created empty, so a size of 0 shows that nothing was written into it.
  EXPECT_EQ(QFileInfo(Folder()).size(), 0);
}

// Files may grow to a few hundred bytes only: the process gets an error
// instead of a signal when it writes more.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the save can report.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without special rights.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is lifted before the signal handler comes back; in the other order a write in
  // between could still kill the process.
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

TEST_F(SaveFailureTest, AFileSizeLimitIsReportedAndTheOldFileStaysWhole) {
  const QByteArray old = "[General]\nPlayer1=Stará\nPlayer1L=65\n";
  WriteFile(old);
  std::optional<SaveFailure> failure;
  {
    // The old file has 37 bytes and fits under 300, while the new one with six players does not.
    // The limit holds for the whole process, so the block ends before the checks, which may write
    // output of their own.
    const FileSizeLimit limit(300);
    failure = SaveSettings(ChangedPlayers());
  }
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(ReadFile(), old);
  EXPECT_EQ(FolderEntries(), QStringList{"Vlnovec.conf"});
}

TEST_F(SaveFailureTest, AReadOnlyFolderIsReportedAndTheOldFileStaysWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const QByteArray old = "[General\nPlayer1=Kuna\n";
  WriteFile(old);
  // Creating, renaming and removing entries need write permission on the folder, not on the file.
  // The mode is put back right after the save, ahead of the ASSERT lines, which could leave the
  // test early.
  ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0555), 0);
  const std::optional<SaveFailure> failure = SaveSettings(ChangedPlayers());
  ::chmod(QFile::encodeName(Folder()).constData(), 0755);

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Reason, "chybí oprávnění k zápisu");
  EXPECT_EQ(ReadFile(), old);
}

// The real thing: a small file system filled to the brim, with the old file
// larger than the room left.
TEST_F(SaveFailureTest, AFullFileSystemLeavesTheOldFileByteForByte) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
  ASSERT_TRUE(QDir().mkpath(Folder()));
  const QByteArray folder = QFile::encodeName(Folder());
  // The mount hides the folder beneath it and holds 64 KB in all, so the old file has to be
  // written after it, not before.
  if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  const QByteArray old = LargeOldFile();
  WriteFile(old);
  {
    QFile filler(Folder() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'f');
    // QFile buffers what it is given, so the lack of room may show only in flush; without that
    // call the loop could not rely on write alone to notice it.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }

  const std::optional<SaveFailure> failure = SaveSettings(ChangedPlayers());
  // Content and names are collected before the unmount, which takes the tmpfs contents away. The
  // checks wait until after it, because a failed ASSERT would return with the file system still
  // mounted.
  const QByteArray after = ReadFile();
  QStringList entries = FolderEntries();
  entries.sort();
  ::umount(folder.constData());

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Reason, "na disku není dost místa");
  EXPECT_EQ(after, old);
  // The upper-case V sorts before the lower-case f. The filler stays, so the room was still
  // missing while the save ran.
  EXPECT_EQ(entries, (QStringList{"Vlnovec.conf", "filler"}));
}

TEST_F(SaveFailureTest, ANamedPipeIsNeitherReadNorReplaced) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(FilePath()).constData(), 0644), 0);

  // Opening a pipe for reading normally blocks until a writer appears, so a read that did not
  // check the file type first would hang here.
  EXPECT_EQ(ReadSlotSettings()[0].Name, DefaultSlotSettings()[0].Name);
  const std::optional<SaveFailure> failure = SaveSettings(ChangedPlayers());

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Reason, "na jeho místě není obyčejný soubor");
  struct stat info {};
  // lstat looks at the entry itself, so this shows that the pipe is still in place and no regular
  // file was renamed over it.
  ASSERT_EQ(::lstat(QFile::encodeName(FilePath()).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(SaveFailureTest, AnotherProgramsLockIsWaitedForAboutASecondOnly) {
  const QByteArray old = "[General]\nPlayer1=Stará\n";
  WriteFile(old);
  QLockFile other(FilePath() + ".lock");
  ASSERT_TRUE(other.lock());

  QElapsedTimer waited;
  waited.start();
  const std::optional<SaveFailure> failure = SaveSettings(ChangedPlayers());

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Reason, "soubor má zamčený jiný program");
  // The bound is far above the one second expected, to allow for a slow machine, yet it still
  // catches a wait without end.
  EXPECT_LT(waited.elapsed(), 5000);
  EXPECT_EQ(ReadFile(), old);

  other.unlock();
  // With the lock released the same save goes through, so the lock alone was what stopped it.
  EXPECT_EQ(SaveSettings(ChangedPlayers()), std::nullopt);
}

struct LeftLock {
  const char* name;
  // Decides whether the test takes an flock on the file before saving.
  bool heldByAProcess;  // a live holder keeps an flock on it, as QLockFile does
  // The expected outcome: true when the save should take the lock over and succeed.
  bool saved;
};

void PrintTo(const LeftLock& lock, std::ostream* out) { *out << lock.name; }

class EmptyLockFile : public SaveFailureTest, public ::testing::WithParamInterface<LeftLock> {};

// What a kill right after QLockFile created its file leaves: an empty lock
// file, written a while ago. Nobody holds it, so the next save takes it
// over; one that some process holds is still waited for.
TEST_P(EmptyLockFile, IsTakenOverOnlyWhenNoProcessHoldsIt) {
  const QByteArray old = "[General]\nPlayer1=Stará\n";
  WriteFile(old);
  const QByteArray lockPath = QFile::encodeName(FilePath() + ".lock");
  const int fd = ::open(lockPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  // Access and modification time are both set ten seconds back. An empty lock file made just now
  // could belong to a program that has not yet written its details into it.
  const timespec longAgo[2] = {{::time(nullptr) - 10, 0}, {::time(nullptr) - 10, 0}};
  ASSERT_EQ(::futimens(fd, longAgo), 0);
  if (GetParam().heldByAProcess) {
    // An flock belongs to the open file description, so this one also conflicts with a descriptor
    // the save opens itself in the same process. It lasts until fd is closed, which is why the
    // close comes after the save.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  }

  const std::optional<SaveFailure> failure = SaveSettings(ChangedPlayers());
  ::close(fd);

  if (GetParam().saved) {
    // The streamed text is evaluated only when the check fails, so an empty failure is not
    // dereferenced.
    EXPECT_EQ(failure, std::nullopt) << failure->Reason.toStdString();
    EXPECT_EQ(ReadSlotSettings()[0].Name, ChangedPlayers()[0].Name);
    EXPECT_FALSE(QFile::exists(FilePath() + ".lock")) << "the lock was not let go";
  } else {
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Reason, "soubor má zamčený jiný program");
    EXPECT_EQ(ReadFile(), old);
    EXPECT_TRUE(QFile::exists(FilePath() + ".lock")) << "a held lock was removed";
  }
}

INSTANTIATE_TEST_SUITE_P(SaveFailureTest, EmptyLockFile,
                         ::testing::Values(LeftLock{"NobodyHoldsIt", false, true},
                                           LeftLock{"AProcessHoldsIt", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Saves in a child process and gives the failure reason ("" for success),
// or nothing when the save has not returned within the limit, so that a save
// stuck on a pipe or a device fails the test instead of hanging it. The
// child's memory is capped: an endless read of a device ends there too.
std::optional<std::string> SaveWithin(std::chrono::seconds limit, const AllSlotSettings& players) {
  int out[2];
  if (::pipe(out) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    // The cap is 2 GiB of address space (2 << 30 bytes), set in the child only, so the test
    // process keeps its own limit.
    const rlimit memory{rlim_t(2) << 30, rlim_t(2) << 30};
    ::setrlimit(RLIMIT_AS, &memory);
    const std::optional<SaveFailure> failure = SaveSettings(players);
    const std::string reply = "saved:" + (failure ? failure->Reason.toStdString() : std::string());
    // The child leaves with _exit right after this, so it runs none of the exit handlers and
    // flushes none of the output buffers it inherited from the test program.
    [[maybe_unused]] const ssize_t n = ::write(out[1], reply.data(), reply.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string reply;
  // The parent has closed its copy of the write end by now. Were it open, read would not report
  // end of file when the child exits.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool ended = false;
  while (!ended && child > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{out[0], POLLIN, 0};
    // Each round waits only for what is left of the limit, so a reply that comes in pieces does
    // not extend it.
    if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) == 0) break;
    char buffer[256];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n > 0) reply.append(buffer, std::size_t(n));
    // Zero bytes mean the child closed its end. An interrupted read is tried again, and other
    // errors end the loop.
    ended = n == 0 || (n < 0 && errno != EINTR);
  }
  ::close(out[0]);
  if (child > 0) {
    // A child that is still stuck must be killed first, or the waitpid after it, which reaps the
    // process, would itself hang.
    if (!ended) ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  if (!ended || !reply.starts_with("saved:")) return std::nullopt;
  return reply.substr(6);
}

struct LockInTheWay {
  const char* name;
  // A failed ASSERT inside make leaves only make, not the test; the lstat that follows the call
  // then stops the test if nothing was created.
  void (*make)(const QByteArray& lockPath);
};

void PrintTo(const LockInTheWay& lock, std::ostream* out) { *out << lock.name; }

class ForeignLockPath : public SaveFailureTest, public ::testing::WithParamInterface<LockInTheWay> {};

// Anything at the lock's path that is not a regular file belongs to some
// other program; reading it could block for good (a pipe) or never end (a
// device).
TEST_P(ForeignLockPath, CountsAsHeldByAnotherProgramAndIsLeftAlone) {
  const QByteArray old = "[General]\nPlayer1=Stará\n";
  WriteFile(old);
  const QByteArray lockPath = QFile::encodeName(FilePath() + ".lock");
  GetParam().make(lockPath);
  struct stat before {};
  // lstat does not follow links, so for LinkToADevice this records the link and not the device
  // behind it.
  ASSERT_EQ(::lstat(lockPath.constData(), &before), 0);

  const std::optional<std::string> reason = SaveWithin(std::chrono::seconds(30), ChangedPlayers());

  ASSERT_TRUE(reason.has_value()) << "FAIL: the save did not return within 30 s";
  EXPECT_EQ(*reason, "soubor má zamčený jiný program");
  EXPECT_EQ(ReadFile(), old);
  struct stat after {};
  ASSERT_EQ(::lstat(lockPath.constData(), &after), 0);
  // The mode includes the file type. Together with the inode number it shows whether the entry was
  // swapped for another.
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

INSTANTIATE_TEST_SUITE_P(
    SaveFailureTest, ForeignLockPath,
    ::testing::Values(
        LockInTheWay{"NamedPipe",
                     [](const QByteArray& path) { ASSERT_EQ(::mkfifo(path.constData(), 0644), 0); }},
        LockInTheWay{"LinkToADevice",
                     [](const QByteArray& path) { ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFailureReport, NamesTheFileTheReasonAndWhatIsKept) {
  std::vector<MessageRequest> shown;
  // The handler records the request and answers Ok, so no dialog opens. It refers to the local
  // vector, so the previous handler is restored before the first ASSERT could leave the test.
  const MessageBoxHandler previous = SetMessageBoxHandler(
      [&shown](QWidget*, const MessageRequest& request) {
        shown.push_back(request);
        return QMessageBox::Ok;
      });
  ReportSaveFailure(nullptr, SaveFailure{"/home/hráč/.config/Tav/Vlnovec.conf",
                                         SaveFailureReason(EACCES)});
  SetMessageBoxHandler(previous);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Icon, QMessageBox::Warning);
  EXPECT_EQ(shown[0].Caption, "Vlnovec");
  EXPECT_EQ(shown[0].Text,
            "Nastavení hráčů se nepodařilo uložit do souboru "
            "„/home/hráč/.config/Tav/Vlnovec.conf“: chybí oprávnění k zápisu. "
            "Hráči uložení v něm dříve zůstávají beze změny.");
  EXPECT_EQ(shown[0].Buttons, QMessageBox::Ok);
}

TEST(SaveFailureReason, CommonReasonsAreCzechTheRareOnesTheSystems) {
  EXPECT_EQ(SaveFailureReason(EROFS), "systém souborů je jen pro čtení");
  // Two error codes may share one Czech text, as missing permission does here and "not a regular
  // file" does on the next line.
  EXPECT_EQ(SaveFailureReason(EPERM), SaveFailureReason(EACCES));
  EXPECT_EQ(SaveFailureReason(EISDIR), SaveFailureReason(kErrorNotRegularFile));
  EXPECT_EQ(SaveFailureReason(ENAMETOOLONG), QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
}

}  // namespace
}  // namespace vlnovec
