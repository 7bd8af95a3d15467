/*
 * Gives all pad events one Qt type, registered once because each registration yields another
 * number.
 */
#include "input/PadEvent.h"

namespace vlnovec {

PadEvent::PadEvent(Kind kind, std::uint16_t code) : QEvent(EventType()), kind_(kind), code_(code) {}

QEvent::Type PadEvent::EventType() {
  static const auto type = QEvent::Type(QEvent::registerEventType());
  return type;
}

}  // namespace vlnovec
