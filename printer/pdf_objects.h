#pragma once
// The objects of a PDF file written out on a descriptor as they are made:
// only the place of each object is held until the cross-reference table at
// the end, so a document of any number of pages takes little memory.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ft {

// A number as a PDF holds it: at most five decimals, no trailing zeros.
std::string PdfNumber(double value);

// Text as a PDF literal string, "(...)", its parentheses and backslashes
// escaped; the bytes are taken as they are.
std::string PdfString(std::string_view text);

// The bytes deflated as a PDF's FlateDecode filter reads them.
std::string Deflated(std::string_view bytes);

class PdfObjects {
 public:
  // Writes the header of a PDF file of version 1.7 on the descriptor.
  explicit PdfObjects(int out);
  // The number of a new object, written later.
  int Reserve();
  // Writes the object: its number, the PDF text given, and its end.
  void Write(int object, std::string_view text);
  // Writes a stream object: its dictionary holds the entries given and
  // the length of data, which follows as it is.
  void WriteStream(int object, std::string_view entries, std::string_view data);
  // Writes the cross-reference table and the trailer of the catalog and
  // info objects, and what is still buffered. Why the file could not be
  // written ("PDF: No space left on device"), or empty.
  std::string Finish(int catalog, int info, std::string_view id);
  // Whether a write failed: nothing more reaches the file.
  bool Failed() const { return error_ != 0; }

 private:
  void Put(std::string_view text);
  void Begin(int object);
  void Flush();

  int out_;
  std::string buffer_;
  std::uint64_t written_ = 0;          // bytes before the buffer
  std::vector<std::uint64_t> places_;  // of object n at n - 1; 0 while it is not written
  int error_ = 0;                      // of the first write that failed
};

}  // namespace ft
