// Asks the router for a port as a host would, with a lease of the caller's
// choosing, and prints each answer: "open A.B.C.D:PORT via UPnP", "refused
// WORDS", "not-public A.B.C.D", "no-router". Ends after the given seconds,
// removing the mapping first, and prints "closed".
//   port_map_probe PORT LEASE_SECONDS RUN_SECONDS
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "net/PortMapper.h"
#include "net/RouterAnswer.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: port_map_probe PORT LEASE_SECONDS RUN_SECONDS\n");
    return 2;
  }
  using vlnovec::net::MappingResult;
  vlnovec::net::PortMapper mapper({2000, std::uint32_t(std::atoi(argv[2]))});
  QObject::connect(&mapper, &vlnovec::net::PortMapper::Changed, [&mapper] {
    if (mapper.CurrentState() != vlnovec::net::PortMapper::State::Answered) return;
    const MappingResult& r = mapper.Result();
    const QString via = QString::fromLatin1(r.Via ? r.Via : "-");
    QString line;
    switch (r.What) {
      case MappingResult::Kind::Open:
        line = QStringLiteral("open %1:%2 via %3").arg(vlnovec::net::Ipv4Text(r.External)).arg(r.Port).arg(via);
        break;
      case MappingResult::Kind::Refused:
        line = QStringLiteral("refused %1 via %2").arg(r.Words, via);
        break;
      case MappingResult::Kind::NotPublic:
        line = QStringLiteral("not-public %1 via %2").arg(vlnovec::net::Ipv4Text(r.External), via);
        break;
      case MappingResult::Kind::NoRouter:
        line = QStringLiteral("no-router");
        break;
    }
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
  });
  mapper.Open(std::uint16_t(std::atoi(argv[1])));
  QTimer::singleShot(std::atoi(argv[3]) * 1000, &app, [&] {
    mapper.Finish();
    std::printf("closed\n");
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}
