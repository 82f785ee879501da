/*
 * Writes numbered PDF objects through one buffer and remembers the byte offset of each for the
 * cross-reference table. An object's number comes from Reserve, so others can refer to it before
 * Write or WriteStream puts it out. Finish comes last, when every offset is known. The first write
 * error is kept and reported there; the descriptor stays open for the caller.
 */
#include "printer/pdf_objects.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ft {

namespace {

// Written out whenever the buffer holds this much.
constexpr std::size_t FlushSize = 64 * 1024;

}  // namespace

std::string PdfNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", value);
  std::string number = text;
  // "%.5f" always prints a point, so zeros of the whole part survive: "100.00000" becomes "100."
  // and then "100".
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  // A tiny negative value rounds to "-0.00000", which the trimming leaves as "-0".
  if (number == "-0") number = "0";
  return number;
}

std::string PdfString(std::string_view text) {
  std::string out = "(";
  for (char c : text) {
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out + ")";
}

std::string Deflated(std::string_view bytes) {
  // size goes in as the room available and comes back as the length used, to which the string is
  // then cut.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  const int result = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                               reinterpret_cast<const Bytef*>(bytes.data()),
                               static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION);
  if (result != Z_OK) throw std::bad_alloc();  // compressBound leaves room: only memory fails
  out.resize(size);
  return out;
}

PdfObjects::PdfObjects(int out) : out_(out) {
  // The second line's bytes above 127 tell a transfer that the file is binary.
  Put("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n");
}

int PdfObjects::Reserve() {
  places_.push_back(0);
  return static_cast<int>(places_.size());
}

void PdfObjects::Begin(int object) {
  // Taken before the object's first byte is added. The sum holds across a flush, which moves bytes
  // from the buffer to the written count.
  places_[static_cast<std::size_t>(object - 1)] = written_ + buffer_.size();
  Put(std::to_string(object) + " 0 obj\n");
}

void PdfObjects::Write(int object, std::string_view text) {
  Begin(object);
  Put(text);
  Put("\nendobj\n");
}

void PdfObjects::WriteStream(int object, std::string_view entries, std::string_view data) {
  Begin(object);
  // The length counts data alone, not the newline before endstream. A filter such as FlateDecode
  // must be named in entries by the caller.
  Put("<<" + std::string(entries) + " /Length " + std::to_string(data.size()) + ">>\nstream\n");
  Put(data);
  Put("\nendstream\nendobj\n");
}

void PdfObjects::Put(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= FlushSize) Flush();
}

void PdfObjects::Flush() {
  std::size_t done = 0;
  // A write may take only part of the buffer, so the rest is offered again; one that takes nothing
  // counts as EIO, or the loop would not end.
  while (error_ == 0 && done < buffer_.size()) {
    const ssize_t n = ::write(out_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error_ = n < 0 ? errno : EIO;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  // After an error the bytes are still counted and dropped, so the buffer cannot grow without end.
  written_ += buffer_.size();
  buffer_.clear();
}

std::string PdfObjects::Finish(int catalog, int info, std::string_view id) {
  // startxref must give the place of the "xref" keyword, so it is noted before that is added.
  const std::uint64_t table = written_ + buffer_.size();
  Put("xref\n0 " + std::to_string(places_.size() + 1) + "\n0000000000 65535 f \n");
  for (const std::uint64_t place : places_) {
    char entry[32];
    // Each entry must be exactly 20 bytes, since readers find one by its index: hence the padding
    // and the space before the newline.
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                  static_cast<unsigned long long>(place));
    Put(entry);
  }
  // Size is one more than the objects reserved because the free entry 0 counts too.
  Put("trailer\n<</Size " + std::to_string(places_.size() + 1) + " /Root " +
      std::to_string(catalog) + " 0 R /Info " + std::to_string(info) + " 0 R /ID [<" +
      std::string(id) + "> <" + std::string(id) + ">]>>\nstartxref\n" + std::to_string(table) +
      "\n%%EOF\n");
  Flush();
  if (error_ != 0) return std::string("PDF: ") + std::strerror(error_);
  return "";
}

}  // namespace ft
