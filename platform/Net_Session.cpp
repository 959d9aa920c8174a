// The session component over TCP: the host's listening and relaying, the
// players' connection, the session thread and the event queue.
#include "platform/Net_Session.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "platform/Net_Frames.h"

// Runs a star-shaped game session: the host accepts TCP connections and relays messages, while a
// player has one connection, to the host. A session thread does the socket work, and the public
// calls only queue frames and wake it. What happens comes back as TEvent records, which
// Process_Events turns into callbacks on its caller's thread. One lock guards the shared state;
// the private helpers expect it to be held, except those that start by stopping the thread or run
// the loop. Connections are marked as dropped at once but removed only at the end of a loop round.
struct TNet_Session::TEvent {
  enum class Kind {
    Opened,
    Closed,
    Player_Added,
    Player_Deleted,
    Message,
    Send_Complete,
    Lost,
    Refusal
  };
  Kind What = Kind::Opened;
  TNet_Player Player;
  std::vector<std::uint8_t> Data;
  std::uint32_t Message_Id = 0;
  TNet_Send_Result Result = TNet_Send_Result::OK;
  std::uint32_t Send_Ms = 0;
  std::string Reason;
};

namespace {

// One encoded frame waiting to go out. A Message_Id of 0 means that nobody is told when it has
// gone; Queued is the start of the time reported for the others.
struct TNet_Out {
  std::vector<std::uint8_t> Bytes;
  std::uint32_t Message_Id = 0;
  std::chrono::steady_clock::time_point Queued;
};

// What one connection may read in a round before the others get their turn: 262144 bytes, or 16
// full read buffers.
constexpr std::size_t Net_Read_Pass_Bytes = 256 * 1024;
// The longest one poll lasts, so that the join timeout is checked even when no socket stirs.
constexpr int Net_Poll_Ms = 100;
// Added to the player limit to bound the connections, which leaves room for those that have not
// joined or are being refused.
constexpr int Net_Most_Waiting_Joins = 8;

void Net_Close_Fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

void Net_Set_Socket_Options(int fd) {
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::optional<sockaddr_in> Net_Resolve(const std::string& address, std::uint16_t port) {
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(port);
  // An empty address means every local interface, which suits hosting; Join refuses that result.
  if (address.empty()) {
    where.sin_addr.s_addr = htonl(INADDR_ANY);
    return where;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
    return std::nullopt;
  where.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
  ::freeaddrinfo(found);
  return where;
}

// Waits for the descriptor to be ready for the events until the deadline.
bool Net_Wait_Fd(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // Worked out anew each time round, so a poll interrupted by a signal does not start the full
    // wait again. Less than a whole millisecond left counts as none.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd one{fd, events, 0};
    const int n = ::poll(&one, 1, int(left.count()));
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

}  // namespace

// The state of one peer, owned by m_connections through a unique_ptr, so its address stays the
// same when the vector grows.
struct TNet_Session::TConnection {
  int Fd = -1;
  std::uint32_t Id = 0;
  std::string Name;
  bool Joined = false;
  // Refused: what is queued goes out, then the connection closes.
  bool Closing = false;
  // Any text here marks the connection as dropped: m_Find and the senders pass it over until
  // m_Remove_Dropped takes it away.
  std::string Drop_Reason;
  TClock::time_point Opened = TClock::now();
  TNet_Frame_Reader Reader;
  std::deque<TNet_Out> Out;
  // The full size of every frame in Out, including one that is partly sent; Out_Offset tells how
  // much of the front frame has already gone.
  std::size_t Out_Bytes = 0;
  std::size_t Out_Offset = 0;
  // The allowance for incoming frames, one token each; see m_Take_Token.
  double Tokens = 0;
  TClock::time_point Refilled = TClock::now();
};

TNet_Session::TNet_Session(TNet_Limits limits) : m_limits(limits) {}

TNet_Session::~TNet_Session() {
  Close();
}

bool TNet_Session::Is_Open() const {
  std::lock_guard guard(m_lock);
  return m_open;
}

std::uint32_t TNet_Session::m_New_Id() const {
  for (;;) {
    std::uint32_t id = 0;
    // Tries again on a failed or short read, so an id is never made from bytes that were not
    // filled in.
    if (::getrandom(&id, sizeof id, 0) != sizeof id) continue;
    // Zero is kept out because Send and m_Host_Route read it as "everyone".
    if (id != 0 && id != m_local_id && id != m_host_id && m_Find(id) == nullptr) return id;
  }
}

TNet_Session::TConnection* TNet_Session::m_Find(std::uint32_t id) const {
  // Skips connections that have not joined or are already dropped, so a caller can queue to the
  // result without further checks.
  for (const auto& conn : m_connections)
    if (conn->Joined && conn->Id == id && conn->Drop_Reason.empty()) return conn.get();
  return nullptr;
}

std::string TNet_Session::m_Player_Name(std::uint32_t id) const {
  for (const TNet_Player& player : m_players)
    if (player.Id == id) return player.Name;
  if (const TConnection* conn = m_Find(id)) return conn->Name;
  return {};
}

void TNet_Session::m_Wake() {
  const std::uint64_t one = 1;
  // The eventfd turns readable and ends the thread's poll early; without this a queued frame could
  // wait up to Net_Poll_Ms.
  if (m_wake_fd >= 0) [[maybe_unused]]
    auto n = ::write(m_wake_fd, &one, sizeof one);
}

void TNet_Session::m_Push(TEvent event) {
  // Only message data counts towards the limit that pauses reading; Process_Events sets the sum
  // back to 0 when it takes the events.
  m_event_bytes += event.Data.size();
  m_events.push_back(std::move(event));
  m_event_signal.notify_all();
}

void TNet_Session::m_Refusal(const std::string& reason) {
  TEvent event;
  event.What = TEvent::Kind::Refusal;
  event.Reason = reason;
  m_Push(std::move(event));
}

// ---- Opening and closing ----

bool TNet_Session::Host(const std::string& session_name, const std::string& local_name,
                        const std::string& address, std::uint16_t port) {
  Close();
  const std::optional<sockaddr_in> where = Net_Resolve(address, port);
  if (!where) return false;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // getsockname overwrites this with the address really bound, so a requested port of 0 ends up in
  // m_port as the one the system chose.
  sockaddr_in bound = *where;
  socklen_t length = sizeof bound;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0 ||
      ::listen(fd, 16) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length)) {
    ::close(fd);
    return false;
  }
  std::lock_guard guard(m_lock);
  m_listen_fd = fd;
  m_port = ntohs(bound.sin_port);
  m_hosting = true;
  m_session_name = session_name.substr(0, Net_Name_Bound);
  m_local_name = local_name.substr(0, Net_Name_Bound);
  // Cleared first so that m_New_Id does not compare with ids of an earlier session. The host's
  // local id and host id are the same number.
  m_local_id = m_host_id = 0;
  m_local_id = m_host_id = m_New_Id();
  m_open = true;
  m_Push({});
  // The new thread waits for the lock held here, so it first sees the session when all of it is
  // set up.
  m_Start_Thread();
  return true;
}

bool TNet_Session::Join(const std::string& session_name, const std::string& local_name,
                        const std::string& address, std::uint16_t port) {
  Close();
  const std::optional<sockaddr_in> where = Net_Resolve(address, port);
  if (!where || where->sin_addr.s_addr == htonl(INADDR_ANY)) return false;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // One deadline covers both the connecting and the wait for the host's answer.
  const auto deadline = TClock::now() + std::chrono::milliseconds(m_limits.Join_Timeout_Ms);
  int error = 0;
  socklen_t error_size = sizeof error;
  // A non-blocking connect normally reports EINPROGRESS. Becoming writable only says that the
  // attempt has ended, so SO_ERROR is read to learn whether it succeeded.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&*where), sizeof *where) != 0 &&
      (errno != EINPROGRESS || !Net_Wait_Fd(fd, POLLOUT, deadline) ||
       ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &error_size) != 0 || error != 0)) {
    Net_Close_Fd(fd);
    return false;
  }
  Net_Set_Socket_Options(fd);
  const std::vector<std::uint8_t> join = Encode_Net_Join({session_name, local_name});
  const std::vector<std::uint8_t> frame =
      Encode_Net_Frame(TNet_Frame_Kind::Join, join.data(), join.size());
  // The join frame is tiny and the send buffer still empty, so a partial send is treated as a
  // failure rather than continued.
  if (::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) != ssize_t(frame.size())) {
    Net_Close_Fd(fd);
    return false;
  }
  auto conn = std::make_unique<TConnection>();
  std::vector<TNet_Frame> frames;
  while (frames.empty()) {
    std::uint8_t buffer[4096];
    const ssize_t got =
        Net_Wait_Fd(fd, POLLIN, deadline) ? ::recv(fd, buffer, sizeof buffer, 0) : ssize_t(-1);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (got <= 0 || !conn->Reader.Feed(buffer, std::size_t(got), frames)) {
      Net_Close_Fd(fd);
      return false;
    }
  }
  const TNet_Frame& welcome = frames.front();
  // The first frame must be a Welcome with exactly two ids of 4 bytes; a Refused frame ends the
  // attempt here too.
  if (welcome.Kind != TNet_Frame_Kind::Welcome || welcome.Body.size() != 8) {
    Net_Close_Fd(fd);
    return false;
  }
  std::lock_guard guard(m_lock);
  m_hosting = false;
  m_session_name = session_name;
  m_local_name = local_name;
  m_local_id = Net_Read_U32(welcome.Body.data());
  m_host_id = Net_Read_U32(welcome.Body.data() + 4);
  conn->Fd = fd;
  conn->Id = m_host_id;
  conn->Joined = true;
  conn->Tokens = m_limits.Frame_Burst;
  // The connection takes its Reader along, so the start of a frame that came with the welcome is
  // not lost. It has to be in the list before m_Player_Frame runs, which uses the front
  // connection.
  m_connections.push_back(std::move(conn));
  m_open = true;
  m_Push({});
  // The host sends Player_Added right behind the welcome, so one read may hold several frames;
  // these are handled before the thread starts reading.
  for (std::size_t n = 1; n < frames.size(); ++n)
    m_Player_Frame(int(frames[n].Kind), frames[n].Body);
  m_Start_Thread();
  return true;
}

