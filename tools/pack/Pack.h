#pragma once

// What tovik-pack does: folders of SGF files into a library file, and back.

#include "Charset.h"
#include "TOQFile.h"
#include "TOQWriter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

// A failure the tool reports and stops on. The message is complete: it names the file or folder
// at fault and says what is wrong.
class EPackError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The marker file that makes the records of its folder game records (type 0).
inline constexpr std::string_view kGamesMarker = "tovik-games";
inline constexpr std::string_view kGamesMarkerTxt = "tovik-games.txt";

// Counts of a library, for messages and listings.
struct TLibraryCounts {
  std::uint64_t Folders = 0;
  std::uint64_t Problems = 0;
  std::uint64_t Games = 0;
  std::uint64_t OtherRecords = 0;  // records whose type byte is neither 0 nor 1
  std::uint64_t OtherEntries = 0;  // entries of a kind other than folder and record
  std::uint64_t TextBytes = 0;
};

// The messages of one run that do not stop it.
using TWarnings = std::vector<std::string>;

//Pack the folder dir into library (which should be empty): each sub-folder a folder, each *.sgf
//file a record, folders before records, each in the natural order of their GBK names. Names starting with '.' are
//skipped, as are symbolic links to folders (with a warning). Every folder and file read is
//added to inputs when given. Throws EPackError.
void PackFolder(const std::filesystem::path& dir, TTOQFile& library, TCharsets& charsets, TWarnings& warnings,
                std::vector<std::filesystem::path>* inputs = nullptr);

//Write the records and folders of library under dir, which must not exist or be an empty folder.
//Texts are written byte for byte as stored; names are turned into UTF-8 file names. The folder
//appears complete or not at all. Throws EPackError.
void ExtractLibrary(const TTOQFile& library, const std::filesystem::path& dir, TCharsets& charsets,
                    TWarnings& warnings);

//Print the tree and its totals.
void ListLibrary(const TTOQFile& library, std::ostream& out, TCharsets& charsets);

TLibraryCounts CountLibrary(const TTOQFile& library);

//Read a library file. Throws EPackError for an unreadable file, and for a bad one with
//"File format error" and where it was found.
void ReadLibraryFile(const std::filesystem::path& file, TTOQFile& library);

//Replace file by bytes all at once: the bytes go to a temporary file beside it, which is then
//renamed over it. Nothing is left behind on failure. Throws EPackError.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
//The same for bytes that write hands to the sink it is given as it makes them; answers how many.
std::size_t WriteFileAtomically(const std::filesystem::path& file, const std::function<void(const TByteSink&)>& write);

//A make-style dependency file: target depends on every input. Throws EPackError for a name
//holding a line break, which no dependency file can hold.
std::string DepfileText(const std::filesystem::path& target, const std::vector<std::filesystem::path>& inputs);
