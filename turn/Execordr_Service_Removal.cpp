// Orders that take a vehicle or a colony out of the galaxy for what it is
// worth: scrapping a vehicle for resources, taking it apart for research,
// and abandoning a colony.

#include <string>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/Empire_Research.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_Service.h"
#include "turn/Execordr_Service_Support.h"
#include "turn/GameOptions.h"
#include "turn/Shpptlst.h"

namespace {

// Scrapping and analysis run once per group member through For_Each_Service_Member: a check that
// may refuse, the gain for the owner, the loss count, a log entry and the removal from the galaxy.
// Abandoning works on the first member only and empties the colony instead of removing the planet.
// What is needed from an object, such as its value, technologies, cargo or owner, is read before
// the step that takes it away, so the order of calls matters throughout.
constexpr int Word_Scrap_Title = 44, Word_Analysis_Title = 45, Word_Abandon_Title = 57,
              Word_Abandoned = 58, Word_Scrapped_Cargo = 59;
constexpr int Message_Units_Scrapped = 35, Message_Vehicle_Scrapped = 36,
              Message_Scrap_Refused = 37, Message_Analysed = 38, Message_Analysis_Refused = 39,
              Message_Abandoned = 55;
constexpr std::uint8_t Kind_Abandoned = 86;
// Placeholders of section ExecOrdr.
constexpr int Removal_System_Placeholder = 3, Colony_Placeholder = 21, Count_Placeholder = 22,
              First_Amount_Placeholder = 23, Abandon_Text_Placeholder = 26;

bool Is_Simultaneous() {
  return Game_Options && Game_Options->f_simultaneous;
}

std::string Log_Word(int word) {
  return Main_Strings ? Main_Strings->Get_Log_Word(word) : std::string();
}

// A refusal: a window for the player watching a turn-based game, an entry
// in a simultaneous one.
void Refuse_Removal(const TSpace_Object& object, const std::string& reason, int title_word,
                    int message) {
  // A simultaneous game records the refusal in the owner's log. In a turn-based game it shows only
  // as a window, so when orders are not shown to the player nothing is reported.
  if (Is_Simultaneous())
    Log_Service_Entry(object, message, Service_Placeholders(object, reason), Service_Refused,
                      Service_Category_Other);
  else if (Orders_Shown_To_Player())
    Show_Message_2(Log_Word(title_word), reason);
}

bool Scrap(TSpace_Object& object) {
  std::string reason;
  TEmpire* empire = object.Get_Owner_Empire_Object();
  // The check runs before the owner test, so its reason is filled in whenever it is the check that
  // refuses.
  if (!object.Check_Scrap_Allowed(reason) || !empire) {
    Refuse_Removal(object, reason, Word_Scrap_Title, Message_Scrap_Refused);
    return false;
  }
  TResource_Amounts value{};
  object.Get_Scrap_Value(value);
  // The stores count resources from 1 while the value array starts at 0, so value[0] goes to
  // Stored_Amounts[1].
  for (int n = 1; n <= 3; ++n) empire->Stored_Amounts[n] += value[n - 1];
  const bool units = object.Get_Kind() == Space_Object_Kind::Unit_Group;
  // Must come before the cargo is handed over: the losses of a unit group are counted from its
  // cargo, and units already transferred would be missed.
  Count_Vehicle_Loss(object, false);
  object.Transfer_Cargo_To(units, 0);
  Take_Out_Of_Galaxy(object);
  // This still reads the object's name, place and pictures, which relies on the removal above only
  // marking it for deletion.
  Log_Service_Entry(object, units ? Message_Units_Scrapped : Message_Vehicle_Scrapped,
                    Service_Placeholders(object), units ? Service_Units_Gone : Service_Vehicle_Gone,
                    Service_Category_Other);
  return true;
}

// Each tech area the vehicle is ahead in rises one level where the owner
// may research it; the owner hears what it brought.
void Learn_From(TSpace_Object& object, TEmpire& empire) {
  TLongintList areas, levels;
  object.Get_Analysable_Technologies(areas, levels);
  TEmpire_Research& research = empire.Get_Research();
  // Gathers what the completed levels bring across the areas, so that the owner gets one report
  // after the loop.
  TResearch_Results results;
  for (std::int32_t n = 1; n <= areas.Count(); ++n)
    research.Complete_Level(areas.Get_Item(n), empire.Get_Race(), false, true, true, results);
  research.Report_Research_Results(results);
}

// Unlike scrapping, the entry is written first, so the analysis stands in the log ahead of the
// research report that follows from it. The technologies are read off the vehicle before it is
// taken out.
bool Analyze(TSpace_Object& object) {
  std::string reason;
  if (!object.Check_Order_Allowed_4(reason)) {
    Refuse_Removal(object, reason, Word_Analysis_Title, Message_Analysis_Refused);
    return false;
  }
  Log_Service_Entry(object, Message_Analysed, Service_Placeholders(object), Service_Vehicle_Gone,
                    Service_Category_Other);
  // Without an owner empire nothing is learned, but the vehicle is still used up.
  if (TEmpire* empire = object.Get_Owner_Empire_Object()) Learn_From(object, *empire);
  Count_Vehicle_Loss(object, false);
  Take_Out_Of_Galaxy(object);
  return true;
}

std::string Exec_Placeholder(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::ExecOrdr, entry) : std::string();
}