void TNet_Session::Close() {
  // The thread must be gone before the descriptors are closed and the connections freed, as it
  // polls them without the lock.
  m_Stop_Thread();
  std::lock_guard guard(m_lock);
  const bool was_open = m_open;
  // Tells a Process_Events that is in the middle of its batch that the remaining events belong to
  // a closed session.
  ++m_closings;
  for (auto& conn : m_connections) Net_Close_Fd(conn->Fd);
  m_connections.clear();
  m_players.clear();
  Net_Close_Fd(m_listen_fd);
  Net_Close_Fd(m_wake_fd);
  // Events not yet delivered are thrown away; Closed is pushed afterwards so that it survives.
  // After a lost session m_open is already false and no Closed follows.
  m_events.clear();
  m_event_bytes = 0;
  m_open = m_hosting = false;
  m_local_id = m_host_id = 0;
  m_port = 0;
  if (!was_open) return;
  TEvent closed;
  closed.What = TEvent::Kind::Closed;
  m_Push(std::move(closed));
}

void TNet_Session::m_Start_Thread() {
  m_wake_fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  m_stop = false;
  m_thread = std::thread([this] { m_Run(); });
}

void TNet_Session::m_Stop_Thread() {
  {
    // The lock is let go before the join, because the thread needs it to leave its loop; joining
    // under it would deadlock.
    std::lock_guard guard(m_lock);
    m_stop = true;
    m_Wake();
  }
  if (m_thread.joinable()) m_thread.join();
}

