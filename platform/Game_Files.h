#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The file layer. The game names files the Windows way: "\" between folders
// (a "/" is accepted too) and any letter case. Each component of such a game
// path is matched against the names on disk without regard to letter case;
// components that do not exist yet keep the case they are given, so names we
// create are written as we spell them. Game texts are Windows-1252; names on
// disk are UTF-8, converted here in both directions.
//
// Folder listings are cached and kept fresh through file-system change
// notices (or the folder's modification time where notices are not
// available), so a file added or removed by anyone is seen at the next call.
namespace Game_Files {

// ---- Resolving ----

// The real path on disk of a game path: every existing component in its
// case on disk, the missing rest as given. "." and ".." are passed on as
// they stand (trusted roots may contain them).
std::string Real_Path(const std::string& game_path);

// A game path as messages show it to the player: the real path on disk
// (absolute, "/" between folders, each existing name in its case on disk),
// in Windows-1252 like every game text.
std::string Shown_Path(const std::string& game_path);

bool File_Exists(const std::string& game_path);    // an entry that is not a folder
bool Folder_Exists(const std::string& game_path);  // a folder
// Size in bytes of the file; -1 when there is no such file.
int64_t File_Size(const std::string& game_path);
// The file's last modification, in seconds since 1970; false when there is
// no such file.
bool File_Modified_Time(const std::string& game_path, std::int64_t& seconds);

// ---- Reading ----

// Why a file was not opened or not read.
enum class Read_Refusal {
  None,        // opened (and read)
  Missing,     // no such file
  Not_A_File,  // a folder, pipe, device or socket (a link to a regular file is fine)
  Too_Large,   // more bytes than the reader's limit
  Unreadable,  // no permission, or reading failed
  Link         // a symbolic link where links are refused
};

// Whether a symbolic link in the last place of a path is followed. The files
// beside a game (the game itself, order files, logs, statistics) come from
// folders other people may write to: a link there is never followed.
enum class Links { Followed, Refused };

// The most bytes a reader takes from one file unless it says otherwise: far
// above any data file, script or font the game reads.
inline constexpr std::int64_t Whole_File_Limit = std::int64_t(1) << 28;

// Opens a path on disk with the open(2) flags given, but only when it names a
// regular file or (where links are followed) a link to one. Anything else is
// refused without being waited on, so a pipe never hangs the caller. Answers
// the descriptor (close-on-exec, blocking), or -1 with the reason in refusal.
int Open_Regular_File(const std::string& real_path, int flags, Read_Refusal& refusal,
                      Links links = Links::Followed);
// The same as a C stream with the fopen mode given; null when it is refused or
// cannot be opened.
std::FILE* Open_Regular_Stream(const std::string& real_path, int flags, const char* mode);

// A regular file open for reading (see Open_Regular_File), closed when it
// goes. No more than its limit of bytes is ever read from it: a file larger
// than the limit when opened is refused, and a read that would pass the limit
// (the file grew) fails.
class TFile_Reader {
 public:
  explicit TFile_Reader(const std::string& real_path, std::int64_t size_limit = Whole_File_Limit,
                        Links links = Links::Followed);
  ~TFile_Reader();
  TFile_Reader(const TFile_Reader&) = delete;
  TFile_Reader& operator=(const TFile_Reader&) = delete;

  bool Is_Open() const { return m_fd >= 0; }
  // Why the file was not opened, or why the last read failed.
  Read_Refusal Refusal() const { return m_refusal; }
  // The size in bytes when it was opened.
  std::int64_t Size() const { return m_size; }
  // Reads up to count bytes: how many (0 at the end), or -1 when reading
  // fails or passes the limit.
  std::int64_t Read(void* data, std::size_t count);
  // Reads the rest of the file into memory that room(size, kept) gives: at
  // least size bytes whose first kept bytes are those read so far. Answers
  // how many bytes were read, or -1 as Read does.
  std::int64_t Read_All(const std::function<char*(std::size_t size, std::size_t kept)>& room);

