#pragma once

#include <QEvent>
#include <cstdint>

namespace vlnovec {

// What a pad did, delivered to widgets like a key event: a turn input
// pressed or released (with its code), or Start or Back pressed. A widget
// that takes it accepts it; otherwise it goes on to the widget's parent.
class PadEvent final : public QEvent {
 public:
  enum class Kind { Press, Release, Start, Back };

  PadEvent(Kind kind, std::uint16_t code = 0);

  // The one event type of every PadEvent.
  static QEvent::Type EventType();

  Kind What() const { return kind_; }
  std::uint16_t Code() const { return code_; }

 private:
  Kind kind_;
  std::uint16_t code_;
};

}  // namespace vlnovec
