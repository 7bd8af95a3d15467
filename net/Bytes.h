#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vlnovec::net {

// Appends numbers (little-endian) and short strings to a message.
class ByteWriter {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void I16(std::int16_t v) { U16(std::uint16_t(v)); }
  void I32(std::int32_t v) { U32(std::uint32_t(v)); }
  void Raw(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
  // A length byte, then the bytes; longer text is cut at 255 bytes.
  void Text(const std::string& text);

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads what ByteWriter wrote. Reading past the end fails the reader for
// good and gives zeros, so a decoder checks Ok() once at the end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  std::int16_t I16() { return std::int16_t(U16()); }
  std::int32_t I32() { return std::int32_t(U32()); }
  bool Raw(std::span<std::uint8_t> out);
  // A length byte and at most maxBytes bytes; a longer one fails the reader.
  std::string Text(std::size_t maxBytes);

  bool Ok() const { return ok_; }
  // Nothing failed and nothing is left over.
  bool AtCleanEnd() const { return ok_ && pos_ == data_.size(); }

 private:
  bool Take(std::size_t n);

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace vlnovec::net
