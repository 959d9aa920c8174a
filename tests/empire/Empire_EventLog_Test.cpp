// The event log and the galactic news: room for entries, ids, pictures by
// picture mode and entry kind, the version gates of a stored entry, moving
// old entries to the archive, and the stored news.

#include <gtest/gtest.h>

#include "Empire_Test_Support.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/GalacticNews.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// Checks the event log of an empire and the galactic news, which is stored as such a log. Tests
// build logs in memory, mostly through Add, and look at entry ids, pictures, purging, searches and
// stored bytes. Entries take their date from the global Current_Game_Date, so a test sets it
// before each entry whose age matters. The fixture saves that date and the date step after the
// base set-up and puts both back before the base tear-down, which keeps one test's dates out of
// the next.
class Event_Log : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    m_saved_date = Current_Game_Date;
    m_saved_step = Game_Date_Step;
  }
  void TearDown() override {
    Current_Game_Date = m_saved_date;
    Game_Date_Step = m_saved_step;
    TEmpire_Test::TearDown();
  }

  // An entry dated now, of the kind, whose text is its date.
  static void Add(TEmpire_Log_Entry_List& log, std::uint8_t kind = 1) {
    log.Add_Entry(1, 0, 0, "T", std::to_string(Current_Game_Date), 0, "", "", 0, 0, kind, 2, 3);
  }
  // Entries are numbered from 1. As Add writes the date as text, the result shows at once which
  // dates are left and in what order.
  static std::vector<std::string> Texts(const TEmpire_Log_Entry_List& log) {
    std::vector<std::string> texts;
    for (int i = 1; i <= log.Count(); ++i) texts.push_back(log.Get_Entry(i)->Text);
    return texts;
  }

 private:
  std::int32_t m_saved_date = 0;
  std::int32_t m_saved_step = 0;
};

TEST_F(Event_Log, RoomGrowsByFiftyAndIdsWrapToTheFirstFree) {
  TEmpire_Log_Entry_List log;
  Add(log);
  // Room is made for 50 entries beyond the one being added: 1 + 50 = 51, and the 52nd entry gives
  // 52 + 50 = 102.
  EXPECT_EQ(log.Capacity(), 51);
  for (int i = 2; i <= 51; ++i) Add(log);
  EXPECT_EQ(log.Capacity(), 51);
  Add(log);
  EXPECT_EQ(log.Capacity(), 102);

  // Past the largest id the next is 1, or the first free one after it.
  TEmpire_Log_Entry_List copy;
  // A stored log without entries whose last id is 1999999998, so that the wrap is reached without
  // adding that many entries.
  TBytes top = Written([](TWriter& w) {
    Stream_Write_Longint(w, 1999999998);
    Stream_Write_Word(w, 0);
  });
  ASSERT_TRUE(Load_Record(copy, top));
  Add(copy);
  EXPECT_EQ(copy.Get_Entry(1)->Entry_Id, 1999999999);
  Add(copy);
  EXPECT_EQ(copy.Get_Entry(2)->Entry_Id, 1);
  // Removes the entry with id 1999999999. The one with id 1 moves to the first place, and as 1 is
  // in use the next entry gets 2.
  copy.Delete_Entry(1);
  Add(copy);
  EXPECT_EQ(copy.Get_Entry(2)->Entry_Id, 2);
  TEmpire_Log_Entry_List wrapped;
  // The last id comes over from the source, here 2, so the two copied entries become 3 and 4.
  wrapped.Assign(copy);
  EXPECT_EQ(wrapped.Get_Entry(1)->Entry_Id, 3) << "copies take new ids after the last";
  EXPECT_EQ(wrapped.Get_Entry(2)->Entry_Id, 4);
  EXPECT_EQ(wrapped.Get_Entry_By_Id(4), wrapped.Get_Entry(2));
}

