#pragma once

#include <QString>

#include "net/Messages.h"

namespace vlnovec::net {

// The password never travels: the host sends a fresh random challenge, the
// guest answers with an HMAC-SHA256 of it keyed with the password, and the
// host compares that with its own.
Challenge NewChallenge();
Proof AnswerChallenge(const QString& password, const Challenge& challenge);
// Compares in constant time, so the timing tells an attacker nothing.
bool ProofMatches(const Proof& a, const Proof& b);

}  // namespace vlnovec::net
