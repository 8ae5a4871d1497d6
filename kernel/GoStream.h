#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A readable byte stream: the only thing the SGF reader and the library reader need.
class TGoStream {
public:
  virtual ~TGoStream() = default;

  //Read one byte into b; false at the end of the data (b is then unchanged).
  virtual bool ReadByte(std::uint8_t& b) = 0;

  //Read up to count bytes into buffer; answers how many were read (0 at the end of the data).
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t count);

  //Set the read position back to the first byte.
  virtual void Rewind() = 0;

  //The whole data, when it lies in memory for as long as the stream lives, so that a reader can
  //work on it in place; false (and bytes unchanged) for a stream that can only be read.
  virtual bool InMemory(std::string_view& bytes) const;
};

// A stream over bytes held in memory; it owns a copy of them.
class TMemoryStream final : public TGoStream {
public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string bytes) : FData(std::move(bytes)) {}

  bool ReadByte(std::uint8_t& b) override;
  std::size_t Read(std::uint8_t* buffer, std::size_t count) override;
  void Rewind() override { FPosition = 0; }
  bool InMemory(std::string_view& bytes) const override;

  //The whole content, whatever the read position.
  const std::string& Bytes() const { return FData; }
  std::size_t Size() const { return FData.size(); }

  //Replace the content and rewind.
  void Assign(std::string bytes);

private:
  std::string FData;
  std::size_t FPosition = 0;
};

// A stream over bytes held elsewhere, which must outlive it: a record's text in its library.
class TViewStream final : public TGoStream {
public:
  //Read the given bytes, which are not copied.
  explicit TViewStream(std::string_view bytes) : FData(bytes) {}

  bool ReadByte(std::uint8_t& b) override;
  std::size_t Read(std::uint8_t* buffer, std::size_t count) override;
  void Rewind() override { FPosition = 0; }
  bool InMemory(std::string_view& bytes) const override;

private:
  std::string_view FData;
  std::size_t FPosition = 0;
};
