/*
 * Turns game paths into real paths on disk, and reads, replaces, copies, renames and lists files
 * through them. A game path goes through Resolve, which takes the lock of one shared folder cache,
 * applies the change notices that have arrived, and then answers from the memo or walks the path
 * component by component against cached listings. The public functions act on the real path and
 * kind that come back. Opening for reading goes through Open_Checked, which examines the opened
 * descriptor itself. Whole-file writes go through a temporary file that Commit renames into place.
 */
#include "platform/Game_Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <mutex>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/Text_Encoding.h"

namespace Game_Files {
namespace {

enum class Kind : uint8_t { Missing, File, Folder };

bool Is_Separator(char c) {
  return c == '\\' || c == '/';
}

// One entry of a folder on disk.
struct Entry {
  std::string Game_Name;  // Windows-1252
  std::string Real_Name;  // as on disk
  Kind Kind_Of = Kind::File;
};

// The entries of one folder, updated in place as change notices arrive.
struct Listing {
  // The three maps are kept in step by Add and Remove: a real name held in Exact or Folded must
  // also be a key of By_Real, since Find looks it up there with at(), which throws on a missing
  // key.
  std::unordered_map<std::string, Entry> By_Real;      // real name -> entry
  std::unordered_map<std::string, std::string> Exact;  // game name -> real name
  // Folded name -> the real names of those letters, least first: a name
  // removed from a folder of many costs no walk over the rest.
  std::unordered_map<std::string, std::set<std::string>> Folded;
  int Watch = -1;  // -1: validated by its time
  timespec Modified{};

  void Add(Entry e) {
    Exact[e.Game_Name] = e.Real_Name;
    Folded[Fold_Case(e.Game_Name)].insert(e.Real_Name);
    const std::string real = e.Real_Name;
    By_Real[real] = std::move(e);
  }

  void Remove(const std::string& real_name) {
    const auto it = By_Real.find(real_name);
    if (it == By_Real.end()) return;
    const std::string game = it->second.Game_Name;
    By_Real.erase(it);
    // Two real names can share one game name, and Exact then holds the one added last. The entry
    // is erased only if it still names the file being removed; Find can reach the other one
    // through Folded.
    if (auto exact = Exact.find(game); exact != Exact.end() && exact->second == real_name)
      Exact.erase(exact);
    if (auto f = Folded.find(Fold_Case(game)); f != Folded.end()) {
      f->second.erase(real_name);
      if (f->second.empty()) Folded.erase(f);
    }
  }

  // The entry of the name, else of the same letters in another case.
  const Entry* Find(const std::string& game_name, const std::string& folded) const {
    // The exact spelling wins. Otherwise the set gives its least real name, so the choice doesn't
    // depend on the order of reading: with README.TXT and Readme.txt on disk, asking for
    // readme.txt finds README.TXT, as E sorts before e. The caller must pass folded as the
    // Fold_Case of game_name.
    if (auto real = Exact.find(game_name); real != Exact.end()) return &By_Real.at(real->second);
    const auto same = Folded.find(folded);
    return same == Folded.end() ? nullptr : &By_Real.at(*same->second.begin());
  }

  // The entries sorted without regard to case.
  std::vector<const Entry*> Sorted() const {
    // Each name is folded once here rather than at every comparison. Names equal but for case are
    // ordered by real name, which is unique in a folder, so the order is fully determined. The
    // pointers lead into By_Real and last only while the listing is unchanged.
    std::vector<std::pair<std::string, const Entry*>> keyed;
    keyed.reserve(By_Real.size());
    for (const auto& [real, e] : By_Real) keyed.emplace_back(Fold_Case(e.Game_Name), &e);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first < b.first : a.second->Real_Name < b.second->Real_Name;
    });
    std::vector<const Entry*> sorted;
    for (const auto& k : keyed) sorted.push_back(k.second);
    return sorted;
  }
};

// Real is filled in for a Missing path too: it is then the path at which the file or folder would
// be created, which Create_Folder and the replacing writers use.
struct Resolved {
  std::string Real;
  Kind Kind_Of = Kind::Missing;
};

// Whatever is not a directory counts as File here, pipes and devices included. Whether it is a
// regular file is tested later, by Open_Checked or Check_Place.
Kind Kind_Of_Stat(const struct stat& st) {
  return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::File;
}

