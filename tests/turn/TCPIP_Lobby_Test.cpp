// Both lobbies headless over loopback: the host lobby against raw peers and
// a player lobby against a raw host, case by case through their mode tables,
// joining with and without the proof, the file sequences and chat.
#include <sodium.h>

#include <map>

#include "core/MachineOptions.h"
#include "empire/EmpireList.h"
#include "turn/TCPIP_Host_Lobby.h"
#include "turn/TCPIP_Join_Proof.h"
#include "turn/TCPIP_Lobby_Screen.h"
#include "turn/TCPIP_Player_Lobby.h"
#include "turn/TCPIP_Test_Support.h"

namespace {

using namespace tcpip_test;

// Stands in for the window. It shows nothing and gives no answers, it only notes what the lobby
// asked for, so a test has to call Question_Answered or Selection_Made on the lobby itself. The
// lists are not cleared between steps unless a test does so.
struct TScreen_Record : TTCPIP_Lobby_Screen {
  void Show_Message(const std::string& title, const std::string&) override {
    Messages.push_back(title);
  }
  void Ask_Question(int question, const std::string&, const std::string&) override {
    Questions.push_back(question);
  }
  void Ask_Input(int input, const std::string&, const std::string&, const std::string&,
                 const std::string&, bool) override {
    Inputs.push_back(input);
  }
  void Play_Sound(int effect) override { Sounds.push_back(effect); }
  void Close_Window(int result) override { Closed = result; }
  bool Load_Game(const std::string&) override { return Game_Loads; }
  void Begin_Empire_Turn(int empire) override { Turn_Of = empire; }
  std::string Game_Date_Text() override { return "2400.1"; }
  bool Write_Game_Setup_File(const std::string& path) override {
    Setup_Paths.push_back(path);
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // true tells the lobby that it may send the file.
    std::ofstream(TRecording_Lobby::Game_Files_Real(path), std::ios::binary) << "set-up";
    return true;
  }
  std::vector<std::string> Messages, Setup_Paths;
  std::vector<int> Questions, Inputs, Sounds;
  int Closed = 0, Turn_Of = 0;
  bool Game_Loads = true;
};

// What a raw peer has received: messages and whole files, in order.
struct TPeer_Got {
  // A message fills Lines and leaves File empty; a file does the reverse, and gets its one entry
  // only when its last chunk is in.
  std::uint32_t Id = 0;
  std::array<std::string, 3> Lines;
  std::string File;
};

// A bare session with no lobby behind it. It reads records itself, so a test can see exactly what
// was sent, and can send what a real lobby would not.
struct TPeer {
  std::unique_ptr<TNet_Session> Session = std::make_unique<TNet_Session>();
  std::vector<TPeer_Got> Got;
  std::map<std::uint32_t, std::string> Arriving;

  TPeer() {
    // The handler holds this, so a TPeer must stay where it was built. Join therefore hands it out
    // by unique_ptr, and the player fixture keeps its own as a member.
    Session->OnMessage = [this](const TNet_Player&, const std::uint8_t* data, std::size_t size) {
      Take(data, size);
    };
  }
  void Take(const std::uint8_t* data, std::size_t size) {
    // The record's size alone tells a file chunk from a message, and below it also tells a big
    // chat record from an ordinary one.
    if (size == TCPIP_File_Chunk_Record_Size) {
      auto chunk = std::make_unique<TTCPIP_File_Chunk>();
      // A failed ASSERT only returns from Take. The test then goes on, and usually ends in a wait
      // that is never met.
      ASSERT_TRUE(TCPIP_Read_File_Chunk_Record(data, size, *chunk));
      // Chunks are gathered by message id in the order they arrive. Files of different ids may be
      // mixed on the way, but two files of the same id must come one after the other.
      std::string& file = Arriving[chunk->Message_Id];
      file.append(chunk->Data.begin(), chunk->Data.begin() + chunk->Data_Length);
      // Chunk numbers count from 1, so a file of three chunks is complete at number 3. The file is
      // copied into Got before the erase, because file refers to the entry that the erase
      // destroys.
      if (chunk->Chunk_Number == chunk->Chunk_Count) {
        Got.push_back({chunk->Message_Id, {}, file});
        Arriving.erase(chunk->Message_Id);
      }
      return;
    }
    TTCPIP_Message_Fields fields;
    ASSERT_TRUE(TCPIP_Read_Message_Record(data, size, size == TCPIP_Big_Chat_Record_Size, fields));
    Got.push_back({fields.Message_Id,
                   {TCPIP_Received_Line(fields, 0), TCPIP_Received_Line(fields, 1),
                    TCPIP_Received_Line(fields, 2)},
                   {}});
  }
  // Searches from the newest record back and gives null when the id has not come. The pointer
  // leads into Got, so the next record taken in may make it dangle; copy the record if frames run
  // in between.
  const TPeer_Got* Last(std::uint32_t id) const {
    for (auto at = Got.rbegin(); at != Got.rend(); ++at)
      if (at->Id == id) return &*at;
    return nullptr;
  }
  std::vector<std::uint32_t> Ids() const {
    std::vector<std::uint32_t> ids;
    for (const TPeer_Got& got : Got) ids.push_back(got.Id);
    return ids;
  }
  // The player number is whatever the caller claims, which lets a test speak under a number that
  // is not the connection's own.
  bool Send(std::uint32_t id, std::uint8_t player, const std::array<std::string, 3>& lines) {
    const auto record = TCPIP_Build_Message_Record(id, player, lines, false);
    return Session->Send(Session->Host_Id(), record.data(), record.size());
  }
};

// Puts the lobby's globals into a known state for each test and holds the steps for hosting,
// joining and waiting. A usual test calls Host_Lobby, then Joined for each player, then waits with
// Until.
class TCPIP_Lobby_Test : public TCPIP_Test {
 protected:
  void SetUp() override {
    // The base goes first, since the Savegame folder below is made under m_user. The global empire
    // list is set aside and replaced by an empty one, so a test has just the empires it adds.
    TCPIP_Test::SetUp();
    m_kept_empires = std::move(Empire_List);
    Empire_List = std::make_unique<TEmpire_List>();
    Game_Options->f_save_name = "Net1";
    fs::create_directories(m_user + "/Savegame");
  }
  void TearDown() override {
    // The open lobbies are registered as plain pointers. They are withdrawn here because m_host is
    // destroyed with the fixture, after TearDown has run.
    TCPIP_Set_Open_Lobbies(nullptr, nullptr);
    Empire_List = std::move(m_kept_empires);
    TCPIP_Test::TearDown();
  }
  std::string Save_File(const std::string& name) const { return m_user + "/Savegame/" + name; }
  // The same file as Save_File gives, written with backslashes. This form is for the game's
  // settings, the other for the test's own reading and writing.
  std::string Save_Game_Path(const std::string& name) const {
    return m_user + "\\Savegame\\" + name;
  }

