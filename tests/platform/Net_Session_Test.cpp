// The session transport over loopback TCP: joining, ids, relaying, order,
// leaving, and peers that break the frame rules.
#include "platform/Net_Session.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Net_Frames.h"

namespace {

using TClock = std::chrono::steady_clock;

// What one session's handlers saw, all on the test's own thread.
struct TNet_Seen {
  // Ids in the order their events were raised, so a test can check both who came or left and how
  // many.
  std::vector<std::uint32_t> Added, Deleted;
  std::vector<std::pair<std::uint32_t, std::string>> Messages;
  std::vector<std::string> Refusals;
  int Opened = 0, Lost = 0, Completed = 0;
  // Stays true once a handler has run on a thread other than the one that called Attach.
  bool Off_Thread = false;

  // Call this on the thread that will run Process_Events and before the session opens, or early
  // events go unseen. The handlers keep a pointer to this record, so it must not move while the
  // session can raise events.
  void Attach(TNet_Session& session) {
    const std::thread::id main = std::this_thread::get_id();
    // Each handler runs this check first, by way of the comma operator, and then records its
    // event.
    auto here = [this, main] { Off_Thread |= std::this_thread::get_id() != main; };
    session.OnOpen = [this, here] { here(), ++Opened; };
    session.OnSessionLost = [this, here] { here(), ++Lost; };
    session.OnAddPlayer = [this, here](const TNet_Player& p) { here(), Added.push_back(p.Id); };
    session.OnDeletePlayer = [this, here](const TNet_Player& p) {
      here(), Deleted.push_back(p.Id);
    };
    // The bytes are copied by their length, so zeros inside a message survive and the record does
    // not lean on the buffer after the handler returns.
    session.OnMessage = [this, here](const TNet_Player& p, const std::uint8_t* d, std::size_t n) {
      here(), Messages.emplace_back(p.Id, std::string(reinterpret_cast<const char*>(d), n));
    };
    // Counts completions whatever their result, so the number says nothing about success.
    session.OnSendComplete = [this, here](std::uint32_t, TNet_Send_Result, std::uint32_t) {
      here(), ++Completed;
    };
    session.OnRefusal = [this, here](const std::string& r) { here(), Refusals.push_back(r); };
  }
};

// Raises the events of every session until the condition holds (or 5 s).
template <typename TCondition>
bool Net_Pump(std::initializer_list<TNet_Session*> sessions, TCondition done) {
  // A steady clock keeps the limit at five seconds even if the system time is changed.
  const auto deadline = TClock::now() + std::chrono::seconds(5);
  while (TClock::now() < deadline) {
    // Every session gets a turn before the condition is tested. The wait after that is on the
    // first session alone and is kept short, so that events of the others are not held up for
    // long. The list must not be empty, since its first entry is used.
    for (TNet_Session* session : sessions) session->Process_Events();
    if (done()) return true;
    (*sessions.begin())->Wait_For_Events(10);
  }
  return false;
}

// A raw peer that writes whatever bytes it is given to the host.
int Net_Raw_Connect(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(port);
  where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // EXPECT is used because the fatal ASSERT forms need a function that returns void. The caller
  // gets the descriptor either way and has to close it.
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
  return fd;
}

void Net_Raw_Send(int fd, const std::vector<std::uint8_t>& bytes) {
  // MSG_NOSIGNAL turns a write to a connection the host has already closed into an error; without
  // it SIGPIPE would end the whole test program.
  ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
}

// Two layers: the names are packed into a join body, which is then wrapped in a frame.
std::vector<std::uint8_t> Net_Join_Frame(const std::string& session, const std::string& name) {
  const std::vector<std::uint8_t> body = Encode_Net_Join({session, name});
  return Encode_Net_Frame(TNet_Frame_Kind::Join, body.data(), body.size());
}

class Net_Session_Test : public ::testing::Test {
 protected:
  // The handlers go on before Host, so that the first events are recorded too. Port 0 lets the
  // system pick a free port, which keeps test runs from colliding; the players then ask the host
  // for the real one.
  void SetUp() override {
    m_seen_host.Attach(m_host);
    m_seen_a.Attach(m_a);
    m_seen_b.Attach(m_b);
    ASSERT_TRUE(m_host.Host("OVX Game", "Host", "127.0.0.1", 0));
    ASSERT_NE(m_host.Port(), 0);
  }
  // Returns once the host has raised both arrivals. The players may not have heard of each other
  // yet, so a test that needs this has to pump further.
  void Join_Both() {
    ASSERT_TRUE(m_a.Join("OVX Game", "Ann", "127.0.0.1", m_host.Port()));
    ASSERT_TRUE(m_b.Join("OVX Game", "Bob", "127.0.0.1", m_host.Port()));
    ASSERT_TRUE(Net_Pump({&m_host, &m_a, &m_b}, [&] { return m_seen_host.Added.size() == 2; }));
  }
  bool Send_Text(TNet_Session& from, std::uint32_t to, const std::string& text) {
    return from.Send(to, text.data(), text.size());
  }