TEST_F(Event_Log, PicturesFollowThePictureModeAndTheEntryKind) {
  Path_Settings = std::make_unique<TPath_Settings>();
  // The expected names come from the same path settings that the entry uses, so the table does not
  // depend on how the pictures are laid out on disk.
  const std::string created = Path_Settings->Get_Event_Picture_File(1, false, File_Name_Relative);
  const std::string created_large =
      Path_Settings->Get_Event_Picture_File(1, true, File_Name_Relative);
  const std::string news = Path_Settings->Get_Event_Picture_File(33, false, File_Name_Relative);
  struct TCase {
    std::uint8_t Mode, Kind, Party_Kind;
    TLog_Picture First, Second;
  };
  const std::string root = Game_Root_Folder;
  // With mode 0 the entry kind decides: either an event picture in its small and large form, or a
  // picture of the party, whose id 7 is given as text. The other modes ignore the kind and use the
  // entry's own picture names, with the root folder in front for modes 1 and 7 and bare for 8, 9
  // and 11.
  const TCase cases[] = {
      {0, 1, 0, {2, created}, {2, created_large}},
      {0, 90, 0, {2, created}, {2, created_large}},
      {0, 84, 0, {2, news}, {2, Path_Settings->Get_Event_Picture_File(33, true, 4)}},
      {0, 8, 1, {3, "7"}, {}},
      {0, 97, 2, {4, "7"}, {}},
      {0, 20, 3, {5, ""}, {}},
      {0, 7, 0, {}, {}},
      {0, 82, 0, {}, {}},
      {0, 4, 0, {}, {}},
      {1, 1, 0, {2, root + "one.bmp"}, {2, root + "two.bmp"}},
      {7, 1, 0, {2, root + "one.bmp"}, {2, root + "two.bmp"}},
      {8, 1, 0, {3, "one.bmp"}, {}},
      {9, 1, 0, {4, "one.bmp"}, {}},
      {10, 1, 0, {5, ""}, {}},
      {11, 1, 0, {6, "one.bmp"}, {}},
      {12, 1, 0, {}, {}},
  };
  for (const TCase& c : cases) {
    TLog_Entry entry;
    entry.Picture_Mode = c.Mode;
    entry.Entry_Kind = c.Kind;
    entry.Party_Kind = c.Party_Kind;
    entry.Party_Id = 7;
    entry.Picture_1 = "one.bmp";
    entry.Picture_2 = "two.bmp";
    // Both results start with junk, so a case that expects no picture fails if Get_Pictures leaves
    // one of them untouched.
    TLog_Picture first{9, "x"}, second{9, "x"};
    entry.Get_Pictures(first, second);
    EXPECT_EQ(first.Kind, c.First.Kind) << int(c.Mode) << "/" << int(c.Kind);
    EXPECT_EQ(first.Name, c.First.Name) << int(c.Mode) << "/" << int(c.Kind);
    EXPECT_EQ(second.Kind, c.Second.Kind) << int(c.Mode) << "/" << int(c.Kind);
    EXPECT_EQ(second.Name, c.Second.Name) << int(c.Mode) << "/" << int(c.Kind);
  }
  Path_Settings.reset();
}