  // The host lobby in the mode, on a session of the system's port.
  void Host_Lobby(std::int32_t mode) {
    Host();
    // The mode must be in the session information before Open, because Open acts on the mode it
    // finds there: 3 and 7, for instance, start a sequence at once.
    TCPIP_Session_Information->Host_Lobby_Mode = mode;
    m_host = std::make_unique<TTCPIP_Host_Lobby>(Screen);
    TCPIP_Set_Open_Lobbies(m_host.get(), nullptr);
    m_host->Open();
  }
  // Connects and asks to be let in, but does not wait for the host's answer. That leaves each test
  // to look for the token, the challenge or the refusal.
  std::unique_ptr<TPeer> Join(const std::string& name) {
    auto peer = std::make_unique<TPeer>();
    EXPECT_TRUE(peer->Session->Join("OVX Game", name, "127.0.0.1", Port()));
    EXPECT_TRUE(peer->Send(Connect_To_Host, 0, {name, "127.0.0.1", "6599"}));
    return peer;
  }
  // Only the listed sessions are handed to Frames, so name every peer that has to send or receive
  // before done can come true.
  bool Until(std::vector<TPeer*> peers, const std::function<bool()>& done) {
    std::vector<TNet_Session*> sessions;
    for (TPeer* peer : peers) sessions.push_back(peer->Session.get());
    return Frames(sessions, done);
  }
  // A player of the game: joins, is accepted, keeps its token.
  std::unique_ptr<TPeer> Joined(const std::string& name, std::string& token, std::string& key) {
    auto peer = Join(name);
    EXPECT_TRUE(Until({peer.get()}, [&] { return peer->Last(Join_Token) != nullptr; }));
    // A reference into Got, used up before any more frames run. The token comes in two lines and
    // is joined here; the third line is the key under which a player keeps it.
    const TPeer_Got& got = *peer->Last(Join_Token);
    token = got.Lines[0] + got.Lines[1];
    key = got.Lines[2];
    return peer;
  }
  void Add_Empire(int number, const std::string& player, bool computer = false) {
    TEmpire* empire = Empire_List->Create_Empire(number);
    empire->Empire_Name = "Realm " + std::to_string(number);
    empire->Player_Name = player;
    empire->Computer_Controlled = computer;
  }

