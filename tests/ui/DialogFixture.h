#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "support/GameRig.h"
#include "support/QtApplication.h"
#include <QMessageBox>
#include <QString>
#include <ostream>
#include <vector>

#include "engine/CollisionBitmap.h"
#include "engine/Random.h"
#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "support/Fakes.h"
#include "ui/MessageBox.h"

// Readable failures: texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace vlnovec {

// A Qt application for the widget tests, a match as a fresh installation
// starts it (slot 1 human, slot 2 computer, the rest off), and message boxes
// answered by the test instead of a player.
class DialogFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::EnsureQApplication();
  }

  DialogFixture() : game(window, clock, random, crashSound, mask) {
    game.BuildPlayers(DefaultSlotSettings());
    previousHandler_ = SetMessageBoxHandler([this](QWidget*, const MessageRequest& request) {
      messages.push_back(request);
      return answer;
    });
  }
  ~DialogFixture() override { SetMessageBoxHandler(previousHandler_); }

  testing::FakeWindow window;
  testing::FakeClock clock;
  MtRandom random{7};
  testing::RecordingCrashSound crashSound;
  CollisionBitmap mask;
  TGame game;

  std::vector<MessageRequest> messages;  // every box shown, in order
  QMessageBox::StandardButton answer = QMessageBox::Yes;

 private:
  MessageBoxHandler previousHandler_;
};

}  // namespace vlnovec