// ---- Sending from the main thread ----

bool TNet_Session::Send(std::uint32_t to, const void* data, std::size_t size,
                        std::uint32_t* message_id) {
  if (size < 4 || size > Net_Largest_Message) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::lock_guard guard(m_lock);
  if (!m_open) return false;
  // Skips 0 when the counter wraps, since 0 marks a frame whose sending is not reported.
  const std::uint32_t id = ++m_next_message_id == 0 ? ++m_next_message_id : m_next_message_id;
  if (message_id) *message_id = id;
  // A message to oneself never reaches a socket: it is queued as an event, with its completion
  // right behind.
  if (to == m_local_id) {
    TEvent event;
    event.What = TEvent::Kind::Message;
    event.Player = {m_local_id, m_local_name, false};
    event.Data.assign(bytes, bytes + size);
    m_Push(std::move(event));
    TEvent done;
    done.What = TEvent::Kind::Send_Complete;
    done.Message_Id = id;
    m_Push(std::move(done));
    return true;
  }
  std::vector<TConnection*> targets;
  // A player sends everything to the host, whoever it is meant for, and the host passes it on.
  if (!m_hosting) {
    if (!m_connections.empty() && m_connections.front()->Drop_Reason.empty())
      targets.push_back(m_connections.front().get());
  } else if (to == 0) {
    for (const auto& conn : m_connections)
      if (conn->Joined && conn->Drop_Reason.empty()) targets.push_back(conn.get());
  } else if (TConnection* conn = m_Find(to)) {
    targets.push_back(conn);
  }
  // An unknown or departed target fails the call, while a message to everyone with nobody there
  // counts as sent and completes below.
  if (targets.empty() && to != 0) return false;
  // All targets are checked before anything is queued, so a full queue never leaves a message sent
  // to only some of them. The 9 is the 4-byte length, the kind and the 4-byte id.
  for (TConnection* conn : targets)
    if (conn->Out_Bytes + size + 9 > m_limits.Send_Queue_Bytes) return false;
  // The id field changes meaning with direction: a player writes the target there, the host the
  // sender.
  const std::vector<std::uint8_t> body =
      Encode_Net_Id_Body(m_hosting ? m_local_id : to, bytes, size);
  // Only the first target's frame carries the message id, so a message to three players completes
  // once, when the first one's frame has gone out.
  for (std::size_t n = 0; n < targets.size(); ++n)
    m_Queue(*targets[n], int(TNet_Frame_Kind::Data), body, n == 0 ? id : 0);
  if (targets.empty()) {
    TEvent done;
    done.What = TEvent::Kind::Send_Complete;
    done.Message_Id = id;
    m_Push(std::move(done));
  }
  m_Wake();
  return true;
}

