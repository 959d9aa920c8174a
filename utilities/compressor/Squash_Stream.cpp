/*
 * Compresses a file into a zlib stream or decompresses one, block by block, so memory use does not
 * grow with the file. Squash_File checks the source and the target, creates a TTemp_File in the
 * target's folder, hands both descriptors to Deflate_File or Inflate_File, and commits only when
 * the outcome is Done. On another outcome the temporary file is removed and the target keeps its
 * old content. Errors travel as errno values or zlib codes to small builders that turn them into a
 * TSquash_Result.
 */
#include "utilities/compressor/Squash_Stream.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

namespace fs = std::filesystem;

std::string Errno_Text(int Error) {
  return std::system_category().message(Error);
}

TSquash_Result Open_Failure(std::string_view Action, const std::string& Path, int Error) {
  return {TSquash_Outcome::Open_Failed,
          std::string(Action) + " \"" + Path + "\": " + Errno_Text(Error)};
}

TSquash_Result Work_Failure(std::string Message) {
  return {TSquash_Outcome::Work_Failed, std::move(Message)};
}

TSquash_Result Zlib_Failure(int Code) {
  return Work_Failure(zError(Code));
}

TSquash_Result Damaged_Stream(int Code) {
  return {TSquash_Outcome::Damaged, zError(Code)};
}

// Whether the bytes open with a zlib stream's header (RFC 1950): deflate,
// a window of at most 32 KiB, no preset dictionary, and the check bits.
bool Opens_Zlib_Stream(const unsigned char* Bytes, std::size_t Size) {
  // The two bytes, read as one number with the high byte first, must divide by 31: 0x78 0x9C gives
  // 120 * 256 + 156 = 30876 = 31 * 996, with method 8 and window code 7. Fewer than two bytes do
  // not match.
  return Size >= 2 && (Bytes[0] & 0x0F) == 8 && (Bytes[0] >> 4) <= 7 && (Bytes[1] & 0x20) == 0 &&
         (Bytes[0] * 256 + Bytes[1]) % 31 == 0;
}

