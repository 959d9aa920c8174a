// Writing and reading back a 50 MB value stream of mixed values, scrambled
// and compressed, beside plain zlib compress/uncompress of the same bytes in
// the same run. The figure of interest is how much the value layer adds to
// the time zlib alone needs (write + compress, inflate + read).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/Global_Random.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"

namespace {

// 50u << 20 is 52,428,800 bytes. The writing loop tests this size between batches of 1024 records,
// so the finished stream is at least this long and overshoots by less than one batch.
constexpr std::size_t Target_Bytes = 50u << 20;

// The folder is made on the first call and the same path is returned afterwards. The process id in
// its name keeps two runs at the same time apart. The write benchmarks leave their files here for
// the read benchmarks, so it has to stay until all of them have run; main removes it.
const std::string& Folder() {
  static const std::string folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("ovx-bench-streams-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return folder;
}

// A fixed sequence of values that looks like a saved game: small ids and
// counts, flags, coordinates, names.
class TValue_Source {
 public:
  // A linear congruential step in which the unsigned arithmetic wraps modulo 2^32. The low bits of
  // such a generator repeat after short periods, so the lowest 8 are dropped and the result lies
  // between 0 and 16,777,215.
  std::uint32_t Next() {
    m_state = m_state * 1664525u + 1013904223u;
    return m_state >> 8;
  }
  // Takes one step of the same sequence as the numbers, so the order of Next and Name calls
  // decides every later value.
  const std::string& Name() { return Names()[Next() % Names().size()]; }

 private:
  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> list;
      const char* parts[] = {"Kessary", "Vollmer", "Orth",   "Tanager",
                             "Ilse",    "Brandt",  "Corvel", "Mere"};
      // For i = 10 this gives parts[2], parts[1], 370 and ten x: "Orth Vollmer 370xxxxxxxxxx". The
      // tail of 0 to 22 letters varies the text lengths.
      for (int i = 0; i < 256; ++i)
        list.push_back(std::string(parts[i % 8]) + " " + parts[(i / 8) % 8] + " " +
                       std::to_string(i * 37) + std::string(std::size_t(i % 23), 'x'));
      // The 257th entry makes texts of length zero part of the stream.
      list.push_back("");
      return list;
    }();
    return names;
  }
  std::uint32_t m_state = 12345;
};

// One record of mixed values; answers a checksum of what it wrote or read.
std::uint64_t Write_Record(TWriter& w, TValue_Source& source, TLongintList& list) {
  // This has to stay the first draw of a record: Write_Values looks one step ahead with a copy of
  // the source to learn whether the record carries a list.
  const std::uint32_t r = source.Next();
  const std::int32_t id = std::int32_t(r % 5000);
  // The product wraps modulo 2^32 and spreads the 24-bit draw over the whole 32-bit range, so
  // negative values occur as well.
  const std::int32_t large = std::int32_t(r * 2654435761u);
  Stream_Write_Longint(w, id);
  Stream_Write_Integer(w, large);
  Stream_Write_Boolean(w, (r & 1) != 0);
  Stream_Write_Byte(w, std::uint8_t(r));
  Stream_Write_Word(w, std::uint16_t(r >> 3));
  Stream_Write_Double(w, double(id) * 0.25);
  Stream_Write_Single(w, float(r % 1000) / 8.0f);
  const std::string& name = source.Name();
  Stream_Write_Text(w, name);
  // About one record in sixteen is followed by a list of eight numbers, id to id + 7. No flag
  // announces it among the values, so a reader has to know from TSample::has_list where the lists
  // are.
  if (r % 16 == 0) {
    list.Clear();
    for (int i = 0; i < 8; ++i) list.Add(id + i);
    Stream_Write_Longint_List(w, list);
  }
  // Only the id, the large number and the text length are summed. The cast to unsigned avoids sign
  // extension: -1 adds 4,294,967,295. Read_Record has to use the same formula.
  return std::uint64_t(id) + std::uint32_t(large) + name.size();
}

