#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace vlnovec::testing {

// A fresh, empty config folder for each test. Qt works out the default
// folder once per process, so each test points it at its own.
class ConfigFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root_.path());
  }

  QString Root() const { return root_.path(); }
  QString Folder() const { return root_.path() + QStringLiteral("/Tav"); }
  QString FilePath() const { return Folder() + QStringLiteral("/Vlnovec.conf"); }

  void WriteFile(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray ReadFile() const {
    QFile file(FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Everything in the config folder, so a test can see nothing was left over.
  QStringList FolderEntries() const {
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private:
  QTemporaryDir root_;
};

}  // namespace vlnovec::testing