bool Same_Time(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// An empty base gets no separator, as a leading "/" would turn a relative path into an absolute
// one. The root "/" already ends in one, so "/" and "usr" give "/usr".
void Append_Component(std::string& real, const std::string& name) {
  if (!real.empty() && real.back() != '/') real += '/';
  real += name;
}

// Cached folder listings, kept fresh by change notices, and a memo of whole
// paths resolved through watched folders only.
class Folder_Cache {
 public:
  Folder_Cache() {
    m_Notify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_Memo.reserve(Memo_Limit / 4);
  }
  ~Folder_Cache() {
    if (m_Notify >= 0) close(m_Notify);
  }
  Folder_Cache(const Folder_Cache&) = delete;
  Folder_Cache& operator=(const Folder_Cache&) = delete;

  // Taken by the callers, not by the methods below, so that one caller can hold it over several
  // calls. It is not recursive: code that holds it must call the cache's own Resolve, as the free
  // function Resolve would lock it a second time.
  std::mutex Lock;

  Resolved Resolve(const std::string& game_path) {
    // Waiting notices are applied before anything is looked up, since memo entries and watched
    // listings are valid only once these have been taken in.
    m_Drain();
    if (auto it = m_Memo.find(game_path); it != m_Memo.end()) return it->second;
    const bool absolute = !game_path.empty() && Is_Separator(game_path[0]);
    bool all_watched = absolute;  // a relative path depends on the current folder
    Resolved result = m_Walk(game_path, absolute, all_watched);
    // An answer is kept only if a notice can later cancel it, that is, if the path is absolute and
    // every folder looked up on the way is watched.
    if (all_watched) {
      if (m_Memo.size() >= Memo_Limit) m_Forget_Memo();
      m_Memo.emplace(game_path, result);
    }
    return result;
  }

  // The listing of a real folder, loaded when needed; null when it cannot
  // be read.
  const Listing* Listing_Of(const std::string& real_folder) {
    const std::string& key = real_folder;
    auto it = m_Listings.find(key);
    // A listing without a watch gets no notices, so the folder's modification time is compared at
    // each use, and a different time or a failed stat discards the listing.
    if (it != m_Listings.end() && it->second.Watch < 0) {
      struct stat st {};
      if (stat(key.c_str(), &st) != 0 || !Same_Time(st.st_mtim, it->second.Modified)) {
        m_Listings.erase(it);
        it = m_Listings.end();
      }
    }
    if (it == m_Listings.end()) {
      Listing listing;
      if (!m_Load(key, listing)) return nullptr;
      if (listing.Watch >= 0) {
        // Different spellings of one folder share a watch descriptor, as inotify answers the
        // existing one for a folder already watched. "/g/maps" and "/g/maps/" are two keys in
        // m_Listings but one entry here with two paths, and a notice must reach both listings. The
        // search keeps a reloaded folder from being entered twice.
        std::vector<std::string>& paths = m_Watched[listing.Watch];
        if (std::find(paths.begin(), paths.end(), key) == paths.end()) paths.push_back(key);
      }
      it = m_Listings.emplace(key, std::move(listing)).first;
    }
    // The pointer leads into m_Listings. It must be used under the lock and before the next
    // Resolve, whose notices may erase the listing.
    return &it->second;
  }

  // m_Watched is kept, because the watches themselves go on. A folder loaded again gets its old
  // descriptor back and is matched to the paths already noted there.
  void Forget() {
    m_Listings.clear();
    m_Forget_Memo();
  }

 private:
  static constexpr size_t Memo_Limit = 1 << 18;
  // Changes to a file's contents are not asked for, as listings hold only names and kinds; sizes
  // and times are read from disk at each call. IN_ONLYDIR makes the watch fail on anything but a
  // folder.
  static constexpr uint32_t Watch_Mask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                         IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

  int m_Notify = -1;
  std::unordered_map<std::string, Listing> m_Listings;
  std::unordered_map<int, std::vector<std::string>> m_Watched;
  std::unordered_map<std::string, Resolved> m_Memo;
  // Per folder, the folded names that memo entries looked up in it: a change
  // of any other name there leaves the memo valid.
  std::unordered_map<std::string, std::unordered_set<std::string>> m_Consulted;

  void m_Forget_Memo() {
    m_Memo.clear();
    m_Consulted.clear();
  }

  Resolved m_Walk(const std::string& game_path, bool absolute, bool& all_watched) {
    Resolved r;
    // The walk starts in a folder that is taken to exist, so an empty path answers the current
    // folder itself.
    r.Kind_Of = Kind::Folder;
    if (absolute) {
      r.Real = "/";
    } else if (char* cwd = getcwd(nullptr, 0)) {
      r.Real = cwd;
      free(cwd);
    }
    size_t i = 0;
    while (i < game_path.size()) {
      // Components lie between separators, and empty ones are skipped: "/a//b" makes the two steps
      // "a" and "b".
      size_t j = i;
      while (j < game_path.size() && !Is_Separator(game_path[j])) ++j;
      if (j > i) m_Step(r, game_path.substr(i, j - i), all_watched);
      i = j + 1;
    }
    // A separator at the end of the game path is carried over to the real path, except after the
    // root, which has one already.
    if (!game_path.empty() && Is_Separator(game_path.back()) && !r.Real.empty() &&
        r.Real.back() != '/')
      r.Real += '/';
    return r;
  }

  void m_Step(Resolved& r, const std::string& component, bool& all_watched) {
    // Nothing can exist below a missing name or a file, so the rest of the path is appended as
    // spelled, without any lookup.
    if (r.Kind_Of != Kind::Folder) {
      Append_Component(r.Real, Windows_1252_To_Utf8(component));
      r.Kind_Of = Kind::Missing;
      return;
    }
    // These steps are not in the listings, as m_Load leaves them out. They are left for the system
    // to interpret, and the kind stays Folder.
    if (component == "." || component == "..") {
      Append_Component(r.Real, component);
      return;
    }
    const Listing* listing = Listing_Of(r.Real);
    // Once cleared, the flag stays false for the rest of the path, so the whole result is kept out
    // of the memo.
    if (listing == nullptr || listing->Watch < 0) all_watched = false;
    const std::string folded = Fold_Case(component);
    // The name is noted before it is known to exist. A memo entry saying that "new.txt" is missing
    // must be dropped when that file is created, just as an entry for an existing file must be
    // when it goes.
    if (all_watched) m_Consulted[r.Real].insert(folded);
    // Without a listing there is nothing to match letter case against, so the name is tried
    // exactly as spelled.
    if (listing == nullptr) {  // a folder we may pass but not read
      Append_Component(r.Real, Windows_1252_To_Utf8(component));
      struct stat st {};
      r.Kind_Of = stat(r.Real.c_str(), &st) == 0 ? Kind_Of_Stat(st) : Kind::Missing;
      return;
    }
    if (const Entry* e = listing->Find(component, folded)) {
      Append_Component(r.Real, e->Real_Name);
      r.Kind_Of = e->Kind_Of;
    } else {
      Append_Component(r.Real, Windows_1252_To_Utf8(component));
      r.Kind_Of = Kind::Missing;
    }
  }

  bool m_Load(const std::string& folder, Listing& listing) {
    // Watch first, then read, so that no change between the two is lost.
    if (m_Notify >= 0) listing.Watch = inotify_add_watch(m_Notify, folder.c_str(), Watch_Mask);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return false;
    // The time is taken before the entries are read. Taken afterwards, it could already cover a
    // change that the reading missed, and the listing would then pass as current.
    struct stat st {};
    if (fstat(dirfd(dir), &st) == 0) listing.Modified = st.st_mtim;
    while (const dirent* d = readdir(dir)) {
      const std::string name = d->d_name;
      if (name == "." || name == "..") continue;
      Entry e{Utf8_To_Windows_1252(name), name, Kind::File};
      if (d->d_type == DT_DIR) {
        // The kind given by readdir saves a stat for plain entries. A link is followed, so a link
        // to a folder counts as a folder; an entry whose target cannot be examined stays a File.
        e.Kind_Of = Kind::Folder;
      } else if (d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) {
        struct stat target {};
        if (fstatat(dirfd(dir), d->d_name, &target, 0) == 0) e.Kind_Of = Kind_Of_Stat(target);
      }
      listing.Add(std::move(e));
    }
    closedir(dir);
    return true;
  }

  void m_Drop_Tree(const std::string& folder) {
    m_Listings.erase(folder);
    // The added "/" keeps the match to whole components: dropping "/g/map" takes "/g/map/a" along
    // but leaves "/g/maps" alone.
    const std::string prefix = folder + "/";
    std::erase_if(m_Listings, [&](const auto& kv) { return kv.first.starts_with(prefix); });
  }

  void m_Drain() {
    if (m_Notify < 0) return;
    // One read may bring several notices, each a header followed by len bytes of name. The
    // alignment allows a header to be read in place. The descriptor does not block, so the read
    // that finds nothing more fails and ends the loop.
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      const ssize_t n = read(m_Notify, buffer, sizeof buffer);
      if (n <= 0) return;
      for (ssize_t at = 0; at < n;) {
        const auto* ev = reinterpret_cast<const inotify_event*>(buffer + at);
        m_Changed(*ev);
        at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
      }
    }
  }

  // Applies one change of a name to a cached listing (applying it twice does
  // no harm, as a listing read after its watch began may already show it).
  void m_Update(const std::string& folder, const std::string& name, uint32_t mask) {
    const auto it = m_Listings.find(folder);
    if (it == m_Listings.end()) return;
    // The old entry goes first whatever the change is, so a repeated creation replaces the entry
    // instead of doubling it, and a deletion or a move away is finished after this line.
    it->second.Remove(name);
    if (!(mask & (IN_CREATE | IN_MOVED_TO))) return;
    Entry e{Utf8_To_Windows_1252(name), name, Kind::Folder};
    if (!(mask & IN_ISDIR)) {
      struct stat st {};
      if (stat((folder + "/" + name).c_str(), &st) != 0) return;  // gone again
      e.Kind_Of = Kind_Of_Stat(st);
    }
    it->second.Add(std::move(e));
  }

  void m_Changed(const inotify_event& ev) {
    // The kernel's queue was full and notices were lost, so no cached listing or memo entry can be
    // relied on any more.
    if (ev.mask & IN_Q_OVERFLOW) {
      Forget();
      return;
    }
    auto it = m_Watched.find(ev.wd);
    if (it == m_Watched.end()) return;
    // A copy is needed, because the erase on the next line destroys the vector in the map.
    // IN_IGNORED means that the watch has ended and its descriptor will bring no more notices.
    const std::vector<std::string> folders = it->second;
    if (ev.mask & IN_IGNORED) m_Watched.erase(it);
    const std::string name = ev.len > 0 ? std::string(ev.name) : std::string();
    for (const std::string& folder : folders) {
      if (name.empty()) {  // the folder itself went away
        m_Drop_Tree(folder);
        m_Forget_Memo();
        continue;
      }
      m_Update(folder, name, ev.mask);
      // The name may have been a folder with cached listings of its own or below it. After a
      // deletion or a rename those paths lead nowhere or to another folder.
      m_Drop_Tree(folder + "/" + name);
      const auto consulted = m_Consulted.find(folder);
      if (consulted != m_Consulted.end() &&
          consulted->second.contains(Fold_Case(Utf8_To_Windows_1252(name))))
        m_Forget_Memo();
    }
  }
};

