// Every translation file is complete and up to date with the sources: lupdate
// run over them finds no text left untranslated, none that has gone from the
// code, and every translation keeps its placeholders and line breaks.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/TranslationFiles.h"

namespace vlnovec::testing {
namespace {

std::string Placeholders(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
    found << match.captured();
  found.sort();
  return found.join(u' ').toStdString();
}

// The file as lupdate leaves it after reading today's sources, in a scratch copy.
std::vector<TranslatedMessage> Updated(const QString& committed, const QTemporaryDir& scratch) {
  const QString copy = scratch.filePath(QFileInfo(committed).fileName());
  if (!QFile::copy(committed, copy)) return {};
  QStringList arguments =
      QStringLiteral(VLNOVEC_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
  arguments << QStringLiteral("@" VLNOVEC_LUPDATE_LIST) << QStringLiteral("-ts") << copy;
  QProcess lupdate;
  lupdate.start(QStringLiteral(VLNOVEC_LUPDATE), arguments);
  if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
    ADD_FAILURE() << "lupdate failed: " << lupdate.readAllStandardError().toStdString();
    return {};
  }
  return ReadTranslationFile(copy);
}

class TranslationFile : public ::testing::TestWithParam<QString> {};

TEST_P(TranslationFile, IsCompleteAndUpToDateWithTheSources) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const std::vector<TranslatedMessage> messages = Updated(GetParam(), scratch);
  ASSERT_FALSE(messages.empty());
  for (const TranslatedMessage& m : messages) {
    SCOPED_TRACE((m.Context + u' ' + m.Source).toStdString());
    // "unfinished": new in the code, or not translated yet; "vanished" or
    // "obsolete": gone from the code (cmake --build ... --target update_translations).
    EXPECT_EQ(m.Type.toStdString(), "");
    EXPECT_FALSE(m.Translation.isEmpty());
    EXPECT_EQ(Placeholders(m.Translation), Placeholders(m.Source));
    EXPECT_EQ(m.Translation.count(u'\n'), m.Source.count(u'\n'));
  }
}

INSTANTIATE_TEST_SUITE_P(Every, TranslationFile, ::testing::ValuesIn(TranslationFiles()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return LanguageOfFile(info.param).toStdString();
                         });

}  // namespace
}  // namespace vlnovec::testing