  TNet_Session m_host, m_a, m_b;
  TNet_Seen m_seen_host, m_seen_a, m_seen_b;
};

TEST_F(Net_Session_Test, PlayersGetIdsAndMessagesGoWholeInOrderThroughTheHost) {
  Join_Both();
  const std::uint32_t a = m_a.Local_Id(), b = m_b.Local_Id(), host = m_host.Local_Id();
  // No id may be 0, because 0 as a receiver means everyone.
  EXPECT_TRUE(a != 0 && b != 0 && host != 0 && a != b && a != host);
  EXPECT_EQ(m_a.Host_Id(), host);
  // Everyone: the host and the other player, but not the sender.
  for (int n = 0; n < 100; ++n) ASSERT_TRUE(Send_Text(m_a, 0, "line " + std::to_string(n)));
  ASSERT_TRUE(Send_Text(m_a, a, "to myself"));
  ASSERT_TRUE(Send_Text(m_host, b, "host to bob"));
  ASSERT_TRUE(Send_Text(m_b, a, "bob to ann"));
  // The host gets Ann's 100 lines. Bob gets those and the host's one, 101 in all. Ann gets her
  // message to herself and Bob's, 2, and none of her own lines back.
  ASSERT_TRUE(Net_Pump({&m_host, &m_a, &m_b}, [&] {
    return m_seen_host.Messages.size() == 100 && m_seen_b.Messages.size() == 101 &&
           m_seen_a.Messages.size() == 2;
  }));
  // In order from each sender; what two senders send may interleave.
  std::vector<std::pair<std::uint32_t, std::string>> from_a, from_host;
  // Bob's messages are split by sender first, as the host's single one may fall anywhere among
  // Ann's hundred and would shift the indexes.
  for (const auto& message : m_seen_b.Messages)
    (message.first == a ? from_a : from_host).push_back(message);
  ASSERT_EQ(from_a.size(), 100u);
  for (int n = 0; n < 100; ++n) {
    EXPECT_EQ(m_seen_host.Messages[n], std::make_pair(a, "line " + std::to_string(n)));
    EXPECT_EQ(from_a[n], std::make_pair(a, "line " + std::to_string(n)));
  }
  EXPECT_EQ(from_host, (std::vector<std::pair<std::uint32_t, std::string>>{{host, "host to bob"}}));
  EXPECT_EQ(m_seen_a.Messages[0], std::make_pair(a, std::string("to myself")));
  EXPECT_EQ(m_seen_a.Messages[1], std::make_pair(b, std::string("bob to ann")));
  // Each player hears of the host and of the other player.
  EXPECT_EQ(m_seen_a.Added.size(), 2u);
  EXPECT_EQ(m_seen_b.Added.size(), 2u);
  EXPECT_FALSE(m_seen_host.Off_Thread || m_seen_a.Off_Thread || m_seen_b.Off_Thread);
  // Only some completion is asked for, not one for each message.
  EXPECT_GT(m_seen_a.Completed, 0);
}

TEST_F(Net_Session_Test, SizesOutsideTheBoundsAreRefused) {
  Join_Both();
  // Three bytes are too few, while the largest size itself is still accepted and one byte more is
  // not.
  EXPECT_FALSE(Send_Text(m_a, 0, "abc"));
  EXPECT_FALSE(Send_Text(m_a, 0, std::string(Net_Largest_Message + 1, 'x')));
  EXPECT_TRUE(Send_Text(m_a, 0, std::string(Net_Largest_Message, 'x')));
  // Eleven bytes are within the bounds, so this send fails for its unknown receiver.
  EXPECT_FALSE(Send_Text(m_host, 12345, "nobody here"));
}

TEST_F(Net_Session_Test, LeavingGivesADeletedPlayerAndTheHostLeavingALostSession) {
  Join_Both();
  const std::uint32_t a = m_a.Local_Id();
  m_a.Close();
  // Ann's session is closed and no longer pumped; the host and Bob must learn of it from their own
  // connections.
  ASSERT_TRUE(Net_Pump({&m_host, &m_b}, [&] {
    return m_seen_host.Deleted.size() == 1 && m_seen_b.Deleted.size() == 1;
  }));
  EXPECT_EQ(m_seen_host.Deleted[0], a);
  EXPECT_EQ(m_seen_b.Deleted[0], a);
  m_host.Close();
  ASSERT_TRUE(Net_Pump({&m_b}, [&] { return m_seen_b.Lost == 1; }));
  // The loss closes Bob's session without a call to Close, and sending on it then fails instead of
  // waiting.
  EXPECT_FALSE(m_b.Is_Open());
  EXPECT_FALSE(Send_Text(m_b, 0, "anyone"));
}

TEST_F(Net_Session_Test, AWrongSessionNameOrNoHostIsNoJoin) {
  // No events are pumped while Join runs on this same thread, so the host has to answer a join
  // without help from Process_Events.
  EXPECT_FALSE(m_a.Join("Other Game", "Ann", "127.0.0.1", m_host.Port()));
  // The port is copied while the host is open, so the second try goes to a port where a host has
  // just been.
  const std::uint16_t port = m_host.Port();
  m_host.Close();
  EXPECT_FALSE(m_a.Join("OVX Game", "Ann", "127.0.0.1", port));
}

// A raw peer breaks a rule: it is disconnected and logged, and an honest
// player's messages beside it still arrive.
TEST_F(Net_Session_Test, PeersBreakingTheFrameRulesAreDisconnected) {
  // Only the four length bytes are sent, with no body behind them, so the host has to refuse on
  // the length alone.
  std::vector<std::uint8_t> beyond(4);
  Net_Write_U32(beyond.data(), std::uint32_t(Net_Frame_Bound + 1));
  // The length comes low byte first: 2, 0, 0, 0 announces two more bytes, here the kind 99 and one
  // byte of body.
  const std::uint8_t garbage_kind[] = {2, 0, 0, 0, 99, 0};
  const std::uint8_t zero_length[] = {0, 0, 0, 0};
  // Used in two ways: all six bytes are the body of a data frame sent before any join, and the
  // last two alone are a body too short for data.
  const std::uint8_t short_data[] = {2, 0, 0, 0, 4, 1};
  const struct {
    const char* what;
    std::vector<std::vector<std::uint8_t>> frames;
  } cases[] = {
      {"length beyond the bound", {Net_Join_Frame("OVX Game", "x"), beyond}},
      {"unknown kind", {Net_Join_Frame("OVX Game", "x"), {garbage_kind, garbage_kind + 6}}},
      {"zero length", {{zero_length, zero_length + 4}}},
      {"data before the join", {Encode_Net_Frame(TNet_Frame_Kind::Data, short_data, 6)}},
      {"short data",
       {Net_Join_Frame("OVX Game", "x"),
        Encode_Net_Frame(TNet_Frame_Kind::Data, short_data + 4, 2)}},
      {"a second join", {Net_Join_Frame("OVX Game", "x"), Net_Join_Frame("OVX Game", "y")}},
  };
  // Ann stays joined through all the cases, so harm done to her connection by one bad peer would
  // show in a later one.
  ASSERT_TRUE(m_a.Join("OVX Game", "Ann", "127.0.0.1", m_host.Port()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t refusals = m_seen_host.Refusals.size();
    const int fd = Net_Raw_Connect(m_host.Port());
    for (const auto& frame : c.frames) Net_Raw_Send(fd, frame);
    ASSERT_TRUE(Send_Text(m_a, m_host.Local_Id(), c.what));
    // The refusal count is compared with the one taken before the peer connected, and the text is
    // the case's own name, so what an earlier case left behind cannot satisfy the condition. The
    // test for an empty list must come before back().
    ASSERT_TRUE(Net_Pump({&m_host, &m_a}, [&] {
      return m_seen_host.Refusals.size() > refusals && !m_seen_host.Messages.empty() &&
             m_seen_host.Messages.back().second == c.what;
    }));
    char byte;
    // The host closes the connection (a Welcome may come first).
    while (::recv(fd, &byte, 1, 0) > 0) {
    }
    ::close(fd);
  }
}

TEST(Net_Session_Limits_Test, AFloodingPeerIsDisconnected) {
  // The host allows 100 frames at once and 50 more each second. The 400 sent without a pause use
  // that up early, so fewer than 150 messages may get through, the honest one included.
  TNet_Limits limits;
  limits.Frames_Per_Second = 50;
  limits.Frame_Burst = 100;
  TNet_Session host(limits), flood, honest;
  TNet_Seen seen;
  seen.Attach(host);
  ASSERT_TRUE(host.Host("OVX Game", "Host", "127.0.0.1", 0));
  ASSERT_TRUE(flood.Join("OVX Game", "Flood", "127.0.0.1", host.Port()));
  ASSERT_TRUE(honest.Join("OVX Game", "Honest", "127.0.0.1", host.Port()));
  const std::string text = "many";
  // The results are ignored, because the host may cut the connection while the loop still runs.
  for (int n = 0; n < 400; ++n) flood.Send(host.Local_Id(), text.data(), text.size());
  honest.Send(host.Local_Id(), "fine", 4);
  // The two peers' connections are read in either order, so the honest
  // message may come before or among the flood's.
  ASSERT_TRUE(Net_Pump({&host, &flood, &honest}, [&] {
    // Exactly one player may go: a second deletion would mean that the honest one was cut off as
    // well.
    return seen.Deleted.size() == 1 &&
           std::any_of(seen.Messages.begin(), seen.Messages.end(),
                       [](const auto& message) { return message.second == "fine"; });
  }));
  EXPECT_EQ(seen.Deleted[0], flood.Local_Id());
  ASSERT_FALSE(seen.Refusals.empty());
  EXPECT_EQ(seen.Refusals.back(), "message rate beyond the limit");
  EXPECT_LT(seen.Messages.size(), 150u);
}

TEST(Net_Frame_Reader_Test, FramesSplitAnywhereComeOutWhole) {
  const std::uint8_t body[] = {1, 2, 3, 4, 5};
  std::vector<std::uint8_t> stream;
  for (int n = 0; n < 3; ++n) {
    // The bodies are 2, 3 and 4 bytes long, so frames that were joined or swapped would show in
    // their sizes.
    const auto frame = Encode_Net_Frame(TNet_Frame_Kind::Data, body, std::size_t(n + 2));
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  // Steps of 1 cut even the length field apart, steps of 3 cut across the frames, and the full
  // size brings three frames in one call.
  for (std::size_t step : {std::size_t(1), std::size_t(3), stream.size()}) {
    // The reader keeps an unfinished frame between calls, so each step size needs a new one. The
    // list is shared by the calls of one pass, and Feed adds to it.
    TNet_Frame_Reader reader;
    std::vector<TNet_Frame> frames;
    for (std::size_t at = 0; at < stream.size(); at += step)
      ASSERT_TRUE(reader.Feed(stream.data() + at, std::min(step, stream.size() - at), frames));
    ASSERT_EQ(frames.size(), 3u);
    for (int n = 0; n < 3; ++n)
      EXPECT_EQ(frames[n].Body, std::vector<std::uint8_t>(body, body + n + 2));
  }
}

}  // namespace
