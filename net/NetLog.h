#pragma once

#include <QString>

namespace vlnovec {
struct TStandings;
}

namespace vlnovec::net {

// One line about the network to standard error, for whoever runs a host or
// looks into a problem: who came, who left, what was refused or dropped.
void NetLog(const QString& line);

// The standings after a round as the results dialog shows them, in one
// line: every machine of a network game logs it, so they can be compared.
QString StandingsLine(const TStandings& standings);

}  // namespace vlnovec::net