Folder_Cache& Cache() {
  // Built at the first call, which the language makes safe across threads, and shared by the whole
  // program.
  static Folder_Cache cache;
  return cache;
}

Resolved Resolve(const std::string& game_path) {
  std::lock_guard guard(Cache().Lock);
  return Cache().Resolve(game_path);
}

bool Mask_Matches_At(const std::string& mask, size_t m, const std::string& name, size_t n) {
  while (m < mask.size()) {
    if (mask[m] == '*') {
      // The star is tried against every length, from nothing up to the whole rest of the name. For
      // "sav*" and "save1" it starts at position 3 and succeeds at k = 5, where mask and name both
      // end. Both strings must already be folded, as letters are compared exactly.
      for (size_t k = n; k <= name.size(); ++k)
        if (Mask_Matches_At(mask, m + 1, name, k)) return true;
      return false;
    }
    if (n >= name.size()) return false;
    if (mask[m] != '?' && mask[m] != name[n]) return false;
    ++m;
    ++n;
  }
  return n == name.size();
}

bool Kind_Fits(Kind kind, Entry_Kind wanted) {
  switch (wanted) {
    case Entry_Kind::Files:
      return kind == Kind::File;
    case Entry_Kind::Folders:
      return kind == Kind::Folder;
    case Entry_Kind::Any:
      return true;
  }
  return false;
}