  TScreen_Record Screen;
  std::unique_ptr<TTCPIP_Host_Lobby> m_host;
  std::unique_ptr<TEmpire_List> m_kept_empires;
};

// First the true answer is accepted, then each row changes one thing, the answer, the challenge or
// the token, and has to be refused.
TEST(TCPIP_Join_Proof_Test, AnAnswerHoldsOnlyForItsChallengeAndToken) {
  const std::string token = TCPIP_New_Secret(TCPIP_Token_Bytes);
  const std::string challenge = TCPIP_New_Secret(TCPIP_Challenge_Bytes);
  const std::string answer = TCPIP_Proof_Answer(challenge, token);
  // The length matters to the join messages: the 64 characters travel as two lines of 32.
  ASSERT_EQ(answer.size(), 64u);
  EXPECT_TRUE(TCPIP_Proof_Matches(challenge, token, answer));
  std::string flipped = answer;
  // Whatever digit stands there, the result differs: a 0 becomes 1 and anything else becomes 0.
  // The answer keeps its length, so only its content can cause the refusal.
  flipped[10] = flipped[10] == '0' ? '1' : '0';
  const struct {
    std::string challenge, token, answer;
  } refused[] = {
      {challenge, token, flipped},
      {TCPIP_New_Secret(TCPIP_Challenge_Bytes), token, answer},
      {challenge, TCPIP_New_Secret(TCPIP_Token_Bytes), answer},
      {challenge, token, answer.substr(0, 32)},
      {challenge, token, ""},
      {challenge, "", answer},
      {"nothex", token, answer},
  };
  for (const auto& c : refused) EXPECT_FALSE(TCPIP_Proof_Matches(c.challenge, c.token, c.answer));
  // A challenge that is not hex gives an empty answer. The row with an empty answer above matters
  // for this reason: such a result must never pass as a match.
  EXPECT_EQ(TCPIP_Proof_Answer("nothex", token), "");
}

// Tokens are kept only in a user folder given as a whole path.
TEST_F(TCPIP_Lobby_Test, TokensStayOutOfAFolderThatIsNotAWholePath) {
  const std::string key = TCPIP_New_Secret(TCPIP_Challenge_Bytes);
  const std::string token = TCPIP_New_Secret(TCPIP_Token_Bytes);
  // The same key and token work here, so the refusals further down can come only from the changed
  // key or the changed folder.
  EXPECT_TRUE(TCPIP_Keep_Player_Token(key, token));
  EXPECT_EQ(TCPIP_Read_Player_Token(key), token);
  // The three characters of the path step replace the key's first three, so the length stays right
  // and the characters alone are the reason for refusing.
  EXPECT_FALSE(TCPIP_Keep_Player_Token("../" + key.substr(3), token));
  Path_Settings->Set_User_Files_Folder("relative\\");
  EXPECT_FALSE(TCPIP_Keep_Player_Token(key, token));
  // The token kept earlier is not found either: with a relative folder reading gives an empty
  // string, as does the name of the host's token file.
  EXPECT_EQ(TCPIP_Read_Player_Token(key), "");
  EXPECT_EQ(TTCPIP_Host_Tokens::File_Of("Net1"), "");
  EXPECT_FALSE(fs::exists("relative"));
}

// Each mode's status text and buttons, for the modes whose entry has no
// step of its own.
TEST_F(TCPIP_Lobby_Test, TheHostLobbyShowsEachModesTextAndButtons) {
  // Modes 3 and 7 are not in the table, since opening in them moves on to another mode.
  const struct {
    std::int32_t mode;
    int status;
    std::vector<int> buttons;
  } cases[] = {{0, 11, {8, 17, 18, 20}},      {1, 25, {8, 17, 18, 20}},
               {2, 12, {9, 12, 20}},          {4, 14, {12, 14, 20}},
               {5, 15, {10, 11, 12, 14, 20}}, {8, 18, {10, 12, 13, 14, 20}}};
  Host();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    TCPIP_Session_Information->Host_Lobby_Mode = c.mode;
    // Each row gets a new lobby, so no button state or view is carried over from the mode before.
    TTCPIP_Host_Lobby lobby(Screen);
    lobby.Open();
    EXPECT_EQ(lobby.Status_Text(), Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, c.status));
    std::vector<int> enabled;
    // The buttons are gathered in rising order, so the lists in the table must be rising too.
    for (int button = 8; button <= 20; ++button)
      if (lobby.Button_Enabled(button)) enabled.push_back(button);
    EXPECT_EQ(enabled, c.buttons);
    EXPECT_EQ(lobby.Mode(), c.mode);
  }
  // The player view hides its own button; the chat view the other.
  TTCPIP_Host_Lobby lobby(Screen);
  // The session information still holds mode 8 from the last row, and that mode has button 14
  // enabled. Pressing it switches to the chat view, which turns 14 off and 15 on.
  lobby.Open();
  lobby.Press_Button(14);
  EXPECT_TRUE(lobby.Chat_View());
  EXPECT_FALSE(lobby.Button_Enabled(14));
  EXPECT_TRUE(lobby.Button_Enabled(15));
}

TEST_F(TCPIP_Lobby_Test, WithNoPlayersTheSequencesEndAtOnce) {
  Host_Lobby(2);
  // With nobody joined the button only brings up a message, and the lobby stays in mode 2.
  m_host->Press_Button(9);
  EXPECT_EQ(Screen.Messages,
            std::vector<std::string>{Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 68)});
  EXPECT_EQ(m_host->Mode(), 2);
  // A sequence with nobody to wait for is passed in the same call: opening in mode 3 ends in 5,
  // and opening in 7 ends in 9, with no frames run between.
  TCPIP_Session_Information->Host_Lobby_Mode = 3;
  m_host->Open();
  EXPECT_EQ(m_host->Mode(), 5);
  TCPIP_Session_Information->Host_Lobby_Mode = 7;
  m_host->Open();
  EXPECT_EQ(m_host->Mode(), 9);
  // Sounds has not been cleared since the test began, so this is the total for both openings.
  EXPECT_EQ(std::count(Screen.Sounds.begin(), Screen.Sounds.end(), 28), 1);
}

// Closing the joining writes the set-up file where the path settings keep
// it, and each player receives it whole.
TEST_F(TCPIP_Lobby_Test, TheSetUpFileGoesFromItsOwnPlaceToEachPlayer) {
  Host_Lobby(2);
  std::string token, key;
  auto ann = Joined("Ann", token, key);
  m_host->Press_Button(9);
  ASSERT_TRUE(Until({ann.get()}, [&] { return ann->Last(Game_Setup_File) != nullptr; }));
  // Comparing with a list of one entry also checks that the file was written just once.
  EXPECT_EQ(Screen.Setup_Paths, std::vector<std::string>{Path_Settings->Get_Game_Setup_File()});
  // These are the bytes that TScreen_Record wrote, so what Ann received was read from that file.
  EXPECT_EQ(ann->Last(Game_Setup_File)->File, "set-up");
  ASSERT_TRUE(Until({ann.get()}, [&] { return m_host->Mode() == 4; }));
}

// The window opened again in a game with empires (after the host's own
// turn) shows the game's date at once.
TEST_F(TCPIP_Lobby_Test, ALobbyOpenedAgainShowsTheGamesDate) {
  Host_Lobby(2);
  // Without empires there is no date to show; this is the state the reopened lobby is compared
  // with.
  EXPECT_EQ(m_host->Date_Text(), "");
  Add_Empire(1, "Ann");
  TCPIP_Session_Information->Host_Lobby_Mode = 8;
  // The assignment destroys the old lobby while it is still registered, so the new one has to be
  // registered straight after, before any message is handled.
  m_host = std::make_unique<TTCPIP_Host_Lobby>(Screen);
  TCPIP_Set_Open_Lobbies(m_host.get(), nullptr);
  m_host->Open();
  EXPECT_EQ(m_host->Date_Text(), "2400.1");
}

