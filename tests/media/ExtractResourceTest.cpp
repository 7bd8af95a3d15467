// Writing a sound resource to its temporary file, and the error box when that
// cannot be done.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "media/ExtractResource.h"
#include "MessageLog.h"
#include "resources/Resources.h"

namespace vlnovec {
namespace {

// Checks how ExtractResource writes a resource to a file, and what it does when it can't. The
// fixture gives each test a fresh folder and a MessageLog that answers the error box, so no test
// stops to wait for a click. A success is judged by the file: its name, bytes and mode, with no
// box shown. A failure is judged by an empty path, exactly one box and no file left behind.
class ExtractResourceTest : public ::testing::Test {
 protected:
  // QDir::System adds sockets, pipes and the like, which QDir::Files alone would leave out.
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::System); }

  QTemporaryDir folder_;
  testing::MessageLog boxes_;
};

struct Case {
  const char* ResName;
  const char* Ext;
};

class ExtractsEachSound : public ExtractResourceTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ExtractsEachSound, IntoAFreshOwnerOnlyTavFileHoldingExactlyTheBytes) {
  const Case c = GetParam();
  const std::string first = ExtractResource(nullptr, c.ResName, c.Ext, folder_.path());
  const std::string second = ExtractResource(nullptr, c.ResName, c.Ext, folder_.path());
  EXPECT_TRUE(boxes_.Shown().empty());
  ASSERT_FALSE(first.empty());
  // Extracting the same resource twice must give two files side by side; the second call may not
  // reuse or overwrite the first.
  EXPECT_NE(first, second);
  EXPECT_EQ(Files().size(), 2);

  const QFileInfo info(QString::fromStdString(first));
  EXPECT_EQ(info.absolutePath(), QDir(folder_.path()).absolutePath());
  // Six random characters stand between Tav and the extension, so a name looks like Tav, six
  // letters or digits, then .mid.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Tav[A-Za-z0-9]{6}\\.") + c.Ext + "$")
                  .match(info.fileName())
                  .hasMatch())
      << info.fileName().toStdString();

  QFile file(info.filePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const auto resource = FindResource(c.ResName, kRawDataResource);
  ASSERT_TRUE(resource);
  // Both sides are copied to vectors of unsigned bytes, since QByteArray holds char.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
            std::vector<std::uint8_t>(resource->begin(), resource->end()));

  struct stat st{};
  // lstat does not follow a symbolic link, so the checks below are about the path itself: a
  // regular file that only its owner may read and write.
  ASSERT_EQ(::lstat(first.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

INSTANTIATE_TEST_SUITE_P(Sounds, ExtractsEachSound,
                         ::testing::Values(Case{"RCDATA_MID1", "mid"}, Case{"RCDATA_WAV1", "wav"}));

TEST_F(ExtractResourceTest, GoesToTheUsersTemporaryFolderByDefault) {
  const QByteArray old = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(folder_.path()));
  // Leaves out the folder argument, so the folder has to come from TMPDIR.
  const std::string path = ExtractResource(nullptr, "RCDATA_WAV1", "wav");
  qputenv("TMPDIR", old);
  EXPECT_EQ(QFileInfo(QString::fromStdString(path)).absolutePath(),
            QDir(folder_.path()).canonicalPath());
}

TEST_F(ExtractResourceTest, MissingResourceGivesTheErrorBoxAndNoFile) {
  EXPECT_EQ(ExtractResource(nullptr, "RCDATA_MID9", "mid", folder_.path()), "");
  // ASSERT and not EXPECT, because the next line takes the first box and there must be one.
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  const MessageRequest& box = boxes_.Shown()[0];
  EXPECT_EQ(box.Text, QStringLiteral("Unable to save file from resource ID='RCDATA_MID9' of type "
                                     "'mid' due to error:\r\nFindResource failed"));
  EXPECT_EQ(box.Caption, QStringLiteral("Load from resource error"));
  EXPECT_EQ(box.Icon, QMessageBox::Critical);
  EXPECT_EQ(box.Buttons, QMessageBox::Ok);
  EXPECT_TRUE(Files().empty());
}

TEST_F(ExtractResourceTest, UnwritableFolderGivesTheErrorBoxNamingTheFile) {
  // A folder that does not exist fails for every user, while a write-protected one would not stop
  // root.
  const QString missing = folder_.filePath(QStringLiteral("gone"));
  EXPECT_EQ(ExtractResource(nullptr, "RCDATA_WAV1", "wav", missing), "");
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  const QString text = boxes_.Shown()[0].Text;
  EXPECT_TRUE(text.startsWith(QStringLiteral(
      "Unable to save file from resource ID='RCDATA_WAV1' of type 'wav' due to error:\r\n"
      "Cannot create file \"")))
      << text.toStdString();
  // The name still has its six X's: no file was created, so they were never filled in.
  EXPECT_TRUE(text.contains(missing + QStringLiteral("/TavXXXXXX.wav")));
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace vlnovec