std::size_t TNet_Session::Queued_Bytes(std::uint32_t to) const {
  std::lock_guard guard(m_lock);
  if (!m_hosting) return m_connections.empty() ? 0 : m_connections.front()->Out_Bytes;
  const TConnection* conn = m_Find(to);
  return conn ? conn->Out_Bytes : 0;
}

void TNet_Session::Drop_Player(std::uint32_t id, const std::string& reason) {
  std::lock_guard guard(m_lock);
  if (!m_hosting) return;
  if (TConnection* conn = m_Find(id)) m_Drop(*conn, reason);
  m_Wake();
}

void TNet_Session::m_Queue(TConnection& conn, int kind, const std::vector<std::uint8_t>& body,
                           std::uint32_t message_id) {
  TNet_Out out{Encode_Net_Frame(TNet_Frame_Kind(kind), body.data(), body.size()), message_id,
               TClock::now()};
  conn.Out_Bytes += out.Bytes.size();
  conn.Out.push_back(std::move(out));
}

// ---- The main thread's events ----

void TNet_Session::Process_Events() {
  std::deque<TEvent> events;
  std::uint64_t closings = 0;
  {
    std::lock_guard guard(m_lock);
    closings = m_closings;
    // Taking the whole batch lets the callbacks run without the lock, so they may call Send or
    // Close themselves. Events pushed meanwhile wait for the next call.
    events.swap(m_events);
    // At the limit the thread has stopped polling for input; waking it makes it look at the
    // emptied count at once.
    if (m_event_bytes >= m_limits.Event_Queue_Bytes) m_Wake();
    m_event_bytes = 0;
  }
  for (TEvent& event : events) {
    {
      std::lock_guard guard(m_lock);
      // A callback may have closed the session, or closed it and opened another; the rest of this
      // batch is then dropped.
      if (m_closings != closings) return;
    }
    switch (event.What) {
      case TEvent::Kind::Opened:
        if (OnOpen) OnOpen();
        break;
      case TEvent::Kind::Closed:
        if (OnClose) OnClose();
        break;
      case TEvent::Kind::Lost:
        if (OnSessionLost) OnSessionLost();
        break;
      case TEvent::Kind::Player_Added:
        if (OnAddPlayer) OnAddPlayer(event.Player);
        break;
      case TEvent::Kind::Player_Deleted:
        if (OnDeletePlayer) OnDeletePlayer(event.Player);
        break;
      case TEvent::Kind::Message:
        if (OnMessage) OnMessage(event.Player, event.Data.data(), event.Data.size());
        break;
      case TEvent::Kind::Send_Complete:
        if (OnSendComplete) OnSendComplete(event.Message_Id, event.Result, event.Send_Ms);
        break;
      case TEvent::Kind::Refusal:
        if (OnRefusal) OnRefusal(event.Reason);
        break;
    }
  }
}