// Joining a new game: a new name gets 4 and its token; a known name needs
// the proof; once joining has closed nobody new comes in.
TEST_F(TCPIP_Lobby_Test, JoinsAreAcceptedOnlyWithTheirProof) {
  Host_Lobby(2);
  std::string token, key;
  auto ann = Joined("Ann", token, key);
  // The whole list is compared, so an extra record, or the token ahead of the acceptance, would
  // fail here.
  EXPECT_EQ(ann->Ids(), (std::vector<std::uint32_t>{Player_Connected, Join_Token}));
  EXPECT_EQ(ann->Got[0].Lines[0], "1");
  EXPECT_EQ(TCPIP_Session_Information->Player_Count(), 1);
  EXPECT_TRUE(TCPIP_Is_Hex_Of(token, TCPIP_Token_Bytes));
  // A connection that has joined cannot join again under another name.
  ASSERT_TRUE(ann->Send(Connect_To_Host, 1, {"Eve", "127.0.0.1", "6599"}));
  ASSERT_TRUE(Until({ann.get()}, [&] { return ann->Last(Player_Unknown_Name) != nullptr; }));
  EXPECT_EQ(TCPIP_Session_Information->Player_Count(), 1);
  // Ann's first connection is closed so that the rows below can come back under her name on new
  // ones.
  ann->Session->Close();

  const struct {
    const char* what;
    std::string name;
    bool answer_right, replay;
    std::uint32_t expected;
  } cases[] = {
      {"the name with the proof", "ANN", true, false, Player_Rejoined},
      {"the name with a wrong answer", "Ann", false, false, Player_Unknown_Name},
      {"the name with an answer seen before", "Ann", true, true, Player_Unknown_Name},
  };
  std::string seen_answer;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto back = Join(c.name);
    ASSERT_TRUE(Until({back.get()}, [&] { return back->Last(Join_Challenge) != nullptr; }));
    // Copied, not referred to, because the waits below let more records into Got.
    const TPeer_Got challenge = *back->Last(Join_Challenge);
    // The host sends the same key again with its challenge; by it a player finds which of its kept
    // tokens to answer with.
    EXPECT_EQ(challenge.Lines[2], key);
    std::string answer = TCPIP_Proof_Answer(challenge.Lines[0], token);
    if (!c.answer_right) answer = TCPIP_Proof_Answer(challenge.Lines[0], TCPIP_New_Secret(32));
    if (c.replay) answer = seen_answer;
    seen_answer = answer;
    ASSERT_TRUE(back->Send(Join_Proof, 0, {answer.substr(0, 32), answer.substr(32), ""}));
    // Waits for either outcome, so a wrong decision by the host fails at the comparison below and
    // not by running out of time.
    ASSERT_TRUE(Until({back.get()}, [&] {
      return back->Last(Player_Rejoined) || back->Last(Player_Unknown_Name);
    }));
    EXPECT_EQ(back->Got.back().Id, c.expected);
    EXPECT_EQ(TCPIP_Session_Information->Player_Count(), 1);
    // The token went only once, to the first connection: no record since
    // carries any part of it.
    EXPECT_EQ(back->Last(Join_Token), nullptr);
    // The token is looked for in pieces of 16 characters, at 0, 16 and so on, so it would be found
    // even if it were sent split over two lines of 32.
    for (const TPeer_Got& got : back->Got)
      for (const std::string& line : got.Lines)
        for (std::size_t at = 0; at + 16 <= token.size(); at += 16)
          EXPECT_EQ(line.find(token.substr(at, 16)), std::string::npos);
    back->Session->Close();
  }

  // Joining closes: a new name and a proof-less known name are refused.
  TCPIP_Session_Information->Host_Lobby_Mode = 4;
  // The mode is set without opening the lobby again, as joins are judged by the mode in the
  // session information. Bob is refused outright, while Ann is challenged first and fails with an
  // empty answer.
  for (const char* name : {"Bob", "Ann"}) {
    auto late = Join(name);
    if (std::string(name) == "Ann") {
      ASSERT_TRUE(Until({late.get()}, [&] { return late->Last(Join_Challenge) != nullptr; }));
      ASSERT_TRUE(late->Send(Join_Proof, 0, {"", "", ""}));
    }
    ASSERT_TRUE(Until({late.get()}, [&] { return late->Last(Player_Unknown_Name) != nullptr; }));
    EXPECT_EQ(TCPIP_Session_Information->Player_Count(), 1);
  }
}