// The calls must follow the order and types of Write_Record exactly, because each read starts
// where the last one ended. A list after the record is left to the caller.
std::uint64_t Read_Record(TReader& r) {
  const std::int32_t id = Stream_Read_Longint(r);
  const std::int32_t large = Stream_Read_Integer(r);
  // These five values stay out of the checksum but must be read to reach the text behind them.
  Stream_Read_Boolean(r);
  Stream_Read_Byte(r);
  Stream_Read_Word(r);
  Stream_Read_Double(r);
  Stream_Read_Single(r);
  const std::string name = Stream_Read_Text(r);
  return std::uint64_t(id) + std::uint32_t(large) + name.size();
}

// Best times in seconds, where 0 means not measured yet, and the sizes for the closing summary.
struct TFigures {
  double write_ours = 0, write_zlib = 0, write_zlib_warm = 0;
  double read_ours = 0, read_zlib = 0, read_zlib_warm = 0;
  std::size_t stream_bytes = 0, packed_bytes = 0;
};
TFigures Figures;

// The value stream, its record count and checksum, built once for the zlib side.
struct TSample {
  std::vector<std::uint8_t> bytes;
  // One entry per record, in writing order.
  std::vector<bool> has_list;
  std::size_t records = 0;
  std::uint64_t checksum = 0;
};

// Seed and value source start afresh on each call, so every call writes the same sequence of
// values. This lets the read benchmark check a file written by another call against the checksum
// and list flags of Sample().
TSample Write_Values(TMemoryStream& stream, TWriter& writer) {
  TSample sample;
  TValue_Source source;
  TLongintList list;
  Set_Random_Seed(7);
  Begin_Encrypted_Write(writer, true);
  while (stream.Get_Size() < Target_Bytes) {
    for (int i = 0; i < 1024; ++i) {
      // Drawing from a copy leaves the real source where it was, so Write_Record sees the same
      // number again.
      TValue_Source peek = source;
      sample.has_list.push_back(peek.Next() % 16 == 0);
      sample.checksum += Write_Record(writer, source, list);
      ++sample.records;
    }
    // The writer buffers its output; without the flush the loop condition would not count values
    // still waiting in the buffer.
    writer.Flush_Buffer();
  }
  return sample;
}

// Built on the first call and then shared. The benchmarks ask for it before their timing loops,
// which keeps the cost of building it out of the figures.
const TSample& Sample() {
  static const TSample sample = [] {
    TMemoryStream stream;
    TWriter writer(stream, 60000);
    TSample s = Write_Values(stream, writer);
    writer.Flush_Buffer();
    s.bytes.assign(stream.Memory(), stream.Memory() + stream.Get_Size());
    return s;
  }();
  return sample;
}

void Keep_Best(double& best, double seconds) {
  if (best == 0 || seconds < best) best = seconds;
}

void BM_Values_Write_Compress(benchmark::State& state) {
  const std::string file = Folder() + "/values.gam";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TMemoryStream stream;
    TWriter writer(stream, 60000);
    const TSample sample = Write_Values(stream, writer);
    if (!Write_Stream_To_File(file, stream, writer, true)) state.SkipWithError("save failed");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    Keep_Best(Figures.write_ours, seconds);
    Figures.stream_bytes = std::size_t(stream.Get_Size());
    benchmark::DoNotOptimize(sample.checksum);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Figures.stream_bytes));
}

// warm = 1: the output buffer is allocated and touched once before timing,
// so the reference pays no page faults; warm = 0: a fresh buffer per run, as
// a caller that compresses a new file has.
void BM_Zlib_Compress(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  const TSample& sample = Sample();
  const std::string file = Folder() + "/zlib.bin";
  // The worst-case packed size, so compress2 cannot run out of room. It overwrites size with the
  // real length, which is why size is set again in each run.
  const std::size_t bound = compressBound(uLong(sample.bytes.size()));
  std::vector<std::uint8_t> warm_buffer(warm ? bound : 0, 1);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The memory is left uninitialised, so compress2 is the first to touch its pages and their
    // faults fall into the timed part. In the warm case this is an empty allocation.
    auto fresh = std::make_unique_for_overwrite<std::uint8_t[]>(warm ? 0 : bound);
    std::uint8_t* packed = warm ? warm_buffer.data() : fresh.get();
    uLongf size = uLongf(bound);
    if (compress2(packed, &size, sample.bytes.data(), uLong(sample.bytes.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
      state.SkipWithError("compress failed");
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, packed, size) != ssize_t(size)) state.SkipWithError("write failed");
    ::fsync(fd);
    ::close(fd);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    Keep_Best(warm ? Figures.write_zlib_warm : Figures.write_zlib, seconds);
    Figures.packed_bytes = size;
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(sample.bytes.size()));
}