// Opens the path without waiting on a pipe or device, then keeps it only when
// it is a regular file; its status goes to status.
int Open_Checked(const std::string& real_path, int flags, Read_Refusal& refusal,
                 struct stat& status, Links links) {
  // O_NOFOLLOW concerns the last component only; links among the folders before it are still
  // followed.
  const int no_follow = links == Links::Refused ? O_NOFOLLOW : 0;
  const int fd =
      ::open(real_path.c_str(), flags | no_follow | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    switch (errno) {
      case ENOENT:
      case ENOTDIR:
        refusal = Read_Refusal::Missing;
        break;
      case EISDIR:
      case ENXIO:  // a pipe without a reader, or a device that is not there
        refusal = Read_Refusal::Not_A_File;
        break;
      // ELOOP comes from O_NOFOLLOW meeting a link, but also from a chain of too many links.
      // Without O_NOFOLLOW only the second is possible, so it is reported as unreadable.
      case ELOOP:
        refusal = no_follow ? Read_Refusal::Link : Read_Refusal::Unreadable;
        break;
      default:
        refusal = Read_Refusal::Unreadable;
    }
    return -1;
  }
  // The descriptor is examined, not the path, so the answer holds for the very file that was
  // opened even if the name has since been given to another.
  const bool examined = ::fstat(fd, &status) == 0;
  if (!examined || !S_ISREG(status.st_mode)) {
    refusal = examined ? Read_Refusal::Not_A_File : Read_Refusal::Unreadable;
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  refusal = Read_Refusal::None;
  return fd;
}

bool Write_Every_Byte(int fd, const char* data, std::size_t count) {
  while (count > 0) {
    // A write may take only part of the bytes, so the loop goes on from where it stopped. A result
    // of 0 counts as failure, since repeating it might never end. A count of 0 succeeds without
    // any write.
    const ssize_t written = ::write(fd, data, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    count -= std::size_t(written);
  }
  return true;
}

// Puts the entries of the file's folder (a rename into it) on disk.
bool Sync_Folder_Of(const std::string& real_path) {
  const auto end = real_path.find_last_of('/');
  // The separator stays on the folder's name, so "/a.sav" gives "/" and not an empty name. A bare
  // file name means the current folder.
  const std::string folder = end == std::string::npos ? "." : real_path.substr(0, end + 1);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// What stands in the place of a file about to be replaced.
Write_Refusal Check_Place(const std::string& real_path, Link_In_Place links) {
  struct stat status {};
  // lstat looks at a link itself rather than at its target. An empty place is fine; any other
  // failure means that the place cannot be examined.
  if (::lstat(real_path.c_str(), &status) != 0)
    return errno == ENOENT ? Write_Refusal::None : Write_Refusal::Uncreatable;
  if (S_ISLNK(status.st_mode))
    return links == Link_In_Place::Replaced ? Write_Refusal::None : Write_Refusal::Link;
  return S_ISREG(status.st_mode) ? Write_Refusal::None : Write_Refusal::Not_A_File;
}

}  // namespace

std::string Real_Path(const std::string& game_path) {
  return Resolve(game_path).Real;
}

std::string Shown_Path(const std::string& game_path) {
  return Utf8_To_Windows_1252(Real_Path(game_path));
}

bool File_Exists(const std::string& game_path) {
  return Resolve(game_path).Kind_Of == Kind::File;
}

bool Folder_Exists(const std::string& game_path) {
  return Resolve(game_path).Kind_Of == Kind::Folder;
}

bool File_Modified_Time(const std::string& game_path, std::int64_t& seconds) {
  // The cache holds no times, so the file is examined again here. It may vanish after being
  // resolved; the answer is then false and seconds keeps its old value.
  const Resolved r = Resolve(game_path);
  struct stat st {};
  if (r.Kind_Of != Kind::File || stat(r.Real.c_str(), &st) != 0) return false;
  seconds = static_cast<std::int64_t>(st.st_mtime);
  return true;
}

int64_t File_Size(const std::string& game_path) {
  const Resolved r = Resolve(game_path);
  struct stat st {};
  if (r.Kind_Of != Kind::File || stat(r.Real.c_str(), &st) != 0) return -1;
  return st.st_size;
}

int Open_Regular_File(const std::string& real_path, int flags, Read_Refusal& refusal, Links links) {
  struct stat status {};
  return Open_Checked(real_path, flags, refusal, status, links);
}

std::FILE* Open_Regular_Stream(const std::string& real_path, int flags, const char* mode) {
  Read_Refusal refusal{};
  const int fd = Open_Regular_File(real_path, flags, refusal);
  if (fd < 0) return nullptr;
  // On success the stream owns the descriptor and fclose closes it. When fdopen fails, the
  // descriptor is still ours to close. The mode must agree with the access asked for in flags.
  std::FILE* file = ::fdopen(fd, mode);
  if (!file) ::close(fd);
  return file;
}

TFile_Reader::TFile_Reader(const std::string& real_path, std::int64_t size_limit, Links links)
    : m_limit(size_limit) {
  struct stat status {};
  m_fd = Open_Checked(real_path, O_RDONLY, m_refusal, status, links);
  if (m_fd < 0) return;
  m_size = status.st_size;
  // A file of exactly the limit is accepted. When a larger one is refused, m_fd becomes -1, so the
  // destructor does not close the descriptor a second time.
  if (m_size > m_limit) {
    ::close(std::exchange(m_fd, -1));
    m_refusal = Read_Refusal::Too_Large;
  }
}

TFile_Reader::~TFile_Reader() {
  if (m_fd >= 0) ::close(m_fd);
}

std::int64_t TFile_Reader::Read(void* data, std::size_t count) {
  if (m_fd < 0) return -1;
  // One byte past the limit is asked for, so that a file grown past it shows.
  const std::size_t asked = std::size_t(
      std::min<std::int64_t>(std::min<std::size_t>(count, SSIZE_MAX), m_limit - m_taken + 1));
  for (;;) {
    const ssize_t got = ::read(m_fd, data, asked);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      m_refusal = Read_Refusal::Unreadable;
      return -1;
    }
    m_taken += got;
    // With a limit of 100 and 90 bytes taken, 11 are asked for: getting 10 is fine, getting 11
    // makes 101 and fails. m_taken then stays above the limit, so later reads fail as well.
    if (m_taken > m_limit) {
      m_refusal = Read_Refusal::Too_Large;
      return -1;
    }
    return got;
  }
}

std::int64_t TFile_Reader::Read_All(
    const std::function<char*(std::size_t size, std::size_t kept)>& room) {
  if (m_fd < 0) return -1;
  // One byte more than the size when opened, so that the read that meets the
  // end needs no larger buffer.
  std::size_t capacity = std::size_t(std::max<std::int64_t>(m_size - m_taken, 0)) + 1;
  char* buffer = room(capacity, 0);
  std::size_t size = 0;
  for (;;) {
    // There is always at least one free byte before a read, so a result of 0 can only mean the
    // end. For 10 bytes the first room is 11: one read may bring all 10, and the next finds the
    // end. When more is needed the room at least doubles, growing by no less than 65536 bytes, and
    // buffer is set anew as the memory may have moved.
    if (size == capacity) {  // the file grew, or its size told nothing
      capacity += std::max<std::size_t>(capacity, std::size_t(1) << 16);
      buffer = room(capacity, size);
    }
    const std::int64_t got = Read(buffer + size, capacity - size);
    if (got < 0) return -1;
    if (got == 0) return std::int64_t(size);
    size += std::size_t(got);
  }
}

Read_Refusal Read_Whole_File(const std::string& real_path, std::string& bytes,
                             std::int64_t size_limit, Links links) {
  bytes.clear();
  TFile_Reader file(real_path, size_limit, links);
  if (!file.Is_Open()) return file.Refusal();
  // The kept count can be ignored, because resizing a string preserves the bytes it already has.
  // The last resize cuts off the unused room, or empties the string after a failure.
  const std::int64_t size = file.Read_All([&bytes](std::size_t size, std::size_t) {
    bytes.resize(size);
    return bytes.data();
  });
  bytes.resize(size < 0 ? 0 : std::size_t(size));
  return file.Refusal();
}

bool Is_Link(const std::string& game_path) {
  struct stat status {};
  return ::lstat(Resolve(game_path).Real.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

TFile_Replacement::TFile_Replacement(const std::string& real_path, Link_In_Place links)
    : m_target(real_path), m_links(links) {
  // The place is checked before a temporary file is made, so a refusal leaves nothing on disk.
  // m_fd stays -1, which makes Write and Commit answer false.
  m_refusal = Check_Place(m_target, m_links);
  if (m_refusal != Write_Refusal::None) return;
  // The temporary file lies in the target's own folder, since rename cannot cross file systems.
  // mkostemp writes the random characters over the X's in m_temporary itself, so the string then
  // holds the name to rename or remove. It creates the file for its owner alone, hence the change
  // of mode after it.
  m_temporary = m_target + Unfinished_Write_Mark + "XXXXXX";
  m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
  if (m_fd < 0) {
    m_refusal = Write_Refusal::Uncreatable;
    return;
  }
  ::fchmod(m_fd, 0644);
}

TFile_Replacement::~TFile_Replacement() {
  m_Discard();
}

void TFile_Replacement::m_Discard() {
  // An open m_fd also marks that the temporary file is still ours to remove. Commit sets it to -1,
  // so the destructor leaves the renamed file alone.
  if (m_fd < 0) return;
  ::close(std::exchange(m_fd, -1));
  ::unlink(m_temporary.c_str());
}

bool TFile_Replacement::Write(const void* data, std::size_t count) {
  if (m_fd < 0) return false;
  if (Write_Every_Byte(m_fd, static_cast<const char*>(data), count)) return true;
  // The refusal stays even if a later Write succeeds, and Commit looks at it, so a file with a gap
  // in its bytes is never put in place.
  m_refusal = Write_Refusal::Failed;
  return false;
}

bool TFile_Replacement::Commit() {
  if (m_fd < 0 || m_refusal != Write_Refusal::None) {
    m_Discard();
    return false;
  }
  // The bytes must be on disk before the rename; otherwise a crash could leave the new name on an
  // incomplete file with the old one already gone.
  const bool synced = ::fsync(m_fd) == 0;
  const bool closed = ::close(std::exchange(m_fd, -1)) == 0;
  // What stands in the place is looked at again: a link put there meanwhile stays.
  m_refusal = synced && closed ? Check_Place(m_target, m_links) : Write_Refusal::Failed;
  if (m_refusal == Write_Refusal::None && std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
    m_refusal = Write_Refusal::Failed;
  if (m_refusal != Write_Refusal::None) {
    ::unlink(m_temporary.c_str());
    return false;
  }
  return Sync_Folder_Of(m_target);
}

bool Write_File_Replacing(const std::string& game_path, std::string_view bytes) {
  TFile_Replacement file(Real_Path(game_path), Link_In_Place::Replaced);
  // With no bytes, Write succeeds and Commit puts an empty file in place. If the place was
  // refused, Write answers false and Commit is not called.
  return file.Write(bytes.data(), bytes.size()) && file.Commit();
}

bool Copy_File(const std::string& from, const std::string& to, bool overwrite) {
  const Resolved source = Resolve(from);
  const Resolved target = Resolve(to);
  if (source.Kind_Of != Kind::File || target.Kind_Of == Kind::Folder) return false;
  if (target.Kind_Of == Kind::File && !overwrite) return false;
  TFile_Reader reader(source.Real, Whole_File_Limit, Links::Refused);
  if (!reader.Is_Open()) return false;
  TFile_Replacement copy(target.Real);
  std::vector<char> buffer(std::size_t(1) << 16);
  for (;;) {
    const std::int64_t got = reader.Read(buffer.data(), buffer.size());
    // At the end of the source this writes 0 bytes, which still fails if the copy could not be
    // opened, so an empty source gets the same check. On an early return the destructor of copy
    // removes the temporary file.
    if (got < 0 || !copy.Write(buffer.data(), std::size_t(got))) return false;
    if (got == 0) return copy.Commit();
  }
}

bool Delete_File(const std::string& game_path) {
  const Resolved r = Resolve(game_path);
  // unlink removes a link itself, not the file it names. A link to a folder resolves as Folder and
  // is refused.
  return r.Kind_Of == Kind::File && unlink(r.Real.c_str()) == 0;
}

bool Rename_File(const std::string& from, const std::string& to) {
  const Resolved source = Resolve(from);
  const Resolved target = Resolve(to);
  // The source may be a file or a folder. An existing target file is replaced without asking,
  // unlike in Copy_File.
  return source.Kind_Of != Kind::Missing && rename(source.Real.c_str(), target.Real.c_str()) == 0;
}

bool Create_Folder(const std::string& game_path) {
  const Resolved r = Resolve(game_path);
  if (r.Kind_Of != Kind::Missing) return r.Kind_Of == Kind::Folder;
  std::error_code ec;
  std::filesystem::create_directories(r.Real, ec);
  // The answer comes from resolving again, not from ec, so a folder that someone else made in the
  // meantime counts as success.
  return Folder_Exists(game_path);
}

std::string Unique_File_Name(const std::string& folder, const std::string& prefix,
                             const std::string& extension) {
  for (uint64_t n = 1;; ++n) {
    // The parts are joined as they are, so folder must end in a separator. Letter case is ignored
    // in the check: with S1.SAV on disk, s1.sav is taken and the number 2 is tried. Nothing is
    // reserved, so two callers may get the same name.
    std::string candidate = folder + prefix + std::to_string(n) + extension;
    if (Resolve(candidate).Kind_Of == Kind::Missing) return candidate;
  }
}

bool Mask_Matches(const std::string& mask, const std::string& name) {
  // Matched letter by letter, this mask would demand a dot and miss a name such as README.
  if (mask == "*.*") return true;
  return Mask_Matches_At(Fold_Case(mask), 0, Fold_Case(name), 0);
}

std::vector<std::string> List_Folder(const std::string& folder, const std::string& mask,
                                     Entry_Kind kind, int max_entries) {
  std::vector<std::string> names;
  // The lock is held to the end because listing and its entries point into the cache.
  std::lock_guard guard(Cache().Lock);
  const Resolved r = Cache().Resolve(folder);
  if (r.Kind_Of != Kind::Folder) return names;
  const Listing* listing = Cache().Listing_Of(r.Real);
  if (listing == nullptr) return names;
  // Only entries matching the mask use up the budget, but they do so before their kind is looked
  // at. With max_entries 10 and mask "*", the two dot entries leave 8, and a folder among the next
  // 8 uses one even if only files are wanted.
  int budget = max_entries;
  for (const char* dots : {".", ".."})
    if (Mask_Matches(mask, dots)) --budget;
  for (const Entry* e : listing->Sorted()) {
    if (budget <= 0) break;
    if (!Mask_Matches(mask, e->Game_Name)) continue;
    --budget;
    if (Kind_Fits(e->Kind_Of, kind)) names.push_back(e->Game_Name);
  }
  return names;
}

Path_Refusal Check_Relative_Path(const std::string& path) {
  if (path.empty()) return Path_Refusal::Empty;
  if (Is_Separator(path[0])) return Path_Refusal::Absolute;
  if (path.find(':') != std::string::npos) return Path_Refusal::Drive;
  size_t i = 0;
  while (i < path.size()) {
    size_t j = i;
    while (j < path.size() && !Is_Separator(path[j])) ++j;
    const std::string component = path.substr(i, j - i);
    // A separator at the end leaves i at path.size(), so the loop stops and "a/b/" is accepted,
    // while "a//b" meets an empty component here.
    if (component.empty()) return Path_Refusal::Empty_Component;
    if (component.find_first_not_of('.') == std::string::npos) return Path_Refusal::Parent_Step;
    // The bytes must be taken as unsigned: where char is signed, a Windows-1252 letter such as
    // 0xE9 would be negative and pass for a control character.
    for (unsigned char c : component)
      if (c < 0x20 || c == 0x7F) return Path_Refusal::Bad_Character;
    i = j + 1;
  }
  return Path_Refusal::None;
}

void Forget_Cached_Folders() {
  std::lock_guard guard(Cache().Lock);
  Cache().Forget();
}

}  // namespace Game_Files