// Each empire file is kept under its sender's own number; when every
// player's is in, the empires are in.
TEST_F(TCPIP_Lobby_Test, EmpireFilesAreKeptUnderTheSendersOwnNumber) {
  Host_Lobby(2);
  std::string token, key;
  auto ann = Joined("Ann", token, key);
  auto bob = Joined("Bob", token, key);
  TCPIP_Session_Information->Host_Lobby_Mode = 4;
  // The forged file goes first on Bob's connection. Once his own 2.emp exists the forged one has
  // been dealt with as well, so finding no 1.emp afterwards is not just a matter of looking too
  // early.
  for (const auto& record : Chunk_Records(Empire_File, 1, 5, "forged by Bob"))
    ASSERT_TRUE(Send_Record(*bob->Session, bob->Session->Host_Id(), record));
  for (const auto& record : Chunk_Records(Empire_File, 2, 6, "Bob's empire"))
    ASSERT_TRUE(Send_Record(*bob->Session, bob->Session->Host_Id(), record));
  ASSERT_TRUE(Until({ann.get(), bob.get()}, [&] { return fs::exists(Temp_Path("2.emp")); }));
  EXPECT_FALSE(fs::exists(Temp_Path("1.emp")));
  // Bob's file alone does not end the wait, and the forged one did not count as Ann's.
  EXPECT_EQ(m_host->Mode(), 4);
  for (const auto& record : Chunk_Records(Empire_File, 1, 7, "Ann's empire"))
    ASSERT_TRUE(Send_Record(*ann->Session, ann->Session->Host_Id(), record));
  ASSERT_TRUE(Until({ann.get(), bob.get()}, [&] { return m_host->Mode() == 5; }));
  std::ifstream in(Temp_Path("1.emp"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Ann's empire");
}

TEST_F(TCPIP_Lobby_Test, AnUnknownNameInAGameInProgressIsRefused) {
  Add_Empire(1, "Ann");
  Add_Empire(2, "", true);
  Host_Lobby(0);
  TCPIP_Session_Information->Host_Address = "127.0.0.1";
  TCPIP_Session_Information->Host_Port = Port();
  // Ann is refused as well, although empire 1 carries her name: no token has been handed out in
  // this test, and the name by itself lets nobody in.
  for (const char* name : {"Cid", "Ann"}) {
    auto peer = Join(name);
    ASSERT_TRUE(Until({peer.get()}, [&] { return peer->Last(Player_Unknown_Name) != nullptr; }));
  }
  EXPECT_EQ(TCPIP_Session_Information->Player_Count(), 0);
}

// The turn's files go one at a time, to players with an address only;
// missing and empty ones are skipped; order files count only from the
// connection of their player.
TEST_F(TCPIP_Lobby_Test, TurnFilesGoOutAndOrderFilesComeInFromTheirOwnConnection) {
  Add_Empire(1, "Ann");
  Add_Empire(2, "Bob");
  Add_Empire(3, "", true);
  Host_Lobby(2);
  std::string token, key;
  auto ann = Joined("Ann", token, key);
  auto bob = Joined("Bob", token, key);
  // A third player without an address. It gets no files, and mode 9 is reached below without any
  // orders from it.
  TCPIP_Session_Information->Add_Player(3, "Realm 3", "Computer", "", 0, "", 0);
  TCPIP_Session_Information->Game_File_Path = Save_Game_Path("Net1.gam");
  std::ofstream(Save_File("Net1.gam"), std::ios::binary) << Patterned_Bytes(5000);
  std::ofstream(Save_File("Net1_log.mvl"), std::ios::binary) << "moves";
  // The empty file tests the skipping of empty ones, and the events file for player 2 alone tests
  // the missing one: Ann has none and still gets the rest.
  std::ofstream(Save_File("Net1_current_replay_combat.cmb"), std::ios::binary) << "";
  std::ofstream(Save_File("Net1_plr_0002_events.txt"), std::ios::binary) << "events of Bob";
  TCPIP_Session_Information->Host_Lobby_Mode = 7;
  m_host->Open();
  // The game file is the last of each player's files, so once both have it the others have gone
  // out too. The check for a file still being sent lets the host finish its own part before the
  // mode is read.
  ASSERT_TRUE(Until({ann.get(), bob.get()}, [&] {
    return ann->Last(Game_File) && bob->Last(Game_File) && !TCPIP_Funcs_Is_Sending_File();
  }));
  EXPECT_EQ(m_host->Mode(), 8);
  EXPECT_EQ(ann->Ids(), (std::vector<std::uint32_t>{Player_Connected, Join_Token, Movement_Log_File,
                                                    Game_File}));
  EXPECT_EQ(bob->Ids(), (std::vector<std::uint32_t>{Player_Connected, Join_Token, Movement_Log_File,
                                                    Events_File, Game_File}));
  EXPECT_EQ(ann->Last(Game_File)->File, Patterned_Bytes(5000));

  // Bob's connection sends an order file under Ann's number and under its
  // own; Ann's sends hers.
  const std::string ann_orders = Save_File("Net1_plr_0001.plr");
  // As with the empire files, the forged orders go ahead of Bob's own, so his file on disk shows
  // that the forged one has already been handled.
  for (const auto& record : Chunk_Records(Player_Order_File, 1, 7, "forged"))
    ASSERT_TRUE(Send_Record(*bob->Session, bob->Session->Host_Id(), record));
  for (const auto& record : Chunk_Records(Player_Order_File, 2, 8, "bob orders"))
    ASSERT_TRUE(Send_Record(*bob->Session, bob->Session->Host_Id(), record));
  ASSERT_TRUE(
      Until({ann.get(), bob.get()}, [&] { return fs::exists(Save_File("Net1_plr_0002.plr")); }));
  EXPECT_FALSE(fs::exists(ann_orders));
  EXPECT_EQ(m_host->Mode(), 8);
  for (const auto& record : Chunk_Records(Player_Order_File, 1, 9, "ann orders"))
    ASSERT_TRUE(Send_Record(*ann->Session, ann->Session->Host_Id(), record));
  ASSERT_TRUE(Until({ann.get(), bob.get()}, [&] { return m_host->Mode() == 9; }));
  std::ifstream in(ann_orders, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "ann orders");
  EXPECT_EQ(std::count(Screen.Sounds.begin(), Screen.Sounds.end(), 28), 1);
  // Opening the window again in mode 9 must not sound the signal a second time.
  m_host->Open();
  EXPECT_EQ(std::count(Screen.Sounds.begin(), Screen.Sounds.end(), 28), 1);
}

// A player gone before its files have gone out stops nothing: the next
// player gets the turn and the host waits for orders.
TEST_F(TCPIP_Lobby_Test, APlayerGoneBeforeItsFilesHoldsUpNobody) {
  Add_Empire(1, "Ann");
  Add_Empire(2, "Bob");
  Host_Lobby(2);
  std::string token, key;
  auto ann = Joined("Ann", token, key);
  auto bob = Joined("Bob", token, key);
  Debug_Flags[16] = true;
  ann->Session->Close();
  // The host must have noticed the closed connection before the sending starts; otherwise the test
  // would be about a player who is lost during it.
  ASSERT_TRUE(
      Until({bob.get()}, [&] { return Logged("TDXPlay_EventReceiver.DXPlay_OnDeletePlayer"); }));
  TCPIP_Session_Information->Game_File_Path = Save_Game_Path("Net1.gam");
  std::ofstream(Save_File("Net1.gam"), std::ios::binary) << Patterned_Bytes(6000);
  TCPIP_Session_Information->Host_Lobby_Mode = 7;
  m_host->Open();
  ASSERT_TRUE(Until({bob.get()}, [&] {
    // The condition also drives the lobby: each check gives its timer another 16 milliseconds, so
    // whatever it does by time can go on during the wait.
    m_host->Timer(16);
    return bob->Last(Game_File) != nullptr && m_host->Mode() == 8;
  }));
  EXPECT_EQ(bob->Last(Game_File)->File, Patterned_Bytes(6000));
}

// A player back in the middle of a turn, before its order file is in, gets
// the turn's files again.
TEST_F(TCPIP_Lobby_Test, APlayerBackBeforeItsOrdersGetsTheTurnAgain) {
  Add_Empire(1, "Ann");
  Host_Lobby(2);
  std::string token, key;
  auto ann = Joined("Ann", token, key);
  TCPIP_Session_Information->Game_File_Path = Save_Game_Path("Net1.gam");
  std::ofstream(Save_File("Net1.gam"), std::ios::binary) << Patterned_Bytes(9000);
  // Set without Open, so the sending that mode 7 starts never runs here, and the game file Ann
  // gets can only come from her return.
  TCPIP_Session_Information->Host_Lobby_Mode = 8;
  ann->Session->Close();
  auto back = Join("Ann");
  ASSERT_TRUE(Until({back.get()}, [&] { return back->Last(Join_Challenge) != nullptr; }));
  const std::string answer = TCPIP_Proof_Answer(back->Last(Join_Challenge)->Lines[0], token);
  ASSERT_TRUE(back->Send(Join_Proof, 0, {answer.substr(0, 32), answer.substr(32), ""}));
  ASSERT_TRUE(Until({back.get()}, [&] { return back->Last(Game_File) != nullptr; }));
  // The third line carries the save name, which the player's side needs to name the files that
  // follow.
  EXPECT_EQ(back->Last(Player_Rejoined)->Lines[2], "Net1");
  EXPECT_EQ(back->Last(Game_File)->File, Patterned_Bytes(9000));
  EXPECT_EQ(m_host->Mode(), 8);
}

// The host plays no turn over orders that came in from the player's own
// machine: Play Turn tells so and asks nothing. Before they are in, and for
// an empire of the host's own (no address), it asks as ever.
TEST_F(TCPIP_Lobby_Test, TheHostPlaysNoTurnOverOrdersAPlayerSent) {
  struct TCase {
    std::int32_t Row;
    bool Orders_In;
    bool Refused;
  };
  Add_Empire(1, "Ann");
  Add_Empire(2, "Host");
  Host_Lobby(2);
  // The players are entered directly, with no connection. What tells the rows apart is the
  // address: player 1 has one, player 2 has an empty one.
  TCPIP_Session_Information->Add_Player(1, "Realm 1", "Ann", "127.0.0.1", 6599, "", 7);
  TCPIP_Session_Information->Add_Player(2, "Realm 2", "Host", "", 0, "", 0);
  TCPIP_Session_Information->Game_File_Path = Save_Game_Path("Net1.gam");
  TCPIP_Session_Information->Host_Lobby_Mode = 8;
  for (const TCase& c : {TCase{1, true, true}, TCase{1, false, false}, TCase{2, true, false}}) {
    SCOPED_TRACE(std::to_string(c.Row) + " " + std::to_string(c.Orders_In));
    const std::string orders = Save_File("Net1_plr_000" + std::to_string(c.Row) + ".plr");
    if (c.Orders_In) std::ofstream(orders, std::ios::binary) << "orders";
    m_host->Open();
    // Cleared after Open, so that only what the button brings up is counted.
    Screen.Messages.clear();
    Screen.Questions.clear();
    // The button acts on the selected row, so the row has to be chosen first.
    m_host->Select_Row(c.Row);
    m_host->Press_Button(13);
    EXPECT_EQ(Screen.Messages.size(), c.Refused ? 1U : 0U);
    EXPECT_EQ(Screen.Questions, c.Refused ? std::vector<int>{} : std::vector<int>{11});
    EXPECT_EQ(TCPIP_Host_Has_Players_Orders(c.Row), c.Refused);
    // The next row must not find this file. For the row without orders there is nothing to remove,
    // which fs::remove reports by its result and not by an exception.
    fs::remove(orders);
  }
}

TEST_F(TCPIP_Lobby_Test, OnlyTheLastPlayerCanBeRemovedAndQuitActsOnTheSender) {
  Host_Lobby(2);
  std::string token, key;
  auto ann = Joined("Ann", token, key);
  auto bob = Joined("Bob", token, key);
  // Bob's quit names Ann's address: it is Bob who quits.
  ASSERT_TRUE(bob->Send(Quit_Message, 2, {"Ann", "127.0.0.1", ""}));
  // Waits until Bob's status is neither empty nor the text he had on joining, and leaves it to the
  // checks below to say which text it became.
  ASSERT_TRUE(Until({ann.get(), bob.get()}, [&] {
    return !TCPIP_Session_Information->Get_Status(2).empty() &&
           TCPIP_Session_Information->Get_Status(2) !=
               Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 60);
  }));
  EXPECT_EQ(TCPIP_Session_Information->Get_Status(2),
            Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 62));
  EXPECT_EQ(TCPIP_Session_Information->Get_Status(1),
            Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 60));
  // The order matters. Ann is tried first, while Bob is still behind her, and stays; Bob is last
  // and goes. The other way round Ann would have become the last and could be removed too.
  for (const char* name : {"Ann", "Bob"}) {
    m_host->Selection_Made(3, true, name);
    m_host->Question_Answered(6, true);
  }
  EXPECT_EQ(TCPIP_Session_Information->Player_Count(), 1);
  EXPECT_EQ(TCPIP_Session_Information->Get_Player_Name(1), "Ann");
}

