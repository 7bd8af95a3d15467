/*
 * Writes and reads message fields byte by byte, low byte first, so the format does not depend on
 * the machine's byte order. The reading methods go through Take, which checks the length and moves
 * the position before they look back at the bytes.
 */
#include "net/Bytes.h"

#include <algorithm>

namespace vlnovec::net {

// 0x1234 goes out as 34 12.
void ByteWriter::U16(std::uint16_t v) {
  U8(std::uint8_t(v & 0xFF));
  U8(std::uint8_t(v >> 8));
}

void ByteWriter::U32(std::uint32_t v) {
  U16(std::uint16_t(v & 0xFFFF));
  U16(std::uint16_t(v >> 16));
}

void ByteWriter::Text(const std::string& text) {
  const std::size_t n = std::min<std::size_t>(text.size(), 255);
  U8(std::uint8_t(n));
  bytes_.insert(bytes_.end(), text.begin(), text.begin() + std::ptrdiff_t(n));
}

bool ByteReader::Take(std::size_t n) {
  // Subtracting cannot wrap, since pos_ never exceeds the size, whereas pos_ + n could.
  if (!ok_ || data_.size() - pos_ < n) {
    ok_ = false;
    return false;
  }
  pos_ += n;
  return true;
}

std::uint8_t ByteReader::U8() { return Take(1) ? data_[pos_ - 1] : 0; }

std::uint16_t ByteReader::U16() {
  if (!Take(2)) return 0;
  return std::uint16_t(data_[pos_ - 2] | (data_[pos_ - 1] << 8));
}

std::uint32_t ByteReader::U32() {
  // Separate statements fix the order of the two reads, which operands of one expression would
  // not.
  const std::uint32_t low = U16();
  const std::uint32_t high = U16();
  return low | (high << 16);
}

bool ByteReader::Raw(std::span<std::uint8_t> out) {
  if (!Take(out.size())) return false;
  std::copy_n(data_.begin() + std::ptrdiff_t(pos_ - out.size()), out.size(), out.begin());
  return true;
}

std::string ByteReader::Text(std::size_t maxBytes) {
  const std::size_t n = U8();
  // Failing first makes Take refuse as well, so an overlong text yields an empty string.
  if (n > maxBytes) ok_ = false;
  if (!Take(n)) return {};
  const auto* begin = reinterpret_cast<const char*>(data_.data() + pos_ - n);
  return std::string(begin, n);
}

}  // namespace vlnovec::net
