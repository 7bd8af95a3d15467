/*
 * Keeps settings tests away from the user's own files by pointing environment variables at
 * temporary folders. The fixture's SetUp saves XDG_CONFIG_HOME and aims it at a new folder, and
 * TearDown puts the saved value back. In between, its helpers build paths under that folder and
 * write, read or list what is there. TMPDIR is redirected separately, by an object whose scope
 * sets how long the change lasts.
 */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

namespace vlnovec::testing {

// A fresh, empty config folder for each test.
class ConfigFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.path()));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", oldConfigHome_); }

  QString Root() const { return root_.path(); }
  QString Folder() const { return root_.path() + QStringLiteral("/Tav"); }
  QString FilePath() const { return Folder() + QStringLiteral("/Vlnovec.conf"); }

  // A failed ASSERT returns from this helper only, so the calling test runs on with the failure
  // recorded.
  void WriteFile(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray ReadFile() const {
    QFile file(FilePath());
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Everything in the config folder, so a test can see nothing was left over.
  QStringList FolderEntries() const {
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private:
  QTemporaryDir root_;
  QByteArray oldConfigHome_;
};

// Points TMPDIR at path for as long as it lives.
class TemporaryFolderAt {
 public:
  explicit TemporaryFolderAt(const QString& path) {
    if (qEnvironmentVariableIsSet("TMPDIR")) old_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(path));
  }
  ~TemporaryFolderAt() {
    if (old_)
      qputenv("TMPDIR", *old_);
    else
      qunsetenv("TMPDIR");
  }
  TemporaryFolderAt(const TemporaryFolderAt&) = delete;
  TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

 private:
  // Empty when TMPDIR was not set at all, which must be undone by unsetting it, not by setting it
  // to an empty string.
  std::optional<QByteArray> old_;
};

}  // namespace vlnovec::testing