// ---- The player lobby against a raw host ----

class TCPIP_Player_Lobby_Test : public TCPIP_Lobby_Test {
 protected:
  void SetUp() override {
    TCPIP_Lobby_Test::SetUp();
    // The recent entries are written to a settings store of the test's own.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty string stands for a variable that was not set, and TearDown then unsets it again.
    // An empty XDG_CONFIG_HOME counts as unset anyway, so nothing is lost.
    m_kept_config = config ? config : "";
    ::setenv("XDG_CONFIG_HOME", (m_user + "/config").c_str(), 1);
    m_kept_machine = std::move(Machine_Options);
    // Made after the variable has been changed, so that settings opened from here on belong to the
    // test.
    Machine_Options = std::make_unique<TMachine_Options>();
    // Port 0 lets the system choose a free port, which is read back into Host_Port below. The raw
    // host must therefore be listening before the player lobby is set up.
    m_raw_host.Session->Host("OVX Game", "Host", "127.0.0.1", 0);
    TTCPIP_Session_Information& info = *TCPIP_Session_Information;
    info.Local_Player_Name = "Ann";
    info.Local_Address = "127.0.0.1";
    info.Host_Address = "127.0.0.1";
    info.Host_Port = m_raw_host.Session->Port();
    m_player = std::make_unique<TTCPIP_Player_Lobby>(Screen);
    TCPIP_Set_Open_Lobbies(nullptr, m_player.get());
    m_player->Open();
    m_player->Start_Connection();
    // Takes the place of the handler from TPeer's constructor: it notes who sent the record, then
    // passes it on to the same Take.
    m_host_sender = [this](const TNet_Player& from, const std::uint8_t* data, std::size_t size) {
      m_from = from.Id;
      m_raw_host.Take(data, size);
    };
    m_raw_host.Session->OnMessage = m_host_sender;
  }
  void TearDown() override {
    // The lobby is destroyed before the machine options it worked with are put back.
    m_player.reset();
    Machine_Options = std::move(m_kept_machine);
    if (m_kept_config.empty())
      ::unsetenv("XDG_CONFIG_HOME");
    else
      ::setenv("XDG_CONFIG_HOME", m_kept_config.c_str(), 1);
    TCPIP_Lobby_Test::TearDown();
  }
  bool Until_Player(const std::function<bool()>& done) {
    return Frames({m_raw_host.Session.get()}, done);
  }
  void To_Player(std::uint32_t id, const std::array<std::string, 3>& lines,
                 std::uint8_t number = 0) {
    const auto record = TCPIP_Build_Message_Record(id, number, lines, false);
    // The record goes to m_from, which is 0 until the player's first message has arrived, so a
    // test calls Connected before it sends anything this way.
    ASSERT_TRUE(m_raw_host.Session->Send(m_from, record.data(), record.size()));
  }
  void File_To_Player(std::uint32_t id, const std::string& bytes, std::uint32_t number) {
    for (const auto& record : Chunk_Records(id, 0, number, bytes))
      ASSERT_TRUE(m_raw_host.Session->Send(m_from, record.data(), record.size()));
  }
  // The player connects and the host accepts it as player 1.
  void Connected() {
    m_player->Press_Button(8);
    ASSERT_EQ(m_player->Mode(), 3);
    // This wait has to come before the answer, since the arriving message is what fills m_from.
    ASSERT_TRUE(Until_Player([&] { return m_raw_host.Last(Connect_To_Host) != nullptr; }));
    To_Player(Player_Connected, {"1", "1", ""}, 1);
    ASSERT_TRUE(Until_Player([&] { return m_player->Mode() == 4; }));
  }