// Owns one open file descriptor.
class TDescriptor {
 public:
  explicit TDescriptor(int Fd = -1) : m_Fd(Fd) {}
  ~TDescriptor() {
    if (m_Fd >= 0) ::close(m_Fd);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;

  int Get() const { return m_Fd; }
  bool Valid() const { return m_Fd >= 0; }
  // Closes now; answers 0 or the error close reported.
  int Close() {
    const int Fd = m_Fd;
    // Forgotten before the close, so the destructor does not close the same number again, which by
    // then may belong to another file.
    m_Fd = -1;
    return ::close(Fd) == 0 ? 0 : errno;
  }

 private:
  int m_Fd;
};

// A file being written beside its final place. It is removed unless
// Commit renames it over the target.
class TTemp_File {
 public:
  // Answers 0 or the error that stopped the file from being created.
  int Create(const fs::path& Target) {
    // The temporary file goes into the target's own folder because rename cannot move a file
    // between file systems. For target "a.dat" and process 4242 the first try is
    // "./.a.dat.4242-0.part".
    const fs::path Folder = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
    const std::string Stem = "." + Target.filename().string() + "." + std::to_string(::getpid());
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
      fs::path Candidate = Folder / (Stem + "-" + std::to_string(Attempt) + ".part");
      const int Fd = ::open(Candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (Fd >= 0) {
        m_File = std::make_unique<TDescriptor>(Fd);
        m_Path = std::move(Candidate);
        return 0;
      }
      // O_EXCL makes open refuse a name already in use, and only that refusal moves on to the next
      // number; other errors, such as a missing folder, end the search at once.
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }
  ~TTemp_File() {
    m_File.reset();
    if (!m_Path.empty()) ::unlink(m_Path.c_str());
  }

  int Fd() const { return m_File->Get(); }
  // Closes the file and puts it in the target's place; answers 0 or the error.
  int Commit(const fs::path& Target) {
    // Some write errors show only at close, so it comes before the rename: if it fails, the target
    // is not replaced.
    if (const int Error = m_File->Close()) return Error;
    if (::rename(m_Path.c_str(), Target.c_str()) != 0) return errno;
    m_Path.clear();
    return 0;
  }

 private:
  std::unique_ptr<TDescriptor> m_File;
  fs::path m_Path;
};

// Reads until the buffer is full or the file ends; answers the byte count or
// -1 with errno set.
ssize_t Read_Block(int Fd, unsigned char* Buffer, std::size_t Size) {
  std::size_t Done = 0;
  // A read may return less than asked before the end, as from a pipe. Because of this loop, a
  // short count tells the caller that the file ended.
  while (Done < Size) {
    const ssize_t Got = ::read(Fd, Buffer + Done, Size - Done);
    if (Got == 0) break;
    if (Got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    Done += static_cast<std::size_t>(Got);
  }
  return static_cast<ssize_t>(Done);
}

// Answers 0 or the error of the failed write.
int Write_All(int Fd, const unsigned char* Data, std::size_t Size) {
  while (Size > 0) {
    const ssize_t Put = ::write(Fd, Data, Size);
    if (Put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    Data += Put;
    Size -= static_cast<std::size_t>(Put);
  }
  return 0;
}

TSquash_Result Read_Failure() {
  return Work_Failure("Read error: " + Errno_Text(errno));
}
TSquash_Result Write_Failure(int Error) {
  return Work_Failure("Write error: " + Errno_Text(Error));
}

struct TBuffers {
  std::vector<unsigned char> In = std::vector<unsigned char>(Squash_Block_Size);
  std::vector<unsigned char> Out = std::vector<unsigned char>(Squash_Block_Size);
};

TSquash_Result Deflate_File(int Source, int Target) {
  z_stream Stream{};
  if (const int Code =
          deflateInit2(&Stream, Squash_Level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
      Code != Z_OK)
    return Zlib_Failure(Code);
  const std::unique_ptr<z_stream, int (*)(z_stream*)> End(&Stream, deflateEnd);
  TBuffers Buffers;
  int Flush = Z_NO_FLUSH;
  while (Flush != Z_FINISH) {
    const ssize_t Got = Read_Block(Source, Buffers.In.data(), Buffers.In.size());
    if (Got < 0) return Read_Failure();
    // Only an empty read finishes the stream, so a source of one and a half blocks takes three
    // rounds, and an empty source still gives a complete stream that holds no data.
    Flush = Got == 0 ? Z_FINISH : Z_NO_FLUSH;
    Stream.next_in = Buffers.In.data();
    Stream.avail_in = static_cast<uInt>(Got);
    do {
      Stream.next_out = Buffers.Out.data();
      Stream.avail_out = static_cast<uInt>(Buffers.Out.size());
      // Z_BUF_ERROR is let through: it can come up when the previous call filled the output
      // exactly and nothing is left. Made is then 0 and the inner loop ends.
      if (const int Code = deflate(&Stream, Flush); Code == Z_STREAM_ERROR)
        return Zlib_Failure(Code);
      const std::size_t Made = Buffers.Out.size() - Stream.avail_out;
      if (const int Error = Write_All(Target, Buffers.Out.data(), Made))
        return Write_Failure(Error);
    } while (Stream.avail_out == 0);
  }
  return {};
}

// After the end of the stream the source must hold nothing more.
bool Source_Ended(const z_stream& Stream, int Source) {
  unsigned char Probe;
  return Stream.avail_in == 0 && Read_Block(Source, &Probe, 1) == 0;
}

TSquash_Result Inflate_File(int Source, int Target) {
  z_stream Stream{};
  if (const int Code = inflateInit(&Stream); Code != Z_OK) return Zlib_Failure(Code);
  const std::unique_ptr<z_stream, int (*)(z_stream*)> End(&Stream, inflateEnd);
  TBuffers Buffers;
  int Code = Z_OK;
  while (Code != Z_STREAM_END) {
    const ssize_t Got = Read_Block(Source, Buffers.In.data(), Buffers.In.size());
    if (Got < 0) return Read_Failure();
    // total_in is 0 only until inflate takes its first bytes, so this tests the first block. It
    // stands before the empty read test so that an empty source is reported as not compressed
    // rather than damaged.
    if (Stream.total_in == 0 && !Opens_Zlib_Stream(Buffers.In.data(), std::size_t(Got)))
      return {TSquash_Outcome::Not_Compressed, {}};
    if (Got == 0) return Damaged_Stream(Z_DATA_ERROR);  // the stream ends early
    Stream.next_in = Buffers.In.data();
    Stream.avail_in = static_cast<uInt>(Got);
    // A full output buffer may mean that more is waiting, so inflate is called again on the same
    // input. The end of the stream stops the loop even when its last bytes fill the buffer
    // exactly.
    do {
      Stream.next_out = Buffers.Out.data();
      Stream.avail_out = static_cast<uInt>(Buffers.Out.size());
      Code = inflate(&Stream, Z_NO_FLUSH);
      // Z_BUF_ERROR is no damage here: inflate could make no progress and needs the next block,
      // which the outer loop reads.
      if (Code != Z_OK && Code != Z_STREAM_END && Code != Z_BUF_ERROR)
        return Damaged_Stream(Code == Z_NEED_DICT ? Z_DATA_ERROR : Code);
      const std::size_t Made = Buffers.Out.size() - Stream.avail_out;
      if (const int Error = Write_All(Target, Buffers.Out.data(), Made))
        return Write_Failure(Error);
    } while (Stream.avail_out == 0 && Code != Z_STREAM_END);
  }
  if (!Source_Ended(Stream, Source)) return Damaged_Stream(Z_DATA_ERROR);
  return {};
}

}  // namespace

TSquash_Result Squash_File(const std::string& Source, const std::string& Target,
                           TSquash_Mode Mode) {
  constexpr std::string_view Cannot_Open = "Cannot open file";
  constexpr std::string_view Cannot_Create = "Cannot create file";

  const TDescriptor Input(::open(Source.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat Source_Info {};
  if (!Input.Valid() || ::fstat(Input.Get(), &Source_Info) != 0)
    return Open_Failure(Cannot_Open, Source, errno);
  // Opening a directory for reading succeeds on POSIX systems, so it has to be refused here.
  if (S_ISDIR(Source_Info.st_mode)) return Open_Failure(Cannot_Open, Source, EISDIR);
  if (Target.empty()) return Open_Failure(Cannot_Create, Target, ENOENT);

  // An existing target is replaced where it really lives, keeping its access bits.
  fs::path Final = Target;
  struct stat Target_Info {};
  const bool Replacing = ::stat(Target.c_str(), &Target_Info) == 0;
  if (Replacing) {
    // Device and inode are compared rather than paths, so the source is recognised through another
    // spelling or a link as well.
    if (Target_Info.st_dev == Source_Info.st_dev && Target_Info.st_ino == Source_Info.st_ino)
      return {TSquash_Outcome::Open_Failed,
              std::string(Cannot_Create) + " \"" + Target + "\": it is the source file"};
    if (S_ISDIR(Target_Info.st_mode)) return Open_Failure(Cannot_Create, Target, EISDIR);
    std::error_code Error;
    // Renaming over a symbolic link would replace the link itself, so the path is resolved to the
    // file behind it first.
    Final = fs::canonical(Target, Error);
    if (Error) return Open_Failure(Cannot_Create, Target, Error.value());
  }

  TTemp_File Output;
  if (const int Error = Output.Create(Final)) return Open_Failure(Cannot_Create, Target, Error);
  // The mode given to open is narrowed by the umask, so the old bits are set afterwards. The mask
  // drops the file type: 0100644 becomes 0644.
  if (Replacing) ::fchmod(Output.Fd(), Target_Info.st_mode & 07777);

  TSquash_Result Result = Mode == TSquash_Mode::Compress ? Deflate_File(Input.Get(), Output.Fd())
                                                         : Inflate_File(Input.Get(), Output.Fd());
  if (Result.Outcome != TSquash_Outcome::Done) return Result;
  if (const int Error = Output.Commit(Final)) return Write_Failure(Error);
  return Result;
}
