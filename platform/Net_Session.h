#pragma once

// The session component of network play: one host and its players in one
// named session over TCP. The host listens; players connect to it and join
// by the session's name; the host gives every player a 32-bit id (never 0)
// and relays everything between players, so the receiver of a message learns
// its sender from the connection it came on, never from its bytes. Messages
// arrive whole, once and in the order sent. One thread per session does all
// reading and writing; it queues what happens as events, and the main thread
// raises them with Process_Events between frames. Sending only queues.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct TNet_Player {
  std::uint32_t Id = 0;
  std::string Name;
  bool Remote = true;
};

enum class TNet_Send_Result { OK, Abort, Generic };

// What one session holds for a peer and lets a peer do.
struct TNet_Limits {
  // Bytes waiting to go out on one connection: sending beyond it fails, and
  // a peer too slow to take what the host relays to it is dropped.
  std::size_t Send_Queue_Bytes = std::size_t(16) << 20;
  // Bytes of received messages waiting for the main thread: beyond it the
  // session stops reading until the main thread has caught up.
  std::size_t Event_Queue_Bytes = std::size_t(64) << 20;
  // Frames a peer may send: a steady rate and a burst; beyond them it is
  // dropped.
  double Frames_Per_Second = 20000;
  double Frame_Burst = 40000;
  int Most_Players = 32;
  // A connection that has not joined in this time is closed.
  int Join_Timeout_Ms = 5000;
};

class TNet_Session {
 public:
  explicit TNet_Session(TNet_Limits limits = {});
  ~TNet_Session();
  TNet_Session(const TNet_Session&) = delete;
  TNet_Session& operator=(const TNet_Session&) = delete;

  // ---- Events, raised by Process_Events on the calling thread ----
  std::function<void()> OnOpen, OnClose, OnSessionLost;
  // Another player joined or left (never the local player).
  std::function<void(const TNet_Player&)> OnAddPlayer, OnDeletePlayer;
  std::function<void(const TNet_Player& sender, const std::uint8_t* data, std::size_t size)>
      OnMessage;
  std::function<void(std::uint32_t message_id, TNet_Send_Result result, std::uint32_t send_ms)>
      OnSendComplete;
  // A peer broke the rules (the reason); its frame was dropped or the peer
  // disconnected.
  std::function<void(const std::string& reason)> OnRefusal;

  // Opens a new session on the address (empty: every local address) and
  // port (0: one the system picks); false when it cannot listen.
  bool Host(const std::string& session_name, const std::string& local_name,
            const std::string& address, std::uint16_t port);
  // Connects to the host and joins its session; false when the host cannot
  // be reached, does not answer within the join time or refuses the name.
  bool Join(const std::string& session_name, const std::string& local_name,
            const std::string& address, std::uint16_t port);
  // Closes the session and every connection; events still queued are lost,
  // a Closed event follows.
  void Close();

  bool Is_Open() const;
  bool Is_Host() const { return m_hosting; }
  // The port the host listens on.
  std::uint16_t Port() const { return m_port; }
  std::uint32_t Local_Id() const { return m_local_id; }
  std::uint32_t Host_Id() const { return m_host_id; }

  // Queues the data (4 to Net_Largest_Message bytes) for the player; id 0
  // is every player but the local one, the local id delivers to this
  // machine. False when the session is closed, the data's size is outside
  // the bounds, the id unknown or the connection's queue full. The message
  // id (when asked for) comes back in OnSendComplete.
  bool Send(std::uint32_t to, const void* data, std::size_t size,
            std::uint32_t* message_id = nullptr);
  // Bytes still queued for the player (on a player: for the host, through
  // which everything goes).
  std::size_t Queued_Bytes(std::uint32_t to) const;
  // The host drops a player's connection; a deleted player follows.
  void Drop_Player(std::uint32_t id, const std::string& reason);

  // Raises the events queued so far; a handler that closes the session ends
  // the raising.
  void Process_Events();
  // Waits until an event is queued or the time has passed; true when one is.
  bool Wait_For_Events(int timeout_ms);

  struct TConnection;
  struct TEvent;

 private:
  using TClock = std::chrono::steady_clock;
  void m_Start_Thread();
  void m_Stop_Thread();
  void m_Run();
  void m_Accept();
  void m_Read(TConnection& conn);
  void m_Write(TConnection& conn);
  void m_Handle_Frame(TConnection& conn, int kind, std::vector<std::uint8_t>& body);
  void m_Host_Frame(TConnection& conn, int kind, std::vector<std::uint8_t>& body);
  void m_Host_Join(TConnection& conn, const std::vector<std::uint8_t>& body);
  void m_Host_Route(TConnection& conn, const std::vector<std::uint8_t>& body);
  void m_Player_Frame(int kind, std::vector<std::uint8_t>& body);
  bool m_Take_Token(TConnection& conn);
  void m_Queue(TConnection& conn, int kind, const std::vector<std::uint8_t>& body,
               std::uint32_t message_id = 0);
  void m_Drop(TConnection& conn, const std::string& reason);
  void m_Remove_Dropped();
  void m_Push(TEvent event);
  void m_Refusal(const std::string& reason);
  TConnection* m_Find(std::uint32_t id) const;
  std::uint32_t m_New_Id() const;
  std::string m_Player_Name(std::uint32_t id) const;
  void m_Wake();

  TNet_Limits m_limits;
  mutable std::mutex m_lock;
  std::thread m_thread;
  bool m_stop = false;
  bool m_open = false;
  bool m_hosting = false;
  int m_listen_fd = -1;
  int m_wake_fd = -1;
  std::uint16_t m_port = 0;
  std::uint32_t m_local_id = 0;
  std::uint32_t m_host_id = 0;
  std::uint32_t m_next_message_id = 0;
  // Counts the closings, so that raising events stops at one.
  std::uint64_t m_closings = 0;
  std::string m_session_name;
  std::string m_local_name;
  std::vector<std::unique_ptr<TConnection>> m_connections;
  // On a player: the other players the host told of.
  std::vector<TNet_Player> m_players;
  std::deque<TEvent> m_events;
  std::size_t m_event_bytes = 0;
  std::condition_variable m_event_signal;
};