  TPeer m_raw_host;
  std::uint32_t m_from = 0;
  std::function<void(const TNet_Player&, const std::uint8_t*, std::size_t)> m_host_sender;
  std::unique_ptr<TTCPIP_Player_Lobby> m_player;
  std::unique_ptr<TMachine_Options> m_kept_machine;
  std::string m_kept_config;
};

TEST_F(TCPIP_Player_Lobby_Test, HostMessagesMoveThePlayerThroughItsModes) {
  Connected();
  EXPECT_FALSE(m_player->Waiting());
  EXPECT_EQ(Machine_Options->Recent_Texts_2[1], "Ann");
  // The rows build on each other, each starting in the mode the last one left. The save name with
  // a path step is refused and leaves mode 5; the plain name in the next row leads to 8.
  const struct {
    std::uint32_t id;
    std::array<std::string, 3> lines;
    std::int32_t mode;
    int status;
  } cases[] = {
      {All_Players_Connected, {"", "", ""}, 5, 12},
      {All_Players_Connected_To_Game_In_Progress, {"1", "..\\Evil", ""}, 5, 12},
      {All_Players_Connected_To_Game_In_Progress, {"1", "Net2", ""}, 8, 15},
      {Player_Unknown_Name, {"", "", ""}, 1, 8},
      {Player_Rejoined, {"1", "1", "Net3"}, 8, 15},
      {Host_Quit, {"", "", ""}, 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    To_Player(c.id, c.lines, c.id == Player_Unknown_Name ? 0 : 1);
    // A row may leave the mode as it was, so the mode cannot be waited for. The chat line sent
    // after the message shows when the message has been handled. It includes the second line of
    // text because two rows share an id and would otherwise have the same marker.
    To_Player(Host_Chat_Message, {"", "", "marker " + std::to_string(c.id) + c.lines[1]});
    ASSERT_TRUE(Until_Player([&] {
      return TCPIP_Session_Information->Received_Chat_Lines.size() > 0 &&
             TCPIP_Session_Information->Received_Chat_Lines.back() ==
                 "marker " + std::to_string(c.id) + c.lines[1];
    }));
    EXPECT_EQ(m_player->Mode(), c.mode);
    EXPECT_EQ(m_player->Status_Text(), Main_Strings_Text(Sec::DC_Dlg_TCPIP_Player, c.status));
  }
  // The name from the last message that carried an acceptable one; the host's quitting does not
  // change it.
  EXPECT_EQ(Game_Options->f_save_name, "Net3");
}

TEST_F(TCPIP_Player_Lobby_Test, TheConnectWaitRunsOutAfterSixtySeconds) {
  m_player->Press_Button(8);
  EXPECT_TRUE(m_player->Waiting());
  // No frames are run, so no answer can arrive. At 59999 milliseconds the lobby still waits; 2
  // more make 60001, which is past the sixty seconds.
  m_player->Timer(59999);
  EXPECT_EQ(m_player->Mode(), 3);
  m_player->Timer(2);
  EXPECT_EQ(m_player->Mode(), 2);
  EXPECT_EQ(Screen.Messages.back(), Main_Strings_Text(Sec::DC_Dlg_TCPIP_Player, 82));
}

TEST_F(TCPIP_Player_Lobby_Test, ChatOfFiftyCharactersIsShortAndLongerGoesLong) {
  Connected();
  const std::string prefix = "Ann - ";
  // The limit counts the name in front. The prefix has 6 characters, so 44 letters make a line of
  // exactly 50 and 45 make one of 51.
  m_player->Send_Chat_Message(std::string(50 - prefix.size(), 'a'));
  m_player->Send_Chat_Message(std::string(51 - prefix.size(), 'b'));
  // The long line was sent last, so when it is in, the short one can be looked up without a wait
  // of its own.
  ASSERT_TRUE(Until_Player([&] { return m_raw_host.Last(Big_Chat_Message) != nullptr; }));
  EXPECT_EQ(m_raw_host.Last(Chat_Message)->Lines[2], prefix + std::string(44, 'a'));
  EXPECT_EQ(m_raw_host.Last(Big_Chat_Message)->Lines[2], prefix + std::string(45, 'b'));
}

// Files of the turn while waiting add dots; the game file makes the turn
// playable; each is kept under the name the readers look for.
TEST_F(TCPIP_Player_Lobby_Test, TurnFilesWhileWaitingAddDotsAndTheGameFileEndsTheWait) {
  Connected();
  To_Player(All_Players_Connected_To_Game_In_Progress, {"1", "Net2", ""}, 1);
  ASSERT_TRUE(Until_Player([&] { return m_player->Mode() == 8; }));
  // Kept before any file arrives; the two files below then add two dots to it.
  const std::string waiting = m_player->Status_Text();
  File_To_Player(Movement_Log_File, "moves", 1);
  File_To_Player(Events_File, "events", 2);
  // The number in the file name is the player's own, 1, as given by the host on connecting. This
  // file was sent second, so the movement log is in as well.
  ASSERT_TRUE(Until_Player([&] { return fs::exists(Save_File("Net2_plr_0001_events.txt")); }));
  EXPECT_EQ(m_player->Status_Text(), waiting + "..");
  EXPECT_TRUE(fs::exists(Save_File("Net2_log.mvl")));
  File_To_Player(Game_File, Patterned_Bytes(4500), 3);
  ASSERT_TRUE(Until_Player([&] { return m_player->Mode() == 9; }));
  std::ifstream in(Save_File("Net2.gam"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Patterned_Bytes(4500));
  EXPECT_EQ(std::count(Screen.Sounds.begin(), Screen.Sounds.end(), 28), 1);
  // The turn is played: the window opened again sends the order file.
  m_player->Press_Button(10);
  EXPECT_EQ(Screen.Closed, 1);
  EXPECT_EQ(Screen.Turn_Of, 1);
  // Plays the part of the finished turn, which leaves its order file under the save name and the
  // player's number.
  std::ofstream(Save_File("Net2_plr_0001.plr"), std::ios::binary) << "my orders";
  m_player = std::make_unique<TTCPIP_Player_Lobby>(Screen);
  TCPIP_Set_Open_Lobbies(nullptr, m_player.get());
  // The new lobby does not connect again: the connection outlives the window. Opening finds the
  // turn played, goes to mode 10 and starts sending the orders; when they are out the player waits
  // in mode 8 again.
  m_player->Open();
  EXPECT_EQ(m_player->Mode(), 10);
  ASSERT_TRUE(Until_Player([&] { return m_raw_host.Last(Player_Order_File) != nullptr; }));
  EXPECT_EQ(m_raw_host.Last(Player_Order_File)->File, "my orders");
  ASSERT_TRUE(Until_Player([&] { return m_player->Mode() == 8; }));
}

// The host's challenge is answered under the token it handed out.
TEST_F(TCPIP_Player_Lobby_Test, TheTokenIsKeptAndAnswersTheChallenge) {
  Connected();
  const std::string token = TCPIP_New_Secret(TCPIP_Token_Bytes);
  const std::string key = TCPIP_New_Secret(TCPIP_Challenge_Bytes);
  // Sent the way the host does it, in two lines with the key third. The challenge follows without
  // a wait, so the token has to be kept by the time it is handled.
  To_Player(Join_Token, {token.substr(0, 32), token.substr(32), key});
  const std::string challenge = TCPIP_New_Secret(TCPIP_Challenge_Bytes);
  To_Player(Join_Challenge, {challenge, "", key});
  ASSERT_TRUE(Until_Player([&] { return m_raw_host.Last(Join_Proof) != nullptr; }));
  const TPeer_Got& proof = *m_raw_host.Last(Join_Proof);
  // The answer also comes in two lines and has to be joined before it is checked against the
  // token, which the challenge itself did not carry.
  EXPECT_TRUE(TCPIP_Proof_Matches(challenge, token, proof.Lines[0] + proof.Lines[1]));
  EXPECT_EQ(TCPIP_Read_Player_Token(key), token);
}

}  // namespace
