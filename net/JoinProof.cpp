#include "net/JoinProof.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <algorithm>

namespace vlnovec::net {

namespace {
// Binds the answer to this use, so it is worth nothing anywhere else.
constexpr char kContext[] = "Vlnovec join v1:";
}  // namespace

Challenge NewChallenge() {
  Challenge nonce{};
  // The system's generator draws from the kernel's entropy: unpredictable.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(nonce.data()),
                                        qsizetype(nonce.size() / sizeof(quint32)));
  return nonce;
}

Proof AnswerChallenge(const QString& password, const Challenge& challenge) {
  QByteArray message(kContext);
  message.append(reinterpret_cast<const char*>(challenge.data()), qsizetype(challenge.size()));
  const QByteArray mac =
      QMessageAuthenticationCode::hash(message, password.toUtf8(), QCryptographicHash::Sha256);
  Proof proof{};
  std::copy_n(mac.constBegin(), std::min<qsizetype>(mac.size(), qsizetype(proof.size())),
              proof.begin());
  return proof;
}

bool ProofMatches(const Proof& a, const Proof& b) {
  std::uint8_t difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= std::uint8_t(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace vlnovec::net
