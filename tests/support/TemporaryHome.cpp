// Keeps every test program here away from the real home and config folders:
// they point at a temporary folder before anything can read them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace {

class TemporaryHome : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    const QByteArray config = QFile::encodeName(home_.path() + QStringLiteral("/config"));
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(config)));
    ::setenv("HOME", QFile::encodeName(home_.path()).constData(), 1);
    ::setenv("XDG_CONFIG_HOME", config.constData(), 1);
  }

 private:
  QTemporaryDir home_;
};

[[maybe_unused]] ::testing::Environment* const kTemporaryHome =
    ::testing::AddGlobalTestEnvironment(new TemporaryHome);

}  // namespace
