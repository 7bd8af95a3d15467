#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vlnovec::net {

// The UDP port a host listens on unless told otherwise.
inline constexpr std::uint16_t kDefaultPort = 24642;

// Raised whenever a message changes shape or the channel it may come on;
// both sides must agree on it.
inline constexpr std::uint16_t kProtocolVersion = 4;
// Opens the first message each way, so that another program's ENet peer is
// told apart from an older or newer Vlnovec.
inline constexpr std::array<std::uint8_t, 4> kGameTag = {'V', 'L', 'N', 'V'};

// Channel 0 carries, reliable and in order, the host's stream (table,
// rounds, results) and the guest's join; channel 1, unreliable, the turns
// both ways, each datagram repeating what was not acknowledged yet.
inline constexpr std::uint8_t kGameChannel = 0;
inline constexpr std::uint8_t kTurnChannel = 1;
// The most turn changes one message carries; more wait for the next one.
inline constexpr std::size_t kMaxTurnChanges = 96;
inline constexpr std::size_t kChannelCount = 2;

// Turns go out at once when they change, again this often while they are
// not acknowledged, and this often at the least so that the other side
// knows every tick since was without a change.
inline constexpr std::uint32_t kTurnRepeatMs = 20;
inline constexpr std::uint32_t kTurnHeartbeatMs = 100;
// A round's end also goes beside the turns for this long after it, 25
// copies: a guest that lost them all waits for the reliable resend.
inline constexpr std::uint32_t kEndCopiesMs = 500;
// How many of the last tick differences the clocks' offset is taken from.
inline constexpr std::size_t kSyncSamples = 16;
// Every this many ticks the host's settled state goes to the guests as a
// checksum; a multiple of the rollback's state stride.
inline constexpr std::uint32_t kCheckEvery = 64;
// A state for a guest to take over travels in parts of at most this much.
inline constexpr std::size_t kRepairPartBytes = 900;
// A guest that asked for the host's state ends its round without it after
// this long.
inline constexpr std::uint32_t kRepairWaitMs = 3000;

inline constexpr int kMaxGuests = 5;
// Peers beyond the guests, so that one more machine can still be told that
// the game is full instead of timing out.
inline constexpr int kSparePeers = 3;
// What one address may hold at once: a whole table of guests behind one
// router and one more to be told the game is full. Whatever one address
// throws at the host, the other peers stay free for everybody else.
inline constexpr int kPeersPerAddress = kMaxGuests + 1;
inline constexpr int kHostPeers = kPeersPerAddress + kMaxGuests + kSparePeers;

// A player's name as it travels: at most this many characters.
inline constexpr int kNameLength = 32;
inline constexpr std::size_t kChallengeSize = 16;
inline constexpr std::size_t kProofSize = 32;  // HMAC-SHA256
// No message of ours comes near this; ENet is told to refuse anything larger.
inline constexpr std::size_t kMaxMessageSize = 1024;

// A peer that answers nothing for this long is given up: within five
// seconds of going silent, and never for a few lost datagrams in a row.
inline constexpr std::uint32_t kPeerTimeoutMs = 4500;
// While a round runs a guest sends its turns at least every heartbeat, also
// while a dialog is open: one silent this long once it started the round has
// lost its link, and its worms go out now rather than play on until the
// general time-out. At 15 % loss each way a guest in a round went unheard
// for 210 ms at the most.
inline constexpr std::uint32_t kRoundSilenceMs = 1000;
// The table's round trips: taken afresh this often, shown up to this much.
inline constexpr int kRoundTripRefreshMs = 1000;
inline constexpr std::uint32_t kShownRoundTripMaxMs = 9999;
// ENet itself gives up on a message it keeps sending only after this long:
// its back-off between resends grows so fast at 15 % loss that it would
// give up on peers still heard many times a second; the silence above
// tells first.
inline constexpr std::uint32_t kResendGiveUpMs = 30000;
// A connect whose handshake is not done by then is forgotten, where ENet
// would hold it for half a minute. As long as a join may take: a slow,
// lossy link with a busy machine at either end can need several seconds,
// and a flood from one address never holds more than its own few peers.
inline constexpr int kHalfOpenMs = 5000;
// A peer that has not joined by then, counted from its first datagram, is
// let go: a real guest joins within a few round trips.
inline constexpr int kJoinDeadlineMs = 5000;
// ENet waits twice as long before each resend of a datagram lost again; on
// a lossy link a join, a round's start or end, or a repair would then wait
// seconds. A reliable message not acknowledged within the link's round trip
// (ENet's smoothed figure) and kResendSlackMs goes again, every time: a late
// acknowledgement costs a spare copy, a lost one no more than that wait.
// Never sooner than kLeastResendMs (a loopback's round trip is nothing),
// never later than kMostResendMs, which is also the wait while a join has
// no round trip yet.
inline constexpr std::uint32_t kResendSlackMs = 40;
inline constexpr std::uint32_t kLeastResendMs = 50;
inline constexpr std::uint32_t kMostResendMs = 400;
// Wrong passwords from one address: the first few are answered at once (a
// player mistyping), then one guess a second is looked at; an address
// quiet for a minute starts afresh.
inline constexpr int kFreeGuesses = 3;
inline constexpr int kGuessIntervalMs = 1000;
inline constexpr int kGuessMemoryMs = 60000;
// Lines of the same kind about one address: at most one in this time, and
// then how many more there were.
inline constexpr int kLogIntervalMs = 5000;
// How long a guest tries to reach a host, once it has its address.
inline constexpr int kConnectTimeoutMs = 5000;
// How long a guest waits for the name server to give the host's address.
inline constexpr int kLookupTimeoutMs = 5000;

}  // namespace vlnovec::net