bool TNet_Session::Wait_For_Events(int timeout_ms) {
  // The lock is released while waiting, so the session thread can push. It answers false if the
  // time passes with no event.
  std::unique_lock guard(m_lock);
  return m_event_signal.wait_for(guard, std::chrono::milliseconds(timeout_ms),
                                 [this] { return !m_events.empty(); });
}

// ---- The session thread ----

void TNet_Session::m_Run() {
  std::unique_lock guard(m_lock);
  std::vector<pollfd> fds;
  std::vector<TConnection*> polled;
  while (!m_stop) {
    fds.assign(1, pollfd{m_wake_fd, POLLIN, 0});
    const bool may_accept = m_listen_fd >= 0 && int(m_connections.size()) <
                                                    m_limits.Most_Players + Net_Most_Waiting_Joins;
    if (may_accept) fds.push_back({m_listen_fd, POLLIN, 0});
    polled.clear();
    // When undelivered events reach the limit the bytes stay in the kernel, and TCP then slows the
    // peers down.
    const bool may_read = m_event_bytes < m_limits.Event_Queue_Bytes;
    for (const auto& conn : m_connections) {
      // POLLOUT is asked for only with something queued; an idle socket is nearly always writable
      // and would make the loop spin.
      const short events =
          short((may_read && !conn->Closing ? POLLIN : 0) | (conn->Out.empty() ? 0 : POLLOUT));
      fds.push_back({conn->Fd, events, 0});
      polled.push_back(conn.get());
    }
    // The lock is free only during the poll. The raw pointers in polled stay good because
    // connections are erased only by this thread, after the loop below, or by Close once the
    // thread has ended.
    guard.unlock();
    const int ready = ::poll(fds.data(), fds.size(), Net_Poll_Ms);
    guard.lock();
    if (ready < 0 && errno != EINTR) break;
    std::uint64_t count = 0;
    if (fds[0].revents & POLLIN) [[maybe_unused]]
      auto n = ::read(m_wake_fd, &count, sizeof count);
    const std::size_t first = may_accept ? 2 : 1;
    // Accepted connections are appended to m_connections but not to polled, so the indices below
    // still match and the new ones are served next round.
    if (may_accept && (fds[1].revents & POLLIN)) m_Accept();
    for (std::size_t n = 0; n < polled.size(); ++n) {
      TConnection& conn = *polled[n];
      const short got = fds[first + n].revents;
      // POLLHUP and POLLERR arrive without being asked for; the recv in m_Read then finds out
      // whether it was an orderly end or a failure.
      if (got & (POLLIN | POLLHUP | POLLERR)) m_Read(conn);
      if ((got & POLLOUT) && conn.Drop_Reason.empty()) m_Write(conn);
      if (!conn.Joined && conn.Drop_Reason.empty() &&
          TClock::now() - conn.Opened > std::chrono::milliseconds(m_limits.Join_Timeout_Ms))
        m_Drop(conn, "no join in time");
    }
    m_Remove_Dropped();
  }
}