// Reads the file that BM_Values_Write_Compress left in the folder.
void BM_Values_Inflate_Read(benchmark::State& state) {
  const TSample& sample = Sample();
  const std::string file = Folder() + "/values.gam";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    TMemoryStream stream;
    TReader reader(stream, 60000);
    if (!Read_Stream_From_File(file, stream, reader, true)) state.SkipWithError("load failed");
    Begin_Encrypted_Read(reader, true);
    TLongintList list;
    std::uint64_t checksum = 0;
    for (std::size_t i = 0; i < sample.records; ++i) {
      checksum += Read_Record(reader);
      // A skipped list would make the next record start in the middle of the list's bytes.
      if (sample.has_list[i]) Stream_Read_Longint_List(reader, list);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Compared after the clock was read, so the check costs no measured time. The test for
    // leftover bytes also covers the values that the checksum leaves out.
    if (checksum != sample.checksum || reader.Bytes_Left() != 0)
      state.SkipWithError("values differ");
    state.SetIterationTime(seconds);
    Keep_Best(Figures.read_ours, seconds);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(sample.bytes.size()));
}

void BM_Zlib_Uncompress(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  const TSample& sample = Sample();
  const std::string file = Folder() + "/zlib.bin";
  std::vector<std::uint8_t> warm_buffer(warm ? sample.bytes.size() : 0, 1);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto fresh = std::make_unique_for_overwrite<std::uint8_t[]>(warm ? 0 : sample.bytes.size());
    std::uint8_t* out = warm ? warm_buffer.data() : fresh.get();
    std::vector<std::uint8_t> packed(std::filesystem::file_size(file));
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (::read(fd, packed.data(), packed.size()) != ssize_t(packed.size()))
      state.SkipWithError("read failed");
    ::close(fd);
    // On entry the room in the output buffer, on return the unpacked length. The zlib format does
    // not store the original size, so it comes from the sample.
    uLongf size = uLongf(sample.bytes.size());
    if (uncompress(out, &size, packed.data(), uLong(packed.size())) != Z_OK)
      state.SkipWithError("uncompress failed");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    Keep_Best(warm ? Figures.read_zlib_warm : Figures.read_zlib, seconds);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(sample.bytes.size()));
}

// Benchmarks run in the order of registration, and each reading one needs the file of its writing
// partner, so the writers stay in front. Manual time makes the library use the seconds that the
// loops report.
BENCHMARK(BM_Zlib_Compress)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Values_Write_Compress)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zlib_Uncompress)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Values_Inflate_Read)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Folder());
  // Both fresh-buffer times are divisors below, so a run that measured only one side prints no
  // summary.
  if (Figures.write_zlib > 0 && Figures.read_zlib > 0) {
    std::printf("\nValue stream %.1f MB, compressed %.1f MB (best of the runs)\n",
                Figures.stream_bytes / 1048576.0, Figures.packed_bytes / 1048576.0);
    // The percentage is the extra time over zlib: 1.2 s against 1.0 s prints as +20%.
    auto line = [](const char* what, double ours, double zlib, double zlib_warm) {
      std::printf(
          "%s values %.0f ms | zlib alone %.0f ms (fresh buffer): %+.0f%% | %.0f ms (warm buffer): "
          "%+.0f%%\n",
          what, ours * 1e3, zlib * 1e3, (ours / zlib - 1) * 100, zlib_warm * 1e3,
          (ours / zlib_warm - 1) * 100);
    };
    line("write + compress:", Figures.write_ours, Figures.write_zlib, Figures.write_zlib_warm);
    line("inflate + read:  ", Figures.read_ours, Figures.read_zlib, Figures.read_zlib_warm);
  }
  return 0;
}