TEST_F(Event_Log, OlderFilesLackTheCurrentEmpireAndTheAnsweredFlag) {
  TLog_Entry entry;
  entry.Current_Empire = 3;
  entry.Answered = true;
  entry.Title = "T";
  // The older records below are cut out of these current bytes, so a change to the stored layout
  // must be followed in the offsets used there.
  const TBytes current = Written([&](TWriter& w) { entry.Save_To_Stream(w); });
  struct TCase {
    const char* Version;
    std::size_t Dropped_Bytes;  // the fields the version lacks
    std::uint16_t Current_Empire;
    bool Answered;
  };
  // Field sizes are measured by writing a value, so that the offsets follow the stream functions.
  const std::size_t word = Written([](TWriter& w) { Stream_Write_Word(w, 3); }).size();
  const std::size_t boolean = Written([](TWriter& w) { Stream_Write_Boolean(w, true); }).size();
  // Version 0.81 has 0 dropped bytes because the branch for versions before 0.82 does its own
  // cutting. For 1.65 the cut starts three flags before the end and takes one.
  const TCase cases[] = {{"1.66", 0, 3, true}, {"1.65", boolean, 3, false}, {"0.81", 0, 0, false}};
  for (const TCase& c : cases) {
    Loaded_File_Version = c.Version;
    TBytes bytes = current;
    if (c.Dropped_Bytes) {
      // The answered flag sits just before the message and combat flags.
      const auto at = bytes.end() - static_cast<std::ptrdiff_t>(2 * boolean + c.Dropped_Bytes);
      bytes.erase(at, at + static_cast<std::ptrdiff_t>(c.Dropped_Bytes));
    }
    if (std::string(c.Version) < "0.82") {
      TBytes older = Written([&](TWriter& w) {
        Stream_Write_Longint(w, 0);
        Stream_Write_Byte(w, 0);
        Stream_Write_Longint(w, 0);
        Stream_Write_Longint(w, 0);
        Stream_Write_Integer(w, 0);
      });
      // The current empire's word lies among these leading fields. The whole run is taken out and
      // written anew without it, which is simpler than finding its place.
      bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(older.size() + word));
      bytes.insert(bytes.begin(), older.begin(), older.end());
      const auto at = bytes.end() - static_cast<std::ptrdiff_t>(3 * boolean);
      bytes.erase(at, at + static_cast<std::ptrdiff_t>(boolean));
    }
    TLog_Entry loaded;
    ASSERT_TRUE(Load_Record(loaded, bytes)) << c.Version;
    // The title comes after the fields that were cut, so it reads correctly only if the loader
    // skipped exactly what the version lacks.
    EXPECT_EQ(loaded.Title, "T") << c.Version;
    EXPECT_EQ(loaded.Current_Empire, c.Current_Empire) << c.Version;
    EXPECT_EQ(loaded.Answered, c.Answered) << c.Version;
  }
}

TEST_F(Event_Log, OldEntriesMoveToTheArchiveOrAreDropped) {
  struct TCase {
    bool Archived;
    std::int32_t Archive_Turns;
    std::vector<std::string> Kept, Archive;
  };
  const TCase cases[] = {
      {false, 20, {"29", "30"}, {"5", "10"}},  // the archive untouched
      {true, 20, {"29", "30"}, {"10", "28"}},  // "5" is older than 20 turns
      {true, 0, {"29", "30"}, {}},
  };
  // Each case ends its set-up with the date at 30, and the purge measures age from there. The
  // entry of 28 leaves the log, while 29 and 30 stay. In the archive 30 - 10 = 20 is still within
  // 20 turns and 30 - 5 = 25 is not. With 0 turns even the entry just moved is dropped.
  for (const TCase& c : cases) {
    TEmpire_Log_Entry_List log, archive;
    Current_Game_Date = 5;
    Add(archive);
    Current_Game_Date = 10;
    Add(archive);
    for (const std::int32_t date : {28, 29, 30}) {
      Current_Game_Date = date;
      Add(log);
    }
    log.Purge_Old_Entries(c.Archived ? &archive : nullptr, c.Archive_Turns);
    EXPECT_EQ(Texts(log), c.Kept);
    EXPECT_EQ(Texts(archive), c.Archive) << c.Archive_Turns;
  }
}