 private:
  int m_fd = -1;
  Read_Refusal m_refusal = Read_Refusal::None;
  std::int64_t m_size = 0;
  std::int64_t m_limit;
  std::int64_t m_taken = 0;
};

// The whole of a file on disk as bytes (emptied when it cannot be read).
Read_Refusal Read_Whole_File(const std::string& real_path, std::string& bytes,
                             std::int64_t size_limit = Whole_File_Limit,
                             Links links = Links::Followed);

// Whether the game path names a symbolic link itself (followed or not).
bool Is_Link(const std::string& game_path);

// ---- Replacing ----

// A file being written is first written as its name with this mark and six
// random characters, then renamed over the file: a name with the mark was
// left by a write cut short.
inline constexpr char Unfinished_Write_Mark[] = ".saving-";

// Why a file was not replaced.
enum class Write_Refusal {
  None,         // written and in place
  Link,         // a symbolic link stands in its place
  Not_A_File,   // a folder, pipe, device or socket stands in its place
  Uncreatable,  // the temporary file could not be made (a folder without write access)
  Failed        // writing, putting on disk or renaming failed
};

// A file written anew: under a temporary name beside its place, renamed over
// it only once complete and on disk, and the folder put on disk after. What
// stands in its place is never written through, and only a regular file is
// ever replaced: a link or anything else there is left as it is, unless a
// link in the place is to be replaced (the link then goes, never the file
// it names). Dropped before it is committed, the temporary file goes and the
// place is unchanged.
enum class Link_In_Place { Refused, Replaced };
class TFile_Replacement {
 public:
  explicit TFile_Replacement(const std::string& real_path,
                             Link_In_Place links = Link_In_Place::Refused);
  ~TFile_Replacement();
  TFile_Replacement(const TFile_Replacement&) = delete;
  TFile_Replacement& operator=(const TFile_Replacement&) = delete;

  bool Is_Open() const { return m_fd >= 0; }
  Write_Refusal Refusal() const { return m_refusal; }
  // Appends the bytes; false when writing fails.
  bool Write(const void* data, std::size_t count);
  // Puts the file in place; false when that fails (the temporary file is then
  // gone and the place unchanged).
  bool Commit();

 private:
  void m_Discard();

  std::string m_target;
  std::string m_temporary;
  Link_In_Place m_links;
  int m_fd = -1;
  Write_Refusal m_refusal = Write_Refusal::None;
};

// Writes the bytes as the game path's file through a replacement that
// replaces a symbolic link in its place rather than writing through it. False
// when the file could not be written; the old one is then as it was.
bool Write_File_Replacing(const std::string& game_path, std::string_view bytes);

// ---- Changing ----

// Copies a regular file, neither reading nor writing through a symbolic link:
// the copy is a replacement as above. With overwrite false an existing
// target makes it fail.
bool Copy_File(const std::string& from, const std::string& to, bool overwrite);
bool Delete_File(const std::string& game_path);  // files only
bool Rename_File(const std::string& from, const std::string& to);
// Creates the folder and any missing parents; true when it exists afterwards.
bool Create_Folder(const std::string& game_path);
// The first folder + prefix + n + extension (n = 1, 2, ...) that does not
// exist; the file is not created.
std::string Unique_File_Name(const std::string& folder, const std::string& prefix,
                             const std::string& extension);

// ---- Listing ----

enum class Entry_Kind { Files, Folders, Any };

// Names (Windows-1252, letter case as on disk) of the entries of a folder
// that match a mask ("*" and "?" wildcards, letter case ignored; "*.*"
// matches every name) and are of the kind asked, sorted without regard to
// case. At most max_entries entries are looked at; as in a Windows folder
// scan the count starts with the two entries "." and "..", which are never
// answered. A missing folder answers no names.
std::vector<std::string> List_Folder(const std::string& folder, const std::string& mask,
                                     Entry_Kind kind, int max_entries);

// Whether a name matches a mask as List_Folder matches it.
bool Mask_Matches(const std::string& mask, const std::string& name);

// ---- Safe relative paths ----

// Why a path from outside (a file, a player, the command line) was refused.
enum class Path_Refusal {
  None,             // accepted
  Empty,            // no name at all
  Absolute,         // begins with a folder separator
  Drive,            // names a drive or a stream (contains ":")
  Parent_Step,      // has a "." or ".." component (or only dots)
  Empty_Component,  // two separators in a row
  Bad_Character     // a control character
};

// Accepts only plain components joined by "\" (or "/"), optionally ending in
// a separator: such a path stays below whatever root it is joined to.
Path_Refusal Check_Relative_Path(const std::string& path);
inline bool Is_Safe_Relative_Path(const std::string& path) {
  return Check_Relative_Path(path) == Path_Refusal::None;
}

// ---- Cache ----

// Drops every cached listing (tests; never needed for correctness).
void Forget_Cached_Folders();

}  // namespace Game_Files