void TNet_Session::m_Accept() {
  for (;;) {
    const int fd = ::accept4(m_listen_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    Net_Set_Socket_Options(fd);
    auto conn = std::make_unique<TConnection>();
    conn->Fd = fd;
    conn->Tokens = m_limits.Frame_Burst;
    m_connections.push_back(std::move(conn));
    if (int(m_connections.size()) >= m_limits.Most_Players + Net_Most_Waiting_Joins) return;
  }
}

bool TNet_Session::m_Take_Token(TConnection& conn) {
  const TClock::time_point now = TClock::now();
  const double seconds = std::chrono::duration<double>(now - conn.Refilled).count();
  conn.Refilled = now;
  // Tokens grow with the time passed and are capped at the burst. At 100 frames a second, 0.4
  // tokens and a pause of 0.01 seconds make 1.4; one frame takes 1 and leaves 0.4.
  conn.Tokens = std::min(m_limits.Frame_Burst, conn.Tokens + seconds * m_limits.Frames_Per_Second);
  if (conn.Tokens < 1) return false;
  conn.Tokens -= 1;
  return true;
}

void TNet_Session::m_Read(TConnection& conn) {
  std::uint8_t buffer[16384];
  std::vector<TNet_Frame> frames;
  std::size_t taken = 0;
  while (conn.Drop_Reason.empty() && taken < Net_Read_Pass_Bytes) {
    const ssize_t got = ::recv(conn.Fd, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (got <= 0) {
      // An orderly end has no reason and so makes no Refusal event; a failure does.
      m_Drop(conn, got == 0 ? "" : "connection failed");
      break;
    }
    taken += std::size_t(got);
    frames.clear();
    const bool whole = conn.Reader.Feed(buffer, std::size_t(got), frames);
    // Frames that were whole before a break in the stream are still handled, and only then is the
    // connection dropped for the reader's error.
    for (TNet_Frame& frame : frames) {
      if (!conn.Drop_Reason.empty()) break;
      if (!m_Take_Token(conn)) {
        m_Drop(conn, "message rate beyond the limit");
        break;
      }
      m_Handle_Frame(conn, int(frame.Kind), frame.Body);
    }
    if (!whole && conn.Drop_Reason.empty()) m_Drop(conn, conn.Reader.Error());
  }
}

void TNet_Session::m_Write(TConnection& conn) {
  while (!conn.Out.empty()) {
    iovec parts[64];
    int count = 0;
    // Up to 64 frames go out in one call. Only the front one can be partly sent, so the offset
    // applies to it alone.
    for (auto at = conn.Out.begin(); at != conn.Out.end() && count < 64; ++at, ++count) {
      const std::size_t skip = count == 0 ? conn.Out_Offset : 0;
      parts[count] = {at->Bytes.data() + skip, at->Bytes.size() - skip};
    }
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = std::size_t(count);
    const ssize_t sent = ::sendmsg(conn.Fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (sent < 0) {
      m_Drop(conn, "connection failed");
      return;
    }
    std::size_t left = std::size_t(sent);
    // With frames of 10 and 20 bytes queued and 15 sent, the first is removed and 5 stays as the
    // offset into the second. Out_Bytes falls from 30 to 20, as the second still counts in full.
    while (left > 0) {
      TNet_Out& front = conn.Out.front();
      const std::size_t rest = front.Bytes.size() - conn.Out_Offset;
      if (left < rest) {
        conn.Out_Offset += left;
        break;
      }
      left -= rest;
      conn.Out_Bytes -= front.Bytes.size();
      conn.Out_Offset = 0;
      // Complete means that the kernel has taken the last byte, not that the peer has received it.
      if (front.Message_Id != 0) {
        TEvent done;
        done.What = TEvent::Kind::Send_Complete;
        done.Message_Id = front.Message_Id;
        done.Send_Ms = std::uint32_t(
            std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - front.Queued)
                .count());
        m_Push(std::move(done));
      }
      conn.Out.pop_front();
    }
  }
  // Reached only with an empty queue, so the Refused frame has gone out before the connection
  // closes.
  if (conn.Closing) m_Drop(conn, "");
}

void TNet_Session::m_Drop(TConnection& conn, const std::string& reason) {
  // The first reason stands; later calls make no second Refusal event.
  if (!conn.Drop_Reason.empty()) return;
  // An empty reason is replaced because an empty Drop_Reason would mean that the connection is
  // still alive.
  conn.Drop_Reason = reason.empty() ? std::string("closed") : reason;
  if (!reason.empty()) m_Refusal(reason);
}

void TNet_Session::m_Remove_Dropped() {
  for (auto at = m_connections.begin(); at != m_connections.end();) {
    TConnection& conn = **at;
    if (conn.Drop_Reason.empty()) {
      ++at;
      continue;
    }
    Net_Close_Fd(conn.Fd);
    const bool was_player = conn.Joined;
    // Copied because the erase below destroys the connection, while its id and name are needed for
    // the news.
    const TNet_Player gone{conn.Id, conn.Name, true};
    // Tracked messages still queued are reported as aborted, so their sender is not left waiting
    // for a completion.
    for (const TNet_Out& out : conn.Out) {
      if (out.Message_Id == 0) continue;
      TEvent aborted;
      aborted.What = TEvent::Kind::Send_Complete;
      aborted.Message_Id = out.Message_Id;
      aborted.Result = TNet_Send_Result::Abort;
      m_Push(std::move(aborted));
    }
    at = m_connections.erase(at);
    if (!was_player) continue;
    TEvent event;
    // For a player the connection to the host is the session. Clearing m_open makes Send fail from
    // here on, and Close is still needed to end the thread.
    if (!m_hosting) {
      event.What = TEvent::Kind::Lost;
      m_open = false;
      m_players.clear();
      m_Push(std::move(event));
      continue;
    }
    event.What = TEvent::Kind::Player_Deleted;
    event.Player = gone;
    m_Push(std::move(event));
    const std::vector<std::uint8_t> body = Encode_Net_Id_Body(gone.Id, nullptr, 0);
    // The leaver is already out of the list, so only the remaining players are told.
    for (const auto& other : m_connections)
      if (other->Joined && other->Drop_Reason.empty())
        m_Queue(*other, int(TNet_Frame_Kind::Player_Deleted), body);
  }
}

// ---- Frames that arrive ----

void TNet_Session::m_Handle_Frame(TConnection& conn, int kind, std::vector<std::uint8_t>& body) {
  if (m_hosting)
    m_Host_Frame(conn, kind, body);
  else
    m_Player_Frame(kind, body);
}

void TNet_Session::m_Host_Frame(TConnection& conn, int kind, std::vector<std::uint8_t>& body) {
  if (!conn.Joined) {
    if (kind == int(TNet_Frame_Kind::Join))
      m_Host_Join(conn, body);
    else
      m_Drop(conn, "frame kind " + std::to_string(kind) + " before the join");
    return;
  }
  if (kind == int(TNet_Frame_Kind::Data))
    m_Host_Route(conn, body);
  else
    m_Drop(conn, "frame kind " + std::to_string(kind) + " from a player");
}

void TNet_Session::m_Host_Join(TConnection& conn, const std::vector<std::uint8_t>& body) {
  const std::optional<TNet_Join> join = Decode_Net_Join(body);
  int players = 0;
  // The joining connection is not yet counted: with a limit of 4, a fourth player finds 3 and gets
  // in, a fifth finds 4 and is refused. The host does not count either.
  for (const auto& other : m_connections) players += other->Joined ? 1 : 0;
  if (!join || join->Session_Name != m_session_name || players >= m_limits.Most_Players) {
    m_Refusal(!join ? "a join that cannot be read" : "a join refused");
    // The drop waits until m_Write has emptied the queue; dropping here would close the socket
    // before the refusal is sent.
    m_Queue(conn, int(TNet_Frame_Kind::Refused), {});
    conn.Closing = true;
    return;
  }
  conn.Id = m_New_Id();
  conn.Name = join->Player_Name;
  // A name goes into logs and lists: no control characters.
  for (char& c : conn.Name)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  conn.Joined = true;
  std::uint8_t ids[8];
  Net_Write_U32(ids, conn.Id);
  Net_Write_U32(ids + 4, m_local_id);
  // Must be queued first, because Join accepts nothing but a Welcome as the first frame.
  m_Queue(conn, int(TNet_Frame_Kind::Welcome), std::vector<std::uint8_t>(ids, ids + 8));
  const auto added = [](std::uint32_t id, const std::string& name) {
    return Encode_Net_Id_Body(id, reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
  };
  m_Queue(conn, int(TNet_Frame_Kind::Player_Added), added(m_local_id, m_local_name));
  // Both sides are told: the newcomer hears of each player present, and each of them hears of the
  // newcomer.
  for (const auto& other : m_connections) {
    if (other.get() == &conn || !other->Joined || !other->Drop_Reason.empty()) continue;
    m_Queue(conn, int(TNet_Frame_Kind::Player_Added), added(other->Id, other->Name));
    m_Queue(*other, int(TNet_Frame_Kind::Player_Added), added(conn.Id, conn.Name));
  }
  TEvent event;
  event.What = TEvent::Kind::Player_Added;
  event.Player = {conn.Id, conn.Name, true};
  m_Push(std::move(event));
}

void TNet_Session::m_Host_Route(TConnection& conn, const std::vector<std::uint8_t>& body) {
  const std::optional<std::uint32_t> to = Net_Body_Id(body);
  // Four bytes of target id and at least four of message, the same minimum that Send keeps.
  if (!to || body.size() < 8) {
    m_Drop(conn, "a message shorter than 4 bytes");
    return;
  }
  std::vector<TConnection*> targets;
  const bool here = *to == 0 || *to == m_local_id;
  if (*to == 0) {
    for (const auto& other : m_connections)
      if (other.get() != &conn && other->Joined && other->Drop_Reason.empty())
        targets.push_back(other.get());
  } else if (TConnection* other = m_Find(*to)) {
    targets.push_back(other);
  } else if (!here) {
    // The target may have left while the message was on its way, so this is reported without
    // dropping the sender.
    m_Refusal("a message to unknown player " + std::to_string(*to));
    return;
  }
  if (here) {
    TEvent event;
    event.What = TEvent::Kind::Message;
    event.Player = {conn.Id, conn.Name, true};
    event.Data.assign(body.begin() + 4, body.end());
    m_Push(std::move(event));
  }
  if (targets.empty()) return;
  std::vector<std::uint8_t> relayed = body;
  // The target id gives way to the sender's: a message from player 7 to player 9 arrives at the
  // host with 9 and leaves it with 7.
  Net_Write_U32(relayed.data(), conn.Id);
  for (TConnection* other : targets) {
    // One slow player is dropped rather than allowed to grow its queue without end or hold up the
    // others.
    if (other->Out_Bytes + relayed.size() > m_limits.Send_Queue_Bytes)
      m_Drop(*other, "a player too slow to take what it is sent");
    else
      m_Queue(*other, int(TNet_Frame_Kind::Data), relayed);
  }
}

void TNet_Session::m_Player_Frame(int kind, std::vector<std::uint8_t>& body) {
  TConnection& host = *m_connections.front();
  const std::optional<std::uint32_t> id = Net_Body_Id(body);
  // From here on the body has at least 4 bytes, so the size minus 4 below cannot wrap.
  if (!id) {
    m_Drop(host, "a frame from the host without an id");
    return;
  }
  TEvent event;
  if (kind == int(TNet_Frame_Kind::Data) && body.size() >= 8) {
    event.What = TEvent::Kind::Message;
    event.Player = {*id, m_Player_Name(*id), true};
    event.Data.assign(body.begin() + 4, body.end());
  } else if (kind == int(TNet_Frame_Kind::Player_Added) && body.size() - 4 <= Net_Name_Bound) {
    event.What = TEvent::Kind::Player_Added;
    event.Player = {*id, std::string(body.begin() + 4, body.end()), true};
    m_players.push_back(event.Player);
  } else if (kind == int(TNet_Frame_Kind::Player_Deleted) && body.size() == 4) {
    event.What = TEvent::Kind::Player_Deleted;
    // The name is looked up before the player is erased from the list, or the event would lose it.
    event.Player = {*id, m_Player_Name(*id), true};
    std::erase_if(m_players, [&](const TNet_Player& player) { return player.Id == *id; });
  } else {
    m_Drop(host, "frame kind " + std::to_string(kind) + " from the host");
    return;
  }
  m_Push(std::move(event));
}