// Replaces the placeholders one after another, each pass working on the outcome of the one before.
// The placeholder texts themselves come from the string table, and letter case is ignored in
// finding them.
std::string Filled(std::string text, const std::vector<std::pair<int, std::string>>& values) {
  for (const auto& [entry, value] : values)
    text = Replace_Text(text, Exec_Placeholder(entry), value, Replace_All | Replace_Ignore_Case);
  return text;
}

// What the player reads of an abandoned colony, with the cargo scrapped
// when there was any to scrap.
std::string Abandon_Text(const TSpace_Object& planet, bool scrapped, std::int32_t count,
                         const TResource_Amounts& amounts) {
  const TSystem* system = System_List ? System_List->Get_System(planet.System) : nullptr;
  std::string text = Filled(Log_Word(Word_Abandoned),
                            {{Colony_Placeholder, planet.Get_Name()},
                             {Removal_System_Placeholder, system ? system->Name : std::string()}});
  // The flag tells that scrapping was asked for, not that anything was found: with a count of 0
  // the second sentence is still added, with zero amounts.
  if (!scrapped) return text;
  std::vector<std::pair<int, std::string>> values{{Count_Placeholder, Int_To_Text(count)},
                                                  {Colony_Placeholder, planet.Get_Name()}};
  // The three amounts use consecutive placeholders: n = 0, 1, 2 gives entries 23, 24 and 25.
  for (int n = 0; n < 3; ++n)
    values.push_back({First_Amount_Placeholder + n, Integer_To_Abbreviated_Text(amounts[n])});
  return text + " " + Filled(Log_Word(Word_Scrapped_Cargo), values);
}

}  // namespace

std::uint8_t Execute_Scrap_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Service_Member(group, Scrap);
}

std::uint8_t Execute_Analyze_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Service_Member(group, Analyze);
}

// Only a planet with a colony qualifies; an empty group, a vehicle or an uncolonised planet fails
// before anything changes.
std::uint8_t Execute_Abandon_Colony_Order(TSpace_Object_Pointer_List& group,
                                          bool scrap_facilities) {
  TSpace_Object* planet = group.Get_Member(1);
  TPlanet_Owner* colony = planet && planet->Get_Kind() == Space_Object_Kind::Planet
                              ? planet->Get_Planet_Owner()
                              : nullptr;
  if (!colony) return Order_Result_Failed;
  // Kept from the start because the planet may have no owner once its colony is removed. The queue
  // rebuild and the log entry below are given this number rather than asking the planet.
  const std::uint16_t owner = planet->Get_Owner_Empire();
  TResource_Amounts amounts{};
  std::int32_t count = 0;
  if (scrap_facilities) {
    TFour_Reals modifiers{};
    planet->Get_Scrap_Modifiers(modifiers);
    count = colony->Cargo.Scrap_All(
        owner, {float(modifiers[0]), float(modifiers[1]), float(modifiers[2]), float(modifiers[3])},
        amounts);
  }
  // Composed while the colony still exists; the window and the log entry use the same text.
  const std::string text = Abandon_Text(*planet, scrap_facilities, count, amounts);
  // The population goes first and the colony is recalculated, so that the emptiness test that
  // follows sees the new state. A colony that still holds something else may therefore remain.
  colony->Cargo.Remove_All_Population();
  colony->Recalculate();
  planet->Remove_Colony_If_Empty();
  if (TSystem* system = System_List ? System_List->Get_System(planet->System) : nullptr)
    system->Update();
  Rebuild_Service_Queues(*planet, owner);
  if (Orders_Shown_To_Player()) {
    Show_Message_2(Log_Word(Word_Abandon_Title), text);
    Host().Refresh_Ship_List_Report();
  } else {
    // The finished text fills a single placeholder of the message, and the saved owner is passed
    // so that the entry reaches the former owner.
    Log_Service_Entry(*planet, Message_Abandoned, {{Sec::ExecOrdr, Abandon_Text_Placeholder, text}},
                      Kind_Abandoned, Service_Category_Other, owner);
  }
  return Order_Result_Done;
}