TEST_F(Event_Log, KindTenEntriesAreCountedAndListedByDate) {
  TEmpire_Log_Entry_List log;
  Current_Game_Date = 4;
  log.Add_Entry(1, 0, 0, "", "", 0, "", "", 1, 3, 10, 2, 3);
  log.Add_Entry(1, 0, 0, "", "", 0, "", "", 1, 2, 10, 2, 3);
  // Same date but another kind, so it must not appear in the list below.
  Add(log, 11);
  Current_Game_Date = 5;
  log.Add_Entry(1, 0, 0, "", "", 0, "", "", 1, 3, 10, 2, 3);
  TLongintList ids;
  // A leftover id, which the call has to clear.
  ids.Add(99);
  log.Get_Kind_10_Entry_Ids(ids, 4);
  ASSERT_EQ(ids.Count(), 2);
  EXPECT_EQ(ids.Get_Item(1), 1);
  EXPECT_EQ(ids.Get_Item(2), 2);
  // Of the entries dated 4 only the first was added with 3. The second has 2, and the last has 3
  // but is dated 5.
  EXPECT_EQ(log.Count_Kind_10_Entries(3, 4), 1);
  EXPECT_TRUE(log.Has_Unread_Entries());
  log.Mark_All_Read();
  EXPECT_FALSE(log.Has_Unread_Entries());
}

TEST_F(Event_Log, MessagesFromAPartyAreFoundAndDeletedAlone) {
  TEmpire_Log_Entry_List log;
  // Makes a message whose party differs only in kind and id, so that 1/2 and 2/2 share the number
  // but not the kind.
  auto message = [](std::uint8_t kind, std::int32_t id) {
    TPolitics_Message_Values values;
    values.Set_Header(6, kind, id, 1, 1, 1);
    return values;
  };
  log.Add_Received_Message(1, 0, "T", "from 2", message(1, 2));
  log.Add_Sent_Message(1, 0, "T", "sent to 2", message(1, 2));
  log.Add_Received_Message(1, 0, "T", "from alliance 2", message(2, 2));
  Add(log);
  log.Add_Received_Message(1, 0, "T", "from 2 again", message(1, 2));
  // Entries 1 and 5 match in kind, id and direction. Entry 2 names the same party but was sent to
  // it, so it is neither found nor deleted.
  EXPECT_EQ(log.Find_Messages_From(1, 2), (std::vector<int>{1, 5}));
  EXPECT_EQ(log.Find_Messages_From(2, 2), (std::vector<int>{3}));
  EXPECT_TRUE(log.Find_Messages_From(1, 3).empty());
  log.Delete_Messages_From(1, 2);
  EXPECT_EQ(Texts(log), (std::vector<std::string>{"sent to 2", "from alliance 2",
                                                  std::to_string(Current_Game_Date)}));
}

TEST_F(Event_Log, TheNewsIsStoredAsItsLog) {
  TGalactic_News news;
  Current_Game_Date = 12;
  news.Get_Log().Add_Entry(0, 3, 4, "Headline", "Story", 0, "", "", 0, 0, 84, 1, 7);
  news.Get_Log().Get_Entry(1)->Mark_Answered();
  Add(news.Get_Log());
  const TBytes bytes = Written([&](TWriter& w) { EXPECT_TRUE(news.Save_To_Stream(w)); });
  // The news adds no header or field of its own, so its bytes equal those of the log alone.
  EXPECT_EQ(bytes, Written([&](TWriter& w) { news.Get_Log().Save_To_Stream(w); }));
  TGalactic_News loaded;
  ASSERT_TRUE(Load_Record(loaded, bytes));
  ASSERT_EQ(loaded.Get_Log().Count(), 2);
  const TLog_Entry& entry = *loaded.Get_Log().Get_Entry(1);
  EXPECT_EQ(entry.Title, "Headline");
  EXPECT_EQ(entry.Second_Id, 4);
  EXPECT_EQ(entry.Game_Date, 12);
  EXPECT_TRUE(entry.Answered);
  EXPECT_EQ(entry.Category, 7);
  // Ids do not survive a load: the two entries were stored as 1 and 2, and the first read back
  // becomes 3.
  EXPECT_EQ(entry.Entry_Id, 3) << "numbered after the stored last id";
}

}  // namespace
